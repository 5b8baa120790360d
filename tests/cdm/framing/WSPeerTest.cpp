// The WebSocket framing against an implementation it did not write: the
// scripted server ws_peer.py on the python3-websockets library, over a real
// TCP connection on 127.0.0.1.

#include "FramingTestSupport.h"

#include "base/net/SimpleSocket.h"
#include "cdm/framing/RawDistiler.h"
#include "cdm/framing/WSFrameDistiler.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

using namespace framingtest;
using Vivor::CMessage;
using Vivor::CRawDistiler;
using Vivor::CWSFrameDistiler;

namespace {

const char* const kPython = "/usr/bin/python3";

std::string peerScript()
{
    return std::string(CLIENT_TESTS_DIR) + "/cdm/framing/ws_peer.py";
}

// The peer process; killed when the test ends, whatever happened.
class CPeerProcess
{
public:
    ~CPeerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts the script and waits for its port; 0 when it did not come up.
    int start()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(kPython, {QString::fromStdString(peerScript()), "--lifetime", "30"});
        if (!m_process.waitForStarted(5000))
            return 0;
        const std::string ready = waitForLine("READY ", 10000);
        return ready.empty() ? 0 : std::stoi(ready.substr(6));
    }

    // Takes what the process printed so far.
    void collect()
    {
        m_output += m_process.readAllStandardOutput().toStdString();
        m_errors += m_process.readAllStandardError().toStdString();
    }

    std::vector<std::string> lines()
    {
        collect();
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end; (end = m_output.find('\n', start)) != std::string::npos; start = end + 1)
            result.push_back(m_output.substr(start, end - start));
        return result;
    }

    std::string waitForLine(const std::string& prefix, int milliseconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& line : lines()) {
                if (line.compare(0, prefix.size(), prefix) == 0)
                    return line;
            }
            m_process.waitForReadyRead(100);
        }
        return {};
    }

    const std::string& errors() const { return m_errors; }

private:
    QProcess m_process;
    std::string m_output;
    std::string m_errors;
};

TEST(WSPeerTest, ExchangesMessagesWithAWebSocketsServer)
{
    CPeerProcess peer;
    const int port = peer.start();
    ASSERT_NE(port, 0) << "the peer did not start: " << peer.errors();

    auto socketHolder = std::make_unique<qal::base::net::CSimpleSocket>(false);
    qal::base::net::CSimpleSocket& socket = *socketHolder;
    socket.setNonBlockMode(true);
    socket.connect("127.0.0.1", port);
    CWSFrameDistiler distiler(CWSFrameDistiler::RoleClient, std::make_unique<CRawDistiler>(blobFactory()), "framing");
    distiler.setProtocolVersion(412);
    distiler.resetRead();
    distiler.resetWrite();

    // Sizes chosen for the three length forms on the way out and back.
    const std::vector<std::size_t> sizes = {10, 70000, 200, 300, 100};
    std::deque<std::shared_ptr<CMessage>> toSend;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        toSend.push_back(blobMessage(patternBytes(sizes[i], static_cast<std::uint8_t>(i)), 100 + i));
    std::vector<std::shared_ptr<CMessage>> received;

    // Polls as the connection does, until the server closed or 20 s passed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && !socket.isClosed()) {
        if (socket.isConnecting()) {
            socket.checkConnect();
        } else if (socket.isConnected()) {
            while (const auto message = distiler.read(socket, nullptr))
                received.push_back(message);
            if (socket.isClosed())
                break;
            while (!distiler.hasPendingWrite() && !toSend.empty()) {
                distiler.write(socket, toSend.front());
                toSend.pop_front();
            }
            if (distiler.hasPendingWrite())
                distiler.flush(socket);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ASSERT_EQ(received.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(received[i]->messageId(), 100 + i);
        EXPECT_EQ(blobOf(*received[i]), patternBytes(sizes[i], static_cast<std::uint8_t>(i)));
    }
    EXPECT_EQ(distiler.mode(), CWSFrameDistiler::Closing);
    EXPECT_TRUE(socket.isClosed());
    // The server ends its close once this side has let go of the connection.
    socketHolder.reset();

    peer.waitForLine("CLOSED ", 5000);
    const std::vector<std::string> lines = peer.lines();
    EXPECT_EQ(lines, (std::vector<std::string>{"READY " + std::to_string(port), "PATH /framing", "PONG between",
                                               "CLOSED 4000 bye"}))
        << peer.errors();
}

} // namespace
