#pragma once

// The field transfers of FieldTransfer.h, extended with what the history,
// result and statistics records carry besides plain values: nested records,
// lists of records with a count in one of the count forms, plain card lists
// and 64-bit variable-length integers. One function template over the
// transfer kind still describes write, read and serializedSize at once.
//
// Lists are read in one of two ways, as each record defines it:
//   - listReplaced: the old elements are destroyed first, then each element is
//     built with its defaults, read and appended (a failed read keeps the
//     elements read so far);
//   - listResized: the list is resized to the count (new elements default,
//     surplus ones destroyed from the end) and every element is read in place.

#include "protocol/cards/CardsSet.h"
#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/serialization/Serializable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::wire {

inline const CVarUIntMSBSerializer<std::uint64_t>& varU64()
{
    return sharedSerializer<CVarUIntMSBSerializer<std::uint64_t>>;
}

// A list count forms: four bytes, a varuint32, or one byte (at most 255).
inline const CSerializer<unsigned int>& u32Count() { return u32(); }
inline const CVarUIntMSBSerializer<unsigned int>& varU32Count() { return varU32(); }
inline const CAsSerializer<unsigned int, unsigned char>& u8Count() { return u32AsU8(); }

// The size of a list as a count; a size beyond 32 bits stays above every limit
// instead of wrapping into an acceptable count.
inline unsigned int listCount(std::size_t size) noexcept
{
    return static_cast<unsigned int>(std::min<std::size_t>(size, 0xFFFFFFFFu));
}

// A plain card list holds at most this many cards: its count is one byte.
constexpr std::size_t kMaxCardListSize = 255;

// Throws ELogicError "vector size too long" for a card list longer than one
// count byte can say.
void checkCardListSize(std::size_t size);

class CRecordFieldWriter : public CLegacyFieldWriter
{
public:
    explicit CRecordFieldWriter(CBinaryOutStream& out) : CLegacyFieldWriter(out), m_stream(out) {}

    void varU64(std::uint64_t value) { wire::varU64().write(m_stream, value); }
    // A signed 64-bit value sent unchanged as an unsigned varint.
    void varU64Bits(long long value) { wire::varU64().write(m_stream, static_cast<std::uint64_t>(value)); }
    // The low 32 bits of a 64-bit count as a varuint32.
    void u64AsVarU32(std::uint64_t value) { wire::varU32().write(m_stream, static_cast<std::uint32_t>(value)); }
    void record(const ISerializable& record) { record.write(m_stream); }

    // The count byte, then each card code as its low byte. A list of more than
    // 255 cards throws before anything of it is written.
    void cardList(const std::vector<int>& cards)
    {
        checkCardListSize(cards.size());
        wire::u8().write(m_stream, static_cast<unsigned char>(cards.size()));
        for (int card : cards)
            wire::i32AsI8().write(m_stream, card);
    }

    // The cards of a set in the plain list form; its groups do not travel.
    void cardSetAsList(const CCardsSet& set) { cardList(set.cards()); }

    // The count through the count serializer's writeCount (refused above the
    // limit before anything is written), then each element's own form.
    template <typename TCountSerializer, typename TElement>
    void listReplaced(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        writeList(countSerializer, items);
    }

    template <typename TCountSerializer, typename TElement>
    void listResized(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        writeList(countSerializer, items);
    }

    // A list of texts: the count, then each text.
    template <typename TCountSerializer>
    void textList(const TCountSerializer& countSerializer, const std::vector<qal::base::CStringUtf8>& texts)
    {
        countSerializer.writeCount(m_stream, listCount(texts.size()), 0);
        for (const qal::base::CStringUtf8& value : texts)
            wire::text().write(m_stream, value);
    }

    CBinaryOutStream& stream() noexcept { return m_stream; }

private:
    template <typename TCountSerializer, typename TElement>
    void writeList(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        countSerializer.writeCount(m_stream, listCount(items.size()), 0);
        for (const TElement& item : items)
            item.write(m_stream);
    }

    CBinaryOutStream& m_stream;
};

class CRecordFieldReader : public CLegacyFieldReader
{
public:
    explicit CRecordFieldReader(CBinaryInStream& in) : CLegacyFieldReader(in), m_stream(in) {}

