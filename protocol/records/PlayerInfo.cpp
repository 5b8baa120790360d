#include "protocol/records/PlayerInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/records/Tag2Attribute.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::text().write(out, firstName);
    wire::text().write(out, familyName);
    wire::text().write(out, middleName);
    wire::text().write(out, nick);
    wire::text().write(out, city);
    wire::text().write(out, extraText);
    wire::flag().write(out, chatDisabled);
    wire::flag().write(out, blocked);
    wire::u32().write(out, upTime);
    wire::varU32().write(out, avatar);
    wire::i32AsI8().write(out, gender);
    wire::varU32().write(out, lvl);
    wire::flag().write(out, needApprove);
    wire::u32().write(out, rate);
    wire::flag().write(out, chatBanned);
    wire::text().write(out, chatBanningLimit);
    wire::flag().write(out, affiliate);
    wire::text().write(out, tag);
    wire::flag().write(out, pro);
    wire::i32().write(out, proColor);
    wire::text().write(out, displayName);
    wire::character().write(out, blockingReason);
    writeTag2Text(out, *this);
    wire::u32().write(out, preferedCurrencyId);
    wire::flag().write(out, isRabbitHuntingPurchased);
    wire::u32().write(out, skinId);
    wire::u32().write(out, playerCountryId);
    wire::varU32().write(out, numRegSteps);
    writeAttributeBag(out, *this);
    wire::text().writeSince(out, firstLoginDate, kPlayerLoginDatesSinceVersion);
    wire::text().writeSince(out, lastLoginDate, kPlayerLoginDatesSinceVersion);
}

void CPlayerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::text().read(in, firstName);
    wire::text().read(in, familyName);
    wire::text().read(in, middleName);
    wire::text().read(in, nick);
    wire::text().read(in, city);
    wire::text().read(in, extraText);
    wire::flag().read(in, chatDisabled);
    wire::flag().read(in, blocked);
    wire::u32().read(in, upTime);
    wire::varU32().read(in, avatar);
    wire::i32AsI8().read(in, gender);
    wire::varU32().read(in, lvl);
    wire::flag().read(in, needApprove);
    wire::u32().read(in, rate);
    wire::flag().read(in, chatBanned);
    wire::text().read(in, chatBanningLimit);
    wire::flag().read(in, affiliate);
    wire::text().read(in, tag);
    wire::flag().read(in, pro);
    wire::i32().read(in, proColor);
    wire::text().read(in, displayName);
    wire::character().read(in, blockingReason);
    readTag2Text(in, *this);
    wire::u32().read(in, preferedCurrencyId);
    wire::flag().read(in, isRabbitHuntingPurchased);
    wire::u32().read(in, skinId);
    wire::u32().read(in, playerCountryId);
    wire::varU32().read(in, numRegSteps);
    readAttributeBag(in, *this);
    wire::text().readSince(in, firstLoginDate, CStringUtf8(), kPlayerLoginDatesSinceVersion);
    wire::text().readSince(in, lastLoginDate, CStringUtf8(), kPlayerLoginDatesSinceVersion);
}

std::uint64_t CPlayerInfo::serializedSize(std::uint32_t version) const
{
    const auto& text = wire::text();
    std::uint64_t size = 4 + text.size(firstName) + text.size(familyName) + text.size(middleName) +
        text.size(nick) + text.size(city) + text.size(extraText);
    size += 1 + 1 + 4 + wire::varU32().size(avatar) + 1 + wire::varU32().size(lvl) + 1 + 4 + 1;
    size += text.size(chatBanningLimit) + 1 + text.size(tag) + 1 + 4 + text.size(displayName) + 1;
    size += tag2TextSize(version, *this);
    size += 4 + 1 + 4 + 4 + wire::varU32().size(numRegSteps);
    size += attributeBagSize(version, *this);
    if (version >= kPlayerLoginDatesSinceVersion)
        size += text.size(firstLoginDate) + text.size(lastLoginDate);
    return size;
}

CStringUtf8 CPlayerInfo::dump(std::uint32_t version) const
{
    return CRecordText("CPlayerInfo( ")
        .number("id=", id)
        .text(", name=", fullName())
        .text(", nick=", nick)
        .text(", city=", city)
        .trueFalse(", chatDisabled=", chatDisabled)
        .trueFalse(", blocked=", blocked)
        .number(", upTime=", upTime)
        .charCode(", gender=", gender)
        .number(", avatar=", avatar)
        .number(", lvl=", lvl)
        .digit(", needApprove=", needApprove)
        .number(", rate=", rate)
        .trueFalse(", chatBanned=", chatBanned)
        .text(", chatBanningLimit=", chatBanningLimit)
        .trueFalse(", affiliate=", affiliate)
        .text(", tag=", tag)
        .trueFalse(", pro=", pro)
        .number(", proColor=", proColor)
        .text(", displayName=", displayName)
        .number(", playerCountryId=", playerCountryId)
        .charCode(", blocking-reason=", blockingReason)
        .number(", prefered-currency-id=", preferedCurrencyId)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased)
        .number(", skinId=", skinId)
        .number(", numRegSteps=", numRegSteps)
        .text(", firstLoginDate=", firstLoginDate)
        .text(", lastLoginDate=", lastLoginDate)
        .text(", attributes=", dumpAttributes(version))
        .raw(" )")
        .take();
}

CStringUtf8 CPlayerInfo::fullName() const
{
    CStringUtf8 name(firstName);
    if (!familyName.empty()) {
        name.append(" ");
        name.append(familyName);
    }
    if (!middleName.empty()) {
        name.append(" ");
        name.append(middleName);
    }
    return name;
}

bool CPlayerInfo::isChatBanned() const
{
    if (chatBanned)
        return true;
    if (chatBanningLimit == qal::base::zeroDateTimeString())
        return false;
    return qal::base::timeDiff(chatBanningLimit, qal::base::currentTimeString()) > 0;
}

bool CPlayerInfo::operator==(const CPlayerInfo& other) const
{
    return static_cast<const CAttributesMixin&>(*this) == other && id == other.id && nick == other.nick &&
        firstName == other.firstName && familyName == other.familyName && middleName == other.middleName &&
        city == other.city && extraText == other.extraText && chatDisabled == other.chatDisabled &&
        blocked == other.blocked && upTime == other.upTime && avatar == other.avatar && gender == other.gender &&
        lvl == other.lvl && needApprove == other.needApprove && rate == other.rate &&
        chatBanned == other.chatBanned && chatBanningLimit == other.chatBanningLimit &&
        affiliate == other.affiliate && tag == other.tag && pro == other.pro && proColor == other.proColor &&
        displayName == other.displayName && blockingReason == other.blockingReason &&
        preferedCurrencyId == other.preferedCurrencyId &&
        isRabbitHuntingPurchased == other.isRabbitHuntingPurchased && skinId == other.skinId &&
        playerCountryId == other.playerCountryId && numRegSteps == other.numRegSteps &&
        firstLoginDate == other.firstLoginDate && lastLoginDate == other.lastLoginDate;
}

} // namespace Vivor
