#pragma once

// The analytics sender: what the player does as measurement-protocol hits
// (events, screen views, exceptions), each one line of encoded parameters,
// queued (at most 101 lines) and posted in batches of up to 20 lines every
// 30 seconds and once more when the program stops. Replies are not read;
// nothing is sent again. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "core/app/CoreAppServices.h"
#include "core/net/NetworkClientEvents.h"
#include "scl/timers/TimerEvents.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::scl {
class CTimer;
}

namespace Vivor::cc {

class CNetworkClient;
class IDefaultStrings;

class CGoogleAnalytics : public scl::ITimerEvents, public INetworkClientEvents, public IAppAnalyticsSender
{
public:
    using TPairs = std::vector<std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>>;

    static constexpr std::size_t kMaxQueuedBeforeAdd = 100;
    static constexpr std::size_t kLinesPerBatch = 20;

    // The tracking id comes from the server's configuration as it is now;
    // the hits go to "http://<endpointHost>/batch".
    CGoogleAnalytics(CNetworkClient& client, const cdm::CClientDataModel& dataModel, const IDefaultStrings& strings,
                     qal::base::CStringUtf8 endpointHost);
    ~CGoogleAnalytics() override;

    // Builds a hit line and queues it; nothing without a tracking id.
    void queueHit(const qal::base::CStringUtf8& userId, const char* hitType, const TPairs& pairs);

    void sendHits() override;
    void sendSignUpEvent(const qal::base::CStringUtf8& userId) override;
    void sendLoginEvent(const qal::base::CStringUtf8& userId) override;
    void sendScreenView(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& screenName) override;
    void sendSessionEnd(const qal::base::CStringUtf8& userId) override;
    // One chat hit between two session ends.
    void sendChatSentEvent(const qal::base::CStringUtf8& userId) override;
    void sendCashierClickEvent(const qal::base::CStringUtf8& userId) override;
    void sendOpenAccountClickEvent(const qal::base::CStringUtf8& userId) override;
    void sendSitToTableClickEvent(const qal::base::CStringUtf8& userId) override;
    void sendException(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& description,
                       bool fatal) override;

    void onTimerFired(scl::CTimer& timer) override;
    void networkRequestComplete(CNetworkClient*, CNetworkRequest*, bool, const qal::base::CStringUtf8&) override {}

    const std::deque<qal::base::CStringUtf8>& queuedHits() const noexcept { return m_hits; }
    const scl::CTimer& timer() const noexcept { return *m_timer; }

    // The operating system's product type and version.
    static qal::base::CStringUtf8 systemText();

private:
    // "sr", "ul" and "ua".
    TPairs clientPairs() const;

    CNetworkClient& m_client;
    const IDefaultStrings& m_strings;
    qal::base::CStringUtf8 m_endpoint;
    bool m_chatEventArmed = true;
    std::deque<qal::base::CStringUtf8> m_hits;
    qal::base::CStringUtf8 m_trackingId;
    std::unique_ptr<scl::CTimer> m_timer;
};

} // namespace Vivor::cc
