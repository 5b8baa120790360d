#include "protocol/records/TableInfoPermanent.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace tableversions;

namespace {

// Counts held in 64 bits that travel as a varuint32 of their low 32 bits.
void writeVarCount(CBinaryOutStream& out, std::uint64_t value)
{
    wire::varU32().write(out, static_cast<unsigned int>(value));
}

void readVarCount(CBinaryInStream& in, std::uint64_t& value)
{
    unsigned int wireValue = static_cast<unsigned int>(value);
    wire::varU32().read(in, wireValue);
    value = wireValue;
}

std::uint64_t varCountSize(std::uint64_t value)
{
    return wire::varU32().size(static_cast<unsigned int>(value));
}

} // namespace

CTableInfoPermanent::CTableInfoPermanent() : expectingStopStamp(qal::base::zeroDateTimeString()) {}

void CTableInfoPermanent::write(CBinaryOutStream& out) const
{
    CTableInfoBase::write(out);
    writePermanentBody(out);
}

void CTableInfoPermanent::read(CBinaryInStream& in)
{
    CTableInfoBase::read(in);
    readPermanentBody(in);
}

std::uint64_t CTableInfoPermanent::serializedSize(std::uint32_t version) const
{
    return CTableInfoBase::serializedSize(version) + permanentBodySize(version);
}

CStringUtf8 CTableInfoPermanent::dump(std::uint32_t version) const
{
    CStringUtf8 text = CTableInfoBase::dump(version);
    text.append(dumpPermanentBody(version));
    return text;
}

void CTableInfoPermanent::writePermanentBody(CBinaryOutStream& out) const
{
    const std::uint32_t version = out.version();
    wire::u32().write(out, tour);
    wire::i32AsI8().write(out, GT);
    wire::text().write(out, name);
    wire::money().write(out, smallBlind);
    wire::money().write(out, bigBlind);
    wire::money().write(out, ante);
    wire::i32AsI8().write(out, PType);
    wire::i32AsI8().write(out, MT);
    wire::u32AsU8().write(out, speed);
    wire::u64AsU8().write(out, seats);
    // Peers that do not know insuranceType learn that it is 1 from this bit.
    const std::uint32_t wireFlags = insuranceType == 1 ? (m_tableFlags | kFlagInsurance) : m_tableFlags;
    wire::u32().write(out, wireFlags);
    wire::text().write(out, tag);
    wire::flag().write(out, requirePlayerTag);
    wire::u32().write(out, templateTableId);
    wire::u32().write(out, numRestraddleAllowed);
    wire::u32().write(out, creatorId);
    wire::text().write(out, rakeTN);
    wire::u64AsU8().write(out, decks);
    wire::u64AsU8().write(out, ffMaxEntries);
    wire::u64AsU8().write(out, ffOccupancy);
    wire::u64AsU32().write(out, ffMinPlayers);
    wire::flag().write(out, useGroupActivityFilter);
    wire::text().write(out, style);
    wire::flag().write(out, isClubTable);
    wire::flag().write(out, needClubOwnerConfirm);
    wire::u32().write(out, club);
    wire::u64AsU32().write(out, playTimeLimit);
    wire::money().write(out, minBuyinAmount);
    wire::money().write(out, maxBuyinAmount);
    wire::text().write(out, mixedGameTypeName);
    wire::text().write(out, cashTableName);
    wire::character().write(out, ipRestrictionMode);
    wire::character().write(out, gpsRestrictionMode);
    wire::character().writeSince(out, watchersWriteToChatMode, kWatchersWriteToChat);
    wire::flag().write(out, useFixedRake);
    wire::f64().write(out, fixedRakePart);
    wire::money().write(out, fixedRakeCap);
    wire::character().writeSince(out, useFixedRakePerHand, kUseFixedRakePerHand);
    wire::money().writeSince(out, fixedRakePerHandValue, kFixedRakePerHandValue);
    wire::character().write(out, chineseContinuousPlay);
    wire::text().write(out, expectingStopStamp);
    wire::flag().write(out, isAutoResumedByNumPlayers);
    wire::u32AsU8().write(out, autoResumedNumPlayers);
    wire::character().write(out, runItTwiceMode);
    wire::i32AsI8().write(out, balancedMode);
    writeVarCount(out, rummyCardsOnHand);
    writeVarCount(out, rummyNumDeals);
    wire::money().write(out, rabbitHuntingPrice);
    wire::i32AsI8().write(out, rummyPoolType);
    wire::character().write(out, tbtRakeSchema);
    wire::i32AsI8().write(out, gameAnteType);
    wire::i32AsI8().write(out, betDealJackpotType);
    wire::u32().write(out, jackpotBankId);
    if (version >= kVpip) {
        wire::f64().write(out, vpipMinValue);
        writeVarCount(out, vpipMinHands);
    }
    if (version >= kNumOfTables)
        writeVarCount(out, numOfTables);
    if (version >= kCallTime) {
        writeVarCount(out, callTimeSec);
        writeVarCount(out, freezeCallTimeSec);
    }
    if (version >= kFreezeCallTimeThreshold)
        writeVarCount(out, freezeCallTimeThresholdSec);
    wire::varU32().writeSince(out, callBreakNumRounds, kCallBreakNumRounds);
    wire::f64().writeSince(out, callBreakSecondWinnerPrizePart, kCallBreakSecondWinnerPrizePart);
    wire::money().writeSince(out, maxBetThreshold, kMaxBetThreshold);
    wire::varU32().writeSince(out, big2ScoreType, kBig2Score);
    wire::varU32().writeSince(out, big2MaxScorePoints, kBig2Score);
    wire::varU32().writeSince(out, insuranceType, kInsuranceType);
    if (version >= kBombPot) {
        wire::varU32().write(out, bombPotMode);
        wire::varU32().write(out, bombPotHands1);
        wire::varU32().write(out, bombPotHands2);
        wire::money().write(out, bombPotAnte1);
        wire::money().write(out, bombPotAnte2);
        wire::varU32().write(out, bombPotPlrs);
    }
}

