#include "core/net/NetworkClient.h"

#include "config/common/QtText.h"
#include "core/net/NetworkClientEvents.h"
#include "core/net/NetworkRequest.h"
#include "core/net/NetworkRequestWatcher.h"
#include "core/notifications/FatalCheck.h"

#include <QDebug>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLocale>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr char kOperationFailed[] = "error-message.operation-failed";

// The bytes as text; false when they are not valid UTF-8.
bool utf8Text(const QByteArray& bytes, CStringUtf8& text)
{
    if (!CStringUtf8::isValidUtf8(bytes.constData(), bytes.constData() + bytes.size()))
        return false;
    text = CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

CStringUtf8 httpStatusText(int code)
{
    CStringUtf8 text("HTTP ");
    text += CStringUtf8::fromInt32(code);
    return text;
}

void reportCompletion(CNetworkClient* client, INetworkClientEvents* listener, CNetworkRequest& request,
                      bool succeeded, CStringUtf8 text)
{
    if (listener == nullptr)
        return;
    if (!succeeded && text.empty())
        text = kOperationFailed;
    listener->networkRequestComplete(client, &request, succeeded, text);
}

} // namespace

bool hasNetworkError(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    // The toolkit reports an HTTP status of 400 and above as an error of its
    // own; that is an answer of the server, not a failed transfer.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool statusError = error >= QNetworkReply::ContentAccessDenied && status.isValid() && status.toInt() >= 400;
    return !statusError;
}

CNetworkClient::CNetworkClient(std::chrono::milliseconds transferTimeout)
    : m_clientThread(QThread::currentThread()), m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_manager->setTransferTimeout(static_cast<int>(transferTimeout.count()));
}

CNetworkClient::~CNetworkClient()
{
    // The watchers go before the access manager: each aborts its reply silently.
    m_watchers.clear();
}

void CNetworkClient::executeRequest(CNetworkRequest* request, INetworkClientEvents* listener, bool isMultiPart,
                                    bool isSentry, bool allowDuplicate)
{
    if (onClientThread()) {
        submit(std::unique_ptr<CNetworkRequest>(request), listener, isMultiPart, isSentry, allowDuplicate);
        return;
    }
    const bool forwarded = QMetaObject::invokeMethod(
        this, "executeRequestSlot", Qt::BlockingQueuedConnection,
        Q_ARG(QVariant, QVariant::fromValue(static_cast<void*>(request))),
        Q_ARG(QVariant, QVariant::fromValue(static_cast<void*>(listener))), Q_ARG(bool, isMultiPart),
        Q_ARG(bool, isSentry));
    if (!forwarded) {
        std::unique_ptr<CNetworkRequest> dropped(request);
        reportCompletion(this, listener, *dropped, false, kOperationFailed);
    }
}

void CNetworkClient::executeRequestSlot(QVariant reqPtr, QVariant notifierPtr, bool isMultiPart, bool isSentry)
{
    submit(std::unique_ptr<CNetworkRequest>(static_cast<CNetworkRequest*>(reqPtr.value<void*>())),
           static_cast<INetworkClientEvents*>(notifierPtr.value<void*>()), isMultiPart, isSentry, false);
}

void CNetworkClient::cancelRequests(INetworkClientEvents* listener)
{
    if (!onClientThread()) {
        QMetaObject::invokeMethod(this, "cancelRequestsSlot", Qt::BlockingQueuedConnection,
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<void*>(listener))));
        return;
    }
    // Over a copy: each abort takes its watcher out of the list, and a
    // listener may submit or cancel from inside its completion.
    std::vector<CNetworkRequestWatcher*> watchers;
    for (const auto& watcher : m_watchers)
        if (watcher->listener() == listener)
            watchers.push_back(watcher.get());
    for (CNetworkRequestWatcher* watcher : watchers) {
        const bool stillInFlight = std::any_of(m_watchers.begin(), m_watchers.end(),
                                               [watcher](const auto& entry) { return entry.get() == watcher; });
        if (stillInFlight)
            watcher->abortRequest();
    }
}

void CNetworkClient::cancelRequestsSlot(QVariant notifierPtr)
{
    cancelRequests(static_cast<INetworkClientEvents*>(notifierPtr.value<void*>()));
}

void CNetworkClient::submit(std::unique_ptr<CNetworkRequest> request, INetworkClientEvents* listener,
                            bool isMultiPart, bool isSentry, bool allowDuplicate)
{
    for (const auto& watcher : m_watchers) {
        const CNetworkRequest& running = watcher->request();
        if (&running == request.get()) {
            qDebug() << "CNetworkClient::executeRequest: duplicate request instance for" << toQString(request->m_url);
            request.release(); // the one in flight owns it
            failAssertion("NetworkClient.cpp",
                          "CNetworkClient::executeRequest: duplicate request instance! Check your code logic!");
        }
        if (allowDuplicate || watcher->listener() != listener || running.m_method != request->m_method ||
            request->m_method == CNetworkRequest::kPost)
            continue;
        const bool sameTarget = running.m_filePath.empty() ? running.m_url == request->m_url
                                                           : running.m_filePath == request->m_filePath;
        if (sameTarget) {
            qDebug() << "CNetworkClient::executeRequest: duplicate request for" << toQString(request->m_url);
            return;
        }
    }
    QNetworkReply* reply = request->m_method == CNetworkRequest::kPost ? sendPost(*request, isMultiPart, isSentry)
                                                                        : sendGet(*request);
    m_watchers.push_back(std::make_unique<CNetworkRequestWatcher>(*this, std::move(request), reply, listener));
}

