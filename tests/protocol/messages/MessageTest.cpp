#include "protocol/messages/Message.h"

#include "base/errors/Exception.h"
#include "protocol/fields/FieldDescriptors.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/messages/MessageHolder.h"

#include "support/FieldTestRecords.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Vivor;
using qal::base::CStringUtf8;
using testsupport::CPointRecord;
using testsupport::CWireInput;
using testsupport::fromHex;
using testsupport::hexText;
using testsupport::writtenBytes;

using TIntList = CVecHolder<int, CListSpecificSerializer<int>>;

class CTestSource : public IMessageSource
{
public:
    CTestSource(std::uint32_t sessionId, std::uint32_t secondaryId) : m_sessionId(sessionId), m_secondaryId(secondaryId)
    {
    }
    std::uint32_t sessionId() const override { return m_sessionId; }
    std::uint32_t secondaryId() const override { return m_secondaryId; }

private:
    std::uint32_t m_sessionId;
    std::uint32_t m_secondaryId;
};

std::string bytesOf(const CMessage& message, std::uint32_t version)
{
    return hexText(writtenBytes(version, [&](CBinaryOutStream& out) { message.write(out); }));
}

// A factory with a few types built from the descriptors, as the catalog
// builds them.
class MessageTest : public testing::Test
{
protected:
    MessageTest()
    {
        m_factory.registerType(std::make_unique<CMessageDefinition>(
            1, "Result",
            std::initializer_list<CFieldDescriptor*>{
                new CValueFieldDescriptor<unsigned int>("srcMsgId", "", 0, kFieldSince, 0),
                new CValueAsFieldDescriptor<int, char>("resultCode", "", 0, kFieldSince, 0),
                new CValueFieldDescriptor<int>("resultCodeExt", "", 233, kFieldSince, -1),
                new CValueFieldDescriptor<CStringUtf8>("text", "", 0, kFieldSince, ""),
            }));
        m_factory.registerType(std::make_unique<CMessageDefinition>(
            4, "Login",
            std::initializer_list<CFieldDescriptor*>{
                new CValueFieldDescriptor<CStringUtf8>("nick", "", 0, kFieldSince, ""),
                new CPasswordStringDescriptor("password", "", 0, kFieldSince),
                new CValueFieldDescriptor<unsigned int>("oldId", "", 204, kFieldBefore, 0),
                new CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>("ids", "", 204, kFieldSince),
                new CSelfFieldDescriptor<CPointRecord>("where", "", 0, kFieldSince),
                new CValueAsFieldDescriptor<bool, char>("remember", "", 0, kFieldSince, true),
            }));
        m_factory.registerType(std::make_unique<CMessageDefinition>(277, "ClientPing"));
        m_factory.registerType(std::make_unique<CMessageDefinition>(
            721, "FrontEndWrappedRequest",
            std::initializer_list<CFieldDescriptor*>{
                new CValueFieldDescriptor<unsigned int>("clientSessionId", "", 0, kFieldSince, 0),
                new CMessageWrapperDescriptor("payload", "", 0, kFieldSince),
            }));
    }

    std::shared_ptr<CMessage> result(std::uint32_t srcMsgId, int resultCode)
    {
        auto message = m_factory.createInstance(1);
        message->setMessageId(7);
        message->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(srcMsgId);
        message->getHolder<CVHolder<int>>("resultCode")->setValue(resultCode);
        return message;
    }

    CMessageFactory m_factory;
};

// Unset fields travel with their defaults; a field since 233 is missing at 232.
TEST_F(MessageTest, ResultWireFormFollowsTheProtocolVersion)
{
    const auto message = result(5, 1);
    EXPECT_EQ(bytesOf(*message, 412), "01 00 07 00 00 00 05 00 00 00 01 FF FF FF FF 00 00");
    EXPECT_EQ(bytesOf(*message, 232), "01 00 07 00 00 00 05 00 00 00 01 00 00");
    EXPECT_EQ(message->serializedSize(412), 17u);
    EXPECT_EQ(message->serializedSize(232), 13u);
}