void CTableInfoPermanent::readPermanentBody(CBinaryInStream& in)
{
    const std::uint32_t version = in.version();
    wire::u32().read(in, tour);
    wire::i32AsI8().read(in, GT);
    wire::text().read(in, name);
    wire::money().read(in, smallBlind);
    wire::money().read(in, bigBlind);
    wire::money().read(in, ante);
    wire::i32AsI8().read(in, PType);
    wire::i32AsI8().read(in, MT);
    wire::u32AsU8().read(in, speed);
    wire::u64AsU8().read(in, seats);
    std::uint32_t wireFlags = m_tableFlags;
    wire::u32().read(in, wireFlags);
    m_tableFlags = wireFlags & ~kFlagInsurance;
    wire::text().read(in, tag);
    wire::flag().read(in, requirePlayerTag);
    wire::u32().read(in, templateTableId);
    wire::u32().read(in, numRestraddleAllowed);
    wire::u32().read(in, creatorId);
    wire::text().read(in, rakeTN);
    wire::u64AsU8().read(in, decks);
    wire::u64AsU8().read(in, ffMaxEntries);
    wire::u64AsU8().read(in, ffOccupancy);
    wire::u64AsU32().read(in, ffMinPlayers);
    wire::flag().read(in, useGroupActivityFilter);
    wire::text().read(in, style);
    wire::flag().read(in, isClubTable);
    wire::flag().read(in, needClubOwnerConfirm);
    wire::u32().read(in, club);
    wire::u64AsU32().read(in, playTimeLimit);
    wire::money().read(in, minBuyinAmount);
    wire::money().read(in, maxBuyinAmount);
    wire::text().read(in, mixedGameTypeName);
    wire::text().read(in, cashTableName);
    wire::character().read(in, ipRestrictionMode);
    wire::character().read(in, gpsRestrictionMode);
    wire::character().readSince(in, watchersWriteToChatMode, '_', kWatchersWriteToChat);
    wire::flag().read(in, useFixedRake);
    wire::f64().read(in, fixedRakePart);
    wire::money().read(in, fixedRakeCap);
    wire::character().readSince(in, useFixedRakePerHand, '_', kUseFixedRakePerHand);
    wire::money().readSince(in, fixedRakePerHandValue, 0, kFixedRakePerHandValue);
    wire::character().read(in, chineseContinuousPlay);
    wire::text().read(in, expectingStopStamp);
    wire::flag().read(in, isAutoResumedByNumPlayers);
    wire::u32AsU8().read(in, autoResumedNumPlayers);
    wire::character().read(in, runItTwiceMode);
    wire::i32AsI8().read(in, balancedMode);
    readVarCount(in, rummyCardsOnHand);
    readVarCount(in, rummyNumDeals);
    wire::money().read(in, rabbitHuntingPrice);
    wire::i32AsI8().read(in, rummyPoolType);
    wire::character().read(in, tbtRakeSchema);
    wire::i32AsI8().read(in, gameAnteType);
    wire::i32AsI8().read(in, betDealJackpotType);
    wire::u32().read(in, jackpotBankId);
    if (version >= kVpip) {
        wire::f64().read(in, vpipMinValue);
        readVarCount(in, vpipMinHands);
    } else {
        vpipMinValue = 0.0;
        vpipMinHands = 0;
    }
    if (version >= kNumOfTables)
        readVarCount(in, numOfTables);
    else
        numOfTables = 1;
    if (version >= kCallTime) {
        readVarCount(in, callTimeSec);
        readVarCount(in, freezeCallTimeSec);
    } else {
        callTimeSec = 0;
        freezeCallTimeSec = 0;
    }
    if (version >= kFreezeCallTimeThreshold)
        readVarCount(in, freezeCallTimeThresholdSec);
    else
        freezeCallTimeThresholdSec = 0;
    wire::varU32().readSince(in, callBreakNumRounds, 0, kCallBreakNumRounds);
    wire::f64().readSince(in, callBreakSecondWinnerPrizePart, 0.0, kCallBreakSecondWinnerPrizePart);
    wire::money().readSince(in, maxBetThreshold, 0, kMaxBetThreshold);
    wire::varU32().readSince(in, big2ScoreType, 0, kBig2Score);
    wire::varU32().readSince(in, big2MaxScorePoints, 0, kBig2Score);
    const std::uint32_t insuranceFromFlag = (wireFlags & kFlagInsurance) != 0 ? 1 : 0;
    wire::varU32().readSince(in, insuranceType, insuranceFromFlag, kInsuranceType);
    if (version >= kBombPot) {
        wire::varU32().read(in, bombPotMode);
        wire::varU32().read(in, bombPotHands1);
        wire::varU32().read(in, bombPotHands2);
        wire::money().read(in, bombPotAnte1);
        wire::money().read(in, bombPotAnte2);
        wire::varU32().read(in, bombPotPlrs);
    } else {
        bombPotMode = 0;
        bombPotHands1 = 0;
        bombPotHands2 = 0;
        bombPotAnte1 = 0;
        bombPotAnte2 = 0;
        bombPotPlrs = 0;
    }
}

