#pragma once

// The Qt timer behind one timer record. Once stopped for good it ignores any
// timeout still queued and deletes itself on the event loop.

#include <QTimer>

namespace Vivor::scl {

class CTimer;

class QtCustomTimer : public QTimer
{
    Q_OBJECT

public:
    explicit QtCustomTimer(CTimer& record);
    // Stops for good when that has not happened yet.
    ~QtCustomTimer() override;

    // Marks the timer stopped, cuts its own connections, lets the record
    // report the end to its owner and schedules the deletion.
    void stopForGood();

private Q_SLOTS:
    void onFired();

private:
    CTimer* m_record;
    bool m_stopped = false;
};

} // namespace Vivor::scl
