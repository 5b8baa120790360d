#include "app/support/AppLeakSuppressions.h"

#include <atomic>

namespace apptestleaks {

std::atomic<bool> s_webEngineStarted{false};

void noteWebEngineStarted()
{
    s_webEngineStarted = true;
}

} // namespace apptestleaks

// The program's one QML engine lives until the process ends, as it does in
// the client. Its JavaScript heap lies in memory the leak checker does not
// scan, so whatever the engine's objects hold (compiled units, contexts,
// bindings, guarded pointers) looks unreferenced at exit. Fontconfig keeps its
// caches until the process ends, and the X connection's D-Bus link its
// buffers. In a process that started Qt WebEngine, its browser process keeps
// its objects (and the strings and addresses it made through Qt Core) as
// long; the leak checker reads this list when it runs, at exit.
extern "C" const char* __lsan_default_suppressions()
{
    if (apptestleaks::s_webEngineStarted)
        return "leak:libQt5Qml.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n"
               "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
               "leak:libQt5WebEngineCore.so\nleak:QArrayData::allocate\nleak:QUrl::detach\n";
    return "leak:libQt5Qml.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// Whole allocation stacks, so that the suppressions above see the engine's
// frames below the string and container allocations it makes through Qt Core.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
