#include "protocol/records/TablePlayerInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/records/Tag2Attribute.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTablePlayerInfo::CTablePlayerInfo() : lastPlayerActivity(qal::base::zeroDateTimeString()) {}

void CTablePlayerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::text().write(out, playerNick);
    wire::money().write(out, cash);
    wire::u32().write(out, playerRate);
    wire::varU32().write(out, playerAvatar);
    wire::varU32().write(out, playerLevel);
    wire::flag().write(out, pro);
    wire::i32().write(out, proColor);
    wire::text().write(out, displayName);
    wire::u32().write(out, playerCountryId);
    wire::u64AsU8().write(out, entryCnt);
    wire::u64AsU8().write(out, extraEntryIdx);
    wire::flag().write(out, bounty);
    wire::money().write(out, bntyKnockoutReward);
    wire::u64AsU8().write(out, playerEntryIdx);
    wire::i32AsI8().write(out, entryState);
    wire::u8().write(out, leavedEntriesMask);
    wire::u64AsU8().write(out, seatIdx);
    wire::flag().write(out, isSeatReserved);
    wire::text().write(out, playerName);
    wire::text().write(out, playerFamilyName);
    writeTag2Text(out, *this);
    wire::text().write(out, lastPlayerActivity);
    wire::flag().write(out, isRabbitHuntingPurchased);
    if (out.version() >= kTablePlayerStickersSinceVersion) {
        wire::u32().writeCount(out, static_cast<unsigned int>(stickerList.size()), 0);
        for (std::uint32_t sticker : stickerList)
            wire::u32().write(out, sticker);
    }
    writeAttributeBag(out, *this);
}

void CTablePlayerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::text().read(in, playerNick);
    wire::money().read(in, cash);
    wire::u32().read(in, playerRate);
    wire::varU32().read(in, playerAvatar);
    wire::varU32().read(in, playerLevel);
    wire::flag().read(in, pro);
    wire::i32().read(in, proColor);
    wire::text().read(in, displayName);
    wire::u32().read(in, playerCountryId);
    wire::u64AsU8().read(in, entryCnt);
    wire::u64AsU8().read(in, extraEntryIdx);
    wire::flag().read(in, bounty);
    wire::money().read(in, bntyKnockoutReward);
    wire::u64AsU8().read(in, playerEntryIdx);
    wire::i32AsI8().read(in, entryState);
    wire::u8().read(in, leavedEntriesMask);
    wire::u64AsU8().read(in, seatIdx);
    wire::flag().read(in, isSeatReserved);
    wire::text().read(in, playerName);
    wire::text().read(in, playerFamilyName);
    readTag2Text(in, *this);
    wire::text().read(in, lastPlayerActivity);
    wire::flag().read(in, isRabbitHuntingPurchased);
    if (in.version() >= kTablePlayerStickersSinceVersion) {
        stickerList.clear();
        unsigned int count = 0;
        wire::u32().readCount(in, count, 0, 0);
        stickerList.reserve(count);
        for (unsigned int i = 0; i < count; ++i) {
            std::uint32_t sticker = 0;
            wire::u32().read(in, sticker);
            stickerList.push_back(sticker);
        }
    }
    readAttributeBag(in, *this);
}

std::uint64_t CTablePlayerInfo::serializedSize(std::uint32_t version) const
{
    const auto& text = wire::text();
    std::uint64_t size = 4 + text.size(playerNick) + wire::money().size(cash) + 4;
    size += wire::varU32().size(playerAvatar) + wire::varU32().size(playerLevel) + 1 + 4;
    size += text.size(displayName) + 4 + 1 + 1 + 1 + wire::money().size(bntyKnockoutReward);
    size += 1 + 1 + 1 + 1 + 1 + text.size(playerName) + text.size(playerFamilyName);
    size += tag2TextSize(version, *this);
    size += text.size(lastPlayerActivity) + 1;
    if (version >= kTablePlayerStickersSinceVersion)
        size += 4 + 4 * static_cast<std::uint64_t>(stickerList.size());
    return size + attributeBagSize(version, *this);
}

CStringUtf8 CTablePlayerInfo::dumpNamed(const char* opening, std::uint32_t version) const
{
    return CRecordText(opening).raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CTablePlayerInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CTablePlayerInfo( ", version);
}

CStringUtf8 CTablePlayerInfo::dumpCompact(std::uint32_t version) const
{
    CRecordText text;
    text.number("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .number(", cash=", cash)
        .number(", playerRate=", playerRate)
        .number(", playerAvatar=", playerAvatar)
        .number(", playerLevel=", playerLevel)
        .trueFalse(", pro=", pro)
        .number(", proColor=", proColor)
        .text(", displayName=", displayName)
        .number(", playerCountryId=", playerCountryId)
        .trueFalse(", bounty=", bounty)
        .number(", bntyKnockoutReward=", bntyKnockoutReward)
        .number(", playerEntryIdx=", playerEntryIdx)
        .number(", entryState=", entryState)
        .number(", leavedEntriesMask=", leavedEntriesMask)
        .number(", entryCnt=", entryCnt)
        .number(", extraEntryIdx=", extraEntryIdx)
        .number(", seatIdx=", seatIdx)
        .trueFalse(", isSeatReserved=", isSeatReserved)
        .text(", playerName=", playerName)
        .text(", playerFamilyName=", playerFamilyName)
        .text(", lastPlayerActivity=", lastPlayerActivity)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased)
        .text(", attributes=", dumpAttributes(version));
    if (version >= kTablePlayerStickersSinceVersion) {
        text.number(", stickerListSize=", stickerList.size()).raw("[");
        for (std::size_t i = 0; i < stickerList.size(); ++i)
            text.number(i == 0 ? "" : ",", stickerList[i]);
        text.raw("]");
    }
    return text.take();
}

void CTablePlayerInfo::assignFromPlayerInfo(const CPlayerInfo& player)
{
    playerId = player.id;
    playerNick = player.nick;
    playerRate = player.rate;
    playerAvatar = player.avatar;
    pro = player.pro;
    proColor = player.proColor;
    displayName = player.displayName;
    playerCountryId = player.playerCountryId;
    playerName = player.firstName;
    playerFamilyName = player.familyName;
    isRabbitHuntingPurchased = player.isRabbitHuntingPurchased;
    static_cast<CAttributesMixin&>(*this) = player;
}

void CTablePlayerInfoEx::write(CBinaryOutStream& out) const
{
    CTablePlayerInfo::write(out);
    wire::flag().write(out, chatDisabled);
}

void CTablePlayerInfoEx::read(CBinaryInStream& in)
{
    CTablePlayerInfo::read(in);
    wire::flag().read(in, chatDisabled);
}

std::uint64_t CTablePlayerInfoEx::serializedSize(std::uint32_t version) const
{
    return CTablePlayerInfo::serializedSize(version) + 1;
}

CStringUtf8 CTablePlayerInfoEx::dump(std::uint32_t version) const
{
    return dumpNamed("CTablePlayerInfoEx( ", version);
}

CStringUtf8 CTablePlayerInfoEx::dumpCompact(std::uint32_t version) const
{
    return CRecordText()
        .raw(CTablePlayerInfo::dumpCompact(version))
        .trueFalse(", chatDisabled=", chatDisabled)
        .take();
}

} // namespace Vivor
