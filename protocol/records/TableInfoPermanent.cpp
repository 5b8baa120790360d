#include "protocol/records/TableInfoPermanent.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/TableInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace tableversions;

namespace {

constexpr auto kFields = [](auto& r, auto& t) {
    tablefields::kId(r, t);
    tablefields::kPermanentBody(r, t);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().ordered(tablefields::kPermanentDumpOrder);

} // namespace

CTableInfoPermanent::CTableInfoPermanent() : expectingStopStamp(qal::base::zeroDateTimeString()) {}

void CTableInfoPermanent::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableInfoPermanent::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableInfoPermanent::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableInfoPermanent::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CTableInfoPermanent::isFixedRakePerHandActive(bool activeWhenUnset) const
{
    if (!hasTableFlags(kFlagFixedRakePerHand) || fixedRakePerHandValue <= 0)
        return false;
    return useFixedRakePerHand == 'E' || (useFixedRakePerHand == '_' && activeWhenUnset);
}

void CTableInfoPermanent::normalizeMixedGameType()
{
    if (GT != '"' && !mixedGameTypeName.empty()) {
        GT = '#';
        PType = 'F';
    }
}

bool CTableInfoPermanent::isPlayerTagMismatch(const CStringUtf8& playerTag) const
{
    if (!requirePlayerTag)
        return false;
    const CStringUtf8 tableTag = tag.trim();
    if (tableTag.empty())
        return false;
    return tableTag.toLower() != playerTag.trim().toLower();
}

bool CTableInfoPermanent::operator==(const CTableInfoPermanent& other) const
{
    return tableId == other.tableId && m_tableFlags == other.m_tableFlags && tour == other.tour &&
        GT == other.GT && name == other.name && smallBlind == other.smallBlind && bigBlind == other.bigBlind &&
        ante == other.ante && PType == other.PType && MT == other.MT && speed == other.speed &&
        seats == other.seats && tag == other.tag && requirePlayerTag == other.requirePlayerTag &&
        templateTableId == other.templateTableId && numRestraddleAllowed == other.numRestraddleAllowed &&
        creatorId == other.creatorId && rakeTN == other.rakeTN && decks == other.decks &&
        ffMaxEntries == other.ffMaxEntries && ffOccupancy == other.ffOccupancy &&
        ffMinPlayers == other.ffMinPlayers && useGroupActivityFilter == other.useGroupActivityFilter &&
        style == other.style && isClubTable == other.isClubTable &&
        needClubOwnerConfirm == other.needClubOwnerConfirm && club == other.club &&
        playTimeLimit == other.playTimeLimit && minBuyinAmount == other.minBuyinAmount &&
        maxBuyinAmount == other.maxBuyinAmount && mixedGameTypeName == other.mixedGameTypeName &&
        cashTableName == other.cashTableName && ipRestrictionMode == other.ipRestrictionMode &&
        gpsRestrictionMode == other.gpsRestrictionMode && chineseContinuousPlay == other.chineseContinuousPlay &&
        watchersWriteToChatMode == other.watchersWriteToChatMode && useFixedRake == other.useFixedRake &&
        fixedRakePart == other.fixedRakePart && fixedRakeCap == other.fixedRakeCap &&
        useFixedRakePerHand == other.useFixedRakePerHand && fixedRakePerHandValue == other.fixedRakePerHandValue &&
        expectingStopStamp == other.expectingStopStamp &&
        isAutoResumedByNumPlayers == other.isAutoResumedByNumPlayers &&
        autoResumedNumPlayers == other.autoResumedNumPlayers && runItTwiceMode == other.runItTwiceMode &&
        balancedMode == other.balancedMode && rummyCardsOnHand == other.rummyCardsOnHand &&
        rummyNumDeals == other.rummyNumDeals && rummyPoolType == other.rummyPoolType &&
        rabbitHuntingPrice == other.rabbitHuntingPrice && tbtRakeSchema == other.tbtRakeSchema &&
        gameAnteType == other.gameAnteType && betDealJackpotType == other.betDealJackpotType &&
        jackpotBankId == other.jackpotBankId && vpipMinValue == other.vpipMinValue &&
        vpipMinHands == other.vpipMinHands && numOfTables == other.numOfTables &&
        callTimeSec == other.callTimeSec && freezeCallTimeSec == other.freezeCallTimeSec &&
        freezeCallTimeThresholdSec == other.freezeCallTimeThresholdSec &&
        callBreakNumRounds == other.callBreakNumRounds &&
        callBreakSecondWinnerPrizePart == other.callBreakSecondWinnerPrizePart &&
        maxBetThreshold == other.maxBetThreshold && big2ScoreType == other.big2ScoreType &&
        big2MaxScorePoints == other.big2MaxScorePoints && insuranceType == other.insuranceType &&
        bombPotMode == other.bombPotMode && bombPotHands1 == other.bombPotHands1 &&
        bombPotHands2 == other.bombPotHands2 && bombPotAnte1 == other.bombPotAnte1 &&
        bombPotAnte2 == other.bombPotAnte2 && bombPotPlrs == other.bombPotPlrs;
}

} // namespace Vivor
