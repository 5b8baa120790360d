// What the catalog gives each field beyond its name and bound: the password
// kind of every secret, the starting values and the comments.

#include "CatalogFixture.h"
#include "CatalogTable.h"

#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace catalog_test {
namespace {

using qal::base::CStringUtf8;
using Vivor::CAsHolder;
using Vivor::CHolder;
using Vivor::CVHolder;

const std::set<std::string> kSecretFieldNames = {"password", "oldPassword", "newPassword", "davPassword",
                                                 "auth",     "clientAuth",  "oldAuth",     "tfaAuth",
                                                 "sessionAuth", "loginToken", "activationCode"};

TEST(CatalogFieldKindsTest, EverySecretHasThePasswordKindAndNothingElseHasIt)
{
    std::size_t passwords = 0;
    std::set<std::string> namesSeen;
    for (const CatalogRow& row : kCatalogRows) {
        const auto message = makeMessage(row.id);
        const Vivor::CMessageDefinition& definition = message->definition();
        for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
            const std::string name = definition.field(i).name();
            const bool isPassword = std::strcmp(definition.field(i).typeName(), "PasswordString") == 0;
            EXPECT_EQ(isPassword, kSecretFieldNames.count(name) == 1) << row.name << "." << name;
            EXPECT_EQ(isPassword, dynamic_cast<const Vivor::CPasswordStringHolder*>(&message->holderAt(i)) != nullptr)
                << row.name << "." << name;
            if (isPassword) {
                ++passwords;
                namesSeen.insert(name);
            }
        }
    }
    EXPECT_EQ(passwords, 57u);
    EXPECT_EQ(namesSeen, kSecretFieldNames);
}

TEST(CatalogFieldKindsTest, ALoginDumpShowsNoSecret)
{
    const auto login = makeMessage(4);
    login->getHolder<CVHolder<CStringUtf8>>("login")->setValue("alice");
    login->getHolder<CVHolder<CStringUtf8>>("password")->setValue("s3cr3t-pw");
    login->getHolder<CVHolder<CStringUtf8>>("oldAuth")->setValue("auth-token-1");
    login->getHolder<CVHolder<CStringUtf8>>("tfaAuth")->setValue("492817");

    const std::string dump = login->dump(412).c_str();
    EXPECT_NE(dump.find("alice"), std::string::npos);
    for (const char* secret : {"s3cr3t-pw", "auth-token-1", "492817"})
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret;

    // On the wire a password is a plain text.
    const auto back = readBack(wireBytes(*login, 412), 412);
    EXPECT_EQ(back->getHolder<CVHolder<CStringUtf8>>("password")->value(), "s3cr3t-pw");
}

// The servers' table list carries the passwords of private tables as a list
// of texts: the wire and the kind are those of any list of texts, the log text
// masks every element as a password field's.
TEST(CatalogFieldKindsTest, TablePasswordsAreMaskedInDumpsOnly)
{
    using TStringList = Vivor::CVecHolder<CStringUtf8, Vivor::CSerializer<CStringUtf8>>;
    const auto list = makeMessage(704);
    list->setMessageId(0x01020304);
    const Vivor::CFieldDescriptor& field = list->definition().field(list->definition().fieldIndex("passwords"));
    EXPECT_STREQ(field.typeName(), "StringList");

    auto* passwords = list->getHolder<TStringList>("passwords");
    passwords->addValue("hunter2");
    passwords->addValue("");
    passwords->addValue(CStringUtf8("P\xC3\xA4ss"));

    const std::string expectedDump = "MESSAGE TablesListForServer[id=16909060 size=32]\n"
                                     "  srcMsgId=[j] 0\n"
                                     "  tables=array[ 0 ]\n"
                                     "  passwords=array[ 3 ]\n"
                                     "      [0] => ***\n"
                                     "      [1] => \n"
                                     "      [2] => ***";
    EXPECT_EQ(list->dump(412), expectedDump.c_str());
    EXPECT_EQ(list->clone()->dump(412), expectedDump.c_str());

    // On the wire: type 704, the id, "srcMsgId", no tables, then the three texts.
    const std::string expectedBytes("\xC0\x02\x04\x03\x02\x01\x00\x00\x00\x00\x00\x00"
                                    "\x03\x00\x07\x00hunter2\x00\x00\x05\x00P\xC3\xA4ss",
                                    32);
    EXPECT_EQ(wireBytes(*list, 412), expectedBytes);
    const auto back = readBack(expectedBytes, 412);
    EXPECT_EQ(back->getHolder<TStringList>("passwords")->values(),
              (std::vector<CStringUtf8>{"hunter2", "", CStringUtf8("P\xC3\xA4ss")}));
    EXPECT_EQ(back->dump(412), expectedDump.c_str());
}