std::uint64_t CTableInfoPermanent::permanentBodySize(std::uint32_t version) const
{
    const auto& text = wire::text();
    const auto& money = wire::money();
    const auto& var = wire::varU32();
    std::uint64_t size = 4 + 1 + text.size(name) + money.size(smallBlind) + money.size(bigBlind) + money.size(ante);
    size += 1 + 1 + 1 + 1 + 4 + text.size(tag) + 1 + 4 + 4 + 4 + text.size(rakeTN);
    size += 1 + 1 + 1 + 4 + 1 + text.size(style) + 1 + 1 + 4 + 4;
    size += money.size(minBuyinAmount) + money.size(maxBuyinAmount) + text.size(mixedGameTypeName) +
        text.size(cashTableName) + 1 + 1;
    if (version >= kWatchersWriteToChat)
        size += 1;
    size += 1 + 8 + money.size(fixedRakeCap);
    if (version >= kUseFixedRakePerHand)
        size += 1;
    if (version >= kFixedRakePerHandValue)
        size += money.size(fixedRakePerHandValue);
    size += 1 + text.size(expectingStopStamp) + 1 + 1 + 1 + 1;
    size += varCountSize(rummyCardsOnHand) + varCountSize(rummyNumDeals) + money.size(rabbitHuntingPrice);
    size += 1 + 1 + 1 + 1 + 4;
    if (version >= kVpip)
        size += 8 + varCountSize(vpipMinHands);
    if (version >= kNumOfTables)
        size += varCountSize(numOfTables);
    if (version >= kCallTime)
        size += varCountSize(callTimeSec) + varCountSize(freezeCallTimeSec);
    if (version >= kFreezeCallTimeThreshold)
        size += varCountSize(freezeCallTimeThresholdSec);
    if (version >= kCallBreakNumRounds)
        size += var.size(callBreakNumRounds);
    if (version >= kCallBreakSecondWinnerPrizePart)
        size += 8;
    if (version >= kMaxBetThreshold)
        size += money.size(maxBetThreshold);
    if (version >= kBig2Score)
        size += var.size(big2ScoreType) + var.size(big2MaxScorePoints);
    if (version >= kInsuranceType)
        size += var.size(insuranceType);
    if (version >= kBombPot) {
        size += var.size(bombPotMode) + var.size(bombPotHands1) + var.size(bombPotHands2);
        size += money.size(bombPotAnte1) + money.size(bombPotAnte2) + var.size(bombPotPlrs);
    }
    return size;
}

