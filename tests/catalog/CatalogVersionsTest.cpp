// Which fields travel at which protocol version: the catalog's since and
// before bounds seen through messages written and read at those versions.

#include "CatalogFixture.h"
#include "CatalogTable.h"

#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/MessageHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalog_test {
namespace {

using Vivor::CVHolder;

constexpr std::uint32_t kClientVersion = 412;

TEST(CatalogVersionsTest, FieldsPresentPerVersion)
{
    struct Row
    {
        int id;
        std::uint32_t version;
        std::size_t present;
    };
    const Row rows[] = {
        {4, 326, 5},   {4, 327, 6},   {4, 338, 6},   {4, 339, 7},    // Login: "secondary", then "remember"
        {11, 228, 12}, {11, 229, 13}, {11, 382, 13}, {11, 383, 14},  // SitDown: "playerCommands", "externalParams"
        {1, 232, 3},   {1, 233, 4},                                  // Result: "resultCodeExt"
        {36, 185, 36}, {36, 412, 59},                                // Register
        {51, 185, 68}, {51, 412, 76},                                // UserDetails
        {52, 369, 23}, {52, 370, 2},  {52, 412, 2},                  // LobbyState
        {5, 0, 0},     {5, 412, 0},                                  // Logout
        {45, 382, 9},  {45, 383, 10}, {45, 387, 10},                 // RegisterInTournament
        {364, 214, 4}, {364, 215, 5}, {364, 222, 9}, {364, 383, 10}, // RegisterInSpinTournamentsRequest
        {267, 186, 5}, {267, 187, 2}, {267, 383, 3},                 // ClientPlayNowRequest
        {182, 247, 20}, {182, 350, 21}, {182, 351, 22},              // PlayerInTournamentStatusNotification
        {7, 255, 3},   {7, 256, 6},                                  // ConfigureClient
        {505, 301, 4}, {505, 302, 6}, {505, 303, 7}, {505, 412, 8},  // createTableForClub
        {791, 312, 0},                                               // CasinoRoundSetRoundExtInfo
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.id) + " at " + std::to_string(row.version));
        EXPECT_EQ(presentFields(*makeMessage(row.id), row.version).size(), row.present);
    }
}

TEST(CatalogVersionsTest, RegisterAndUserDetailsSwapTag2ForAttributesAt299)
{
    for (int id : {36, 51}) {
        SCOPED_TRACE(id);
        const auto message = makeMessage(id);
        const auto below = presentFields(*message, 298);
        const auto from = presentFields(*message, 299);
        auto has = [](const std::vector<std::string>& names, const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        EXPECT_TRUE(has(below, "tag2"));
        EXPECT_FALSE(has(below, "attributes"));
        EXPECT_FALSE(has(from, "tag2"));
        EXPECT_TRUE(has(from, "attributes"));
    }
}

TEST(CatalogVersionsTest, LobbyStateCarriesSingleFiguresBelow370AndOneRecordFrom370)
{
    const std::vector<std::string> figures = {
        "srcMsgId",           "chatDisabled",
        "softPaused",         "upTime",
        "sessions",           "loggedInSessions",
        "activePlayers",      "activeTables",
        "activeTournaments",  "badBeatJackpot",
        "monteCarloBoardJackpot", "monteCarloBoardJackpotAllInOrFold",
        "smartJackpot",       "betdealJackpot_micro",
        "betdealJackpot_low", "betdealJackpot_middle",
        "betdealJackpot_high", "betdealJackpot_vip",
        "tablesEffective",    "tablesNonEmpty",
        "sessionsEffective",  "playingPlayersEffective",
        "lobbyStatDetails"};
    const auto message = makeMessage(52);
    EXPECT_EQ(presentFields(*message, 369), figures);
    EXPECT_EQ(presentFields(*message, 370), (std::vector<std::string>{"srcMsgId", "lobbyState"}));

    message->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(77);
    message->getHolder<CVHolder<int>>("upTime")->setValue(123456);
    message->getHolder<CVHolder<long long>>("betdealJackpot_micro")->setValue(-5000000);

    // At 369 the single figures travel and come back.
    const auto old = readBack(wireBytes(*message, 369), 369);
    EXPECT_EQ(old->getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), 77u);
    EXPECT_EQ(old->getHolder<CVHolder<int>>("upTime")->value(), 123456);
    EXPECT_EQ(old->getHolder<CVHolder<long long>>("betdealJackpot_micro")->value(), -5000000);

    // From 370 on they stay home: the bytes are those of "srcMsgId" and "lobbyState" alone.
    const std::string current = wireBytes(*message, 370);
    EXPECT_EQ(current.size(),
              6 + 4 + message->holderAt(message->definition().fieldIndex("lobbyState")).serializedSize(370));
    EXPECT_EQ(current.size(), message->serializedSize(370));
    const auto fresh = readBack(current, 370);
    EXPECT_EQ(fresh->getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), 77u);
    EXPECT_EQ(fresh->getHolder<CVHolder<int>>("upTime")->value(), 0);
}

