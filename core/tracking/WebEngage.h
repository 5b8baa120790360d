#pragma once

// The event-tracking sender: named user events, each one compact JSON
// document, queued (at most 101) and posted one request each every 15
// seconds and once more when the program stops. Without an endpoint the
// events are dropped as they come, and without an authorization value at a
// send the queue is dropped: this client sets neither, so the events stay
// with it. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "core/app/CoreAppServices.h"
#include "core/net/NetworkClientEvents.h"
#include "scl/timers/Timer.h"
#include "scl/timers/TimerEvents.h"

#include <QJsonObject>
#include <QUrl>

#include <deque>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class CNetworkClient;

class CWebEngage : public scl::ITimerEvents, public INetworkClientEvents, public IAppEventTrackingSender
{
public:
    static constexpr std::size_t kMaxQueuedBeforeAdd = 100;

    CWebEngage(CNetworkClient& client, const cdm::CClientDataModel& dataModel);
    ~CWebEngage() override;

    // Where the events go and the "Authorization" header's value.
    void setEndpoint(const QUrl& endpoint, const qal::base::CStringUtf8& authorization);

    // "eventName", then "userId" (the id as text) or, for id 0,
    // "anonymousId"; "eventData" when there are attributes.
    static QJsonObject makeEvent(const qal::base::CStringUtf8& name, std::uint32_t playerId,
                                 const QJsonObject* attributes);
    void queueEvent(const qal::base::CStringUtf8& document);

    void sendEvents() override;
    void sendExitApplicationEvent(std::uint32_t playerId) override;
    void sendAppStartEvent() override;
    void sendInstallUpdateEvent(std::int32_t installKind) override;
    void sendRegisteredEvent(std::uint32_t playerId) override;
    void sendLoginSuccessEvent(std::uint32_t playerId) override;
    void sendLoginFailureEvent(const qal::base::CStringUtf8& login) override;
    void sendProfileEditEvent(std::uint32_t playerId, bool succeeded, const cdm::CNotification* notification,
                              std::uint32_t requestType) override;
    void sendCashGameRegisterEvent(std::uint32_t playerId, const CTableInfoPermanent& table, std::int64_t cash,
                                   std::int32_t playersCount) override;
    void sendTournamentRegisterEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament) override;
    void sendTournamentRegisterCancelEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament) override;
    void sendApplicationFailureEvent(std::uint32_t playerId, const qal::base::CStringUtf8& description) override;
    void sendHomeScreenButtonEvent(std::uint32_t playerId, const qal::base::CStringUtf8& button) override;
    void sendCashGameNetworkHandlingEvent(std::uint32_t playerId, std::int32_t tableId) override;
    void sendDropEvent(std::uint32_t playerId, std::int32_t round, std::int32_t tableId,
                       std::int32_t gameId) override;
    void sendDeclareEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId) override;
    void sendTableActionEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId,
                              const qal::base::CStringUtf8& eventName) override;

    void onTimerFired(scl::CTimer& timer) override;
    void networkRequestComplete(CNetworkClient*, CNetworkRequest*, bool, const qal::base::CStringUtf8&) override {}

    const std::deque<qal::base::CStringUtf8>& queuedEvents() const noexcept { return m_events; }
    const scl::CTimer& timer() const noexcept { return m_timer; }

private:
    void queue(const char* name, std::uint32_t playerId, const QJsonObject* attributes);
    void queueTournamentEvent(const char* name, const char* timeName, std::uint32_t playerId,
                              const CTournamentInfoEx& tournament);

    CNetworkClient& m_client;
    const cdm::CClientDataModel& m_dataModel;
    std::deque<qal::base::CStringUtf8> m_events;
    QUrl m_endpoint;
    qal::base::CStringUtf8 m_authorization;
    scl::CTimer m_timer;
};

} // namespace Vivor::cc
