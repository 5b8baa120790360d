#include "core/net/NetworkRequestWatcher.h"

#include "config/common/QtText.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkClientEvents.h"
#include "core/net/NetworkRequest.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <utime.h>

namespace Vivor::cc {

namespace {

// The larger of total and done; both 0 (or nothing known) is "unknown".
std::int64_t progressTotal(std::int64_t done, std::int64_t total)
{
    const std::int64_t result = std::max(total, done);
    return result <= 0 && done <= 0 ? CNetworkRequestWatcher::kUnknownTotal : result;
}

// Sets a file's access and modification times to the server's time, in whole seconds.
void setFileTimes(const QString& path, const QDateTime& time)
{
    utimbuf times{};
    times.actime = static_cast<time_t>(time.toUTC().toSecsSinceEpoch());
    times.modtime = times.actime;
    ::utime(QFile::encodeName(path).constData(), &times);
}

} // namespace

CNetworkRequestWatcher::CNetworkRequestWatcher(CNetworkClient& client, std::unique_ptr<CNetworkRequest> request,
                                               QNetworkReply* reply, INetworkClientEvents* listener)
    : m_client(client), m_request(std::move(request)), m_reply(reply), m_listener(listener)
{
    // Only the watcher releases the reply.
    m_reply->setParent(nullptr);
    if (m_request->m_method == CNetworkRequest::kGet && !m_request->m_filePath.empty()) {
        m_file = std::make_unique<QFile>(toQString(m_request->m_filePath) + QStringLiteral(".downloading"));
        if (m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_buffer.reserve(kWriteBufferSize);
        } else {
            m_file.reset();
            m_fileFailed = true;
            QTimer::singleShot(0, this, &CNetworkRequestWatcher::abortRequest);
        }
    }
    QTimer::singleShot(0, this, &CNetworkRequestWatcher::onStarted);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &CNetworkRequestWatcher::onDownloadProgress);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &CNetworkRequestWatcher::onUploadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &CNetworkRequestWatcher::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CNetworkRequestWatcher::onFinished);
}

CNetworkRequestWatcher::~CNetworkRequestWatcher()
{
    disconnectReply();
    if (m_reply->isRunning())
        m_reply->abort();
    m_reply->deleteLater();
}

void CNetworkRequestWatcher::disconnectReply()
{
    disconnect(m_reply, nullptr, this, nullptr);
}

void CNetworkRequestWatcher::onStarted()
{
    if (m_listener != nullptr)
        m_listener->networkRequestStarted(&m_client, m_request.get());
}

void CNetworkRequestWatcher::onDownloadProgress(qint64 received, qint64 total)
{
    if (m_request->m_method != CNetworkRequest::kGet)
        return;
    const std::int64_t fullSize = progressTotal(received, total);
    if (!m_file) {
        if (m_listener != nullptr)
            m_listener->networkRequestProgress(&m_client, m_request.get(), received, fullSize);
        return;
    }
    m_received = received;
    m_total = fullSize;
}

void CNetworkRequestWatcher::onUploadProgress(qint64 sent, qint64 total)
{
    if (m_request->m_method != 1 && m_request->m_method != 2)
        return;
    if (m_listener != nullptr)
        m_listener->networkRequestProgress(&m_client, m_request.get(), sent, progressTotal(sent, total));
}

void CNetworkRequestWatcher::onReadyRead()
{
    if (!m_file)
        return;
    const QByteArray data = m_reply->readAll();
    if (m_buffer.size() + data.size() > m_buffer.capacity()) {
        if (!flushBuffer()) {
            QTimer::singleShot(0, this, &CNetworkRequestWatcher::abortRequest);
            return;
        }
        m_buffer.resize(0);
        m_buffer.append(data);
        reportStoredProgress();
        return;
    }
    m_buffer.append(data);
}

bool CNetworkRequestWatcher::flushBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    if (m_file->write(m_buffer) != m_buffer.size() || !m_file->flush()) {
        dropFile();
        return false;
    }
    return true;
}

void CNetworkRequestWatcher::dropFile()
{
    m_file->close();
    m_file.reset();
    m_buffer = QByteArray();
    m_fileFailed = true;
}

void CNetworkRequestWatcher::reportStoredProgress()
{
    if (m_listener != nullptr)
        m_listener->networkRequestProgress(&m_client, m_request.get(), m_received, m_total);
}

void CNetworkRequestWatcher::abortRequest()
{
    disconnectReply();
    m_reply->abort();
    onFinished();
}

void CNetworkRequestWatcher::onFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    finishFile();
    // The client destroys this watcher: nothing of it may be touched afterwards.
    m_client.watcherFinished(this);
}

void CNetworkRequestWatcher::finishFile()
{
    if (m_file && !m_buffer.isEmpty() && !flushBuffer())
        reportStoredProgress();
    m_buffer = QByteArray();
    if (!m_file)
        return; // never opened or dropped: the file that was there stays
    m_file->close();
    const QString temporary = m_file->fileName();
    m_file.reset();
    const QString target = toQString(m_request->m_filePath);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError || status >= 300) {
        // A failure and a 304 both keep the file that is there.
        QFile::remove(temporary);
        return;
    }
    // Replaces the target in one step; when that fails the old file stays.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        m_fileFailed = true;
        return;
    }
    const QDateTime lastModified = m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (lastModified.isValid())
        setFileTimes(target, lastModified);
}

} // namespace Vivor::cc
