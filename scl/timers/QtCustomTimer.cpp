#include "scl/timers/QtCustomTimer.h"

#include "scl/timers/Timer.h"

namespace Vivor::scl {

QtCustomTimer::QtCustomTimer(CTimer& record) : m_record(&record)
{
    connect(this, &QTimer::timeout, this, &QtCustomTimer::onFired);
}

QtCustomTimer::~QtCustomTimer()
{
    if (!m_stopped) {
        m_stopped = true;
        QTimer::stop();
        if (CTimer* record = m_record) {
            m_record = nullptr;
            record->notifyRemoved();
        }
    }
}

void QtCustomTimer::stopForGood()
{
    if (m_stopped)
        return;
    m_stopped = true;
    QTimer::stop();
    disconnect(this, nullptr, this, nullptr);
    CTimer* record = m_record;
    m_record = nullptr;
    deleteLater();
    if (record)
        record->notifyRemoved();
}

void QtCustomTimer::onFired()
{
    if (!m_stopped && m_record)
        m_record->fire();
}

} // namespace Vivor::scl
