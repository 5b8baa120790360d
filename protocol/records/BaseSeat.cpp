#include "protocol/records/BaseSeat.h"

#include "protocol/money/FundsText.h"
#include "protocol/records/FieldDumper.h"

#include <algorithm>
#include <stdexcept>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Amounts in seat dumps: no currency, padded where the dump lines them up.
constexpr std::int32_t kDumpMoneyType = -1;
constexpr std::size_t kDumpMoneyWidth = 7;

// Replaces one card and keeps the set's groups and mode.
void replaceCardAt(CCardsSet& set, std::size_t index, int card)
{
    if (index >= set.cardCount())
        throw std::out_of_range("CBaseSeat::setCardAt: index out of range");
    CCardsSet::TCards cards = set.cards();
    cards[index] = card;
    const CCardsSet::TGroups groups = set.groups();
    set.setCards(cards);
    for (std::uint64_t size : groups)
        set.appendGroup(size);
}

struct SFlagLetter
{
    std::uint32_t mask;
    char letter;
};

// The dump's flag letters, in their order.
constexpr SFlagLetter kFlagLetters[] = {
    {CBaseSeat::kSittingOut, 'A'},   {CBaseSeat::kInHand, 'D'},        {CBaseSeat::kFlagB, 'B'},
    {CBaseSeat::kFlagP, 'P'},        {CBaseSeat::kSeatReserved, 'R'},  {CBaseSeat::kFlagT, 'T'},
    {CBaseSeat::kWaiting, 'W'},      {CBaseSeat::kFlagX, 'X'},         {CBaseSeat::kFlagS, 'S'},
    {CBaseSeat::kFlagC, 'C'},        {CBaseSeat::kReadyToShare, 'H'},  {CBaseSeat::kPro, 'O'},
    {CBaseSeat::kShowsActionTime, 'I'}, {CBaseSeat::kAutoTimeBank, 'U'}, {CBaseSeat::kFlagY, 'Y'},
    {CBaseSeat::kNumberL, 'L'},      {CBaseSeat::kFolded, 'F'},
};

constexpr SFlagLetter kFlag2Letters[] = {
    {CBaseSeat::kFlag2Z, 'Z'},      {CBaseSeat::kFlag2a, 'a'}, {CBaseSeat::kFlag2p, 'p'},
    {CBaseSeat::kAwayMayPlay, 's'}, {CBaseSeat::kFlag2r, 'r'}, {CBaseSeat::kFlag2n, 'n'},
};

void appendFlagLetters(CRecordText& text, std::uint32_t flags, const SFlagLetter* first, const SFlagLetter* last)
{
    for (const SFlagLetter* entry = first; entry != last; ++entry) {
        const char letter[] = {(flags & entry->mask) != 0 ? entry->letter : '_', '\0'};
        text.raw(letter);
    }
}

void appendPadded(CRecordText& text, long long amount)
{
    text.raw(formatFundsPadded(amount, kDumpMoneyType, kDumpMoneyWidth));
}

void appendCards(CRecordText& text, const CCardsSet& cards)
{
    text.raw(cardsSetToString(cards));
}

// Nothing for no cards.
void appendSecondCards(CRecordText& text, const CCardsSet& cards)
{
    if (!cards.empty())
        text.raw(" *").raw(cardsSetToString(cards));
}

