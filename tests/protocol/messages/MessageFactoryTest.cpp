#include "protocol/messages/MessageFactory.h"

#include "base/errors/Exception.h"
#include "protocol/fields/FieldDescriptors.h"
#include "protocol/messages/Message.h"

#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vivor;
using qal::base::CStringUtf8;
using testsupport::CWireInput;
using testsupport::fromHex;

std::unique_ptr<CMessageDefinition> definitionWithField(int typeId, const char* name, const char* fieldName)
{
    return std::make_unique<CMessageDefinition>(
        typeId, name,
        std::initializer_list<CFieldDescriptor*>{new CValueFieldDescriptor<unsigned int>(fieldName, "", 0, kFieldSince, 0)});
}

std::string messageOf(const std::exception& e)
{
    return e.what();
}

TEST(MessageFactory, DuplicateTypeIdIsRefusedAndChangesNothing)
{
    CMessageFactory factory;
    factory.registerType(definitionWithField(210, "GetPlayerIdByNick", "playerNick"));
    try {
        factory.registerType(definitionWithField(210, "Other", "x"));
        FAIL() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_EQ(messageOf(e), "ERROR: Message type already exists!!!");
    }
    EXPECT_EQ(factory.typeName(210), "GetPlayerIdByNick");
    EXPECT_THROW(factory.typeId("Other"), qal::base::ELogicError);
}

// A name registered under two ids finds the later one; both ids stay known.
TEST(MessageFactory, LaterDefinitionTakesOverAName)
{
    CMessageFactory factory;
    factory.registerType(definitionWithField(210, "GetPlayerIdByNick", "playerNick"));
    factory.registerType(definitionWithField(371, "GetPlayerIdByNick", "email"));

    EXPECT_EQ(factory.typeId("GetPlayerIdByNick"), 371);
    const auto byName = factory.createInstance(CStringUtf8("GetPlayerIdByNick"));
    EXPECT_EQ(byName->typeId(), 371);
    EXPECT_TRUE(byName->hasField("email"));
    EXPECT_TRUE(factory.createInstance(210)->hasField("playerNick"));
    EXPECT_EQ(factory.typeName(371), "GetPlayerIdByNick");
}

struct SUnknownIdRow
{
    int typeId;
    bool invalidMessageType;
    const char* text;
};

// Unknown ids up to 2000 (and negative ones) are skippable message types;
// above 2000 they are a plain logic error.
TEST(MessageFactory, UnknownTypeIdsFailWithTheirKindOfError)
{
    const SUnknownIdRow rows[] = {
        {2001, false, "CMessageFactory::createInstance. Trying create message of unknown type 2001"},
        {2000, true, "CMessageFactory::createInstance. Trying create message of unknown type 2000"},
        {29, true, "CMessageFactory::createInstance. Trying create message of unknown type 29"},
        {-1, true, "CMessageFactory::createInstance. Trying create message of unknown type -1"},
    };
    CMessageFactory factory;
    factory.registerType(definitionWithField(1, "Result", "srcMsgId"));
    for (const SUnknownIdRow& row : rows) {
        SCOPED_TRACE(row.typeId);
        try {
            factory.createInstance(row.typeId);
            FAIL() << "no exception";
        } catch (const qal::base::EInvalidMessageType& e) {
            EXPECT_TRUE(row.invalidMessageType);
            EXPECT_EQ(messageOf(e), row.text);
        } catch (const qal::base::ELogicError& e) {
            EXPECT_FALSE(row.invalidMessageType);
            EXPECT_EQ(messageOf(e), row.text);
        }
    }
    EXPECT_EQ(factory.createInstance(1)->messageId(), 1u) << "a failed creation consumes no id";
}

