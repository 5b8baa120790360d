// The demo lobby server, a development tool: a small live lobby on 127.0.0.1
// for running the client against without the operator's servers.
//
//   demo_lobby_server --config FILE [--port N] [--tls-cert FILE --tls-key FILE]
//
// Runs until SIGINT or SIGTERM, then closes its connections and exits 0.
// Exit codes: 0 stopped, 1 the port could not be taken, 2 bad usage or
// configuration.

#include "DemoLobby.h"
#include "DemoSettings.h"

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int kExitStopped = 0;
constexpr int kExitNoPort = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: demo_lobby_server --config FILE [options]\n"
    "  --config FILE     the demo account and port (INI; see demo.ini)\n"
    "  --port N          listen on 127.0.0.1:N instead of the file's port\n"
    "                    (default 20001, the client's own default)\n"
    "  --tls-cert FILE   TLS with this certificate chain (PEM) ...\n"
    "  --tls-key FILE    ... and this private key (PEM)\n"
    "  --help            this text\n"
    "Prints one line when it listens; stops on SIGINT or SIGTERM.\n";

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

int usageError(const std::string& text)
{
    std::cerr << "demo_lobby_server: " << text << "\n" << kUsage;
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    std::string configFile;
    std::string portText;
    std::string certificateFile;
    std::string keyFile;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::cout << kUsage;
            return kExitStopped;
        }
        if (i + 1 >= argc)
            return usageError("missing value of " + option);
        const std::string value = argv[++i];
        if (option == "--config")
            configFile = value;
        else if (option == "--port")
            portText = value;
        else if (option == "--tls-cert")
            certificateFile = value;
        else if (option == "--tls-key")
            keyFile = value;
        else
            return usageError("unknown option " + option);
    }
    Vivor::demo::CDemoSettings settings;
    const std::string problem = Vivor::demo::loadDemoSettings(configFile, portText, settings);
    if (!problem.empty())
        return usageError(problem);
    Vivor::demo::CDemoTls tls;
    if (certificateFile.empty() != keyFile.empty())
        return usageError("--tls-cert and --tls-key go together");
    if (!certificateFile.empty() &&
        (!readFile(certificateFile, tls.certificatePem) || !readFile(keyFile, tls.keyPem)))
        return usageError("cannot read the TLS certificate or key");

    // The signals are taken here, by sigwait; every thread started from now
    // on has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Vivor::demo::CDemoLobbyServer server(settings, tls);
        if (!server.isReady()) {
            std::cerr << "demo_lobby_server: cannot listen on 127.0.0.1:" << settings.port << "\n";
            return kExitNoPort;
        }
        std::cout << "demo lobby server listening on 127.0.0.1:" << server.port()
                  << (tls.certificatePem.empty() ? " (plain TCP)" : " (TLS)") << ", account "
                  << settings.account.name << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "demo_lobby_server: " << error.what() << "\n";
        return kExitUsage;
    }
    std::cout << "demo lobby server stopped" << std::endl;
    return kExitStopped;
}
