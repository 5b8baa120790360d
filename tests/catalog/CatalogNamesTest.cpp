// Lookups by message name and by field name: exact keys, spaces, letter case
// and misspellings included; a name registered twice finds the later type.

#include "CatalogFixture.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catalog_test {
namespace {

std::vector<std::string> fieldNames(const Vivor::CMessageDefinition& definition)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < definition.fieldCount(); ++i)
        names.emplace_back(definition.field(i).name());
    return names;
}

TEST(CatalogNamesTest, ANameRegisteredTwiceFindsTheLaterType)
{
    struct Row
    {
        const char* name;
        int laterId;
        std::vector<std::string> laterFields;
        int earlierId;
        std::vector<std::string> earlierFields;
    };
    const Row rows[] = {
        {"GetPlayerIdByNick", 371, {"email", "skinKey"}, 210, {"playerNick", "skinKey"}},
        {"ClubTournamentRegistrationRequestList", 569, {"srcMsgId", "clubId", "tournamentId", "requests"}, 568,
         {"clubId", "tournamentId"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(catalogFactory().typeId(row.name), row.laterId);
        const auto byName = catalogFactory().createInstance(qal::base::CStringUtf8(row.name));
        EXPECT_EQ(byName->typeId(), row.laterId);
        EXPECT_EQ(fieldNames(byName->definition()), row.laterFields);

        // Both types stay reachable by id.
        const auto earlier = makeMessage(row.earlierId);
        EXPECT_STREQ(earlier->name().c_str(), row.name);
        EXPECT_EQ(fieldNames(earlier->definition()), row.earlierFields);
    }
}

TEST(CatalogNamesTest, MessageNamesAreExactKeys)
{
    struct Row
    {
        const char* name;
        int id;
    };
    const Row known[] = {
        {"Chat", 0},
        {"Server Result", 120},
        {"Start Table", 81},
        {"getWalletsList", 765},
        {"walletsList", 766},
        {"createClub", 486},
        {"ClientSetPlayerSesssionRealIp", 478},
        {"LobbySetPlayerSessionRealIp", 382},
        {"ExternalMoneyDeleteReturnCashRecod", 647},
        {"getOwerClubsList", 489},
        {"JackpotAwardedCallbacke", 554},
        {"ActiveTournamnetPlayerCommandsResponse", 565},
    };
    for (const Row& row : known) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(catalogFactory().typeId(row.name), row.id);
        EXPECT_EQ(catalogFactory().typeName(row.id), qal::base::CStringUtf8(row.name));
    }

    // Near misses: the corrected spelling, another case, a missing or extra space.
    const char* const unknown[] = {"ServerResult",
                                   "Server result",
                                   "Server Result ",
                                   "StartTable",
                                   "GetWalletsList",
                                   "CreateClub",
                                   "ClientSetPlayerSessionRealIp",
                                   "ExternalMoneyDeleteReturnCashRecord",
                                   "getOwnerClubsList",
                                   "chat",
                                   ""};
    for (const char* name : unknown) {
        SCOPED_TRACE(name);
        EXPECT_THROW(catalogFactory().typeId(name), qal::base::ELogicError);
        EXPECT_THROW(catalogFactory().createInstance(qal::base::CStringUtf8(name)), qal::base::EInvalidMessageType);
    }
}

TEST(CatalogNamesTest, FieldNamesAreExactKeys)
{
    struct Row
    {
        int id;
        const char* field;
        const char* nearMiss;
    };
    const Row rows[] = {
        {757, "3bet", "3Bet"},
        {571, "expiration_date", "expirationDate"},
        {583, "expiration_date", "expiration_Date"},
        {52, "betdealJackpot_micro", "betdealJackpotMicro"},
        {1, "srcMsgId", "srcMsgID"},
        {36, "preferedCurrencyId", "preferredCurrencyId"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const auto message = makeMessage(row.id);
        EXPECT_TRUE(message->hasField(row.field));
        EXPECT_FALSE(message->hasField(row.nearMiss));
        EXPECT_STREQ(message->definition().field(message->definition().fieldIndex(row.field)).name(), row.field);
        EXPECT_THROW(message->definition().fieldIndex(row.nearMiss), qal::base::ELogicError);
    }
}

} // namespace
} // namespace catalog_test