// "?" while unknown.
void appendDrawnCardCount(CRecordText& text, std::int32_t count)
{
    if (count == -1)
        text.raw("?");
    else
        text.number("", static_cast<std::uint32_t>(count));
}

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("flags", r.flags, dumpedAs([&r](CRecordText& text, std::uint32_t flags) {
              appendFlagLetters(text, flags, std::begin(kFlagLetters), std::end(kFlagLetters));
              appendFlagLetters(text, r.flags2, std::begin(kFlag2Letters), std::end(kFlag2Letters));
          }));
    t.u32("flags2", r.flags2, notDumped);
    t.money("stack", r.stack, dumpedAs(appendPadded));
    t.money("bet", r.bet, dumpedAs(appendPadded));
    t.money("ante", r.ante, asFunds(kDumpMoneyType));
    t.i32AsI16("points", r.points);
    t.i32BitsAsVarU32("drawnCardCount", r.drawnCardCount, since(kSeatDrawnCardCountSinceVersion, -1),
                      dumpedAs(appendDrawnCardCount));
    t.u32AsU16("moveSecUsed", r.moveSecUsed);
    t.varU32("level", r.level);
    t.record("cards", r.cards, dumpedAs(appendCards));
    t.record("secondCards", r.secondCards, since(kSeatSecondCardsSinceVersion).keep(), dumpedRaw(appendSecondCards));
    t.charCode("moneyType", r.moneyType, since(kSeatMoneyTypeSinceVersion, std::int32_t('_')), asChar);
    t.attributes("attributes", r, since(kSeatAttributesSinceVersion).keep(), notDumped);
    t.varU32("numBanks", r.numBanks, since(kSeatNumBanksSinceVersion), notDumped);
};

// The seat's log text: a bracketed row of the values alone, the flag letters
// first, the level, amounts and cards next.
constexpr const char* kDumpOrder[] = {"flags",  "level",          "stack",       "bet",
                                      "ante",   "cards",          "secondCards", "moneyType",
                                      "points", "drawnCardCount", "moveSecUsed"};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("[").separatedBy(" ").closedBy("]").withoutNames().showingAbsentFields().ordered(kDumpOrder);

} // namespace

CBaseSeat::CBaseSeat()
{
    CBaseSeat::reset();
}

CBaseSeat::~CBaseSeat() = default;

void CBaseSeat::reset()
{
    flags = 0;
    flags2 = 0;
    stack = 0;
    bet = 0;
    ante = 0;
    points = 0;
    moveSecUsed = 0;
    drawnCardCount = -1;
    cards.clear();
    secondCards.clear();
    moneyType = '_';
    numBanks = 0;
}

bool CBaseSeat::canPlayHand(bool allowAway, long long minimumStack) const
{
    if (!isTaken())
        return false;
    if (stack < minimumStack && bet < 1 && ante < 1 && cards.empty())
        return false;
    if ((flags & kWaiting) != 0)
        return false;
    if ((flags & kSittingOut) != 0 && !allowAway && (flags2 & kAwayMayPlay) == 0)
        return false;
    return (flags & kSeatReserved) == 0;
}

void CBaseSeat::addCard(int card)
{
    cards.addCard(card);
    markModified();
}

void CBaseSeat::removeCard(std::size_t index)
{
    cards.removeCard(index);
    markModified();
}

void CBaseSeat::removeCards(const std::vector<std::size_t>& indexes)
{
    std::vector<std::size_t> pending = indexes;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const std::size_t removed = pending[i];
        cards.removeCard(removed);
        for (std::size_t j = i + 1; j < pending.size(); ++j) {
            if (pending[j] > removed)
                --pending[j];
        }
    }
    markModified();
}

void CBaseSeat::setCards(const CCardsSet& set)
{
    cards = set;
    markModified();
}

void CBaseSeat::setCardAt(std::size_t index, int card)
{
    replaceCardAt(cards, index, card);
    markModified();
}

void CBaseSeat::addSecondCard(int card)
{
    secondCards.addCard(card);
    markModified();
}

void CBaseSeat::removeSecondCard(std::size_t index)
{
    secondCards.removeCard(index);
    markModified();
}

void CBaseSeat::setSecondCards(const CCardsSet& set)
{
    secondCards = set;
    markModified();
}

void CBaseSeat::setSecondCardAt(std::size_t index, int card)
{
    replaceCardAt(secondCards, index, card);
    markModified();
}

void CBaseSeat::clearCards()
{
    cards.clear();
    secondCards.clear();
    markModified();
}

