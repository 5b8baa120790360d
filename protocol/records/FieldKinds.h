#pragma once

// The wire forms a field of a record's field list can take (see
// FieldTransfer.h). A kind writes, reads and sizes one value and names the
// form the log text shows it in unless the field says otherwise. Kinds are
// stateless, but for lists, which hold their count form.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/money/BalanceListDump.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/records/BalanceList.h"
#include "protocol/records/FieldOptions.h"
#include "protocol/records/RecordWire.h"
#include "protocol/serialization/CountedList.h"
#include "protocol/serialization/Serializable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace Vivor::wire {

inline const CAsSerializer<int, short>& i32AsI16() { return sharedSerializer<CAsSerializer<int, short>>; }
inline const CAsSerializer<unsigned int, unsigned short>& u32AsU16()
{
    return sharedSerializer<CAsSerializer<unsigned int, unsigned short>>;
}
inline const CVarSignIntMSBSerializer<int, unsigned int>& varI32()
{
    return sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>;
}
inline const CAsSerializer<int, unsigned char>& i32AsU8()
{
    return sharedSerializer<CAsSerializer<int, unsigned char>>;
}
inline const CVarUIntMSBSerializer<std::uint64_t>& varU64()
{
    return sharedSerializer<CVarUIntMSBSerializer<std::uint64_t>>;
}

// A list's count forms: four bytes, a varuint32, or one byte (at most 255).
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

} // namespace Vivor::wire

namespace Vivor::wire::kinds {

// A value one shared serializer carries; kSize is its fixed size on the wire,
// 0 when the serializer measures it.
template <typename TValue, auto kSerializer, std::uint64_t kSize, typename TForm>
struct TSerialized
{
    using Value = TValue;
    using DefaultForm = TForm;

    static void write(CBinaryOutStream& out, const TValue& value) { kSerializer().write(out, value); }
    static void read(CBinaryInStream& in, TValue& value) { kSerializer().read(in, value); }
    static std::uint64_t size(const TValue& value, std::uint32_t /*version*/)
    {
        if constexpr (kSize != 0)
            return kSize;
        else
            return kSerializer().size(value);
    }
};

using fields::SAsAttributes;
using fields::SAsBalances;
using fields::SAsChar;
using fields::SAsDigit;
using fields::SAsNumber;
using fields::SAsReal;
using fields::SAsRecord;
using fields::SAsText;

using U8 = TSerialized<std::uint8_t, &wire::u8, 1, SAsNumber>;
using U32 = TSerialized<std::uint32_t, &wire::u32, 4, SAsNumber>;
using I32 = TSerialized<std::int32_t, &wire::i32, 4, SAsNumber>;
using F64 = TSerialized<double, &wire::f64, 8, SAsReal>;
using Flag = TSerialized<bool, &wire::flag, 1, SAsDigit>;
using Money = TSerialized<long long, &wire::money, 0, SAsNumber>;
using Text = TSerialized<qal::base::CStringUtf8, &wire::text, 0, SAsText>;
// A one-character code held in 32 bits, as one byte; sign-extended on read.
using CharCode = TSerialized<std::int32_t, &wire::i32AsI8, 1, SAsNumber>;
using Character = TSerialized<char, &wire::character, 1, SAsChar>;
using U32AsU8 = TSerialized<std::uint32_t, &wire::u32AsU8, 1, SAsNumber>;
using I32AsU8 = TSerialized<std::int32_t, &wire::i32AsU8, 1, SAsNumber>;
using U32AsU16 = TSerialized<std::uint32_t, &wire::u32AsU16, 2, SAsNumber>;
using I32AsI16 = TSerialized<std::int32_t, &wire::i32AsI16, 2, SAsNumber>;
using U64AsU8 = TSerialized<std::uint64_t, &wire::u64AsU8, 1, SAsNumber>;
using U64AsU32 = TSerialized<std::uint64_t, &wire::u64AsU32, 4, SAsNumber>;
using VarU32 = TSerialized<std::uint32_t, &wire::varU32, 0, SAsNumber>;
using VarI32 = TSerialized<std::int32_t, &wire::varI32, 0, SAsNumber>;

// A signed byte held in 8 bits.
struct I8
{
    using Value = std::int8_t;
    using DefaultForm = SAsNumber;

    static void write(CBinaryOutStream& out, std::int8_t value) { wire::i32AsI8().write(out, value); }
    static void read(CBinaryInStream& in, std::int8_t& value)
    {
        int wide = value;
        wire::i32AsI8().read(in, wide);
        value = static_cast<std::int8_t>(wide);
    }
    static std::uint64_t size(std::int8_t, std::uint32_t) { return 1; }
};

// A signed 64-bit value sent unchanged as an unsigned varint.
struct VarU64Bits
{
    using Value = long long;
    using DefaultForm = SAsNumber;

