// The account requests: registration, balances, passwords, address and
// registration details, e-mail, play money, transactions and a table's hands
// history. None holds a second call back and none catches a failure.

#include "RequestCaptureFixture.h"

#include "cdm/stores/MyPlayerInfo.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "protocol/records/AttributesInfo.h"

namespace requesttest {
namespace {

using Vivor::cdm::CMyPlayerInfo;

// A registration form's record, every member distinct, and the switches the
// request overrides set the other way.
CMyPlayerInfo registrationRecord()
{
    CMyPlayerInfo player;
    player.nickName = "nick";
    player.firstName = "First";
    player.familyName = "Family";
    player.middleName = "Middle";
    player.countryId = 49;
    player.state = "BE";
    player.zipCode = "10115";
    player.city = "Berlin";
    player.phoneNumber = "+4930";
    player.eMail = "a@b.c";
    player.address = "Street 1";
    player.gender = 'F';
    player.bonusCode = "FORM-CODE";
    player.referredBy = "friend";
    player.tag = "tag";
    player.pre = "pre";
    player.dob = "1990-01-02";
    player.pro = true;
    player.proColor = 7;
    player.displayName = "Shown";
    player.tfaFlags = 3;
    player.tfaType = 'E';
    player.playerLevel = 9;
    player.needApprove = false;
    player.affiliate = true;
    player.verified = true;
    player.sendInfoNotifications = false;
    player.sendSystemNotifications = false;
    player.notes = "notes";
    player.setAttribute("source", "web");
    return player;
}

class AccountRequestsTest : public RequestCaptureFixture
{
protected:
    void SetUp() override
    {
        RequestCaptureFixture::SetUp();
        m_savedBonusCode = Vivor::common::CVivorConfiguration::instance().m_bonusCode;
        Vivor::common::CVivorConfiguration::instance().m_bonusCode.clear();
    }

    void TearDown() override
    {
        Vivor::common::CVivorConfiguration::instance().m_bonusCode = m_savedBonusCode;
        RequestCaptureFixture::TearDown();
    }

