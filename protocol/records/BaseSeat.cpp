#include "protocol/records/BaseSeat.h"

#include "protocol/money/FundsText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/serialization/SharedSerializers.h"
#include "protocol/text/CharCodeText.h"

#include <algorithm>
#include <stdexcept>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Amounts in seat dumps: no currency, padded where the dump lines them up.
constexpr std::int32_t kDumpMoneyType = -1;
constexpr std::size_t kDumpMoneyWidth = 7;

const CAsSerializer<int, short>& pointsSerializer()
{
    return sharedSerializer<CAsSerializer<int, short>>;
}

const CAsSerializer<unsigned int, unsigned short>& secondsSerializer()
{
    return sharedSerializer<CAsSerializer<unsigned int, unsigned short>>;
}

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

void appendFlagLetters(CStringUtf8& text, std::uint32_t flags, const SFlagLetter* first, const SFlagLetter* last)
{
    for (const SFlagLetter* entry = first; entry != last; ++entry)
        text.appendAnsiChar((flags & entry->mask) != 0 ? entry->letter : '_');
}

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
    const std::uint32_t version = out.version();
    wire::u32().write(out, flags);
    wire::u32().write(out, flags2);
    wire::money().write(out, stack);
    wire::money().write(out, bet);
    wire::money().write(out, ante);
    pointsSerializer().write(out, points);
    if (version >= kSeatDrawnCardCountSinceVersion)
        wire::varU32().write(out, static_cast<std::uint32_t>(drawnCardCount));
    secondsSerializer().write(out, moveSecUsed);
    wire::varU32().write(out, level);
    cards.write(out);
    if (version >= kSeatSecondCardsSinceVersion)
        secondCards.write(out);
    if (version >= kSeatMoneyTypeSinceVersion)
        wire::i32AsI8().write(out, moneyType);
    if (version >= kSeatAttributesSinceVersion)
        writeAttributes(out);
    if (version >= kSeatNumBanksSinceVersion)
        wire::varU32().write(out, numBanks);
}

void CBaseSeat::read(CBinaryInStream& in)
{
    const std::uint32_t version = in.version();
    wire::u32().read(in, flags);
    wire::u32().read(in, flags2);
    wire::money().read(in, stack);
    wire::money().read(in, bet);
    wire::money().read(in, ante);
    pointsSerializer().read(in, points);
    if (version >= kSeatDrawnCardCountSinceVersion) {
        std::uint32_t pattern = static_cast<std::uint32_t>(drawnCardCount);
        wire::varU32().read(in, pattern);
        drawnCardCount = static_cast<std::int32_t>(pattern);
    } else {
        drawnCardCount = -1;
    }
    secondsSerializer().read(in, moveSecUsed);
    wire::varU32().read(in, level);
    cards.read(in);
    if (version >= kSeatSecondCardsSinceVersion)
        secondCards.read(in);
    if (version >= kSeatMoneyTypeSinceVersion)
        wire::i32AsI8().read(in, moneyType);
    else
        moneyType = '_';
    if (version >= kSeatAttributesSinceVersion)
        readAttributes(in);
    if (version >= kSeatNumBanksSinceVersion)
        wire::varU32().read(in, numBanks);
    else
        numBanks = 0;
}

std::uint64_t CBaseSeat::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + 4;
    size += wire::money().size(stack) + wire::money().size(bet) + wire::money().size(ante);
    size += 2 + 2;
    size += wire::varU32().size(level);
    size += cards.serializedSize(version);
    if (version >= kSeatSecondCardsSinceVersion)
        size += secondCards.serializedSize(version);
    if (version >= kSeatMoneyTypeSinceVersion)
        size += 1;
    if (version >= kSeatAttributesSinceVersion)
        size += attributesSerializedSize(version);
    if (version >= kSeatDrawnCardCountSinceVersion)
        size += wire::varU32().size(static_cast<std::uint32_t>(drawnCardCount));
    if (version >= kSeatNumBanksSinceVersion)
        size += wire::varU32().size(numBanks);
    return size;
}

CStringUtf8 CBaseSeat::dump(std::uint32_t /*version*/) const
{
    CStringUtf8 text(std::size_t(256));
    text.append("[");
    appendFlagLetters(text, flags, std::begin(kFlagLetters), std::end(kFlagLetters));
    appendFlagLetters(text, flags2, std::begin(kFlag2Letters), std::end(kFlag2Letters));
    text.append(" ");
    text.append(CStringUtf8::fromUInt32(level));
    text.append(" ");
    text.append(formatFundsPadded(stack, kDumpMoneyType, kDumpMoneyWidth));
    text.append(" ");
    text.append(formatFundsPadded(bet, kDumpMoneyType, kDumpMoneyWidth));
    text.append(" ");
    text.append(formatFunds(ante, kDumpMoneyType, true, true, false, '_'));
    text.append(" ");
    text.append(cardsSetToString(cards));
    if (!secondCards.empty()) {
        text.append(" *");
        text.append(cardsSetToString(secondCards));
    }
    text.append(" ");
    appendCharCode(text, moneyType);
    text.append(" ");
    text.append(CStringUtf8::fromInt32(points));
    if (drawnCardCount == -1) {
        text.append(" ?");
    } else {
        text.append(" ");
        text.append(CStringUtf8::fromUInt32(static_cast<std::uint32_t>(drawnCardCount)));
    }
    text.append(" ");
    text.append(CStringUtf8::fromUInt32(moveSecUsed));
    text.append("]");
    return text;
}

bool CBaseSeat::operator==(const CBaseSeat& other) const
{
    return flags == other.flags && flags2 == other.flags2 && stack == other.stack && bet == other.bet &&
        ante == other.ante && points == other.points && moveSecUsed == other.moveSecUsed && level == other.level &&
        cards == other.cards && secondCards == other.secondCards && moneyType == other.moneyType &&
        numBanks == other.numBanks && static_cast<const CAttributesMixin&>(*this) == other;
}

} // namespace Vivor
