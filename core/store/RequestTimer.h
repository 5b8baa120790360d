#pragma once

// A one-shot timer that ends a web request nobody answers. The services take
// a factory of them, so that tests can fire the time-out themselves.

#include <chrono>
#include <functional>
#include <memory>

#include <QTimer>

namespace Vivor::cc {

class IRequestTimer
{
public:
    // Destroying a timer stops it: its callback is not called afterwards.
    virtual ~IRequestTimer() = default;
    // (Re)starts the timer; the callback runs once when the time is up.
    virtual void start(std::chrono::milliseconds timeout, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

using RequestTimerFactory = std::function<std::unique_ptr<IRequestTimer>()>;

// A timer on the calling thread's Qt event loop.
class CQtRequestTimer : public IRequestTimer
{
public:
    CQtRequestTimer();

    void start(std::chrono::milliseconds timeout, std::function<void()> onTimeout) override;
    void stop() override;
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimeout;
};

RequestTimerFactory qtRequestTimerFactory();

} // namespace Vivor::cc
