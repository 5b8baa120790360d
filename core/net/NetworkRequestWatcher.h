#pragma once

// One request of the HTTP client in flight: it holds the request and its
// reply, streams a GET body into the ".downloading" file through a 256 KiB
// buffer, reports progress, and on the reply's end (or an abort) finishes
// the file and hands itself back to the client. Client thread only.

#include <QByteArray>
#include <QFile>
#include <QObject>

#include <cstdint>
#include <memory>

class QNetworkReply;

namespace Vivor::cc {

class CNetworkClient;
class CNetworkRequest;
class INetworkClientEvents;

class CNetworkRequestWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWriteBufferSize = 262144;
    static constexpr std::int64_t kUnknownTotal = 0x7fffffff;

    CNetworkRequestWatcher(CNetworkClient& client, std::unique_ptr<CNetworkRequest> request, QNetworkReply* reply,
                           INetworkClientEvents* listener);
    // Releases the reply later; an open download file is closed and stays.
    ~CNetworkRequestWatcher() override;

    CNetworkRequest& request() const noexcept { return *m_request; }
    QNetworkReply& reply() const noexcept { return *m_reply; }
    INetworkClientEvents* listener() const noexcept { return m_listener; }
    // The download file could not be opened, written or put in place.
    bool fileFailed() const noexcept { return m_fileFailed; }

public Q_SLOTS:
    void onStarted();
    void onDownloadProgress(qint64 received, qint64 total);
    void onUploadProgress(qint64 sent, qint64 total);
    void onReadyRead();
    void onFinished();
    void abortRequest();

private:
    void disconnectReply();
    // Writes the buffer out; false (the file dropped) on a short write.
    bool flushBuffer();
    void dropFile();
    void finishFile();
    void reportStoredProgress();

    CNetworkClient& m_client;
    std::unique_ptr<CNetworkRequest> m_request;
    QNetworkReply* m_reply;
    INetworkClientEvents* m_listener;
    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer;
    std::int64_t m_received = 0;
    std::int64_t m_total = kUnknownTotal;
    bool m_fileFailed = false;
    bool m_finished = false;
};

} // namespace Vivor::cc
