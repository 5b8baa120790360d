// Reading and writing fields through the generated typed constants: each
// kind of field survives the wire, the bytes are those of the same fields
// written by name, a field used on a message of another type is refused with
// its text, and a list keeps its limit.

#include "CatalogFixture.h"

#include "base/errors/Exception.h"
#include "catalog/CatalogRecords.h"
#include "catalog/TypedFields.h"
#include "protocol/fields/PasswordListFields.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace catalog_test {
namespace {

namespace msg = Vivor::msg;
using qal::base::CStringUtf8;

constexpr std::uint32_t kVersion = 412;

std::shared_ptr<Vivor::CMessage> throughWire(const Vivor::CMessage& message)
{
    return readBack(wireBytes(message, kVersion), kVersion);
}

TEST(TypedFieldsTest, PlainValuesAndListsSurviveTheWire)
{
    auto sitDown = msg::create<msg::SitDown>();
    msg::set(*sitDown, msg::SitDown::tableId, 4000000000u);
    msg::set(*sitDown, msg::SitDown::seatIdx, -3);
    msg::set(*sitDown, msg::SitDown::cash, -9000000000LL);
    msg::set(*sitDown, msg::SitDown::password, "secret");
    msg::set(*sitDown, msg::SitDown::useCurrencyConversion, true);
    msg::append(*sitDown, msg::SitDown::playerCommands, std::vector<unsigned int>{7, 0, 4294967295u});
    msg::set(*sitDown, msg::SitDown::externalParams, CStringUtf8("x=1"));

    const auto read = throughWire(*sitDown);
    EXPECT_EQ(msg::get(*read, msg::SitDown::tableId), 4000000000u);
    EXPECT_EQ(msg::get(*read, msg::SitDown::seatIdx), -3);
    EXPECT_EQ(msg::get(*read, msg::SitDown::cash), -9000000000LL);
    EXPECT_EQ(msg::get(*read, msg::SitDown::password), "secret");
    EXPECT_TRUE(msg::get(*read, msg::SitDown::useCurrencyConversion));
    EXPECT_EQ(msg::get(*read, msg::SitDown::playerCommands), (std::vector<unsigned int>{7, 0, 4294967295u}));
    EXPECT_EQ(msg::get(*read, msg::SitDown::externalParams), "x=1");

    // A one-byte code keeps its sign, a double and a list of texts their values.
    auto play = msg::create<msg::Play>();
    msg::set(*play, msg::Play::action, -2);
    EXPECT_EQ(msg::get(*throughWire(*play), msg::Play::action), -2);
    auto seated = msg::create<msg::PlayerSeatedDownNotification>();
    msg::set(*seated, msg::PlayerSeatedDownNotification::rakePart, 0.125);
    EXPECT_DOUBLE_EQ(msg::get(*throughWire(*seated), msg::PlayerSeatedDownNotification::rakePart), 0.125);
    auto names = msg::create<msg::LevelTableNames>();
    msg::append(*names, msg::LevelTableNames::list, CStringUtf8("a"));
    msg::append(*names, msg::LevelTableNames::list, CStringUtf8(""));
    EXPECT_EQ(msg::get(*throughWire(*names), msg::LevelTableNames::list), (std::vector<CStringUtf8>{"a", ""}));

    // The other plain-value lists, a list of secrets among them.
    auto create = msg::create<msg::CreateTable>();
    msg::append(*create, msg::CreateTable::mixedGameLowBets, std::vector<std::int64_t>{-1, 5000000000});
    msg::append(*create, msg::CreateTable::mixedGameAntesInBB, 0.5);
    const auto readCreate = throughWire(*create);
    EXPECT_EQ(msg::get(*readCreate, msg::CreateTable::mixedGameLowBets), (std::vector<long long>{-1, 5000000000}));
    EXPECT_EQ(msg::get(*readCreate, msg::CreateTable::mixedGameAntesInBB), std::vector<double>{0.5});
    auto command = msg::create<msg::PlayerCommand>();
    msg::append(*command, msg::PlayerCommand::cardIndexes, std::vector<int>{-1, 3});
    EXPECT_EQ(msg::get(*throughWire(*command), msg::PlayerCommand::cardIndexes), (std::vector<int>{-1, 3}));
    auto servers = msg::create<msg::TablesListForServer>();
    msg::append(*servers, msg::TablesListForServer::passwords, CStringUtf8("p1"));
    EXPECT_EQ(msg::get(*throughWire(*servers), msg::TablesListForServer::passwords), std::vector<CStringUtf8>{"p1"});
}

TEST(TypedFieldsTest, RecordsRecordListsAndCarriedMessagesSurviveTheWire)
{
    auto goTo = msg::create<msg::GoToTable>();
    Vivor::CTableInfo table;
    table.tableId = 77;
    msg::set(*goTo, msg::GoToTable::info, table);
    EXPECT_EQ(msg::get(*throughWire(*goTo), msg::GoToTable::info).tableId, 77u);

    auto list = msg::create<msg::TournamentsListForGrantTicket>();
    Vivor::CTournamentInfo first;
    first.id = 5;
    Vivor::CTournamentInfo second;
    second.id = 6;
    msg::append(*list, msg::TournamentsListForGrantTicket::tournaments,
                std::vector<Vivor::CTournamentInfo>{first, second});
    const auto readList = throughWire(*list);
    const std::vector<Vivor::CTournamentInfo>& rows = msg::get(*readList, msg::TournamentsListForGrantTicket::tournaments);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5u);
    EXPECT_EQ(rows[1].id, 6u);

