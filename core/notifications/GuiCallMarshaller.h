#pragma once

// Runs numbered calls of one target on the thread that created the
// marshaller (the GUI thread). A caller on any thread names a method by a
// number and passes its arguments as untyped pointers; on the creating thread
// the call runs at once, from any other it is queued and carried over by a Qt
// queued call, either waited for (blocking) or not. The target decides what
// each number means.

#include "base/system/Mutex.h"

#include <QObject>

#include <list>
#include <thread>
#include <utility>
#include <vector>

namespace Vivor::cc {

class IGuiCallMarshaller
{
public:
    virtual int performMarshalledMethod(int method, std::vector<void*>& arguments) = 0;

protected:
    ~IGuiCallMarshaller() = default;
};

class CGuiCallMarshaller : public QObject
{
    Q_OBJECT

public:
    // The target must not be null (the program stops).
    explicit CGuiCallMarshaller(IGuiCallMarshaller* target);
    // Calls still queued are dropped without running.
    ~CGuiCallMarshaller() override;

    CGuiCallMarshaller(const CGuiCallMarshaller&) = delete;
    CGuiCallMarshaller& operator=(const CGuiCallMarshaller&) = delete;

    // The arguments follow the flag as void pointers and end with a null
    // pointer. The result is the target's; a call that is not waited for
    // gives 0, and so does a blocking call whose marshaller went away before
    // it ran or whose method threw.
    int marshalCall(int method, bool blocking, ...);
    int marshalCall(int method, bool blocking, std::vector<void*> arguments);

public Q_SLOTS:
    // Runs the oldest queued call; 0 when none is queued.
    int invokeMarshalledMethod();
    int invokeMarshalledMethodQueued();

private:
    using TCall = std::pair<int, std::vector<void*>>;

    bool takeOldestCall(TCall& call);
    // Runs the oldest call for a queued invocation: what the target throws is
    // logged and gives 0, so the event loop goes on.
    int runOldestCall();

    std::thread::id m_thread;
    IGuiCallMarshaller* m_targetObject;
    qal::base::CRecursiveMutex m_mutex;
    std::list<TCall> m_pendingCalls;
};

} // namespace Vivor::cc
