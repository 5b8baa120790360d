#include "protocol/cards/CardsSet.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/cards/CardText.h"
#include "protocol/records/FieldDumper.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Counts travel in one byte: a set of more than 255 cards or groups is refused
// on write. The count is checked before it is narrowed, so a size beyond 32
// bits cannot wrap into an acceptable count.
unsigned int checkedCount(std::size_t size)
{
    return static_cast<unsigned int>(std::min<std::size_t>(size, 0xFFFFFFFFu));
}

} // namespace

CCardsSet::CCardsSet(const TCards& cards) : m_cards(cards)
{
}

// The cards, then the group sizes, each list behind a one-byte count and each
// entry as one byte; the text shows the whole set in its brace form.
struct CCardsSet::SFields
{
    // A list of one-byte entries. A read replaces the list (new entries 0).
    template <typename TElement, auto kEntry>
    struct TByteList
    {
        using Value = std::vector<TElement>;
        using DefaultForm = fields::SNotDumped;

        static void write(CBinaryOutStream& out, const std::vector<TElement>& entries)
        {
            wire::u32AsU8().writeCount(out, checkedCount(entries.size()), 0);
            for (const TElement& entry : entries)
                kEntry().write(out, entry);
        }
        static void read(CBinaryInStream& in, std::vector<TElement>& entries)
        {
            unsigned int count = 0;
            wire::u32AsU8().readCount(in, count, 0, 0);
            entries.assign(count, 0);
            for (TElement& entry : entries)
                kEntry().read(in, entry);
        }
        static std::uint64_t size(const std::vector<TElement>& entries, std::uint32_t) { return 1 + entries.size(); }
    };

    static void appendSet(CRecordText& text, const CCardsSet& set) { text.raw(cardsSetToString(set)); }

    template <typename TRecord, typename TTransfer>
    void operator()(TRecord& r, TTransfer& t) const
    {
        t.field("cards", r.m_cards, TByteList<int, &wire::i32AsI8>{});
        t.field("groups", r.m_groups, TByteList<std::uint64_t, &wire::u64AsU8>{});
        t.dumpPiece([&r](CRecordText& text) { appendSet(text, r); });
    }
};

namespace {

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CCardsSet( ").closedBy(")");

} // namespace

void CCardsSet::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

void CCardsSet::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
}

std::uint64_t CCardsSet::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CCardsSet::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

void CCardsSet::setCards(const TCards& cards)
{
    m_groups.clear();
    m_cards = cards;
}

void CCardsSet::clear() noexcept
{
    m_cards.clear();
    m_groups.clear();
}

void CCardsSet::addCard(int card)
{
    m_cards.push_back(card);
}

void CCardsSet::resize(std::size_t count, int card)
{
    m_cards.resize(count, card);
}

std::size_t CCardsSet::groupHolding(std::size_t position) const noexcept
{
    std::uint64_t runningTotal = 0;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        runningTotal += m_groups[i];
        if (runningTotal > position)
            return i;
    }
    return m_groups.size();
}

void CCardsSet::insertCards(std::size_t position, std::size_t count, int card)
{
    if (position > m_cards.size())
        throw std::out_of_range("CCardsSet::insertCards: position out of range");
    const std::size_t group = groupHolding(position);
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), count, card);
    if (group < m_groups.size())
        m_groups[group] += count;
}

void CCardsSet::removeCard(std::size_t index)
{
    if (index >= m_cards.size())
        throw std::out_of_range("CCardsSet::removeCard: index out of range");
    const std::size_t group = groupHolding(index);
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(index));
    if (group < m_groups.size())
        --m_groups[group];
}

void CCardsSet::removeLastCard()
{
    if (m_cards.empty())
        return;
    m_cards.pop_back();
    if (groupedCardsCount() <= m_cards.size())
        return;
    const auto lastNonEmpty =
        std::find_if(m_groups.rbegin(), m_groups.rend(), [](std::uint64_t size) { return size != 0; });
    if (lastNonEmpty != m_groups.rend())
        --*lastNonEmpty;
}

bool CCardsSet::contains(int card) const
{
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

std::size_t CCardsSet::indexOf(int card) const
{
    return static_cast<std::size_t>(std::find(m_cards.begin(), m_cards.end(), card) - m_cards.begin());
}

CCardsSet::TCards CCardsSet::cardsFoundIn(const TCards& cards) const
{
    TCards found;
    for (int card : m_cards) {
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            found.push_back(card);
    }
    return found;
}

std::uint64_t CCardsSet::groupSizeAt(std::size_t index) const
{
    return m_groups.at(index);
}

std::uint64_t CCardsSet::groupSize(int index) const noexcept
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_groups.size())
        return 0;
    return m_groups[static_cast<std::size_t>(index)];
}

