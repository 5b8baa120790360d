// Countries, player levels, fast messages and name translations.

#include "support/RecordHarness.h"

#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/NameTranslation.h"
#include "protocol/records/PlayerLevelInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace referencerecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

CCountryInfo sampleCountry()
{
    CCountryInfo country;
    country.id = 44;
    country.isoCode = "GB";
    country.phoneFormat = "+44 ####";
    country.name = "United Kingdom";
    country.registrationEnabled = true;
    country.minAgeToPlay = 21;
    country.dialCode = 44;
    country.mainCurrency = "GBP";
    country.matchKey = "united kingdom";
    return country;
}

TEST(CountryInfo, DefaultDump)
{
    EXPECT_EQ(text(CCountryInfo().dump(412)),
              "CCountryInfo( id = 0, name = , isoCode = , phoneFormat = , registrationEnabled = 0, "
              "loginEnabled = 0, minAgeToPlay = 18, dialCode = 0, mainCurrency= )");
}

TEST(CountryInfo, MainCurrencyTravelsFromVersion386)
{
    const CCountryInfo country = sampleCountry();
    const TBytes old = recordBytes(country, 385);
    const TBytes current = recordBytes(country, 386);
    EXPECT_EQ(old.size(), 20u + 2 + 8 + 14);
    EXPECT_EQ(country.serializedSize(385), old.size());
    EXPECT_EQ(current.size(), old.size() + 2 + 3);
    EXPECT_EQ(country.serializedSize(386), current.size());
    // The older form ends with dialCode.
    EXPECT_EQ(hexText(TBytes(old.end() - 4, old.end())), "2C 00 00 00");

    CCountryInfo back;
    back.mainCurrency = "EUR";
    ASSERT_TRUE(readsCompletely(back, old, 385));
    EXPECT_EQ(text(back.mainCurrency), "");
    EXPECT_EQ(text(back.name), "United Kingdom");
    EXPECT_EQ(back.minAgeToPlay, 21u);

    ASSERT_TRUE(readsCompletely(back, current, 386));
    EXPECT_EQ(text(back.mainCurrency), "GBP");
}

TEST(CountryInfo, DumpShowsTheNameFirstAndTheCurrencyAtEveryVersion)
{
    const CCountryInfo country = sampleCountry();
    const std::string expected = "CCountryInfo( id = 44, name = United Kingdom, isoCode = GB, phoneFormat = +44 ####, "
                                 "registrationEnabled = 1, loginEnabled = 0, minAgeToPlay = 21, dialCode = 44, "
                                 "mainCurrency=GBP )";
    EXPECT_EQ(text(country.dump(385)), expected);
    EXPECT_EQ(text(country.dump(412)), expected);
}

TEST(CountryInfo, CopiesCarryTheMatchKeyButTheWireDoesNot)
{
    const CCountryInfo country = sampleCountry();
    const CCountryInfo copy = country;
    EXPECT_EQ(text(copy.matchKey), "united kingdom");
    CCountryInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(country, 412), 412));
    EXPECT_EQ(text(back.matchKey), "");
}

TEST(PlayerLevelInfo, PermissionsBitsAndVarints)
{
    CPlayerLevelInfo level;
    level.id = 300;
    level.order = 2;
    level.permissions = 5;
    level.minCashAmount = -5;
    level.name = "Gold";
    const TBytes bytes = recordBytes(level, 412);
    // 300 takes two varint bytes; -5 is the single money byte 0x25.
    EXPECT_EQ(hexText(bytes), "AC 02 02 05 25 04 00 47 6F 6C 64");
    EXPECT_EQ(level.serializedSize(412), bytes.size());
    EXPECT_EQ(text(level.dump(412)),
              "CPlayerLevelInfo( id = 300, order=2, name = Gold, minCashAmount = -5, allowUseChat = 1, "
              "allowChangeChatColor = 0, allowChangeAvatar = 1 )");

    CPlayerLevelInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.id, 300u);
    EXPECT_EQ(back.minCashAmount, -5);
    EXPECT_EQ(text(back.name), "Gold");
}

TEST(FastMessageInfo, WireFormAndDump)
{
    CFastMessageInfo message;
    message.id = 128;
    message.message_name = "gg";
    message.translated_name = "good game";
    const TBytes bytes = recordBytes(message, 0);
    EXPECT_EQ(hexText(TBytes(bytes.begin(), bytes.begin() + 6)), "80 01 02 00 67 67");
    EXPECT_EQ(message.serializedSize(0), bytes.size());
    EXPECT_EQ(text(message.dump(0)), "CFastMessageInfo( id = 128, message_name = gg, translated_name = good game )");
}

TEST(NameTranslation, DumpQuotesTheText)
{
    CNameTranslation translation;
    translation.skin = "dark";
    translation.lang = "en";
    EXPECT_EQ(text(translation.dump(0)), "CNameTranslation( skin = dark, lang = en, text = \"\" )");
    translation.text = "Lobby";
    EXPECT_EQ(text(translation.dump(0)), "CNameTranslation( skin = dark, lang = en, text = \"Lobby\" )");
    EXPECT_EQ(hexText(recordBytes(translation, 0)), "04 00 64 61 72 6B 02 00 65 6E 05 00 4C 6F 62 62 79");
    EXPECT_EQ(translation.serializedSize(0), 17u);
}

} // namespace
} // namespace referencerecordstest
