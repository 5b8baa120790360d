#include "cdm/quality/ConnectionIndicator.h"

#include "catalog/TypedFields.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"

#include <algorithm>
#include <array>

namespace Vivor::cdm {

namespace {

// The requests whose answers time the connection.
constexpr std::array<int, 13> kTrackedTypes = {
    msg::Chat::kType,          msg::ClientVersion::kType,      msg::SelectTable::kType, msg::LeaveTable::kType,
    msg::SitDown::kType,       msg::Play::kType,               msg::GetTableState::kType, msg::GetTablesList::kType,
    msg::GetLobbyState::kType, msg::GetTournamentsList::kType, msg::PlayerCommand::kType, msg::ClientPing::kType,
    msg::PlayEx::kType};

// Every answer, whatever its type, names the request it answers in this field.
constexpr const char* kAnswerField = "srcMsgId";

} // namespace

CConnectionIndicator::CConnectionIndicator(std::shared_ptr<IModelClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<CSystemModelClock>())
{
}

bool CConnectionIndicator::isTrackedType(int type)
{
    return std::find(kTrackedTypes.begin(), kTrackedTypes.end(), type) != kTrackedTypes.end();
}

std::uint64_t CConnectionIndicator::nowMicros() const
{
    return static_cast<std::uint64_t>(m_clock->wallMicros());
}

double CConnectionIndicator::ageSecs(const CSample& sample, std::uint64_t now) const
{
    // A clock set back makes a sample look younger than it is, never negative.
    if (now <= sample.sentAt)
        return 0.0;
    return static_cast<double>(now - sample.sentAt) / 1000000.0;
}

void CConnectionIndicator::onRequestSent(const CMessage& message)
{
    if (!isTrackedType(message.typeId()))
        return;
    const std::uint64_t now = nowMicros();
    qal::base::CMutexLock lock(m_mutex.native());
    m_samples.push_back(CSample{now, -1.0, message.messageId()});
}

void CConnectionIndicator::onMessageReceived(const CMessage& message)
{
    if (!message.hasField(kAnswerField))
        return;
    const std::uint32_t answered = message.getHolder<CVHolder<unsigned int>>(kAnswerField)->value();
    const std::uint64_t now = nowMicros();

    qal::base::CMutexLock lock(m_mutex.native());
    m_lost = false;
    for (auto it = m_samples.begin(); it != m_samples.end();) {
        const double age = ageSecs(*it, now);
        if (age >= kSampleLifetimeSecs) {
            it = m_samples.erase(it);
            continue;
        }
        if (it->messageId == answered) {
            it->responseSecs = age;
            break;
        }
        ++it;
    }
}

void CConnectionIndicator::markLost()
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_lost = true;
}

std::uint32_t CConnectionIndicator::averageResponseMs()
{
    const std::uint64_t now = nowMicros();
    qal::base::CMutexLock lock(m_mutex.native());
    double sum = 0.0;
    std::size_t expired = 0;
    for (const CSample& sample : m_samples) {
        const double age = ageSecs(sample, now);
        if (age >= kSampleLifetimeSecs) {
            ++expired;
            continue;
        }
        sum += sample.responseSecs > 0.0 ? sample.responseSecs : age;
    }
    if (expired == m_samples.size())
        return kNoSamplesMs;
    return static_cast<std::uint32_t>(sum * 1000.0 / static_cast<double>(m_samples.size() - expired));
}

int CConnectionIndicator::getQualityLevel()
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (m_lost)
        return kLostLevel;
    const std::uint32_t average = averageResponseMs();
    if (average <= 150)
        return 0;
    if (average <= 350)
        return 1;
    if (average <= 1500)
        return 2;
    if (average <= 2000)
        return 3;
    return kLostLevel;
}

} // namespace Vivor::cdm