TEST(MessageFactory, UnknownNamesFailWithTheName)
{
    CMessageFactory factory;
    factory.registerType(definitionWithField(1, "Result", "srcMsgId"));
    factory.registerType(std::make_unique<CMessageDefinition>(230, "Server Result"));

    const char* const expected = "CMessageFactory::createInstance. Unknown message type name 'result'";
    try {
        factory.createInstance(CStringUtf8("result"));
        FAIL() << "no exception";
    } catch (const qal::base::EInvalidMessageType& e) {
        EXPECT_EQ(messageOf(e), expected);
    }
    try {
        factory.typeId("result");
        FAIL() << "no exception";
    } catch (const qal::base::EInvalidMessageType&) {
        FAIL() << "the id lookup is not a skippable message type";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_EQ(messageOf(e), expected);
    }
    EXPECT_EQ(factory.typeId("Server Result"), 230);
    EXPECT_THROW(factory.createInstance(CStringUtf8("ServerResult")), qal::base::EInvalidMessageType);
    EXPECT_EQ(factory.typeName(2), "");
    EXPECT_EQ(factory.findDefinition(2), nullptr);
}

TEST(MessageFactory, MessageIdsSkipZeroWhenTheCounterWraps)
{
    CMessageFactory factory(0xFFFFFFFEu);
    factory.registerType(definitionWithField(1, "Result", "srcMsgId"));
    EXPECT_EQ(factory.createInstance(1)->messageId(), 0xFFFFFFFFu);
    EXPECT_EQ(factory.createInstance(1)->messageId(), 1u);
    EXPECT_EQ(factory.nextMessageId(), 2u);

    CMessageFactory fresh;
    EXPECT_EQ(fresh.nextMessageId(), 1u);
}

// Threads that take ids at once never get the same one, even across the wrap.
TEST(MessageFactory, ConcurrentIdsAreUniqueAndNeverZero)
{
    constexpr int kThreads = 4;
    constexpr int kIdsPerThread = 2000;
    CMessageFactory factory(0xFFFFFFFFu - kThreads * kIdsPerThread / 2);
    std::vector<std::vector<std::uint32_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&factory, &mine = ids[t]] {
            for (int i = 0; i < kIdsPerThread; ++i)
                mine.push_back(factory.nextMessageId());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::vector<std::uint32_t> all;
    for (const auto& mine : ids)
        all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 1u);
    EXPECT_EQ(all.back(), 0xFFFFFFFFu);
}

TEST(MessageFactory, FieldIndexFindsTheFirstFieldOfAName)
{
    const CMessageDefinition definition(
        5, "Twice",
        {new CValueFieldDescriptor<int>("a", "", 0, kFieldSince, 0), new CValueFieldDescriptor<int>("b", "", 0, kFieldSince, 0),
         new CValueFieldDescriptor<int>("b", "", 0, kFieldSince, 0)});
    EXPECT_EQ(definition.fieldIndex("b"), 1u);
    EXPECT_EQ(definition.fieldCount(), 3u);
    EXPECT_THROW(definition.fieldIndex("B"), qal::base::ELogicError);
    EXPECT_FALSE(definition.hasField("B"));
}

class CSource : public IMessageSource
{
public:
    std::uint32_t sessionId() const override { return 3; }
};

// A received message is read from its type id on and takes the given source.
TEST(MessageFactory, ReadMessageCreatesTheTypeItFinds)
{
    CMessageFactory factory(100);
    factory.registerType(definitionWithField(1, "Result", "srcMsgId"));
    const auto source = std::make_shared<CSource>();

    CWireInput input(fromHex("01 00 07 00 00 00 05 00 00 00"), 412);
    const auto message = factory.readMessage(input.in(), source);
    EXPECT_EQ(message->typeId(), 1);
    EXPECT_EQ(message->messageId(), 7u);
    EXPECT_EQ(message->source(), source);
    EXPECT_EQ(message->getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), 5u);
    EXPECT_EQ(input.bytesRead(), 10u);

    CWireInput again(fromHex("01 00 07 00 00 00 05 00 00 00"), 412);
    // Each creation takes an id (101, 102); the new id replaces the one read.
    EXPECT_EQ(factory.readMessageWithNewId(again.in())->messageId(), 103u);

    // Type ids from 0x8000 on are negative and unknown: the reader skips them.
    CWireInput negative(fromHex("01 80 07 00 00 00"), 412);
    try {
        factory.readMessage(negative.in());
        FAIL() << "no exception";
    } catch (const qal::base::EInvalidMessageType& e) {
        EXPECT_EQ(messageOf(e), "CMessageFactory::createInstance. Trying create message of unknown type -32767");
    }
}

} // namespace