TEST_F(MessageTest, ResultDumpListsEveryFieldWithItsText)
{
    const auto message = result(5, 1);
    EXPECT_EQ(message->dump(412), "MESSAGE Result[id=7 size=17]\n"
                                  "  srcMsgId=[j] 5\n"
                                  "  resultCode=[i] 1\n"
                                  "  resultCodeExt=[i] -1\n"
                                  "  text=");
    // A field that the version does not carry yet is still listed.
    EXPECT_EQ(message->dump(232), "MESSAGE Result[id=7 size=13]\n"
                                  "  srcMsgId=[j] 5\n"
                                  "  resultCode=[i] 1\n"
                                  "  resultCodeExt=[i] -1\n"
                                  "  text=");
}

// Reading from an old peer leaves the newer field at its default, and set.
TEST_F(MessageTest, ReadFromOlderPeerKeepsDefaultOfNewerField)
{
    const auto message = m_factory.createInstance(1);
    CWireInput input(fromHex("09 00 00 00 05 00 00 00 01 02 00 6F 6B"), 232);
    message->read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), 13u);
    EXPECT_EQ(message->messageId(), 9u);
    auto* ext = message->getHolder<CVHolder<int>>("resultCodeExt");
    EXPECT_EQ(ext->value(), -1);
    EXPECT_TRUE(ext->isSet());
    EXPECT_EQ(message->getHolder<CVHolder<CStringUtf8>>("text")->value(), "ok");
}

TEST_F(MessageTest, MessageWithoutFieldsIsItsSixHeaderBytes)
{
    const auto ping = m_factory.createInstance(277);
    ping->setMessageId(0x01020304);
    EXPECT_EQ(ping->holderCount(), 0u);
    EXPECT_EQ(bytesOf(*ping, 412), "15 01 04 03 02 01");
    for (std::uint32_t version : {0u, 186u, 412u, 0xFFFFFFFFu})
        EXPECT_EQ(ping->serializedSize(version), 6u);
    EXPECT_EQ(ping->dump(412), "MESSAGE ClientPing[id=16909060 size=6]");
}

struct SHolderAccessRow
{
    const char* field;
    bool (*access)(CMessage&, const char*);
    bool found;
};

template <typename H>
bool accessAs(CMessage& message, const char* field)
{
    return message.getHolder<H>(field) != nullptr;
}

// Typed access accepts the field's own holder class and the base that a
// one-byte or password holder derives from, and nothing else.
TEST_F(MessageTest, TypedAccessChecksTheHolderClass)
{
    const SHolderAccessRow rows[] = {
        {"resultCodeExt", accessAs<CVHolder<int>>, true},
        {"resultCode", accessAs<CVHolder<int>>, true},
        {"resultCode", accessAs<CAsHolder<int, char>>, true},
        {"resultCodeExt", accessAs<CAsHolder<int, char>>, false},
        {"srcMsgId", accessAs<CVHolder<int>>, false},
        {"resultCodeExt", accessAs<CVHolder<unsigned int>>, false},
        {"text", accessAs<CPasswordStringHolder>, false},
    };
    const auto message = m_factory.createInstance(1);
    for (const SHolderAccessRow& row : rows) {
        SCOPED_TRACE(row.field);
        if (row.found) {
            EXPECT_TRUE(row.access(*message, row.field));
        } else {
            try {
                row.access(*message, row.field);
                FAIL() << "no exception";
            } catch (const qal::base::ELogicError& e) {
                EXPECT_EQ(std::string(e.message().c_str()), std::string("Wrong holder type:") + row.field);
            }
        }
    }

    const auto login = m_factory.createInstance(4);
    EXPECT_NE(login->getHolder<CVHolder<bool>>("remember"), nullptr);
    EXPECT_NE(login->getHolder<CSelfHolder<CPointRecord>>("where"), nullptr);
    EXPECT_NE(login->getHolder<TIntList>("ids"), nullptr);
}

TEST_F(MessageTest, UnknownFieldNamesFailWithTheMessageAndFieldName)
{
    const auto message = m_factory.createInstance(1);
    const char* const names[] = {"SrcMsgId", "nick", "", "srcMsgId "};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        try {
            message->getHolder<CVHolder<unsigned int>>(name);
            FAIL() << "no exception";
        } catch (const qal::base::ELogicError& e) {
            EXPECT_EQ(std::string(e.message().c_str()), std::string("ERROR: unknown field: Result.") + name);
        }
        EXPECT_FALSE(message->hasField(name));
    }
    EXPECT_TRUE(message->hasField("srcMsgId"));
}

