#include "core/net/AvatarDownloader.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "core/notifications/NotificationSinkBase.h"

#include <QFileInfo>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AvatarDownloader");

// The id in decimal; 0 when missing or not a number.
std::uint32_t avatarIdOf(const CStringUtf8& text)
{
    if (text.empty())
        return 0;
    try {
        return text.toUInt32();
    } catch (const qal::base::EException&) {
        return 0;
    }
}

} // namespace

CAvatarDownloader::CAvatarDownloader(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                     CNetworkClient& networkClient, const CStringUtf8& avatarsFolder,
                                     IAvatarDownloaderServices& services)
    : m_networkClient(networkClient), m_avatarsFolder(avatarsFolder), m_services(services)
{
    if (dataModel != nullptr && pump != nullptr) {
        m_sink = std::make_unique<CNotificationSinkBase>(dataModel, pump, false);
        m_sink->attachNotifications(this);
    }
    m_services.defaultAvatarRequests().addListener(this);
}

CAvatarDownloader::~CAvatarDownloader()
{
    m_services.defaultAvatarRequests().removeListener(this);
    if (m_sink)
        m_sink->detachNotifications();
    // Downloads still in flight end here and are announced to nobody.
    m_closing = true;
    m_networkClient.cancelRequests(this);
}

void CAvatarDownloader::handleNotification(const cdm::CNotification* notification)
{
    if (notification->type() == cdm::ntAvatarRequested)
        requestAvatar(notification->getObjectId());
}

void CAvatarDownloader::requestAvatar(std::uint32_t avatarId)
{
    if (avatarId == 0)
        return;
    const CStringUtf8 imagePath = common::avatarImagePath(avatarId);
    if (!cachedFilePath(avatarId).empty()) {
        // A cached avatar is never checked for a newer one.
        post(cdm::ntAvatarDownloaded, avatarId);
        return;
    }
    const CStringUtf8 baseUrl = m_services.avatarBaseUrl();
    if (baseUrl.empty()) {
        postFailed(avatarId,
                   qal::base::formatText(m_services.text("error-message.url-not-configured"), "AvatarUrl"));
        return;
    }
    if (!m_pendingAvatarIds.insert(avatarId).second)
        return; // its download is under way and answers this request too
    CStringUtf8 filePath;
    try {
        filePath = m_avatarsFolder.getCacheFilePath(imagePath, false);
    } catch (const qal::base::EException& error) {
        // No folder for the file: the avatar is not pending any more, and the
        // form hears of the failure instead of waiting for ever.
        m_pendingAvatarIds.erase(avatarId);
        QAL_LOG_ERROR(s_logger, qal::base::concat("Cannot download avatar: ", error.message()));
        postFailed(avatarId, m_services.text("error-message.operation-failed"));
        return;
    }
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::kGet, common::avatarUrl(baseUrl, avatarId));
    request->m_tag = static_cast<int>(avatarId);
    request->m_ifModifiedSince = true;
    request->m_useResult = true;
    request->m_filePath = filePath;
    m_networkClient.executeRequest(request.release(), this, true, false, false);
}

void CAvatarDownloader::networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                               const CStringUtf8& text)
{
    if (client != &m_networkClient || m_closing)
        return;
    const auto avatarId = static_cast<std::uint32_t>(request->m_tag);
    m_pendingAvatarIds.erase(avatarId);
    if (succeeded && request->m_useResult) {
        // The next drawing reads the new file.
        m_services.dropCachedImages(request->m_filePath);
        post(cdm::ntAvatarDownloaded, avatarId);
        return;
    }
    postFailed(avatarId, text);
}

void CAvatarDownloader::requestDefaultAvatarId()
{
    if (m_defaultAvatarRequestId != 0 || m_defaultAvatarId != 0)
        return;
    CStringUtf8 errorText;
    const std::uint32_t requestId = m_services.defaultAvatarRequests().requestDefaultAvatar(errorText);
    if (requestId != 0) {
        m_defaultAvatarRequestId = requestId;
        return;
    }
    QAL_LOG_ERROR(s_logger, qal::base::concat("Error requesting default avatar ID. Web API error: ", errorText));
}

void CAvatarDownloader::defaultAvatarRequestFinished(std::uint32_t requestId, bool succeeded,
                                                     const CStringUtf8& dataId)
{
    if (requestId == 0 || requestId != m_defaultAvatarRequestId)
        return;
    m_defaultAvatarRequestId = 0;
    if (succeeded && m_defaultAvatarId == 0) {
        m_defaultAvatarId = avatarIdOf(dataId);
        if (m_defaultAvatarId != 0)
            post(cdm::ntDefaultAvatarIdReceived, m_defaultAvatarId);
    }
    CStringUtf8 line("Default avatar ID request finished. Succeeded: ");
    line += succeeded ? "yes" : "no";
    line += ", avatar ID: ";
    line += CStringUtf8::fromUInt32(m_defaultAvatarId);
    QAL_LOG_INFO(s_logger, line);
}

QUrl CAvatarDownloader::avatarFileUrl(std::uint32_t avatarId) const
{
    const std::uint32_t id = avatarId == 0 ? m_defaultAvatarId : avatarId;
    if (id == 0)
        return {};
    const CStringUtf8 path = cachedFilePath(id);
    return path.empty() ? QUrl() : QUrl::fromLocalFile(toQString(path));
}

CStringUtf8 CAvatarDownloader::cachedFilePath(std::uint32_t avatarId) const
{
    // A look-up makes no folder.
    const CStringUtf8 path = qal::base::concat(m_avatarsFolder.path(), common::avatarImagePath(avatarId));
    return QFileInfo(toQString(path)).isFile() ? path : CStringUtf8();
}

void CAvatarDownloader::post(int type, std::uint32_t objectId)
{
    m_services.postNotification(std::make_unique<cdm::CNotification>(type, objectId));
}

void CAvatarDownloader::postFailed(std::uint32_t avatarId, const CStringUtf8& text)
{
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntAvatarDownloadFailed, avatarId);
    notification->setTag(text);
    m_services.postNotification(std::move(notification));
}

} // namespace Vivor::cc
