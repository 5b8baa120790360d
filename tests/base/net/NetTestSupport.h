#pragma once

// Loopback helpers of the socket tests: bounded polling, free ports, temporary
// folders and an `openssl s_server` child process.

#include "base/net/SSLInitializer.h"
#include "base/net/SocketInitializer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace qal::base::net::test {

using namespace std::chrono_literals;

// Every wait of these tests ends by itself.
constexpr std::chrono::milliseconds kWaitLimit = 5s;

// Runs the library's socket and TLS start-up steps once per test program.
inline void initializeNetLibrary()
{
    static const bool done = [] {
        config::CSocketInitializer sockets;
        sockets.initialize();
        config::CSSLInitializer ssl;
        ssl.initialize();
        return true;
    }();
    (void)done;
}

// Calls step until it answers true or the limit passes; the last answer.
template <typename Step>
bool pollUntil(Step step, std::chrono::milliseconds limit = kWaitLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (step())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
}

// The port the system gave a bound socket.
inline int boundPort(int descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

// A loopback port that nobody listens on right now.
inline int unusedLoopbackPort()
{
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int port = boundPort(descriptor);
    close(descriptor);
    return port;
}

class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qal-net-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    std::string write(const std::string& name, const std::string& content) const
    {
        const auto path = m_path / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// `openssl s_server` on a free loopback port as a child process. It dies with
// the test program (PR_SET_PDEATHSIG) and is killed when this object goes.
class CTlsServerProcess
{
public:
    // arguments: what follows "openssl s_server -accept 127.0.0.1:<port>".
    explicit CTlsServerProcess(const std::vector<std::string>& arguments)
    {
        for (int attempt = 0; attempt < 3 && m_pid < 0; ++attempt)
            start(arguments);
    }
    ~CTlsServerProcess() { stop(); }
    CTlsServerProcess(const CTlsServerProcess&) = delete;
    CTlsServerProcess& operator=(const CTlsServerProcess&) = delete;

    bool isRunning() const { return m_pid > 0; }
    int port() const { return m_port; }

    // Everything the server printed so far, read for at most the time given.
    const std::string& output(std::chrono::milliseconds wait = 0ms)
    {
        readOutput(wait, nullptr);
        return m_output;
    }
    bool waitForOutput(const char* text, std::chrono::milliseconds limit = kWaitLimit)
    {
        return readOutput(limit, text);
    }

    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_stdout >= 0) {
            close(m_stdout);
            m_stdout = -1;
        }
        if (m_stdin >= 0) {
            close(m_stdin);
            m_stdin = -1;
        }
    }

    // Types a command line into the server's standard input.
    void command(const std::string& line)
    {
        if (m_stdin >= 0)
            (void)!write(m_stdin, line.data(), line.size());
    }

private:
    void start(const std::vector<std::string>& arguments)
    {
        m_port = unusedLoopbackPort();
        std::vector<std::string> words = {"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(m_port)};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        int inputEnds[2];
        if (pipe2(inputEnds, O_CLOEXEC) != 0) {
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            return;
        }
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(126);
            dup2(pipeEnds[1], STDOUT_FILENO);
            const int devNull = open("/dev/null", O_RDWR);
            dup2(devNull, STDERR_FILENO);
            // stdin stays open (the server reads commands from it) while the test holds its other end.
            dup2(inputEnds[0], STDIN_FILENO);
            close_range(3, ~0U, 0);
            signal(SIGPIPE, SIG_DFL);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        close(inputEnds[0]);
        m_stdin = inputEnds[1];
        m_stdout = pipeEnds[0];
        fcntl(m_stdout, F_SETFL, O_NONBLOCK);
        m_pid = pid;
        m_output.clear();
        if (pid < 0 || !waitForOutput("ACCEPT")) {
            stop();
        }
    }

    bool readOutput(std::chrono::milliseconds limit, const char* text)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_stdout >= 0) {
            if (text != nullptr && m_output.find(text) != std::string::npos)
                return true;
            char buffer[4096];
            const ssize_t count = read(m_stdout, buffer, sizeof buffer);
            if (count > 0) {
                m_output.append(buffer, static_cast<std::size_t>(count));
                continue;
            }
            if (count == 0)
                break;
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                break;
            pollfd entry{m_stdout, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            poll(&entry, 1, static_cast<int>(left.count()));
        }
        return text != nullptr && m_output.find(text) != std::string::npos;
    }

    pid_t m_pid = -1;
    int m_port = 0;
    int m_stdout = -1;
    int m_stdin = -1;
    std::string m_output;
};

} // namespace qal::base::net::test

#include "base/net/SSLAgent.h"
#include "base/net/Socket.h"

namespace qal::base::net::test {

// Remembers every peer report and the socket's state when it came.
class CRecordingAgent : public ISSLAgent
{
public:
    void onHandshakeFinished(ISocket& socket, const CSSLPeerInfo& peer) override
    {
        peers.push_back(peer);
        states.push_back(socket.state());
    }

    std::vector<CSSLPeerInfo> peers;
    std::vector<int> states;
};

inline std::string textOf(const CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

} // namespace qal::base::net::test
