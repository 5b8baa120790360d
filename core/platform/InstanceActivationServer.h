#pragma once

// The listening end of the single-instance guard: while this copy of the
// program runs, a later start connects to its local socket and asks it to
// come to the front.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace Vivor::cc {

class CInstanceActivationServer : public QObject
{
    Q_OBJECT

public:
    // The request a later start sends, one line.
    static constexpr const char* kActivateRequest = "activate\n";

    explicit CInstanceActivationServer(QObject* parent = nullptr);
    ~CInstanceActivationServer() override;

    // Listens on the socket file; a stale one of an ended copy is replaced
    // (the caller holds the program's lock, so no running copy owns it).
    // Returns false when the socket cannot be set up.
    bool listen(const QString& socketPath);

    // Asks the copy listening on the socket to come to the front. Returns
    // false when it cannot be reached within a second.
    static bool requestActivation(const QString& socketPath);

    // Brings the program's visible top-level windows to the front, restoring
    // minimised ones, and activates the focused window or the first of them.
    static void bringWindowsToFront();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QLocalServer* m_server;
};

} // namespace Vivor::cc
