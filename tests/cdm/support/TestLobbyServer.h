#pragma once

// A lobby server for the data model's tests (and the base of the demo lobby
// server of tests/tools/demo_server), on 127.0.0.1 and a free or given port.
//
// It accepts plain TCP, TLS (OpenSSL's server API directly, with credentials
// made at test time, e.g. by tests/base/net/TestPki.h) and WebSocket clients
// (ws:// or wss://, through the Python relay of TestWsRelay.h in front of its
// TCP port). It reads frames (4-byte little-endian length, then the message as
// the catalog writes it) with the real message factory at the protocol version
// negotiated on that connection, records every message, and by default
// answers "ClientVersion" with "ServerVersion" (then switches the connection
// to the version it announced) and "ClientPing" with a "Result" naming the
// ping. Tests script it: handlers per message type, for the other types and
// on connect, messages sent at any moment, silence, an orderly close or a
// reset.
//
// Everything runs on the server's own thread; handlers are called there.
// Every wait is bounded, and the thread ends by itself after its lifetime.

#include "cdm/support/TestLobbyMessages.h"
#include "cdm/support/TestWsRelay.h"

#include "base/errors/Exception.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/streams/BinaryStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Vivor::cdm::test {

using namespace std::chrono_literals;

enum class ETransport {
    Plain,       // TCP
    Tls,         // TLS over TCP
    WebSocket,   // ws:// through the relay
    WebSocketTls // wss:// through the relay
};

struct CTestLobbyServerOptions
{
    ETransport transport = ETransport::Plain;
    // TLS and wss: the server's certificate and key (PEM).
    std::string certificatePem;
    std::string keyPem;
    // TLS: when set, clients are asked for a certificate; it is recorded with
    // whether it chains to these CA certificates (PEM).
    std::string clientCaPem;
    // TLS: refuse the handshake of a client without a valid certificate.
    bool requireClientCertificate = false;
    // Announced in "ServerVersion" and used on the connection from then on.
    std::uint32_t protocolVersion = kInitialProtocolVersion;
    // The listening port on 127.0.0.1; 0 takes a free one.
    int port = 0;
    // Every received message is kept for received(); a long-running server
    // turns this off.
    bool recordMessages = true;
    // The server (and its relay) end by themselves after this.
    std::chrono::seconds lifetime = 60s;
};

// What the server saw of one accepted connection (for WebSocket transports:
// one relayed client).
struct CSessionInfo
{
    int index = 0;                    // 1 for the first accepted connection
    bool established = false;         // TCP accepted; for TLS the handshake completed
    bool tlsFailed = false;           // the TLS handshake failed (the client refused us, or we it)
    std::string clientCertificateName; // common name of the client's certificate; empty when none
    bool clientCertificateVerified = false;
    bool peerClosed = false;          // the client closed or reset the connection
    bool closedByServer = false;      // closed or dropped by a script
    bool ended = false;               // no longer open
};

struct CReceivedMessage
{
    int session = 0;
    std::shared_ptr<CMessage> message;
};

class CTestLobbyServer;

// A connection as a handler sees it; valid only during the handler call.
class CTestSession
{
public:
    int index() const { return m_index; }
    std::uint32_t protocolVersion() const { return m_version; }
    // Used for the frames read and written on this connection from now on.
    void setProtocolVersion(std::uint32_t version) { m_version = version; }
    void send(const CMessage& message) { m_output += encodeFrame(message, m_version); }
    void send(const std::shared_ptr<CMessage>& message) { send(*message); }
    // Raw bytes, for malformed input.
    void sendBytes(const std::string& bytes) { m_output += bytes; }
    // Orderly: pending output goes first, then TLS close notify and FIN.
    void close() { m_closeRequested = true; }
    // A reset, at once; pending output is lost.
    void drop() { m_dropRequested = true; }

private:
    friend class CTestLobbyServer;
    CTestSession(int index, std::uint32_t version, std::string& output)
        : m_index(index), m_version(version), m_output(output)
    {
    }

    int m_index;
    std::uint32_t m_version;
    std::string& m_output;
    bool m_closeRequested = false;
    bool m_dropRequested = false;
};

