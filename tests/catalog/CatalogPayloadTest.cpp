// The "payload" fields of the front end's wrapping messages: how deep
// messages may nest when read from a peer, and what a wrapping message without
// its payload does when it is written, measured or dumped.

#include "CatalogFixture.h"

#include "base/errors/Exception.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/MessageHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace catalog_test {
namespace {

using Vivor::CMessage;
using Vivor::CMessageHolder;

constexpr int kWrappedRequest = 721;
constexpr int kWrappedResponse = 722;
constexpr int kPing = 8;

CMessageHolder& payloadOf(CMessage& message)
{
    return *message.getHolder<CMessageHolder>("payload");
}

// A "Ping" inside `levels` wrapping messages, requests and responses in turn:
// the "Ping" is nested `levels` deep, the outermost message 0 deep. A null
// innermost payload leaves the deepest wrapper without one.
std::shared_ptr<CMessage> wrapped(int levels, bool withPing = true)
{
    std::shared_ptr<CMessage> inner = withPing ? makeMessage(kPing) : nullptr;
    for (int level = levels; level >= 1; --level) {
        auto wrapper = makeMessage(level % 2 ? kWrappedRequest : kWrappedResponse);
        wrapper->getHolder<Vivor::CVHolder<unsigned int>>("frontEndClientSessionId")->setValue(level);
        if (inner)
            payloadOf(*wrapper).setValue(inner);
        inner = wrapper;
    }
    return inner;
}

int nestedLevels(const CMessage& message)
{
    int levels = 0;
    std::shared_ptr<CMessage> inner = const_cast<CMessage&>(message).getHolder<CMessageHolder>("payload")->value();
    while (inner && inner->typeId() != kPing) {
        ++levels;
        inner = inner->getHolder<CMessageHolder>("payload")->value();
    }
    return inner ? levels + 1 : -1;
}

TEST(CatalogPayloadTest, MessagesNestUpToEightLevelsDeep)
{
    ASSERT_EQ(CMessageHolder::kMaxNestingDepth, 8u);
    for (int levels : {1, 7, 8}) {
        SCOPED_TRACE(levels);
        const auto sent = wrapped(levels);
        const auto received = readBack(wireBytes(*sent, 412), 412);
        EXPECT_EQ(nestedLevels(*received), levels);
        EXPECT_EQ(received->dump(412), sent->dump(412));
    }
}

TEST(CatalogPayloadTest, ANinthLevelFailsTheReadAndNamesTheDepth)
{
    for (int levels : {9, 40}) {
        SCOPED_TRACE(levels);
        const std::string bytes = wireBytes(*wrapped(levels), 412);
        Vivor::CBinaryInStream in(bytes.data(), bytes.size(), 412);
        try {
            catalogFactory().readMessage(in);
            FAIL() << "a message nested " << levels << " levels deep was read";
        } catch (const qal::base::ELogicError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("depth 9"), std::string::npos) << text;
            EXPECT_NE(text.find("limit of 8"), std::string::npos) << text;
        }
        // The refused read leaves nothing behind: the next read starts at depth 0 again.
        const auto eight = wrapped(8);
        EXPECT_EQ(nestedLevels(*readBack(wireBytes(*eight, 412), 412)), 8);
    }
}

TEST(CatalogPayloadTest, AMissingPayloadIsNeitherWrittenNorMeasured)
{
    // The wrapper without a payload at the top, and three levels down.
    for (int levels : {1, 4}) {
        SCOPED_TRACE(levels);
        const auto message = wrapped(levels, false);

        std::ostringstream sink;
        sink << "before";
        {
            Vivor::CBinaryOutStream out(sink, 412);
            EXPECT_THROW(message->write(out), qal::base::ELogicError);
        }
        EXPECT_EQ(sink.str(), "before") << "a refused message writes nothing";
        EXPECT_THROW(message->serializedSize(412), qal::base::ELogicError);
        EXPECT_THROW(message->clone()->serializedSize(412), qal::base::ELogicError);

        // The log text still comes out, with a marker in place of the payload.
        const std::string dump = message->dump(412).c_str();
        EXPECT_NE(dump.find("size=<not writable>]"), std::string::npos) << dump;
        EXPECT_NE(dump.find("\n  payload=<empty payload>"), std::string::npos) << dump;
        EXPECT_NE(std::string(message->dumpShort(412).c_str()).find(";size=<not writable>"), std::string::npos);
    }

    const auto empty = makeMessage(kWrappedResponse);
    EXPECT_EQ(payloadOf(*empty).dump(412), "<empty payload>");
    EXPECT_THROW(payloadOf(*empty).serializedSize(412), qal::base::ELogicError);
    std::ostringstream sink;
    {
        Vivor::CBinaryOutStream out(sink, 412);
        EXPECT_THROW(payloadOf(*empty).write(out), qal::base::ELogicError);
    }
    EXPECT_TRUE(sink.str().empty());

    // Given its payload, the same message travels.
    payloadOf(*empty).setValue(makeMessage(kPing));
    EXPECT_EQ(wireBytes(*empty, 412).size(), empty->serializedSize(412));
}

} // namespace
} // namespace catalog_test