// The password holder answers to the text holder class with the clear text;
// only the log shows the mask.
TEST_F(MessageTest, PasswordIsClearInTheFieldAndMaskedInTheDump)
{
    const auto login = m_factory.createInstance(4);
    login->setMessageId(3);
    login->getHolder<CVHolder<CStringUtf8>>("nick")->setValue("ann");
    login->getHolder<CVHolder<CStringUtf8>>("password")->setValue("hunter2");
    EXPECT_EQ(login->getHolder<CVHolder<CStringUtf8>>("password")->value(), "hunter2");
    login->getHolder<TIntList>("ids")->addValue(11);

    const std::string dump = login->dump(412).c_str();
    EXPECT_EQ(dump, "MESSAGE Login[id=3 size=35]\n"
                    "  nick=ann\n"
                    "  password=***\n"
                    "  ids=array[ 1 ]\n"
                    "      [0] => [i] 11\n"
                    "  where=Point(x=0;y=0)\n"
                    "  remember=true");
    EXPECT_EQ(dump.find("hunter2"), std::string::npos);
    EXPECT_EQ(dump.find("oldId"), std::string::npos) << "retired fields are never listed";
}

TEST_F(MessageTest, DumpsShowTheSource)
{
    const auto message = result(5, 1);
    EXPECT_EQ(message->dumpShort(412), "MSG[t=1;id=7;size=17]");

    message->setSource(std::make_shared<CTestSource>(42, 0));
    EXPECT_EQ(message->dumpShort(412), "MSG[t=1;id=7;size=17;sid=42]");
    EXPECT_EQ(CStringUtf8(message->dump(412).c_str(), 35), "MESSAGE Result[id=7 sid=42 size=17]");

    message->setSource(std::make_shared<CTestSource>(42, 9));
    EXPECT_EQ(CStringUtf8(message->dump(412).c_str(), 42), "MESSAGE Result[id=7 sid=42 srid=9 size=17]");
}

// A clone copies every field's value and set flag, retired fields included,
// keeps id and source, and is independent of the original.
TEST_F(MessageTest, CloneCopiesEveryFieldAndItsSetFlag)
{
    const auto source = std::make_shared<CTestSource>(42, 0);
    const auto login = m_factory.createInstance(4, source);
    login->getHolder<CVHolder<unsigned int>>("oldId")->setValue(5);
    login->getHolder<CVHolder<CStringUtf8>>("password")->setValue("pw");
    login->getHolder<TIntList>("ids")->addValue(3);

    const auto copy = login->clone();
    EXPECT_NE(copy, login);
    EXPECT_EQ(copy->messageId(), login->messageId());
    EXPECT_EQ(copy->source(), source);
    EXPECT_EQ(&copy->definition(), &login->definition());

    auto* oldId = copy->getHolder<CVHolder<unsigned int>>("oldId");
    EXPECT_EQ(oldId->value(), 5u);
    EXPECT_TRUE(oldId->isSet());
    EXPECT_EQ(copy->getHolder<CVHolder<CStringUtf8>>("password")->value(), "pw");
    EXPECT_FALSE(copy->getHolder<CVHolder<CStringUtf8>>("nick")->isSet()) << "an unset field stays unset";
    EXPECT_FALSE(copy->getHolder<CSelfHolder<CPointRecord>>("where")->isSet());
    EXPECT_EQ(copy->getHolder<TIntList>("ids")->values(), std::vector<int>{3});
    EXPECT_EQ(copy->getHolder<TIntList>("ids")->itemMarks(), std::vector<bool>{true});
    EXPECT_EQ(bytesOf(*copy, 203), bytesOf(*login, 203));
    EXPECT_EQ(bytesOf(*copy, 412), bytesOf(*login, 412));

    copy->getHolder<CVHolder<CStringUtf8>>("nick")->setValue("changed");
    copy->getHolder<TIntList>("ids")->addValue(4);
    EXPECT_EQ(login->getHolder<CVHolder<CStringUtf8>>("nick")->value(), "");
    EXPECT_EQ(login->getHolder<TIntList>("ids")->values().size(), 1u);
}