class CTestLobbyServer
{
public:
    using CMessageHandler = std::function<void(CTestSession&, const CMessage&)>;
    using CConnectHandler = std::function<void(CTestSession&)>;

    explicit CTestLobbyServer(CTestLobbyServerOptions options = CTestLobbyServerOptions())
        : m_options(std::move(options))
    {
        // TLS writes to a client that has gone must fail, not kill the test program.
        signal(SIGPIPE, SIG_IGN);
        openListener();
        if (m_options.transport == ETransport::Tls)
            makeTlsContext();
        if (m_options.transport == ETransport::WebSocket || m_options.transport == ETransport::WebSocketTls)
            startRelay();
        m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_thread = std::thread([this] { run(); });
    }

    ~CTestLobbyServer()
    {
        stop();
        if (m_listener >= 0)
            ::close(m_listener);
        if (m_wake >= 0)
            ::close(m_wake);
        if (m_tls != nullptr)
            SSL_CTX_free(m_tls);
        removeFiles();
    }

    CTestLobbyServer(const CTestLobbyServer&) = delete;
    CTestLobbyServer& operator=(const CTestLobbyServer&) = delete;

    // Where clients connect: the relay's port for WebSocket transports.
    int port() const { return m_relay ? m_relay->port() : m_port; }
    // The server's own TCP port (behind the relay for WebSocket transports).
    int backendPort() const { return m_port; }
    static const char* address() { return "127.0.0.1"; }
    // False when the listener or the relay could not be started.
    bool isReady() const { return m_port > 0 && (!m_relay || m_relay->isRunning()); }

    // Ends the thread, closing every connection with a reset, and the relay.
    void stop()
    {
        m_stop = true;
        wake();
        if (m_thread.joinable())
            m_thread.join();
        if (m_relay)
            m_relay->stop();
    }

    // ---- script ----

    // Replaces the default answer (if any) for the type; an empty handler
    // leaves messages of the type unanswered.
    void onMessage(int type, CMessageHandler handler)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handlers[type] = std::move(handler);
    }
    // Called when a connection is established (after the TLS handshake).
    void onConnect(CConnectHandler handler)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connectHandler = std::move(handler);
    }
    // Called for a message of a type that has no handler and no default
    // answer; an empty handler leaves such messages unanswered (the default).
    void onOtherMessage(CMessageHandler handler)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_otherHandler = std::move(handler);
    }
    // Silent: no default answers ("ServerVersion", ping results); handlers set
    // with onMessage and onOtherMessage still run.
    void setSilent(bool silent) { m_silent = silent; }

    // Runs the action on the server thread with the newest open connection
    // (or the given one); nothing happens when there is none.
    void withSession(CConnectHandler action, int session = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back(CCommand{session, std::move(action)});
        wake();
    }
    void send(std::shared_ptr<CMessage> message, int session = 0)
    {
        withSession([message](CTestSession& s) { s.send(*message); }, session);
    }
    void closeConnection(int session = 0)
    {
        withSession([](CTestSession& s) { s.close(); }, session);
    }
    void dropConnection(int session = 0)
    {
        withSession([](CTestSession& s) { s.drop(); }, session);
    }

    // ---- records ----

    std::vector<CReceivedMessage> received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    std::vector<std::shared_ptr<CMessage>> receivedOfType(int type, int session = 0) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::shared_ptr<CMessage>> result;
        for (const auto& item : m_received) {
            if (item.message->typeId() == type && (session == 0 || item.session == session))
                result.push_back(item.message);
        }
        return result;
    }
    std::vector<CSessionInfo> sessions() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sessionInfos;
    }
    CSessionInfo session(int index) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return index >= 1 && index <= static_cast<int>(m_sessionInfos.size())
                   ? m_sessionInfos[static_cast<std::size_t>(index - 1)]
                   : CSessionInfo();
    }
    int sessionCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_sessionInfos.size());
    }
    // Frames the server could not read (bad length, unknown type, short body).
    std::vector<std::string> protocolErrors() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_protocolErrors;
    }
    // WebSocket transports: the request path of every client, in order.
    std::vector<std::string> webSocketPaths() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }

    // ---- bounded waits ----

    template <typename Condition>
    static bool waitUntil(Condition condition, std::chrono::milliseconds limit = 10s)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    bool waitForMessages(int type, std::size_t count, std::chrono::milliseconds limit = 10s, int session = 0) const
    {
        return waitUntil([&] { return receivedOfType(type, session).size() >= count; }, limit);
    }
    bool waitForSessions(int count, std::chrono::milliseconds limit = 10s) const
    {
        return waitUntil([&] { return sessionCount() >= count; }, limit);
    }
    bool waitForEstablished(int index, std::chrono::milliseconds limit = 10s) const
    {
        return waitUntil([&] { return session(index).established; }, limit);
    }
    bool waitForEnd(int index, std::chrono::milliseconds limit = 10s) const
    {
        return waitUntil([&] { return session(index).ended; }, limit);
    }