QNetworkReply* CNetworkClient::sendGet(CNetworkRequest& request)
{
    QNetworkRequest get(QUrl(toQString(request.m_url), QUrl::TolerantMode));
    const QFileInfo file(toQString(request.m_filePath));
    if (request.m_ifModifiedSince && !request.m_filePath.empty() && file.exists() && file.lastModified().isValid()) {
        const QString since =
            QLocale::c().toString(file.lastModified().toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
        get.setRawHeader("If-Modified-Since", (since + QStringLiteral(" GMT")).toLatin1());
    } else {
        get.setRawHeader("Cache-Control", "max-age=0");
    }
    return m_manager->get(get);
}

QNetworkReply* CNetworkClient::sendPost(CNetworkRequest& request, bool isMultiPart, bool isSentry)
{
    if (isSentry)
        return m_manager->post(request.m_request, request.m_body);
    const QUrl url(toQString(request.m_url), QUrl::TolerantMode);
    QNetworkRequest post(url);
    if (isMultiPart) {
        VIVOR_CC_CHECK("NetworkRequest.h", request.multiPart());
        QHttpMultiPart* form = request.takeMultiPart();
        QNetworkReply* reply = m_manager->post(post, form);
        form->setParent(reply);
        return reply;
    }
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
    for (const auto& [name, value] : request.m_rawHeaders)
        post.setRawHeader(name, value);
    return m_manager->post(post, request.m_body);
}

void CNetworkClient::watcherFinished(CNetworkRequestWatcher* watcher)
{
    auto found = std::find_if(m_watchers.begin(), m_watchers.end(),
                              [watcher](const auto& entry) { return entry.get() == watcher; });
    if (found == m_watchers.end())
        return;
    std::unique_ptr<CNetworkRequestWatcher> finished = std::move(*found);
    m_watchers.erase(found);
    if (finished->request().m_method == CNetworkRequest::kPost)
        completePost(*finished);
    else
        completeGet(*finished);
}

void CNetworkClient::completeGet(CNetworkRequestWatcher& watcher)
{
    CNetworkRequest& request = watcher.request();
    QNetworkReply& reply = watcher.reply();
    INetworkClientEvents* listener = watcher.listener();
    if (hasNetworkError(reply)) {
        reportCompletion(this, listener, request, false, fromQString(reply.errorString()));
        return;
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 304) {
        request.m_ifModifiedSince = false;
    } else if (status > 299) {
        reportCompletion(this, listener, request, false, httpStatusText(status));
        return;
    }
    if (!request.m_filePath.empty()) {
        if (!watcher.fileFailed() && QFileInfo::exists(toQString(request.m_filePath))) {
            reportCompletion(this, listener, request, true, {});
            return;
        }
        CStringUtf8 text("Error writing ");
        text += request.m_filePath;
        text += ".downloading";
        reportCompletion(this, listener, request, false, text);
        return;
    }
    const QByteArray body = reply.readAll();
    if (listener != nullptr &&
        listener->networkRequestDataReceived(this, &request, true, body.constData(),
                                             static_cast<std::size_t>(body.size()))) {
        reportCompletion(this, listener, request, true, {});
        return;
    }
    CStringUtf8 text;
    const bool valid = utf8Text(body, text);
    reportCompletion(this, listener, request, valid, text);
}

void CNetworkClient::completePost(CNetworkRequestWatcher& watcher)
{
    CNetworkRequest& request = watcher.request();
    QNetworkReply& reply = watcher.reply();
    INetworkClientEvents* listener = watcher.listener();
    bool succeeded = reply.error() == QNetworkReply::NoError;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    int code = status.isValid() ? status.toInt() : 200;
    qDebug().nospace() << "CNetworkClient::processPOSTCompletion. Succeeded: " << (succeeded ? "true" : "false")
                       << ", HTTP code: " << code;
    if (!succeeded && code == 422) {
        // The body carries the server's error details.
        succeeded = true;
        code = 200;
    }
    CStringUtf8 text;
    if (succeeded && (code == 200 || code == 302)) {
        const QByteArray contentType = reply.rawHeader("Content-Type").toLower();
        if (!contentType.startsWith("image")) {
            if (!utf8Text(reply.readAll(), text)) {
                succeeded = false;
            } else {
                if (code == 302)
                    text = fromQString(QStringLiteral(R"({"data":{"http_code":"%1","location":"%2"}})")
                                           .arg(code)
                                           .arg(QString::fromUtf8(reply.rawHeader("Location"))));
                succeeded = listener->networkResponseSucceeded(this, &request, text);
            }
        }
    } else if (succeeded) {
        text = httpStatusText(code);
        succeeded = false;
    } else if (code == 404) {
        if (utf8Text(reply.readAll(), text))
            succeeded = listener->networkResponseSucceeded(this, &request, text) &&
                        text.find("User is not registered") != text.end();
    } else {
        text = fromQString(reply.errorString());
    }
    reportCompletion(this, listener, request, succeeded, text);
}

} // namespace Vivor::cc