    static void write(CBinaryOutStream& out, long long value)
    {
        wire::varU64().write(out, static_cast<std::uint64_t>(value));
    }
    static void read(CBinaryInStream& in, long long& value)
    {
        std::uint64_t bits = static_cast<std::uint64_t>(value);
        wire::varU64().read(in, bits);
        value = static_cast<long long>(bits);
    }
    static std::uint64_t size(long long value, std::uint32_t)
    {
        return wire::varU64().size(static_cast<std::uint64_t>(value));
    }
};

// The low 32 bits of a 64-bit count as a varuint32, zero-extended on read.
struct U64AsVarU32
{
    using Value = std::uint64_t;
    using DefaultForm = SAsNumber;

    static void write(CBinaryOutStream& out, std::uint64_t value)
    {
        wire::varU32().write(out, static_cast<std::uint32_t>(value));
    }
    static void read(CBinaryInStream& in, std::uint64_t& value)
    {
        std::uint32_t low = static_cast<std::uint32_t>(value);
        wire::varU32().read(in, low);
        value = low;
    }
    static std::uint64_t size(std::uint64_t value, std::uint32_t)
    {
        return wire::varU32().size(static_cast<std::uint32_t>(value));
    }
};

// The attribute bag: a varuint32 count, then each attribute in name order.
struct Attributes
{
    using Value = CAttributesMixin;
    using DefaultForm = SAsAttributes;

    static void write(CBinaryOutStream& out, const CAttributesMixin& bag) { bag.writeAttributes(out); }
    static void read(CBinaryInStream& in, CAttributesMixin& bag) { bag.readAttributes(in); }
    static std::uint64_t size(const CAttributesMixin& bag, std::uint32_t version)
    {
        return bag.attributesSerializedSize(version);
    }
};

// A set of ids: the count as a varuint32, then the ids in ascending order as
// varuint32. A read replaces the set (equal ids collapse) and stops early when
// the input runs out.
struct IdSet
{
    using Value = std::set<std::uint32_t>;
    using DefaultForm = fields::SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::set<std::uint32_t>& ids)
    {
        wire::varU32().writeCount(out, static_cast<unsigned int>(ids.size()), 0);
        for (std::uint32_t id : ids)
            wire::varU32().write(out, id);
    }
    static void read(CBinaryInStream& in, std::set<std::uint32_t>& ids)
    {
        ids.clear();
        unsigned int count = 0;
        wire::varU32().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count && !in.failed(); ++i) {
            std::uint32_t id = 0;
            wire::varU32().read(in, id);
            if (!in.failed())
                ids.insert(id);
        }
    }
    static std::uint64_t size(const std::set<std::uint32_t>& ids, std::uint32_t)
    {
        std::uint64_t size = wire::varU32().size(static_cast<unsigned int>(ids.size()));
        for (std::uint32_t id : ids)
            size += wire::varU32().size(id);
        return size;
    }
};

// A balance list in its own wire form; its log text is the entry count and
// a line per entry.
struct Balances
{
    using Value = CBalanceList;
    using DefaultForm = SAsBalances;

    static void write(CBinaryOutStream& out, const CBalanceList& list) { list.write(out); }
    static void read(CBinaryInStream& in, CBalanceList& list) { list.read(in); }
    static std::uint64_t size(const CBalanceList& list, std::uint32_t) { return list.serializedSize(); }
};

// A nested record in its own wire form, without a prefix.
template <typename TRecord>
struct Record
{
    using Value = TRecord;
    using DefaultForm = SAsRecord;

    static void write(CBinaryOutStream& out, const TRecord& record) { record.write(out); }
    static void read(CBinaryInStream& in, TRecord& record) { record.read(in); }
    static std::uint64_t size(const TRecord& record, std::uint32_t version) { return record.serializedSize(version); }
};

// The part of a record its base class writes, through the base class's own
// (not the overriding) functions; the log text shows the base's own text.
template <typename TBase>
struct Base
{
    // Any record derived from TBase.
    using Value = void;
    using DefaultForm = fields::SAsBase<TBase>;

    static void write(CBinaryOutStream& out, const TBase& record) { record.TBase::write(out); }
    static void read(CBinaryInStream& in, TBase& record) { record.TBase::read(in); }
    static std::uint64_t size(const TBase& record, std::uint32_t version)
    {
        return record.TBase::serializedSize(version);
    }
};

// A 32-bit signed value whose bit pattern travels as a varuint32.
struct I32BitsAsVarU32
{
    using Value = std::int32_t;
    using DefaultForm = SAsNumber;

    static void write(CBinaryOutStream& out, std::int32_t value)
    {
        wire::varU32().write(out, static_cast<std::uint32_t>(value));
    }
    static void read(CBinaryInStream& in, std::int32_t& value)
    {
        std::uint32_t pattern = static_cast<std::uint32_t>(value);
        wire::varU32().read(in, pattern);
        value = static_cast<std::int32_t>(pattern);
    }
    static std::uint64_t size(std::int32_t value, std::uint32_t)
    {
        return wire::varU32().size(static_cast<std::uint32_t>(value));
    }
};