    void varU64(std::uint64_t& value) { wire::varU64().read(m_stream, value); }
    void varU64Bits(long long& value)
    {
        std::uint64_t bits = static_cast<std::uint64_t>(value);
        wire::varU64().read(m_stream, bits);
        value = static_cast<long long>(bits);
    }
    // Zero-extended.
    void u64AsVarU32(std::uint64_t& value)
    {
        std::uint32_t low = static_cast<std::uint32_t>(value);
        wire::varU32().read(m_stream, low);
        value = low;
    }
    void record(ISerializable& record) { record.read(m_stream); }

    // The list is resized to the count byte (new entries -1) and each byte is
    // sign-extended into a card code, so 255 comes back as -1.
    void cardList(std::vector<int>& cards)
    {
        unsigned char count = 0;
        wire::u8().read(m_stream, count);
        cards.resize(count, -1);
        for (int& card : cards)
            wire::i32AsI8().read(m_stream, card);
    }

    // The set's cards are replaced (and its groups dropped).
    void cardSetAsList(CCardsSet& set)
    {
        std::vector<int> cards = set.cards();
        cardList(cards);
        set.setCards(cards);
    }

    template <typename TCountSerializer, typename TElement>
    void listReplaced(const TCountSerializer& countSerializer, std::vector<TElement>& items)
    {
        items.clear();
        unsigned int count = 0;
        countSerializer.readCount(m_stream, count, 0, 0);
        for (unsigned int i = 0; i < count; ++i) {
            TElement item;
            item.read(m_stream);
            items.push_back(item);
            if (m_stream.failed())
                break;
        }
    }

    template <typename TCountSerializer, typename TElement>
    void listResized(const TCountSerializer& countSerializer, std::vector<TElement>& items)
    {
        unsigned int count = 0;
        countSerializer.readCount(m_stream, count, 0, 0);
        items.resize(count);
        for (TElement& item : items) {
            item.read(m_stream);
            if (m_stream.failed())
                break;
        }
    }

    // Resized to the count (new entries empty), then each text in order.
    template <typename TCountSerializer>
    void textList(const TCountSerializer& countSerializer, std::vector<qal::base::CStringUtf8>& texts)
    {
        unsigned int count = 0;
        countSerializer.readCount(m_stream, count, 0, 0);
        texts.resize(count);
        for (qal::base::CStringUtf8& value : texts) {
            wire::text().read(m_stream, value);
            if (m_stream.failed())
                break;
        }
    }

    CBinaryInStream& stream() noexcept { return m_stream; }

private:
    CBinaryInStream& m_stream;
};

class CRecordFieldSizer : public CLegacyFieldSizer
{
public:
    explicit CRecordFieldSizer(std::uint32_t version) : CLegacyFieldSizer(version) {}

    std::uint64_t size() const noexcept { return CLegacyFieldSizer::size() + m_extra; }

    void varU64(std::uint64_t value) { m_extra += wire::varU64().size(value); }
    void varU64Bits(long long value) { m_extra += wire::varU64().size(static_cast<std::uint64_t>(value)); }
    void u64AsVarU32(std::uint64_t value) { m_extra += wire::varU32().size(static_cast<std::uint32_t>(value)); }
    void record(const ISerializable& record) { m_extra += record.serializedSize(version()); }
    void cardList(const std::vector<int>& cards) { m_extra += 1 + cards.size(); }
    void cardSetAsList(const CCardsSet& set) { cardList(set.cards()); }

    template <typename TCountSerializer, typename TElement>
    void listReplaced(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        sizeList(countSerializer, items);
    }

    template <typename TCountSerializer, typename TElement>
    void listResized(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        sizeList(countSerializer, items);
    }

    template <typename TCountSerializer>
    void textList(const TCountSerializer& countSerializer, const std::vector<qal::base::CStringUtf8>& texts)
    {
        m_extra += countSerializer.size(listCount(texts.size()));
        for (const qal::base::CStringUtf8& value : texts)
            m_extra += wire::text().size(value);
    }

    // For irregular parts that a record sizes itself.
    void addBytes(std::uint64_t count) noexcept { m_extra += count; }

private:
    template <typename TCountSerializer, typename TElement>
    void sizeList(const TCountSerializer& countSerializer, const std::vector<TElement>& items)
    {
        m_extra += countSerializer.size(listCount(items.size()));
        for (const TElement& item : items)
            m_extra += item.serializedSize(version());
    }

    std::uint64_t m_extra = 0;
};

} // namespace Vivor::wire
