#include "protocol/records/PlayerInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/Tag2Attribute.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The name first, made of the three name parts.
constexpr const char* kDumpOrder[] = {
    "id",
    "name",
    "nick",
    "city",
    "chatDisabled",
    "blocked",
    "upTime",
    "gender",
    "avatar",
    "lvl",
    "needApprove",
    "rate",
    "chatBanned",
    "chatBanningLimit",
    "affiliate",
    "tag",
    "pro",
    "proColor",
    "displayName",
    "playerCountryId",
    "blocking-reason",
    "prefered-currency-id",
    "is-rabbit-hunting-purchased",
    "skinId",
    "numRegSteps",
    "firstLoginDate",
    "lastLoginDate",
};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("firstName", r.firstName, notDumped);
    t.text("familyName", r.familyName, notDumped);
    t.text("middleName", r.middleName, notDumped);
    t.shown("name", [&r] { return r.fullName(); });
    t.text("nick", r.nick);
    t.text("city", r.city);
    t.text("extraText", r.extraText, notDumped);
    t.flag("chatDisabled", r.chatDisabled, asTrueFalse);
    t.flag("blocked", r.blocked, asTrueFalse);
    t.u32("upTime", r.upTime);
    t.varU32("avatar", r.avatar);
    t.charCode("gender", r.gender, asChar);
    t.varU32("lvl", r.lvl);
    t.flag("needApprove", r.needApprove);
    t.u32("rate", r.rate);
    t.flag("chatBanned", r.chatBanned, asTrueFalse);
    t.text("chatBanningLimit", r.chatBanningLimit);
    t.flag("affiliate", r.affiliate, asTrueFalse);
    t.text("tag", r.tag);
    t.flag("pro", r.pro, asTrueFalse);
    t.i32("proColor", r.proColor);
    t.text("displayName", r.displayName);
    t.character("blocking-reason", r.blockingReason);
    t.field("tag2", r, STag2Text{});
    t.u32("prefered-currency-id", r.preferedCurrencyId);
    t.flag("is-rabbit-hunting-purchased", r.isRabbitHuntingPurchased);
    t.u32("skinId", r.skinId);
    t.u32("playerCountryId", r.playerCountryId);
    t.varU32("numRegSteps", r.numRegSteps);
    t.attributes("attributes", r, since(kAttributeBagSinceVersion).keep());
    t.text("firstLoginDate", r.firstLoginDate, since(kPlayerLoginDatesSinceVersion));
    t.text("lastLoginDate", r.lastLoginDate, since(kPlayerLoginDatesSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerInfo( ").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
