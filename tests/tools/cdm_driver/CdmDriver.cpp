// A command-line driver of the client data model, without GUI, for trying a
// lobby server by hand and for tests: it connects, optionally logs in, and
// prints one line for every notification the model posts and for every
// message it sends or receives, until its time is up or the connection is
// refused.
//
//   cdm_driver --host H --port P [--tls] [--ws] [--ca FILE] [--login NAME
//              --password-file FILE] [--seconds N]
//
// Exit codes: 0 time up, 1 connection refused (or never made), 2 bad usage.

#include "catalog/TypedFields.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"
#include "support/LogCapture.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;

constexpr int kExitTimeUp = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: cdm_driver --host HOST --port PORT [options]\n"
    "  --host HOST           the lobby server's address\n"
    "  --port PORT           its port\n"
    "  --tls                 TLS (the server's certificate is checked)\n"
    "  --ws                  WebSocket frames (path /)\n"
    "  --ca FILE             CA certificates (PEM) for the server's certificate\n"
    "  --login NAME          log in once the session is open\n"
    "  --password-file FILE  the password, first line of the file\n"
    "  --seconds N           run time, default 30\n"
    "  --help                this text\n"
    "Prints one line per notification (its type name or number, then key=value)\n"
    "and per message sent or received; exits 0 when the time is up, 1 when the\n"
    "connection is refused.\n";

struct COptions
{
    std::string host;
    int port = 0;
    bool tls = false;
    bool webSocket = false;
    std::string caFile;
    std::string login;
    std::string passwordFile;
    int seconds = 30;
};

// The notification types that have names.
const std::map<int, const char*>& notificationNames()
{
    using namespace Vivor::cdm;
    static const std::map<int, const char*> names = {
        {ntUnknown, "ntUnknown"},
        {ntConnecting, "ntConnecting"},
        {ntConnected, "ntConnected"},
        {ntDisconnected, "ntDisconnected"},
        {ntReady, "ntReady"},
        {ntMessage, "ntMessage"},
        {ntResponse, "ntResponse"},
        {ntBeginRequest, "ntBeginRequest"},
        {ntEndRequest, "ntEndRequest"},
        {ntConfigUpdated, "ntConfigUpdated"},
        {ntLobbyStateUpdated, "ntLobbyStateUpdated"},
        {ntAuthorizationStateUpdated, "ntAuthorizationStateUpdated"},
        {ntAccountUpdated, "ntAccountUpdated"},
        {ntTableUpdated, "ntTableUpdated"},
        {ntGameUpdated, "ntGameUpdated"},
        {ntGameNew, "ntGameNew"},
        {ntGameNewRound, "ntGameNewRound"},
        {ntGameActionsChanged, "ntGameActionsChanged"},
        {ntGameAvatarChanged, "ntGameAvatarChanged"},
        {ntServerCertificateViolation, "ntServerCertificateViolation"},
    };
    return names;
}

// Secrets a notification may carry are not printed.
bool isSecretParameter(const CNotification& notification, const std::string& name)
{
    return name == "oauth_access_token" ||
           (notification.type() == Vivor::cdm::ntAddressResolverRequest && name == "tag");
}

std::string messageLine(const Vivor::CMessage& message)
{
    return std::string(message.name().c_str()) + " " + message.dumpShort(412).c_str();
}

std::string notificationLine(const CNotification& notification)
{
    std::ostringstream line;
    const auto found = notificationNames().find(notification.type());
    if (found != notificationNames().end())
        line << found->second;
    else
        line << notification.type();
    for (const auto& [name, value] : notification.params()) {
        const std::string key(name.c_str());
        line << ' ' << key << '=' << (isSecretParameter(notification, key) ? "***" : value.c_str());
    }
    if (notification.reply())
        line << " reply=" << messageLine(*notification.reply());
    if (notification.request())
        line << " request=" << messageLine(*notification.request());
    return line.str();
}

