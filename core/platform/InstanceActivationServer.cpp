#include "core/platform/InstanceActivationServer.h"

#include "base/logging/Logger.h"

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWindow>

#include <cstring>

namespace Vivor::cc {

namespace {

qal::base::logging::CLogger s_logger("CC.SingleInstance");

// A request is one short line; anything longer is not ours.
constexpr qint64 kMaxRequestSize = 64;
constexpr int kConnectTimeoutMs = 1000;

} // namespace

CInstanceActivationServer::CInstanceActivationServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    // Only the user's own processes may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceActivationServer::acceptConnections);
}

CInstanceActivationServer::~CInstanceActivationServer() = default;

bool CInstanceActivationServer::listen(const QString& socketPath)
{
    QLocalServer::removeServer(socketPath);
    if (m_server->listen(socketPath))
        return true;
    QAL_LOG_WARN(s_logger, ("Cannot listen for activation requests on " + socketPath + ": " + m_server->errorString())
                               .toUtf8()
                               .constData());
    return false;
}

bool CInstanceActivationServer::requestActivation(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        QAL_LOG_WARN(s_logger, ("The running copy cannot be reached at " + socketPath + ": " + socket.errorString())
                                   .toUtf8()
                                   .constData());
        return false;
    }
    socket.write(kActivateRequest, static_cast<qint64>(std::strlen(kActivateRequest)));
    const bool written = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return written;
}

void CInstanceActivationServer::bringWindowsToFront()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QWindow* target = QGuiApplication::focusWindow();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (!window->isVisible())
            continue;
        if (window->windowStates() & Qt::WindowMinimized)
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        if (target == nullptr)
            target = window;
    }
    if (target != nullptr)
        target->requestActivate();
}

void CInstanceActivationServer::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void CInstanceActivationServer::readRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestSize)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequestSize + 1);
    socket->disconnectFromServer();
    if (line != kActivateRequest)
        return;
    QAL_LOG_INFO(s_logger, "Another start of the program asked this copy to come to the front.");
    bringWindowsToFront();
}

} // namespace Vivor::cc