private:
    struct CCommand
    {
        int session;
        CConnectHandler action;
    };

    enum class EPhase { Handshaking, Open, Closing, Ended };

    struct CConnection
    {
        int index = 0;
        int fd = -1;
        SSL* ssl = nullptr;
        EPhase phase = EPhase::Handshaking;
        std::string input;
        std::string output;
        std::uint32_t version = kInitialProtocolVersion;
        bool closeAfterFlush = false;
        bool shutdownSent = false;
        std::chrono::steady_clock::time_point closingSince;
    };

    static constexpr int kPollMs = 20;
    static constexpr auto kClosingLimit = 2s;

    // ---- set-up ----

    void openListener()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_listener < 0)
            return;
        const int on = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_options.port));
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 16) != 0) {
            ::close(m_listener);
            m_listener = -1;
            return;
        }
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }

    static int acceptAnyCertificate(int, X509_STORE_CTX*) { return 1; }

    void makeTlsContext()
    {
        m_tls = SSL_CTX_new(TLS_server_method());
        if (m_tls == nullptr)
            throw std::runtime_error("test lobby server: SSL_CTX_new");
        SSL_CTX_set_min_proto_version(m_tls, TLS1_2_VERSION);
        SSL_CTX_set_mode(m_tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        loadCredentials();
        if (!m_options.clientCaPem.empty()) {
            addTrust(m_options.clientCaPem);
            if (m_options.requireClientCertificate)
                SSL_CTX_set_verify(m_tls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
            else
                SSL_CTX_set_verify(m_tls, SSL_VERIFY_PEER, acceptAnyCertificate);
        } else if (m_options.requireClientCertificate) {
            SSL_CTX_set_verify(m_tls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        }
    }

    void loadCredentials()
    {
        BIO* certificateBio =
            BIO_new_mem_buf(m_options.certificatePem.data(), static_cast<int>(m_options.certificatePem.size()));
        X509* certificate = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
        BIO_free(certificateBio);
        BIO* keyBio = BIO_new_mem_buf(m_options.keyPem.data(), static_cast<int>(m_options.keyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
        BIO_free(keyBio);
        const bool ok = certificate != nullptr && key != nullptr && SSL_CTX_use_certificate(m_tls, certificate) == 1 &&
                        SSL_CTX_use_PrivateKey(m_tls, key) == 1;
        X509_free(certificate);
        EVP_PKEY_free(key);
        if (!ok)
            throw std::runtime_error("test lobby server: bad server credentials");
    }

    void addTrust(const std::string& pem)
    {
        BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
        X509_STORE* store = SSL_CTX_get_cert_store(m_tls);
        while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
            X509_STORE_add_cert(store, certificate);
            SSL_CTX_add_client_CA(m_tls, certificate);
            X509_free(certificate);
        }
        ERR_clear_error();
        BIO_free(bio);
    }

    void startRelay()
    {
        std::string certificateFile;
        std::string keyFile;
        if (m_options.transport == ETransport::WebSocketTls) {
            char pattern[] = "/tmp/cdm-lobby-XXXXXX";
            if (mkdtemp(pattern) == nullptr)
                return;
            m_folder = pattern;
            certificateFile = (m_folder / "server.crt").string();
            keyFile = (m_folder / "server.key").string();
            std::ofstream(certificateFile) << m_options.certificatePem;
            std::ofstream(keyFile) << m_options.keyPem;
        }
        m_relay = std::make_unique<CTestWsRelay>(m_port, m_options.lifetime, certificateFile, keyFile);
    }

    void removeFiles()
    {
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    void wake()
    {
        if (m_wake >= 0) {
            const std::uint64_t one = 1;
            (void)!::write(m_wake, &one, sizeof one);
        }
    }

    // ---- the server thread ----

    void run()
    {
        const auto deadline = std::chrono::steady_clock::now() + m_options.lifetime;
        while (!m_stop && std::chrono::steady_clock::now() < deadline && m_listener >= 0) {
            waitForActivity();
            takeRelayLines();
            acceptNew();
            runCommands();
            for (auto& connection : m_connections)
                service(*connection);
            pruneEnded();
        }
        for (auto& connection : m_connections)
            endConnection(*connection, true);
        m_connections.clear();
    }

    void waitForActivity()
    {
        std::vector<pollfd> entries;
        entries.push_back(pollfd{m_listener, POLLIN, 0});
        entries.push_back(pollfd{m_wake, POLLIN, 0});
        if (m_relay && m_relay->outputDescriptor() >= 0)
            entries.push_back(pollfd{m_relay->outputDescriptor(), POLLIN, 0});
        for (const auto& connection : m_connections) {
            short events = POLLIN;
            if (!connection->output.empty() || connection->phase == EPhase::Handshaking)
                events |= POLLOUT;
            entries.push_back(pollfd{connection->fd, events, 0});
        }
        poll(entries.data(), entries.size(), kPollMs);
        std::uint64_t count = 0;
        (void)!::read(m_wake, &count, sizeof count);
    }

    void takeRelayLines()
    {
        if (!m_relay)
            return;
        for (const auto& line : m_relay->takeLines()) {
            if (line.rfind("PATH ", 0) == 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_paths.push_back(line.substr(5));
            }
        }
    }

    void acceptNew()
    {
        while (true) {
            const int fd = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            const int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            auto connection = std::make_unique<CConnection>();
            connection->fd = fd;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                CSessionInfo info;
                info.index = static_cast<int>(m_sessionInfos.size()) + 1;
                m_sessionInfos.push_back(info);
                connection->index = info.index;
            }
            if (m_tls != nullptr) {
                connection->ssl = SSL_new(m_tls);
                SSL_set_fd(connection->ssl, fd);
                SSL_set_accept_state(connection->ssl);
            } else {
                establish(*connection);
            }
            m_connections.push_back(std::move(connection));
        }
    }

    CSessionInfo& infoOf(const CConnection& connection)
    {
        return m_sessionInfos[static_cast<std::size_t>(connection.index - 1)];
    }

    void establish(CConnection& connection)
    {
        connection.phase = EPhase::Open;
        CConnectHandler handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            CSessionInfo& info = infoOf(connection);
            info.established = true;
            if (connection.ssl != nullptr) {
                if (X509* certificate = SSL_get1_peer_certificate(connection.ssl)) {
                    char name[256] = {0};
                    X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
                    info.clientCertificateName = name;
                    info.clientCertificateVerified = SSL_get_verify_result(connection.ssl) == X509_V_OK;
                    X509_free(certificate);
                }
            }
            handler = m_connectHandler;
        }
        if (handler)
            runScript(connection, [&](CTestSession& session) { handler(session); });
    }

    void runCommands()
    {
        std::vector<CCommand> commands;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            commands.swap(m_commands);
        }
        for (auto& command : commands) {
            CConnection* target = nullptr;
            for (auto& connection : m_connections) {
                if (connection->phase != EPhase::Open)
                    continue;
                if (command.session == 0 || connection->index == command.session)
                    target = connection.get();
            }
            if (target != nullptr)
                runScript(*target, command.action);
        }
    }

    template <typename Action>
    void runScript(CConnection& connection, Action action)
    {
        CTestSession session(connection.index, connection.version, connection.output);
        action(session);
        connection.version = session.m_version;
        if (session.m_dropRequested) {
            markClosedByServer(connection);
            endConnection(connection, true);
        } else if (session.m_closeRequested) {
            markClosedByServer(connection);
            connection.closeAfterFlush = true;
        }
    }

    void markClosedByServer(const CConnection& connection)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        infoOf(connection).closedByServer = true;
    }

    void service(CConnection& connection)
    {
        if (connection.phase == EPhase::Handshaking)
            handshake(connection);
        if (connection.phase == EPhase::Open || connection.phase == EPhase::Closing)
            readInput(connection);
        if (connection.phase == EPhase::Open)
            handleFrames(connection);
        if (connection.phase == EPhase::Open)
            writeOutput(connection);
        if (connection.phase == EPhase::Open && connection.closeAfterFlush && connection.output.empty())
            beginClosing(connection);
        if (connection.phase == EPhase::Closing &&
            std::chrono::steady_clock::now() - connection.closingSince > kClosingLimit)
            endConnection(connection, false);
    }

    void handshake(CConnection& connection)
    {
        ERR_clear_error();
        const int result = SSL_do_handshake(connection.ssl);
        if (result == 1) {
            establish(connection);
            return;
        }
        const int error = SSL_get_error(connection.ssl, result);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            infoOf(connection).tlsFailed = true;
        }
        ERR_clear_error();
        endConnection(connection, false);
    }

    void readInput(CConnection& connection)
    {
        char buffer[16384];
        while (connection.phase == EPhase::Open || connection.phase == EPhase::Closing) {
            ssize_t count;
            bool orderlyEnd = false;
            bool failed = false;
            if (connection.ssl != nullptr) {
                ERR_clear_error();
                const int result = SSL_read(connection.ssl, buffer, sizeof buffer);
                count = result;
                if (result <= 0) {
                    const int error = SSL_get_error(connection.ssl, result);
                    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                        return;
                    orderlyEnd = error == SSL_ERROR_ZERO_RETURN;
                    failed = !orderlyEnd;
                    ERR_clear_error();
                }
            } else {
                count = recv(connection.fd, buffer, sizeof buffer, 0);
                if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                    return;
                orderlyEnd = count == 0;
                failed = count < 0;
            }
            if (orderlyEnd || failed) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    infoOf(connection).peerClosed = true;
                }
                endConnection(connection, false);
                return;
            }
            if (connection.phase == EPhase::Open)
                connection.input.append(buffer, static_cast<std::size_t>(count));
        }
    }

    void handleFrames(CConnection& connection)
    {
        while (connection.phase == EPhase::Open && connection.input.size() >= 4) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(connection.input.data());
            const std::uint32_t length = static_cast<std::uint32_t>(bytes[0]) |
                                         (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                         (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                         (static_cast<std::uint32_t>(bytes[3]) << 24);
            if (length == 0 || length > kMaxFrameLength) {
                recordError("bad frame length " + std::to_string(length));
                endConnection(connection, true);
                return;
            }
            if (connection.input.size() < 4 + static_cast<std::size_t>(length))
                return;
            const std::string body = connection.input.substr(4, length);
            connection.input.erase(0, 4 + static_cast<std::size_t>(length));
            std::shared_ptr<CMessage> message = parse(body, connection.version);
            if (message)
                dispatch(connection, message);
        }
    }

    std::shared_ptr<CMessage> parse(const std::string& body, std::uint32_t version)
    {
        try {
            CBinaryInStream in(body.data(), body.size(), version);
            auto message = CMessageFactory::instance().readMessage(in);
            if (in.failed()) {
                recordError("short body of type " + std::to_string(message->typeId()));
                return nullptr;
            }
            return message;
        } catch (const std::exception& error) {
            recordError(error.what());
            return nullptr;
        }
    }

    void dispatch(CConnection& connection, const std::shared_ptr<CMessage>& message)
    {
        CMessageHandler handler;
        CMessageHandler otherHandler;
        bool hasHandler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_options.recordMessages)
                m_received.push_back(CReceivedMessage{connection.index, message});
            const auto found = m_handlers.find(message->typeId());
            hasHandler = found != m_handlers.end();
            if (hasHandler)
                handler = found->second;
            otherHandler = m_otherHandler;
        }
        if (hasHandler) {
            if (handler)
                runScript(connection, [&](CTestSession& session) { handler(session, *message); });
            return;
        }
        const bool answeredByDefault = message->typeId() == 6 || message->typeId() == 277;
        if (m_silent || !answeredByDefault) {
            if (otherHandler)
                runScript(connection, [&](CTestSession& session) { otherHandler(session, *message); });
            return;
        }
        if (message->typeId() == 6) {
            // Both sides speak the older of the announced protocols; a
            // "ClientVersion" that names none (0) leaves the server's own.
            const std::uint32_t announced = fieldValue<unsigned int>(*message, "protocolVersion");
            const std::uint32_t spoken =
                announced == 0 ? m_options.protocolVersion : std::min(m_options.protocolVersion, announced);
            runScript(connection, [&](CTestSession& session) {
                session.send(makeServerVersion(m_options.protocolVersion));
                session.setProtocolVersion(spoken);
            });
        } else if (message->typeId() == 277) {
            runScript(connection, [&](CTestSession& session) { session.send(makeResult(message->messageId(), 0)); });
        }
    }

    void writeOutput(CConnection& connection)
    {
        while (!connection.output.empty() && connection.phase == EPhase::Open) {
            ssize_t count;
            if (connection.ssl != nullptr) {
                ERR_clear_error();
                const std::size_t chunk = std::min<std::size_t>(connection.output.size(), 1 << 20);
                const int result = SSL_write(connection.ssl, connection.output.data(), static_cast<int>(chunk));
                if (result <= 0) {
                    const int error = SSL_get_error(connection.ssl, result);
                    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                        return;
                    ERR_clear_error();
                    markPeerClosed(connection);
                    endConnection(connection, false);
                    return;
                }
                count = result;
            } else {
                count = ::send(connection.fd, connection.output.data(), connection.output.size(), MSG_NOSIGNAL);
                if (count < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                        return;
                    markPeerClosed(connection);
                    endConnection(connection, false);
                    return;
                }
            }
            connection.output.erase(0, static_cast<std::size_t>(count));
        }
    }

    void markPeerClosed(const CConnection& connection)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        infoOf(connection).peerClosed = true;
    }

    // Orderly close: TLS close notify, FIN, then wait (bounded) for the client's end.
    void beginClosing(CConnection& connection)
    {
        if (connection.ssl != nullptr && !connection.shutdownSent) {
            ERR_clear_error();
            SSL_shutdown(connection.ssl);
            ERR_clear_error();
            connection.shutdownSent = true;
        }
        shutdown(connection.fd, SHUT_WR);
        connection.phase = EPhase::Closing;
        connection.closingSince = std::chrono::steady_clock::now();
    }

    void endConnection(CConnection& connection, bool reset)
    {
        if (connection.phase == EPhase::Ended)
            return;
        if (reset && connection.fd >= 0) {
            const linger abortive{1, 0};
            setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        if (connection.ssl != nullptr) {
            SSL_free(connection.ssl);
            connection.ssl = nullptr;
        }
        if (connection.fd >= 0)
            ::close(connection.fd);
        connection.fd = -1;
        connection.phase = EPhase::Ended;
        std::lock_guard<std::mutex> lock(m_mutex);
        infoOf(connection).ended = true;
    }

    void pruneEnded()
    {
        std::vector<std::unique_ptr<CConnection>> open;
        for (auto& connection : m_connections) {
            if (connection->phase != EPhase::Ended)
                open.push_back(std::move(connection));
        }
        m_connections.swap(open);
    }

    void recordError(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_protocolErrors.push_back(text);
    }

    CTestLobbyServerOptions m_options;
    int m_listener = -1;
    int m_port = 0;
    int m_wake = -1;
    SSL_CTX* m_tls = nullptr;
    std::filesystem::path m_folder;
    std::unique_ptr<CTestWsRelay> m_relay;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_silent{false};

    mutable std::mutex m_mutex;
    std::map<int, CMessageHandler> m_handlers;
    CMessageHandler m_otherHandler;
    CConnectHandler m_connectHandler;
    std::vector<CCommand> m_commands;
    std::vector<CReceivedMessage> m_received;
    std::vector<CSessionInfo> m_sessionInfos;
    std::vector<std::string> m_protocolErrors;
    std::vector<std::string> m_paths;

    // Only the server thread touches these.
    std::vector<std::unique_ptr<CConnection>> m_connections;
    std::thread m_thread;
};

} // namespace Vivor::cdm::test