    std::vector<FieldValue> registerFields(const char* bonusCode)
    {
        return {text("nickName", "nick"), text("password", "secret"), text("city", "Berlin"), u32("countryId", 49),
                text("eMail", "a@b.c"), text("firstName", "First"), text("familyName", "Family"),
                text("middleName", "Middle"), text("state", "BE"), text("zipCode", "10115"),
                text("address", "Street 1"), text("phoneNumber", "+4930"), text("tag", "tag"), text("pre", "pre"),
                text("dob", "1990-01-02"), byteCode("gender", 'F'), text("bonusCode", bonusCode),
                text("referredBy", "friend"), flag("pro", true), i32("proColor", 7), text("displayName", "Shown"),
                text("notificationLang", Vivor::defaultStringBundle().languageCode().c_str()),
                flag("sendInfoNotifications", true), flag("sendSystemNotifications", true), u32("tfaFlags", 3),
                byteCode("tfaType", 'E'), text("skinKey", ""), u32("referrerPlayerId", 777),
                text("callbackParam", ""), u32("numRemainingRegistrationSteps", 0), u32("legalCountryId", 0),
                text("legalState", ""), text("legalZipCode", ""), text("legalCity", ""), text("legalAddress", ""),
                record("attributes"), i32("playerLevel", 0), flag("needApprove", true), flag("affiliate", false),
                text("notes", ""), text("pendedEmail", ""), flag("verified", false), u32("playerRateFloor", 0),
                flag("lobbyShopActionBlocked", false), u32("preferedCurrencyId", 0), flag("isKYCDone", false),
                flag("isEmailVerified", false), flag("isPANVerified", false), i32("tfaAttemptsNumber", 0),
                flag("useExternalLogin", false), flag("requirePasswordReset", false),
                flag("passwordValidityExpired", false), text("externalId", ""), text("externalSCode", ""),
                flag("profileCompleted", false), flag("isPhoneNumberVerified", false), i32("verificationLevel", 0),
                flag("receivePromos", false)};
    }

private:
    QString m_savedBonusCode;
};

TEST_F(AccountRequestsTest, EachRequestSendsItsFields)
{
    const CMyPlayerInfo player = registrationRecord();
    const auto attributesCarried = [](const CMessage& message) {
        const auto& sent = message.getHolder<Vivor::CSelfHolder<Vivor::CAttributesInfo>>("attributes")->value();
        EXPECT_EQ(sent.attributeValue("source", ""), "web");
    };
    runRows({
        {"Register", [&player](CClientDataModel& m, void* r) { m.requestRegister(player, "secret", 777, r); }, 36,
         registerFields("FORM-CODE"), EGate::None, EFailure::Throws, "", attributesCarried},
        {"Balance", [](CClientDataModel& m, void* r) { m.requestBalance(r); }, 37, {}},
        {"RefreshExternalPlayerBalances",
         [](CClientDataModel& m, void* r) { m.requestRefreshExternalPlayerBalances(r); },
         696, {}},
        {"ChangePassword", [](CClientDataModel& m, void* r) { m.requestChangePassword("old", "new", r); }, 39,
         {text("oldPassword", "old"), text("newPassword", "new")}},
        {"SetPassword", [](CClientDataModel& m, void* r) { m.requestSetPassword(900, "new", r); }, 186,
         {u32("playerId", 900), text("newPassword", "new")}},
        {"ChangeMailingAddress",
         [](CClientDataModel& m, void* r) {
             m.requestChangeMailingAddress("Ann", "Lee", "Road 2", "Oslo", "0150", 47, "OS", "+47", r);
         },
         40,
         {text("firstName", "Ann"), text("lastName", "Lee"), text("address", "Road 2"), text("city", "Oslo"),
          text("zipCode", "0150"), u32("countryId", 47), text("state", "OS"), text("phoneNumber", "+47")}},
        {"UpdateRegistrationInfo",
         [](CClientDataModel& m, void* r) {
             m.requestUpdateRegistrationInfo(47, "Oslo", "2000-05-06", 'M', "Ann", "Lee", r);
         },
         381,
         {u32("countryId", 47), text("city", "Oslo"), text("dob", "2000-05-06"), byteCode("gender", 'M'),
          text("firstName", "Ann"), text("familyName", "Lee")}},
        {"ChangeEMail", [](CClientDataModel& m, void* r) { m.requestChangeEMail("x@y.z", r); }, 41,
         {text("eMail", "x@y.z")}},
        {"AddPlayMoney", [](CClientDataModel& m, void* r) { m.requestAddPlayMoney(r); }, 38, {i32("moneyType", 'P')}},
        {"Transactions",
         [](CClientDataModel& m, void* r) { m.requestTransactions({'R', 'P', 'R'}, "2024-01-01", "2024-02-01", r); },
         142, {i32s("moneyTypes", {'R', 'P', 'R'}), text("fromStamp", "2024-01-01"), text("toStamp", "2024-02-01")}},
        {"TransactionsWithoutMoneyTypes",
         [](CClientDataModel& m, void* r) { m.requestTransactions({}, "", "", r); }, 142,
         {i32s("moneyTypes", {}), text("fromStamp", ""), text("toStamp", "")}},
        {"TableHandsHistory", [](CClientDataModel& m, void* r) { m.requestTableHandsHistory(44, r); }, 138,
         {u32("tableId", 44), u32("tournamentId", 0), text("dateFrom", ""), text("dateTo", "")}},
    });
}

TEST_F(AccountRequestsTest, ConfiguredBonusCodeWinsOverTheRecords)
{
    struct BonusCase
    {
        const char* configured;
        const char* recordCode;
        const char* sent;
    };
    const BonusCase cases[] = {{"", "FORM-CODE", "FORM-CODE"}, {"", "", ""}, {"CONF", "FORM-CODE", "CONF"},
                               {"CONF", "", "CONF"}};
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + "/" + c.recordCode);
        Vivor::common::CVivorConfiguration::instance().m_bonusCode = QString::fromUtf8(c.configured);
        CMyPlayerInfo player = registrationRecord();
        player.bonusCode = c.recordCode;
        model().requestRegister(player, "secret", 0, nullptr);
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->getHolder<CVHolder<CStringUtf8>>("bonusCode")->value(), c.sent);
    }
}

} // namespace
} // namespace requesttest