TEST(CatalogVersionsTest, AtTheClientVersionEverySinceFieldTravelsAndNoBeforeField)
{
    for (const CatalogRow& row : kCatalogRows) {
        SCOPED_TRACE(row.name);
        const auto message = makeMessage(row.id);
        // A message field is measured only with a message in it.
        for (std::size_t i = 0; i < message->holderCount(); ++i) {
            if (auto* payload = dynamic_cast<Vivor::CMessageHolder*>(&message->holderAt(i)))
                payload->setValue(makeMessage(5));
        }
        std::uint64_t expected = 6;
        for (std::size_t i = 0; i < message->holderCount(); ++i) {
            const Vivor::CHolder& holder = message->holderAt(i);
            EXPECT_EQ(holder.isPresentFor(kClientVersion), !holder.isBeforeVersion())
                << message->definition().field(i).name();
            if (holder.isBeforeVersion()) {
                EXPECT_EQ(holder.serializedSize(kClientVersion), 0u);
            } else {
                expected += holder.serializedSize(kClientVersion);
            }
        }
        EXPECT_EQ(message->serializedSize(kClientVersion), expected);
    }
}

TEST(CatalogVersionsTest, ARetiredFieldIsNotWrittenAtTheClientVersion)
{
    // "GetUsersMoneyBalance" carried one "id" before 204 and the list "ids" since.
    const auto message = makeMessage(116);
    ASSERT_TRUE(message->hasField("id"));
    const std::string unset = wireBytes(*message, kClientVersion);
    message->getHolder<CVHolder<unsigned int>>("id")->setValue(0xA1B2C3D4u);
    EXPECT_EQ(wireBytes(*message, kClientVersion), unset);
    EXPECT_NE(wireBytes(*message, 203), wireBytes(*makeMessage(116), 203));
}

TEST(CatalogVersionsTest, TypesWithoutFieldsCarryOnlyTheHeader)
{
    const auto logout = makeMessage(5);
    EXPECT_STREQ(logout->name().c_str(), "Logout");
    const std::string bytes = wireBytes(*logout, kClientVersion);
    ASSERT_EQ(bytes.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 5);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0);
    EXPECT_EQ(readBack(bytes, kClientVersion)->typeId(), 5);

    std::size_t withoutFields = 0;
    for (const CatalogRow& row : kCatalogRows) {
        if (row.fieldCount != 0)
            continue;
        ++withoutFields;
        EXPECT_EQ(makeMessage(row.id)->serializedSize(kClientVersion), 6u) << row.name;
    }
    EXPECT_EQ(withoutFields, 41u);
}

TEST(CatalogVersionsTest, AResultReadBelow233KeepsItsResultCodeExt)
{
    const auto sent = makeMessage(1);
    sent->getHolder<CVHolder<int>>("resultCodeExt")->setValue(5);
    sent->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->setValue("failed");

    const auto old = readBack(wireBytes(*sent, 232), 232);
    EXPECT_EQ(old->getHolder<CVHolder<int>>("resultCodeExt")->value(), -1);
    EXPECT_EQ(old->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->value(), "failed");

    const auto current = readBack(wireBytes(*sent, 233), 233);
    EXPECT_EQ(current->getHolder<CVHolder<int>>("resultCodeExt")->value(), 5);
}

} // namespace
} // namespace catalog_test
