// Writes what the client needs to start against the demo lobby server: its
// Client.ini (and Loader.ini) in the content folder, the content revision,
// and the demo account's saved login token (see DemoClientSetup.h).
//
//   demo_client_setup --config FILE [--port N] [--without-token]
//
// Exit codes: 0 written, 1 a file could not be written, 2 bad usage or
// configuration.

#include "DemoClientSetup.h"
#include "DemoSettings.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

const char* const kUsage =
    "usage: demo_client_setup --config FILE [options]\n"
    "  --config FILE     the demo server's configuration (account and port)\n"
    "  --port N          the port to name instead of the file's\n"
    "  --without-token   write no saved login token\n"
    "  --help            this text\n";

int usageError(const std::string& text)
{
    std::cerr << "demo_client_setup: " << text << "\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string configFile;
    std::string portText;
    bool withToken = true;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--without-token") {
            withToken = false;
            continue;
        }
        if (i + 1 >= argc)
            return usageError("missing value of " + option);
        const std::string value = argv[++i];
        if (option == "--config")
            configFile = value;
        else if (option == "--port")
            portText = value;
        else
            return usageError("unknown option " + option);
    }
    Vivor::demo::CDemoSettings settings;
    const std::string problem = Vivor::demo::loadDemoSettings(configFile, portText, settings);
    if (!problem.empty())
        return usageError(problem);
    Vivor::demo::CDemoClientSetup setup;
    setup.port = settings.port;
    if (withToken)
        setup.loginToken = settings.account.token;

    try {
        const Vivor::demo::CDemoClientFiles files = Vivor::demo::writeDemoClientSetup(setup);
        std::cout << "client settings: " << files.clientIni << "\n"
                  << "loader settings: " << files.loaderIni << "\n"
                  << "user settings:   " << files.userSettings << "\n"
                  << "lobby:           " << setup.address << ":" << setup.port << "\n"
                  << "saved login:     " << (withToken ? "the demo account's token" : "unchanged") << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "demo_client_setup: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
