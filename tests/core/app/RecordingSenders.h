#pragma once

// Analytics and event-tracking senders that write each call, with its
// arguments, as one line into a journal the test reads.

#include "core/app/CoreAppServices.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfoEx.h"

#include <string>
#include <vector>

namespace recordingsenders {

using SendJournal = std::vector<std::string>;

inline std::string text(const qal::base::CStringUtf8& value)
{
    return value.toStdString<char>();
}

class CRecordingAnalytics : public Vivor::cc::IAppAnalyticsSender
{
public:
    explicit CRecordingAnalytics(SendJournal& journal) : m_sent(journal) {}

    void sendSessionEnd(const qal::base::CStringUtf8& userId) override { add("sessionEnd", userId); }
    void sendHits() override { m_sent.push_back("hits"); }
    void sendSignUpEvent(const qal::base::CStringUtf8& userId) override { add("signUp", userId); }
    void sendLoginEvent(const qal::base::CStringUtf8& userId) override { add("login", userId); }
    void sendScreenView(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& screen) override
    {
        add("screenView", userId, text(screen));
    }
    void sendChatSentEvent(const qal::base::CStringUtf8& userId) override { add("chatSent", userId); }
    void sendCashierClickEvent(const qal::base::CStringUtf8& userId) override { add("cashierClick", userId); }
    void sendOpenAccountClickEvent(const qal::base::CStringUtf8& userId) override { add("openAccountClick", userId); }
    void sendSitToTableClickEvent(const qal::base::CStringUtf8& userId) override { add("sitToTableClick", userId); }
    void sendException(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& description,
                       bool fatal) override
    {
        add("exception", userId, text(description) + (fatal ? ",fatal" : ",not fatal"));
    }

private:
    void add(const char* name, const qal::base::CStringUtf8& userId, const std::string& more = {})
    {
        m_sent.push_back(std::string(name) + "(" + text(userId) + (more.empty() ? "" : "," + more) + ")");
    }

    SendJournal& m_sent;
};

class CRecordingEventTracking : public Vivor::cc::IAppEventTrackingSender
{
public:
    explicit CRecordingEventTracking(SendJournal& journal) : m_sent(journal) {}

    void sendExitApplicationEvent(std::uint32_t playerId) override { add("exitApplication", {playerId}); }
    void sendEvents() override { m_sent.push_back("events"); }
    void sendAppStartEvent() override { m_sent.push_back("appStart()"); }
    void sendInstallUpdateEvent(std::int32_t kind) override { add("installUpdate", {kind}); }
    void sendRegisteredEvent(std::uint32_t playerId) override { add("registered", {playerId}); }
    void sendLoginSuccessEvent(std::uint32_t playerId) override { add("loginSuccess", {playerId}); }
    void sendLoginFailureEvent(const qal::base::CStringUtf8& login) override
    {
        m_sent.push_back("loginFailure(" + text(login) + ")");
    }
    void sendProfileEditEvent(std::uint32_t playerId, bool succeeded, const Vivor::cdm::CNotification*,
                              std::uint32_t requestType) override
    {
        add("profileEdit", {playerId, succeeded ? 1 : 0, requestType});
    }
    void sendCashGameRegisterEvent(std::uint32_t playerId, const Vivor::CTableInfoPermanent& table, std::int64_t cash,
                                   std::int32_t playersCount) override
    {
        add("cashGameRegister", {playerId, table.tableId, cash, playersCount});
    }
    void sendTournamentRegisterEvent(std::uint32_t playerId, const Vivor::CTournamentInfoEx& tournament) override
    {
        add("tournamentRegister", {playerId, tournament.id});
    }
    void sendTournamentRegisterCancelEvent(std::uint32_t playerId, const Vivor::CTournamentInfoEx& tournament) override
    {
        add("tournamentRegisterCancel", {playerId, tournament.id});
    }
    void sendApplicationFailureEvent(std::uint32_t playerId, const qal::base::CStringUtf8& description) override
    {
        m_sent.push_back("applicationFailure(" + std::to_string(playerId) + "," + text(description) + ")");
    }
    void sendHomeScreenButtonEvent(std::uint32_t playerId, const qal::base::CStringUtf8& button) override
    {
        m_sent.push_back("homeScreenButton(" + std::to_string(playerId) + "," + text(button) + ")");
    }
    void sendCashGameNetworkHandlingEvent(std::uint32_t playerId, std::int32_t tableId) override
    {
        add("cashGameNetworkHandling", {playerId, tableId});
    }
    void sendDropEvent(std::uint32_t playerId, std::int32_t kind, std::int32_t tableId, std::int32_t gameId) override
    {
        add("drop", {playerId, kind, tableId, gameId});
    }
    void sendDeclareEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId) override
    {
        add("declare", {playerId, tableId, gameId});
    }
    void sendTableActionEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId,
                              const qal::base::CStringUtf8& name) override
    {
        m_sent.push_back("tableAction(" + std::to_string(playerId) + "," + std::to_string(tableId) + ","
                         + std::to_string(gameId) + "," + text(name) + ")");
    }

private:
    void add(const char* name, std::initializer_list<std::int64_t> values)
    {
        std::string line = std::string(name) + "(";
        const char* separator = "";
        for (const std::int64_t value : values) {
            line += separator + std::to_string(value);
            separator = ",";
        }
        m_sent.push_back(line + ")");
    }

    SendJournal& m_sent;
};

} // namespace recordingsenders