TEST_F(MessageTest, NestedMessageTravelsWithItsOwnHeader)
{
    const auto wrapped = m_factory.createInstance(721);
    wrapped->setMessageId(2);
    wrapped->getHolder<CVHolder<unsigned int>>("clientSessionId")->setValue(8);
    wrapped->getHolder<CMessageHolder>("payload")->setValue(result(5, 1));

    const std::string expected = "D1 02 02 00 00 00 08 00 00 00 01 00 07 00 00 00 05 00 00 00 01 FF FF FF FF 00 00";
    EXPECT_EQ(bytesOf(*wrapped, 412), expected);
    EXPECT_EQ(wrapped->serializedSize(412), 27u);
    EXPECT_EQ(wrapped->dump(412), "MESSAGE FrontEndWrappedRequest[id=2 size=27]\n"
                                  "  clientSessionId=[j] 8\n"
                                  "  payload=MESSAGE Result[id=7 size=17]\n"
                                  "  srcMsgId=[j] 5\n"
                                  "  resultCode=[i] 1\n"
                                  "  resultCodeExt=[i] -1\n"
                                  "  text=");

    CWireInput input(fromHex(expected), 412);
    const auto received = m_factory.readMessage(input.in());
    EXPECT_FALSE(input.failed());
    const auto payload = received->getHolder<CMessageHolder>("payload")->value();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->typeId(), 1);
    EXPECT_EQ(payload->messageId(), 7u);
    EXPECT_EQ(payload->source(), nullptr);
    EXPECT_EQ(payload->getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), 5u);
}

TEST_F(MessageTest, CloneCopiesTheNestedMessage)
{
    const auto wrapped = m_factory.createInstance(721);
    wrapped->getHolder<CMessageHolder>("payload")->setValue(result(5, 1));
    const auto copy = wrapped->clone();
    const auto nested = copy->getHolder<CMessageHolder>("payload")->value();
    ASSERT_NE(nested, nullptr);
    EXPECT_NE(nested, wrapped->getHolder<CMessageHolder>("payload")->value());
    nested->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(6);
    EXPECT_EQ(wrapped->getHolder<CMessageHolder>("payload")->value()
                  ->getHolder<CVHolder<unsigned int>>("srcMsgId")->value(),
              5u);

    // An empty payload stays empty in the copy.
    const auto empty = m_factory.createInstance(721)->clone();
    EXPECT_EQ(empty->getHolder<CMessageHolder>("payload")->value(), nullptr);
}

TEST(MessageHolder, AbsentFieldBecomesSetWithoutAMessage)
{
    const CMessageFactory factory;
    CMessageHolder holder(300, false, factory, nullptr);
    CWireInput input(fromHex("01 00 07 00 00 00"), 299);
    holder.read(input.in());
    EXPECT_TRUE(holder.isSet());
    EXPECT_EQ(holder.value(), nullptr);
    EXPECT_EQ(holder.serializedSize(299), 0u);
    EXPECT_EQ(input.bytesRead(), 0u);
    EXPECT_FALSE(holder.isDefault());
}

TEST_F(MessageTest, UnknownNestedTypeThrowsAndKeepsThePreviousMessage)
{
    CMessageHolder holder(0, false, m_factory, nullptr);
    const auto previous = result(5, 1);
    holder.setValue(previous);
    CWireInput input(fromHex("63 00 07 00 00 00"), 412);
    EXPECT_THROW(holder.read(input.in()), qal::base::EInvalidMessageType);
    EXPECT_EQ(holder.value(), previous);
}

// A present payload without a message cannot be sent: the peer would misread
// every byte after it.
TEST_F(MessageTest, WritingAnEmptyPresentPayloadThrows)
{
    const auto wrapped = m_factory.createInstance(721);
    EXPECT_THROW(bytesOf(*wrapped, 412), qal::base::ELogicError);
    EXPECT_EQ(wrapped->getHolder<CMessageHolder>("payload")->dump(412), "<empty payload>");

    CMessageHolder retired(200, true, m_factory, nullptr);
    EXPECT_EQ(hexText(writtenBytes(412, [&](CBinaryOutStream& out) { retired.write(out); })), "");
}

} // namespace