std::uint64_t CCardsSet::groupedCardsCount() const noexcept
{
    return std::accumulate(m_groups.begin(), m_groups.end(), std::uint64_t(0));
}

CCardsSet::TCards CCardsSet::groupCards(std::size_t index) const
{
    TCards cards;
    if (index >= m_groups.size())
        return cards;
    std::uint64_t first = 0;
    for (std::size_t i = 0; i < index; ++i)
        first += m_groups[i];
    if (first >= m_cards.size())
        return cards;
    const std::uint64_t last = std::min<std::uint64_t>(m_cards.size(), first + m_groups[index]);
    cards.assign(m_cards.begin() + static_cast<std::ptrdiff_t>(first),
                 m_cards.begin() + static_cast<std::ptrdiff_t>(last));
    return cards;
}

void CCardsSet::setGroups(const TGroups& sizes)
{
    m_groupsMode = kFreeGroups;
    m_groups = sizes;
}

void CCardsSet::setGroupSizeAt(std::size_t index, std::uint64_t size)
{
    if (index >= m_groups.size())
        throw std::out_of_range("CCardsSet::setGroupSizeAt: index out of range");
    m_groupsMode = kFreeGroups;
    m_groups[index] = size;
}

void CCardsSet::appendGroup(std::uint64_t size)
{
    m_groups.push_back(size);
}

void CCardsSet::setGroupsMode(int mode)
{
    m_groupsMode = mode;
    if (mode == kChineseHands)
        m_groups.resize(3, 0);
    else if (mode == kNoGroups)
        m_groups.clear();
}

void CCardsSet::setGroupsByIndexes(const std::vector<int>& entries)
{
    m_groupsMode = kFreeGroups;
    m_groups.assign(1, 0);
    TCards regrouped;
    regrouped.reserve(m_cards.size());
    std::vector<bool> used(m_cards.size(), false);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int entry = entries[i];
        if (entry < 0) {
            m_groups.push_back(0);
            continue;
        }
        if (static_cast<std::size_t>(entry) >= m_cards.size())
            throw qal::base::ELogicError(qal::base::formatText("Card index [%1]=%2 is out of range %3",
                                                               static_cast<unsigned long long>(i), entry,
                                                               static_cast<unsigned long long>(m_cards.size())));
        regrouped.push_back(m_cards[static_cast<std::size_t>(entry)]);
        used[static_cast<std::size_t>(entry)] = true;
        ++m_groups.back();
    }

    if (regrouped.size() < m_cards.size()) {
        if (m_groups.back() != 0)
            m_groups.push_back(0);
        for (std::size_t i = 0; i < m_cards.size(); ++i) {
            if (!used[i]) {
                regrouped.push_back(m_cards[i]);
                ++m_groups.back();
            }
        }
    }

    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), std::uint64_t(0)), m_groups.end());
    if (regrouped.size() != m_cards.size())
        throw qal::base::ELogicError("Cards sizes after split not equals");
    m_cards.swap(regrouped);
}

bool CCardsSet::hasChineseHands() const noexcept
{
    return !m_groups.empty() && m_groups.size() <= 3 && groupedCardsCount() > 0;
}

bool CCardsSet::operator==(const CCardsSet& other) const
{
    return m_cards == other.m_cards && m_groups == other.m_groups;
}

CStringUtf8 cardsSetToString(const CCardsSet& set)
{
    CStringUtf8 text(std::size_t(256));
    text.append("{");
    bool first = true;
    for (int card : set.cards()) {
        if (!first)
            text.append(" ");
        first = false;
        text.append(encodeCard(card, false));
    }
    // Sizes are shown signed, as the server's counts are.
    auto sizeText = [](std::uint64_t size) { return CStringUtf8::fromInt64(static_cast<std::int64_t>(size)); };
    if (set.hasChineseHands()) {
        text.append(" (f=");
        text.append(sizeText(set.groupSize(0)));
        text.append(" m=");
        text.append(sizeText(set.groupSize(1)));
        text.append(" b=");
        text.append(sizeText(set.groupSize(2)));
        text.append(")");
    } else if (set.groupCount() != 0) {
        text.append(" (");
        for (std::uint64_t size : set.groups()) {
            text.append(sizeText(size));
            text.append(" ");
        }
        text.append(")");
    }
    text.append("}");
    return text;
}

} // namespace Vivor
