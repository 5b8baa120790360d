#include "core/notifications/NotificationPump.h"

#include "catalog/TypedFields.h"
#include "cdm/core/NotificationParams.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableEvent.h"

#include <ctime>
#include <vector>

namespace Vivor::cc {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CNotificationPump::CNotificationPump(cdm::CDataModelCore* dataModel, bool ownThread, TClock clock)
    : CNotificationPumpBase(dataModel, ownThread, CDeferredStart{}),
      m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    startPump();
}

CNotificationPump::~CNotificationPump()
{
    // No cycle may reach the held events once they start to go.
    shutDown();
}

std::int64_t CNotificationPump::now() const
{
    return m_clock();
}

CStringUtf8 CNotificationPump::tableWindowName(std::uint32_t tableId, bool fastFold, std::uint64_t playerEntryIdx)
{
    CStringUtf8 name = CStringUtf8::fromUInt32(tableId);
    name += "_e";
    if (fastFold) {
        name += "_";
        name += CStringUtf8::fromUInt64(playerEntryIdx);
    }
    return name;
}

void CNotificationPump::setTableWindowOpened(const CStringUtf8& windowName)
{
    mark(m_openedTables, m_openedTablesMutex, windowName);
}

void CNotificationPump::setTableWindowClosed(const CStringUtf8& windowName)
{
    mark(m_closedTables, m_closedTablesMutex, windowName);
}

void CNotificationPump::mark(TMarks& marks, qal::base::CRecursiveMutex& mutex, const CStringUtf8& windowName)
{
    CMutexLock lock(mutex.native());
    const std::int64_t time = now();
    marks[windowName] = time;
    for (auto it = marks.begin(); it != marks.end();) {
        if (time - it->second >= m_markerLifetimeSec)
            it = marks.erase(it);
        else
            ++it;
    }
}

bool CNotificationPump::isMarked(TMarks& marks, qal::base::CRecursiveMutex& mutex, const CStringUtf8& windowName)
{
    CMutexLock lock(mutex.native());
    return marks.count(windowName) != 0;
}

bool CNotificationPump::holdBackNotification(std::unique_ptr<cdm::CNotification>& notification)
{
    const std::shared_ptr<CMessage>& message = notification->reply();
    if (!message || message->typeId() != msg::TableEvent::kType)
        return false;
    const CTableEvent& event = msg::get(*message, msg::TableEvent::event);
    const bool fastFold = notification->getIntParam(cdm::ntparam::kIsFastFoldTable) != 0;
    const CStringUtf8 name = tableWindowName(event.tableId, fastFold, event.playerEntryIdx);
    if (isMarked(m_openedTables, m_openedTablesMutex, name))
        return false;
    m_heldEvents[name].emplace_back(now(), std::move(notification));
    return true;
}

std::unique_ptr<cdm::CNotification> CNotificationPump::takeReleasedNotification()
{
    std::unique_ptr<cdm::CNotification> found;
    std::vector<CStringUtf8> dropped;
    const std::int64_t time = now();
    for (auto& [name, held] : m_heldEvents) {
        const bool opened = isMarked(m_openedTables, m_openedTablesMutex, name);
        if (opened && isMarked(m_closedTables, m_closedTablesMutex, name)) {
            dropped.push_back(name);
            continue;
        }
        if (held.empty()) {
            dropped.push_back(name);
            continue;
        }
        if (opened) {
            found = std::move(held.front().second);
            held.pop_front();
            break;
        }
        if (time - held.front().first > m_holdTimeoutSec)
            dropped.push_back(name);
    }
    for (const CStringUtf8& name : dropped)
        m_heldEvents.erase(name);
    return found;
}

} // namespace Vivor::cc