    auto wrapped = msg::create<msg::FrontEndWrappedRequest>();
    auto ping = msg::create<msg::ClientPing>();
    msg::set(*wrapped, msg::FrontEndWrappedRequest::payload, ping);
    const std::shared_ptr<Vivor::CMessage> carried =
        msg::get(*throughWire(*wrapped), msg::FrontEndWrappedRequest::payload);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->typeId(), msg::ClientPing::kType);
    EXPECT_EQ(carried->messageId(), ping->messageId());
}

// The typed writers fill the same holders as writing by name does: same
// bytes, and the fields they touch are the ones marked set.
TEST(TypedFieldsTest, WritesTheBytesOfTheSameFieldsWrittenByName)
{
    auto typed = msg::create<msg::SelectTable>();
    msg::set(*typed, msg::SelectTable::tableId, 31u);
    msg::set(*typed, msg::SelectTable::password, "pw");

    auto byName = makeMessage(msg::SelectTable::kType);
    byName->setMessageId(typed->messageId());
    byName->getHolder<Vivor::CVHolder<unsigned int>>("tableId")->setValue(31);
    byName->getHolder<Vivor::CVHolder<CStringUtf8>>("password")->setValue("pw");

    EXPECT_EQ(wireBytes(*typed, kVersion), wireBytes(*byName, kVersion));
    EXPECT_TRUE(msg::holder(*typed, msg::SelectTable::tableId).isSet());
    EXPECT_FALSE(msg::holder(*typed, msg::SelectTable::playerEntryIdx).isSet());
}

TEST(TypedFieldsTest, AFieldOnAMessageOfAnotherTypeIsRefused)
{
    auto leave = msg::create<msg::LeaveTable>();
    const std::string expected = "ERROR: field SelectTable.tableId (type 9) used on a message LeaveTable of type 10";
    try {
        msg::set(*leave, msg::SelectTable::tableId, 5u);
        FAIL() << "no error";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_EQ(std::string(error.message().c_str()), expected);
    }
    EXPECT_THROW(msg::get(*leave, msg::SelectTable::tableId), qal::base::ELogicError);
    EXPECT_THROW(msg::append(*leave, msg::SitDown::playerCommands, 1u), qal::base::ELogicError);
    EXPECT_FALSE(msg::holder(*leave, msg::LeaveTable::tableId).isSet()) << "the message was not touched";
    EXPECT_TRUE(msg::is<msg::LeaveTable>(*leave));
    EXPECT_FALSE(msg::is<msg::SelectTable>(*leave));
}

TEST(TypedFieldsTest, AListKeepsItsLimit)
{
    auto sitDown = msg::create<msg::SitDown>();
    const std::vector<unsigned int> full(10000, 1u);
    msg::append(*sitDown, msg::SitDown::playerCommands, full);
    EXPECT_THROW(msg::append(*sitDown, msg::SitDown::playerCommands, 2u), qal::base::EVectorMaxSizeExceed);
    EXPECT_EQ(msg::get(*sitDown, msg::SitDown::playerCommands).size(), 10000u);

    // A list given whole goes in element by element up to the limit.
    auto other = msg::create<msg::SitDown>();
    EXPECT_THROW(msg::append(*other, msg::SitDown::playerCommands, std::vector<unsigned int>(10001, 3u)),
                 qal::base::EVectorMaxSizeExceed);
    EXPECT_EQ(msg::get(*other, msg::SitDown::playerCommands).size(), 10000u);
}

} // namespace
} // namespace catalog_test
