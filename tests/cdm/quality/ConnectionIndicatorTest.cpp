// The connection quality indicator driven by real catalog messages and a
// clock the test moves.

#include "cdm/quality/ConnectionIndicator.h"

#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace Vivor::cdm {
namespace {

class CFakeClock : public IModelClock
{
public:
    qal::base::CStringUtf8 utcNow() const override { return "2024-01-01 00:00:00"; }
    std::int64_t wallMicros() const override { return m_micros.load(); }
    std::int64_t monotonicMicros() const override { return m_micros.load(); }
    void advanceMs(std::int64_t ms) { m_micros += ms * 1000; }

private:
    std::atomic<std::int64_t> m_micros{1700000000LL * 1000000};
};

std::shared_ptr<CMessage> request(int type, std::uint32_t id)
{
    auto message = CMessageFactory::instance().createInstance(type);
    message->setMessageId(id);
    return message;
}

// A "Result" answering the request with the id.
std::shared_ptr<CMessage> answer(std::uint32_t srcMsgId)
{
    auto message = CMessageFactory::instance().createInstance(1);
    message->getHolder<CVHolder<unsigned int>>("srcMsgId")->setValue(srcMsgId);
    return message;
}

struct CStep
{
    enum EKind { Send, Answer, Wait, Lost } kind;
    int value;      // Send: the type; Answer: the id answered; Wait: milliseconds
    std::uint32_t id = 0;
};

CStep send(int type, std::uint32_t id) { return CStep{CStep::Send, type, id}; }
CStep reply(std::uint32_t id) { return CStep{CStep::Answer, static_cast<int>(id)}; }
CStep wait(int ms) { return CStep{CStep::Wait, ms}; }
CStep lost() { return CStep{CStep::Lost, 0}; }

struct CLevelCase
{
    const char* name;
    std::vector<CStep> steps;
    std::uint32_t averageMs;
    int level;
};

void PrintTo(const CLevelCase& item, std::ostream* out)
{
    *out << item.name;
}

constexpr int kSitDown = 11;
constexpr int kPing = 277;
constexpr int kSetDeviceLabel = 358; // not timed

class ConnectionIndicatorLevels : public ::testing::TestWithParam<CLevelCase>
{
};

TEST_P(ConnectionIndicatorLevels, AverageAndLevel)
{
    auto clock = std::make_shared<CFakeClock>();
    CConnectionIndicator indicator(clock);
    for (const CStep& step : GetParam().steps) {
        switch (step.kind) {
        case CStep::Send:
            indicator.onRequestSent(*request(step.value, step.id));
            break;
        case CStep::Answer:
            indicator.onMessageReceived(*answer(static_cast<std::uint32_t>(step.value)));
            break;
        case CStep::Wait:
            clock->advanceMs(step.value);
            break;
        case CStep::Lost:
            indicator.markLost();
            break;
        }
    }
    EXPECT_EQ(indicator.averageResponseMs(), GetParam().averageMs);
    EXPECT_EQ(indicator.getQualityLevel(), GetParam().level);
}

const CLevelCase kLevelCases[] = {
    {"Fresh", {}, 1000000, 4},
    {"SentButNeverAnswered", {send(kSitDown, 1), wait(100)}, 100, 4},
    {"SitDownAnsweredAfter200ms", {send(kSitDown, 1), wait(200), reply(1)}, 200, 1},
    {"SitDownAnsweredAfter100ms", {send(kSitDown, 1), wait(100), reply(1)}, 100, 0},
    {"Exactly150ms", {send(kPing, 1), wait(150), reply(1)}, 150, 0},
    {"Exactly151ms", {send(kPing, 1), wait(151), reply(1)}, 151, 1},
    {"Exactly350ms", {send(kPing, 1), wait(350), reply(1)}, 350, 1},
    {"Exactly351ms", {send(kPing, 1), wait(351), reply(1)}, 351, 2},
    {"Exactly1500ms", {send(kPing, 1), wait(1500), reply(1)}, 1500, 2},
    {"Exactly1501ms", {send(kPing, 1), wait(1501), reply(1)}, 1501, 3},
    {"Exactly2000ms", {send(kPing, 1), wait(2000), reply(1)}, 2000, 3},
    {"Exactly2001ms", {send(kPing, 1), wait(2001), reply(1)}, 2001, 4},
    // An answer to something else ends the lost state; the waiting request counts with its age.
    {"UnansweredWaits2500ms", {send(kSitDown, 1), reply(99), wait(2500)}, 2500, 4},
    {"UnansweredStopsCountingAt300s", {send(kSitDown, 1), reply(99), wait(300000)}, 1000000, 4},
    {"UnansweredJustBefore300s", {send(kSitDown, 1), reply(99), wait(299999)}, 299999, 4},
    {"AnsweredAndWaitingAveraged", {send(kPing, 1), wait(100), reply(1), send(kPing, 2), wait(500)}, 300, 1},
    {"ExpiredSamplesLeaveTheCount",
     {send(kPing, 1), wait(2000), reply(1), wait(298000), send(kPing, 2), wait(100), reply(2)},
     100,
     0},
    {"UnmatchedAnswerChangesNoSample", {send(kPing, 1), wait(100), reply(1), wait(50), reply(7)}, 100, 0},
    {"UntrackedRequestsAreNotTimed", {send(kSetDeviceLabel, 1), wait(3000), reply(1)}, 1000000, 4},
    {"LostWhateverTheSamples", {send(kPing, 1), wait(100), reply(1), lost()}, 100, 4},
    {"AnswerAfterLossRestoresTheLevel", {send(kPing, 1), wait(100), reply(1), lost(), reply(5)}, 100, 0},
    {"TrackedTypes",
     {send(0, 1), send(6, 2), send(9, 3), send(10, 4), send(11, 5), send(13, 6), send(14, 7), send(15, 8),
      send(42, 9), send(44, 10), send(161, 11), send(277, 12), send(307, 13), wait(1000), reply(99)},
     1000,
     2},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionIndicatorLevels, ::testing::ValuesIn(kLevelCases),
                         [](const ::testing::TestParamInfo<CLevelCase>& info) { return info.param.name; });

TEST(ConnectionIndicator, OnlyAnswersEndTheLostState)
{
    auto clock = std::make_shared<CFakeClock>();
    CConnectionIndicator indicator(clock);
    indicator.onRequestSent(*request(kPing, 1));
    clock->advanceMs(50);
    // "ServerVersion" answers no request: it carries no "srcMsgId".
    indicator.onMessageReceived(*CMessageFactory::instance().createInstance(669));
    EXPECT_EQ(indicator.getQualityLevel(), 4);
    indicator.onMessageReceived(*answer(1));
    EXPECT_EQ(indicator.getQualityLevel(), 0);
}

} // namespace
} // namespace Vivor::cdm