void CBaseSeat::seatPlayer(long long stackAmount, long long minimumStack, bool inHand)
{
    flags2 = 0;
    flags = kModified;
    if (inHand && stackAmount >= minimumStack)
        flags |= kInHand;
    stack = stackAmount;
    bet = 0;
    ante = 0;
    points = 0;
    moveSecUsed = 0;
    numBanks = 0;
    drawnCardCount = -1;
    cards.clear();
    secondCards.clear();
    moneyType = '_';
}

void CBaseSeat::prepareForNewHand(bool allowAway, long long minimumStack)
{
    ante = 0;
    flags &= ~static_cast<std::uint32_t>(kFlagB);
    const bool eligible = stack >= minimumStack && stack <= kMaxPlayingStack && isTaken() &&
        ((flags & kSittingOut) == 0 || allowAway);
    if (eligible && (flags & kSeatReserved) == 0)
        flags |= kInHand;
    else
        flags &= ~static_cast<std::uint32_t>(kInHand);
    stack += bet;
    bet = 0;
    moveSecUsed = 0;
    cards.clear();
    secondCards.clear();
    drawnCardCount = -1;
    flags &= ~static_cast<std::uint32_t>(kHandMarks);
    flags |= kModified;
    flags2 &= ~static_cast<std::uint32_t>(kAwayMayPlay | kFlag2r | kFlag2p | kAllIn);
}

void CBaseSeat::setWaitState(bool wait, bool alternative)
{
    if (alternative) {
        flags2 |= kAlternativeWait;
        flags &= ~static_cast<std::uint32_t>(kWaiting);
    } else {
        flags2 &= ~static_cast<std::uint32_t>(kAlternativeWait);
        if (wait)
            flags |= kWaiting;
        else
            flags &= ~static_cast<std::uint32_t>(kWaiting);
    }
    markModified();
}

void CBaseSeat::clearSilently()
{
    flags = 0;
    flags2 = 0;
    stack = 0;
    points = 0;
    drawnCardCount = -1;
    cards.clear();
    secondCards.clear();
    moneyType = '_';
    numBanks = 0;
}

void CBaseSeat::clearHandMarks()
{
    flags &= ~static_cast<std::uint32_t>(kHandMarks);
    markModified();
}

long long CBaseSeat::returnBet()
{
    const long long moved = bet;
    stack += bet;
    bet = 0;
    markModified();
    return moved;
}

long long CBaseSeat::moveStackToBet(long long amount)
{
    const long long moved = std::clamp(amount, 0LL, std::max(stack, 0LL));
    stack -= moved;
    bet += moved;
    markModified();
    return moved;
}

long long CBaseSeat::moveBetToStack(long long amount)
{
    const long long moved = std::clamp(amount, 0LL, std::max(bet, 0LL));
    bet -= moved;
    stack += moved;
    markModified();
    return moved;
}

void CBaseSeat::subtractFromStack(long long amount)
{
    stack -= amount;
    markModified();
}

void CBaseSeat::addToStack(long long amount)
{
    if (amount > 0)
        stack += amount;
    markModified();
}

void CBaseSeat::addToBet(long long amount)
{
    bet += amount;
    markModified();
}

void CBaseSeat::reduceBet(long long amount)
{
    bet -= std::min(bet, amount);
    markModified();
}

void CBaseSeat::clearBet()
{
    bet = 0;
    markModified();
}

void CBaseSeat::addToAnte(long long amount)
{
    ante += amount;
    markModified();
}

void CBaseSeat::clearAnte()
{
    ante = 0;
    markModified();
}

void CBaseSeat::setNumBanks(std::uint32_t count)
{
    numBanks = count;
    markModified();
}

void CBaseSeat::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CBaseSeat::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CBaseSeat::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CBaseSeat::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CBaseSeat::operator==(const CBaseSeat& other) const
{
    return flags == other.flags && flags2 == other.flags2 && stack == other.stack && bet == other.bet &&
        ante == other.ante && points == other.points && moveSecUsed == other.moveSecUsed && level == other.level &&
        cards == other.cards && secondCards == other.secondCards && moneyType == other.moneyType &&
        numBanks == other.numBanks && static_cast<const CAttributesMixin&>(*this) == other;
}

} // namespace Vivor