// The starting value of a value holder, widened for comparison.
bool startingValue(const CHolder& holder, const std::string& kind, long long& value)
{
    if (kind == "u32") {
        auto* typed = dynamic_cast<const CVHolder<unsigned int>*>(&holder);
        value = typed ? typed->value() : 0;
        return typed != nullptr;
    }
    if (kind == "i32" || kind == "int8") {
        auto* typed = dynamic_cast<const CVHolder<int>*>(&holder);
        const bool oneByte = dynamic_cast<const CAsHolder<int, char>*>(&holder) != nullptr;
        value = typed ? typed->value() : 0;
        return typed != nullptr && oneByte == (kind == "int8");
    }
    if (kind == "i64") {
        auto* typed = dynamic_cast<const CVHolder<long long>*>(&holder);
        value = typed ? typed->value() : 0;
        return typed != nullptr;
    }
    if (kind == "bool8") {
        auto* typed = dynamic_cast<const CAsHolder<bool, char>*>(&holder);
        value = typed ? typed->value() : 0;
        return typed != nullptr;
    }
    return false;
}

TEST(CatalogFieldKindsTest, FieldsWithAStartingValueOfTheirOwn)
{
    std::set<std::pair<int, std::string>> listed;
    for (const DefaultRow& row : kDefaultRows) {
        SCOPED_TRACE(std::to_string(row.id) + "." + row.field);
        listed.emplace(row.id, row.field);
        const auto message = makeMessage(row.id);
        long long value = 0;
        ASSERT_TRUE(startingValue(message->holderAt(message->definition().fieldIndex(row.field)), row.kind, value));
        EXPECT_EQ(value, row.value);
    }
    EXPECT_EQ(listed.size(), 28u);

    // Every other plain value starts at zero, false or the empty text.
    for (const CatalogRow& row : kCatalogRows) {
        const auto message = makeMessage(row.id);
        for (std::size_t i = 0; i < message->holderCount(); ++i) {
            const char* name = message->definition().field(i).name();
            if (listed.count({row.id, name}) != 0)
                continue;
            const CHolder& holder = message->holderAt(i);
            const bool plainValue = dynamic_cast<const CVHolder<unsigned int>*>(&holder) ||
                                    dynamic_cast<const CVHolder<int>*>(&holder) ||
                                    dynamic_cast<const CVHolder<long long>*>(&holder) ||
                                    dynamic_cast<const CVHolder<double>*>(&holder) ||
                                    dynamic_cast<const CVHolder<CStringUtf8>*>(&holder) ||
                                    dynamic_cast<const CVHolder<bool>*>(&holder);
            if (plainValue) {
                EXPECT_TRUE(holder.isDefault()) << row.name << "." << name;
            }
        }
    }
}

TEST(CatalogFieldKindsTest, AStartingValueWiderThanOneByteTravelsAsItsLowByte)
{
    // "TournamentPlayerSeatedDownCallback" starts "tournamentType" at 388 (0x184).
    const auto sent = makeMessage(266);
    EXPECT_EQ(sent->getHolder<CVHolder<int>>("tournamentType")->value(), 388);
    const std::string bytes = wireBytes(*sent, 412);
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0x84);
    EXPECT_EQ(readBack(bytes, 412)->getHolder<CVHolder<int>>("tournamentType")->value(), -124);
}

TEST(CatalogFieldKindsTest, StartingValuesReachEveryNewMessage)
{
    const auto first = makeMessage(36);
    first->getHolder<CAsHolder<bool, char>>("needApprove")->setValue(false);
    first->getHolder<CVHolder<unsigned int>>("validationFlags")->setValue(0);
    const auto second = makeMessage(36);
    EXPECT_TRUE((second->getHolder<CAsHolder<bool, char>>("needApprove")->value()));
    EXPECT_EQ(second->getHolder<CVHolder<unsigned int>>("validationFlags")->value(), 4294967295u);
    EXPECT_EQ(second->getHolder<CVHolder<int>>("gender")->value(), 32);
    EXPECT_EQ(second->getHolder<CVHolder<int>>("tfaType")->value(), 95);
}

TEST(CatalogFieldKindsTest, CommentsStayWithTheirFields)
{
    std::set<std::pair<int, std::string>> listed;
    for (const CommentRow& row : kCommentRows) {
        listed.emplace(row.id, row.field);
        const Vivor::CMessageDefinition& definition = *catalogFactory().findDefinition(row.id);
        EXPECT_STREQ(definition.field(definition.fieldIndex(row.field)).comment(), row.comment)
            << row.id << "." << row.field;
    }
    EXPECT_EQ(listed.size(), 24u);

    for (const CatalogRow& row : kCatalogRows) {
        const Vivor::CMessageDefinition& definition = *catalogFactory().findDefinition(row.id);
        for (std::size_t i = 0; i < definition.fieldCount(); ++i) {
            if (listed.count({row.id, definition.field(i).name()}) == 0) {
                EXPECT_STREQ(definition.field(i).comment(), "") << row.name << "." << definition.field(i).name();
            }
        }
    }
}

} // namespace
} // namespace catalog_test
