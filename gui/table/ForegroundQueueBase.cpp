#include "gui/table/ForegroundQueueBase.h"

#include "config/common/VivorConfiguration.h"
#include "scl/timers/Timer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Vivor::gui {

namespace {

// Entry timers are told apart by their address, not by their number.
constexpr std::int32_t kEntryTimerId = -1;

} // namespace

CForegroundQueueBase::CForegroundQueueBase() = default;

CForegroundQueueBase::~CForegroundQueueBase() = default;

CForegroundQueueBase::Entries::iterator CForegroundQueueBase::find(const QObject* window)
{
    return std::find_if(m_windows.begin(), m_windows.end(),
                        [window](const Entry& entry) { return !entry.window.isNull() && entry.window == window; });
}

CForegroundQueueBase::Entries::iterator CForegroundQueueBase::findActive()
{
    return std::find_if(m_windows.begin(), m_windows.end(), [this](const Entry& entry) {
        return isWindowActive(entry.window.data(), false);
    });
}

QObject* CForegroundQueueBase::firstWindow() const
{
    return m_windows.empty() ? nullptr : m_windows.front().window.data();
}

void CForegroundQueueBase::bringForward(QObject* window)
{
    if (window == nullptr)
        return;
    // The window may go while it is brought forward; ask about it only while
    // it lives.
    QPointer<QObject> guard(window);
    bringWindowToFront(window, m_activateWindows);
    if (m_activateWindows && !guard.isNull() && !isWindowActive(window, false))
        requestWindowAttention(window);
}

void CForegroundQueueBase::push(QObject* window)
{
    if (window == nullptr)
        return;
    auto own = find(window);
    if (own == m_windows.end())
        own = m_windows.insert(m_windows.end(), Entry{QPointer<QObject>(window), nullptr});

    const auto active = findActive();
    if (active == m_windows.end()) {
        bringForward(window);
        return;
    }
    if (active == own)
        return;

    requestWindowAttention(window);
    const std::uint32_t delayMs = Vivor::common::CVivorConfiguration::instance().m_bringTableToFrontAfterMilliseconds;
    // The entry may have gone while the desktop was asked.
    own = find(window);
    if (delayMs != 0 && own != m_windows.end() && !own->timer) {
        own->timer = std::make_unique<Vivor::scl::CTimer>(this, kEntryTimerId);
        own->timer->start(static_cast<std::int32_t>(std::min<std::uint32_t>(delayMs, INT32_MAX)), false);
    }
}

void CForegroundQueueBase::onTimerFired(Vivor::scl::CTimer& timer)
{
    const auto entry = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&timer](const Entry& candidate) { return candidate.timer.get() == &timer; });
    if (entry == m_windows.end())
        return;
    // Deleting the timer from inside its own firing is allowed: nothing of it
    // is touched once this returns.
    entry->timer.reset();
    if (QObject* window = entry->window.data())
        bringForward(window);
}

void CForegroundQueueBase::pop(QObject* window)
{
    m_windows.remove_if([](const Entry& entry) { return entry.window.isNull(); });
    if (m_windows.empty() || window == nullptr)
        return;

    const auto own = find(window);
    if (own != m_windows.end()) {
        QPointer<QObject> next;
        if (isWindowActive(window, true)) {
            auto after = std::next(own);
            if (after == m_windows.end())
                after = m_windows.begin();
            if (after != own)
                next = after->window;
        }
        m_windows.erase(own);
        if (!next.isNull())
            bringForward(next.data());
        return;
    }

    if (findActive() != m_windows.end())
        return;
    if (QObject* first = m_windows.front().window.data())
        bringForward(first);
}

} // namespace Vivor::gui
