#pragma once

// The WebSocket front of the test lobby server: ws_relay.py (next to this
// header) run by Debian's /usr/bin/python3 with python3-websockets as a child
// process. It listens on a free loopback port, relays every WebSocket client
// to its own TCP connection to the target port and reports on its standard
// output. It dies with the test program (PR_SET_PDEATHSIG), ends by itself
// after its lifetime and is killed when this object goes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Vivor::cdm::test {

class CTestWsRelay
{
public:
    static constexpr const char* kPython = "/usr/bin/python3";

    // certificateFile and keyFile (PEM files) make it a wss:// server; empty: ws://.
    CTestWsRelay(int targetPort, std::chrono::seconds lifetime, const std::string& certificateFile = std::string(),
                 const std::string& keyFile = std::string())
    {
        start(targetPort, lifetime, certificateFile, keyFile);
    }
    ~CTestWsRelay() { stop(); }
    CTestWsRelay(const CTestWsRelay&) = delete;
    CTestWsRelay& operator=(const CTestWsRelay&) = delete;

    static std::string scriptPath()
    {
        // From the source folder, not __FILE__: a build may record relative source paths.
        return std::string(CLIENT_TESTS_DIR) + "/cdm/support/ws_relay.py";
    }

    bool isRunning() const { return m_pid > 0 && m_port > 0; }
    int port() const { return m_port; }
    // Readable when the relay printed something; for the owner's poll loop.
    int outputDescriptor() const { return m_stdout; }

    // The complete lines printed since the last call; never blocks.
    std::vector<std::string> takeLines()
    {
        readAvailable();
        std::vector<std::string> lines;
        std::size_t end;
        while ((end = m_pending.find('\n')) != std::string::npos) {
            lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
        return lines;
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
    }

private:
    void start(int targetPort, std::chrono::seconds lifetime, const std::string& certificateFile,
               const std::string& keyFile)
    {
        std::vector<std::string> words = {kPython,    scriptPath(), "--target", std::to_string(targetPort),
                                          "--lifetime", std::to_string(lifetime.count())};
        if (!certificateFile.empty()) {
            words.insert(words.end(), {"--cert", certificateFile, "--key", keyFile});
        }
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(126);
            dup2(ends[1], STDOUT_FILENO);
            const int devNull = open("/dev/null", O_RDWR);
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDERR_FILENO);
            close_range(3, ~0U, 0);
            signal(SIGPIPE, SIG_DFL);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        m_stdout = ends[0];
        if (pid < 0) {
            stop();
            return;
        }
        m_pid = pid;
        fcntl(m_stdout, F_SETFL, O_NONBLOCK);

        // Python starts slowly under the sanitizers and a busy CI machine.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && m_stdout >= 0) {
            for (const auto& line : takeLines()) {
                if (line.rfind("READY ", 0) == 0)
                    m_port = std::stoi(line.substr(6));
            }
            if (m_port > 0)
                return;
            pollfd entry{m_stdout, POLLIN, 0};
            poll(&entry, 1, 50);
            if ((entry.revents & (POLLHUP | POLLERR)) != 0 && (entry.revents & POLLIN) == 0)
                break;
        }
        stop();
    }

    void readAvailable()
    {
        while (m_stdout >= 0) {
            char buffer[1024];
            const ssize_t count = read(m_stdout, buffer, sizeof buffer);
            if (count <= 0)
                return;
            m_pending.append(buffer, static_cast<std::size_t>(count));
        }
    }

    pid_t m_pid = -1;
    int m_port = 0;
    int m_stdout = -1;
    std::string m_pending;
};

} // namespace Vivor::cdm::test