CStringUtf8 CTableInfoPermanent::dumpPermanentBody(std::uint32_t version) const
{
    CRecordText text;
    text.number(", tour=", tour)
        .text(", name=", name)
        .valueKey(", GT=", converters::kGameType, GT)
        .valueKey(", PType=", converters::kPotType, PType)
        .valueKey(", MT=", converters::kMoneyType, MT)
        .funds(", blinds=", smallBlind, MT)
        .funds("/", bigBlind, MT)
        .valueKey(", speed=", converters::kGameSpeed, static_cast<std::int32_t>(speed))
        .number(", seats=", seats)
        .number(" ante=", ante)
        .number(" decks=", decks)
        .text(" tag=", tag)
        .digit(" requirePlayerTag=", requirePlayerTag)
        .number(" templateTableId=", templateTableId)
        .number(" numRestraddleAllowed=", numRestraddleAllowed)
        .number(" creatorId=", creatorId)
        .text(" rakeTN=", rakeTN)
        .number(" ffMaxEntries=", ffMaxEntries)
        .number(" ffOccupancy=", ffOccupancy)
        .number(" ffMinPlayers=", ffMinPlayers)
        .digit(" useGroupActivityFilter=", useGroupActivityFilter)
        .text(" style=", style)
        .digit(" isClubTable=", isClubTable)
        .digit(" needClubOwnerConfirm=", needClubOwnerConfirm)
        .number(" club=", club)
        .number(" playTimeLimit=", playTimeLimit)
        .number(" minBuyinAmount=", minBuyinAmount)
        .number(" maxBuyinAmount=", maxBuyinAmount)
        .text(" mixedGameTypeName=", mixedGameTypeName)
        .text(" cashTableName=", cashTableName)
        .charCode(" ipRestrictionMode=", ipRestrictionMode)
        .charCode(" gpsRestrictionMode=", gpsRestrictionMode)
        .charCode(" chineseContinuousPlay=", chineseContinuousPlay)
        .charCode(" watchersWriteToChatMode=", watchersWriteToChatMode)
        .digit(" useFixedRake=", useFixedRake)
        .real(" fixedRakePart=", fixedRakePart)
        .number(" fixedRakeCap=", fixedRakeCap);
    if (version >= kUseFixedRakePerHand)
        text.charCode(" useFixedRakePerHand=", useFixedRakePerHand);
    if (version >= kFixedRakePerHandValue)
        text.number(" fixedRakePerHandValue=", fixedRakePerHandValue);
    text.text(" expectingStopStamp=", expectingStopStamp)
        .digit(" isAutoResumedByNumPlayers=", isAutoResumedByNumPlayers)
        .number(" autoResumedNumPlayers=", autoResumedNumPlayers)
        .charCode(" runItTwiceMode=", runItTwiceMode)
        .charCode(" balancedMode=", balancedMode)
        .number(" rummyCardsOnHand=", rummyCardsOnHand)
        .number(" rummyNumDeals=", rummyNumDeals)
        .number(" rummyPoolType=", rummyPoolType)
        .number(" rabbitHuntingPrice=", rabbitHuntingPrice)
        .charCode(" tbtRakeSchema=", tbtRakeSchema)
        .charCode(" gameAnteType=", gameAnteType)
        .charCode(" betDealJackpotType=", betDealJackpotType)
        .number(" jackpotBankId=", jackpotBankId);
    if (version >= kVpip)
        text.real(" vpipMinValue=", vpipMinValue).number(" vpipMinHands=", vpipMinHands);
    if (version >= kNumOfTables)
        text.number(" numOfTables=", numOfTables);
    if (version >= kCallTime)
        text.number(" callTimeSec=", callTimeSec).number(" freezeCallTimeSec=", freezeCallTimeSec);
    if (version >= kFreezeCallTimeThreshold)
        text.number(" freezeCallTimeThresholdSec=", freezeCallTimeThresholdSec);
    if (version >= kCallBreakNumRounds)
        text.number(" callBreakNumRounds=", callBreakNumRounds);
    if (version >= kCallBreakSecondWinnerPrizePart)
        text.real(" callBreakSecondWinnerPrizePart=", callBreakSecondWinnerPrizePart);
    if (version >= kMaxBetThreshold)
        text.number(" maxBetThreshold=", maxBetThreshold);
    if (version >= kBig2Score)
        text.number(" big2ScoreType=", big2ScoreType).number(" big2MaxScorePoints=", big2MaxScorePoints);
    if (version >= kInsuranceType)
        text.number(" insuranceType=", insuranceType);
    if (version >= kBombPot) {
        text.number(" bombPot={mode=", bombPotMode)
            .number("hands=", bombPotHands1)
            .number("/", bombPotHands2)
            .number(" ante=", bombPotAnte1)
            .number("/", bombPotAnte2)
            .number(" plrs=", bombPotPlrs)
            .raw("}");
    }
    return text.raw(dumpTableFlags()).take();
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
