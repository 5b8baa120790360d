// The client program: registers the compiled-in resource bundles (the
// client's certificates, when the build was given its trust anchor, and the
// control library's QML module) and runs the start-up routine, whose result
// is the exit code.
#include "app/startup/ClientStartup.h"
#include "scl/quick/QuickEngine.h"

#include <QtGlobal>

static void registerResourceBundles()
{
#ifdef CLIENT_HAS_CERTIFICATES
    Q_INIT_RESOURCE(client_certificates);
#endif
    Vivor::scl::initQuickResources();
}

int main(int argc, char** argv)
{
    registerResourceBundles();
    return Vivor::main::runClient(argc, argv);
}
