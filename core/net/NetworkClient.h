#pragma once

// The program's one HTTP client: a Qt object over a QNetworkAccessManager on
// the thread that made it (the GUI thread). Callers hand it CNetworkRequest
// records with a listener; each request runs through a watcher that reports
// start, progress, the body and the completion to that listener. A call from
// another thread is forwarded to the client's thread as a blocking queued
// call.
//
// A GET to a file writes the body to the file's name plus ".downloading" and
// puts it in place only after a complete transfer with a status below 300;
// a failed download leaves the file that was there before.
//
// A transfer that moves no byte for the transfer time-out is aborted and
// reported as failed.

#include "base/strings/StringUtf8.h"

#include <QObject>
#include <QThread>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace Vivor::cc {

class CNetworkRequest;
class CNetworkRequestWatcher;
class INetworkClientEvents;

class CNetworkClient : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{60000};

    explicit CNetworkClient(std::chrono::milliseconds transferTimeout = kDefaultTransferTimeout);
    // Ends every request in flight without telling its listener.
    ~CNetworkClient() override;

    CNetworkClient(const CNetworkClient&) = delete;
    CNetworkClient& operator=(const CNetworkClient&) = delete;

    // Takes the request over and sends it. The listener may be null only for a
    // GET. A POST sends the prepared request with the body (isSentry), else the
    // multipart form (isMultiPart), else the body with the raw headers.
    void executeRequest(CNetworkRequest* request, INetworkClientEvents* listener, bool isMultiPart, bool isSentry,
                        bool allowDuplicate);
    // Ends every request of the listener; it hears one failed completion for
    // each before this returns and nothing of them afterwards.
    void cancelRequests(INetworkClientEvents* listener);

    std::size_t requestsInFlight() const noexcept { return m_watchers.size(); }

public Q_SLOTS:
    // The targets of the calls forwarded from other threads.
    void executeRequestSlot(QVariant reqPtr, QVariant notifierPtr, bool isMultiPart, bool isSentry);
    void cancelRequestsSlot(QVariant notifierPtr);

private:
    friend class CNetworkRequestWatcher;

    bool onClientThread() const { return QThread::currentThread() == m_clientThread; }
    void submit(std::unique_ptr<CNetworkRequest> request, INetworkClientEvents* listener, bool isMultiPart,
                bool isSentry, bool allowDuplicate);
    QNetworkReply* sendGet(CNetworkRequest& request);
    QNetworkReply* sendPost(CNetworkRequest& request, bool isMultiPart, bool isSentry);

    // Called by a watcher as the last thing it does: the watcher leaves the
    // list, its completion is reported, and it is destroyed with its request.
    void watcherFinished(CNetworkRequestWatcher* watcher);
    void completeGet(CNetworkRequestWatcher& watcher);
    void completePost(CNetworkRequestWatcher& watcher);

    QThread* m_clientThread;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::vector<std::unique_ptr<CNetworkRequestWatcher>> m_watchers;
};

// Whether the reply failed in transfer (connection, TLS, abort, time-out),
// as opposed to an HTTP status the server answered with.
bool hasNetworkError(const QNetworkReply& reply);

using NetworkClientFactory = std::function<std::unique_ptr<CNetworkClient>()>;

} // namespace Vivor::cc