// "SENT to a:p MESSAGE Name[...]" and "RECEIVED from ...": the first line of
// the connection's trace; the other records of interest whole.
void printLogRecords()
{
    for (const qal::test::CCapturedRecord& record : qal::test::CLogCapture::records()) {
        const std::string firstLine = record.message.substr(0, record.message.find('\n'));
        if (record.logger == "CDM.Connection") {
            if (firstLine.rfind("SENT to ", 0) == 0 || firstLine.rfind("RECEIVED from ", 0) == 0)
                std::cout << firstLine << '\n';
            continue;
        }
        std::cout << "LOG " << record.level << " [" << record.logger << "] " << firstLine << '\n';
    }
    qal::test::CLogCapture::clear();
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// Returns false with a message on stderr for bad arguments; help sets showHelp.
bool parseArguments(int argc, char** argv, COptions& options, bool& showHelp)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << argument << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (argument == "--help") {
            showHelp = true;
            return true;
        } else if (argument == "--host") {
            if (!value(options.host))
                return false;
        } else if (argument == "--port" || argument == "--seconds") {
            if (!value(text))
                return false;
            char* end = nullptr;
            const long number = std::strtol(text.c_str(), &end, 10);
            const long highest = argument == "--port" ? 65535 : 86400;
            if (text.empty() || *end != '\0' || number <= 0 || number > highest) {
                std::cerr << argument << ": not a number from 1 to " << highest << ": " << text << '\n';
                return false;
            }
            (argument == "--port" ? options.port : options.seconds) = static_cast<int>(number);
        } else if (argument == "--tls") {
            options.tls = true;
        } else if (argument == "--ws") {
            options.webSocket = true;
        } else if (argument == "--ca") {
            if (!value(options.caFile))
                return false;
        } else if (argument == "--login") {
            if (!value(options.login))
                return false;
        } else if (argument == "--password-file") {
            if (!value(options.passwordFile))
                return false;
        } else {
            std::cerr << "unknown argument: " << argument << '\n';
            return false;
        }
    }
    if (options.host.empty() || options.port == 0) {
        std::cerr << "--host and --port are required\n";
        return false;
    }
    if (!options.login.empty() && options.passwordFile.empty()) {
        std::cerr << "--login needs --password-file\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    COptions options;
    bool showHelp = false;
    if (!parseArguments(argc, argv, options, showHelp)) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    if (showHelp) {
        std::cout << kUsage;
        return kExitTimeUp;
    }
    std::string caPem;
    if (!options.caFile.empty() && !readFile(options.caFile, caPem)) {
        std::cerr << "cannot read " << options.caFile << '\n';
        return kExitUsage;
    }
    std::string password;
    if (!options.passwordFile.empty()) {
        if (!readFile(options.passwordFile, password)) {
            std::cerr << "cannot read " << options.passwordFile << '\n';
            return kExitUsage;
        }
        password = password.substr(0, password.find_first_of("\r\n"));
    }

    // The connection traces every message at info; other loggers speak from warn up.
    qal::test::CLogCapture::configure("<logging level=\"warn\" appenders=\"out\">"
                                      "<appender name=\"out\" type=\"capture\"/>"
                                      "<logger prefix=\"CDM.Connection\" level=\"info\" appenders=\"out\"/>"
                                      "</logging>");
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_enableSimpleSocket = !options.tls;
    configuration.m_checkServerCertificate = options.tls;

    Vivor::cdm::CDataModelRuntime runtime;
    runtime.runWorkerThread = false;
    const Vivor::cdm::CServerEndpoint endpoint(options.host.c_str(), static_cast<std::uint32_t>(options.port),
                                               options.webSocket ? "/" : "", options.webSocket);
    CClientDataModel model(endpoint, "", "", caPem.c_str(), runtime);

    bool connectedOnce = false;
    bool loginSent = false;
    int exitCode = kExitTimeUp;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        model.runCycle();
        printLogRecords();
        bool refused = false;
        for (auto& notification : model.notifications().takeAll()) {
            std::cout << notificationLine(*notification) << '\n';
            if (notification->type() == Vivor::cdm::ntConnected)
                connectedOnce = true;
            if (notification->type() == Vivor::cdm::ntDisconnected && !connectedOnce)
                refused = true;
            // Logs in once the server has answered the client version.
            if (notification->type() == Vivor::cdm::ntMessage && notification->reply() &&
                Vivor::msg::is<Vivor::msg::ServerVersion>(*notification->reply()) && !options.login.empty() &&
                !loginSent) {
                model.requestLogin(options.login.c_str(), password.c_str(), "", '_', false, nullptr);
                loginSent = true;
            }
        }
        std::cout.flush();
        if (refused) {
            std::cout << "connection refused\n";
            exitCode = kExitRefused;
            break;
        }
        usleep(CClientDataModel::kCycleMicros);
    }
    printLogRecords();
    std::cout.flush();
    return exitCode;
}