// The count byte, then each card code as its low byte. A list of more than
// 255 cards throws before anything of it is written. A read resizes the list
// to the count (new entries -1) and sign-extends each byte, so 255 comes back
// as -1.
struct CardList
{
    using Value = std::vector<int>;
    using DefaultForm = fields::SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::vector<int>& cards)
    {
        checkCardListSize(cards.size());
        wire::u8().write(out, static_cast<unsigned char>(cards.size()));
        for (int card : cards)
            wire::i32AsI8().write(out, card);
    }
    static void read(CBinaryInStream& in, std::vector<int>& cards)
    {
        unsigned char count = 0;
        wire::u8().read(in, count);
        readCountedInPlace(in, cards, count, [&in](int& card) { wire::i32AsI8().read(in, card); }, -1);
    }
    static std::uint64_t size(const std::vector<int>& cards, std::uint32_t) { return 1 + cards.size(); }
};

// The cards of a set in the plain list form; its groups do not travel, and a
// read drops them.
struct CardSetAsList
{
    using Value = CCardsSet;
    using DefaultForm = fields::SNoDefaultForm;

    static void write(CBinaryOutStream& out, const CCardsSet& set) { CardList::write(out, set.cards()); }
    static void read(CBinaryInStream& in, CCardsSet& set)
    {
        std::vector<int> cards = set.cards();
        CardList::read(in, cards);
        set.setCards(cards);
    }
    static std::uint64_t size(const CCardsSet& set, std::uint32_t) { return 1 + set.cards().size(); }
};

// How a list read treats the elements the list held.
enum class EListRead
{
    // The old elements are destroyed first, then each element is built with
    // its defaults, read and appended; a failed read keeps the elements read
    // so far.
    kReplaced,
    // The list is resized to the count (new elements default, surplus ones
    // destroyed from the end) and every element is read in place, up to the
    // first failed one.
    kResized,
};

// A list of records: the count in the count serializer's form (refused above
// the limit before anything is written), then each element's own form.
template <typename TElement, typename TCountSerializer, EListRead kRead>
struct List
{
    using Value = std::vector<TElement>;
    using DefaultForm = fields::SNoDefaultForm;

    const TCountSerializer& count;

    void write(CBinaryOutStream& out, const std::vector<TElement>& items) const
    {
        count.writeCount(out, listCount(items.size()), 0);
        for (const TElement& item : items)
            item.write(out);
    }
    void read(CBinaryInStream& in, std::vector<TElement>& items) const
    {
        unsigned int wireCount = 0;
        if constexpr (kRead == EListRead::kReplaced) {
            items.clear();
            count.readCount(in, wireCount, 0, 0);
            for (unsigned int i = 0; i < wireCount; ++i) {
                TElement item;
                item.read(in);
                items.push_back(item);
                if (in.failed())
                    break;
            }
        } else {
            count.readCount(in, wireCount, 0, 0);
            readCountedInPlace(in, items, wireCount, [&in](TElement& item) { item.read(in); });
        }
    }
    std::uint64_t size(const std::vector<TElement>& items, std::uint32_t version) const
    {
        std::uint64_t size = count.size(listCount(items.size()));
        for (const TElement& item : items)
            size += item.serializedSize(version);
        return size;
    }
};

// A list of texts: the count, then each text. A read resizes the list to the
// count (new entries empty) and reads each text in order.
template <typename TCountSerializer>
struct TextList
{
    using Value = std::vector<qal::base::CStringUtf8>;
    using DefaultForm = fields::SNoDefaultForm;

    const TCountSerializer& count;

    void write(CBinaryOutStream& out, const std::vector<qal::base::CStringUtf8>& texts) const
    {
        count.writeCount(out, listCount(texts.size()), 0);
        for (const qal::base::CStringUtf8& value : texts)
            wire::text().write(out, value);
    }
    void read(CBinaryInStream& in, std::vector<qal::base::CStringUtf8>& texts) const
    {
        unsigned int wireCount = 0;
        count.readCount(in, wireCount, 0, 0);
        readCountedInPlace(in, texts, wireCount,
                           [&in](qal::base::CStringUtf8& value) { wire::text().read(in, value); });
    }
    std::uint64_t size(const std::vector<qal::base::CStringUtf8>& texts, std::uint32_t) const
    {
        std::uint64_t size = count.size(listCount(texts.size()));
        for (const qal::base::CStringUtf8& value : texts)
            size += wire::text().size(value);
        return size;
    }
};

} // namespace Vivor::wire::kinds

namespace Vivor::wire {

// The kind of a derived record's base part: t.field("seat", r, baseRecord<CBaseSeat>).
template <typename TBase>
inline constexpr kinds::Base<TBase> baseRecord{};

} // namespace Vivor::wire
