#include "scl/quick/QuickEngine.h"

#include <QQmlEngine>

// The resources of a static library are registered by hand; the name is the
// one the build gives the generated resource file.
static void initSclQuickResources()
{
    Q_INIT_RESOURCE(scl_quick);
}

namespace Vivor::scl {

void initQuickResources()
{
    static const bool s_done = [] {
        initSclQuickResources();
        return true;
    }();
    (void)s_done;
}

QQmlEngine* quickEngine()
{
    // Reachable until the end: the engine outlives every control, and is
    // never destroyed after the application.
    static QQmlEngine* s_engine = nullptr;
    if (s_engine == nullptr) {
        initQuickResources();
        s_engine = new QQmlEngine;
    }
    return s_engine;
}

} // namespace Vivor::scl
