#pragma once

// A disk cache of player avatars, filled on demand over HTTP. Forms post
// ntAvatarRequested with an avatar id; the downloader answers with
// ntAvatarDownloaded once the file "<id % 1000>/<id>.png" is in the avatars
// folder, or ntAvatarDownloadFailed with the error text in "tag". Any number
// of requests for one id while it downloads make one download. It also
// learns the default avatar id from the web API and announces it with
// ntDefaultAvatarIdReceived. GUI thread.

#include "base/strings/StringUtf8.h"
#include "core/net/AvatarDownloaderServices.h"
#include "core/net/NetworkClientEvents.h"
#include "core/notifications/QueuedNotificationSink.h"
#include "core/settings/CacheFolder.h"

#include <QUrl>

#include <cstdint>
#include <memory>
#include <set>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class CNetworkClient;
class CNotificationPumpBase;
class CNotificationSinkBase;

class CAvatarDownloader : public IQueuedNotificationSink,
                          public INetworkClientEvents,
                          public IDefaultAvatarRequestEvents
{
public:
    // Takes the notifications through a sink of the pump when both the data
    // model and the pump are given. The avatars folder must exist.
    CAvatarDownloader(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, CNetworkClient& networkClient,
                      const qal::base::CStringUtf8& avatarsFolder, IAvatarDownloaderServices& services);
    // Ends its downloads in flight without announcing them.
    ~CAvatarDownloader() override;

    CAvatarDownloader(const CAvatarDownloader&) = delete;
    CAvatarDownloader& operator=(const CAvatarDownloader&) = delete;

    void requestAvatar(std::uint32_t avatarId);
    void requestDefaultAvatarId();
    // The local-file URL of the cached avatar (0: the default avatar); empty when not cached.
    QUrl avatarFileUrl(std::uint32_t avatarId) const;

    std::uint32_t defaultAvatarId() const noexcept { return m_defaultAvatarId; }
    bool isPending(std::uint32_t avatarId) const { return m_pendingAvatarIds.count(avatarId) != 0; }

    // IQueuedNotificationSink.
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override { return 0; }

    // INetworkClientEvents.
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const qal::base::CStringUtf8& text) override;

    // IDefaultAvatarRequestEvents.
    void defaultAvatarRequestFinished(std::uint32_t requestId, bool succeeded,
                                      const qal::base::CStringUtf8& dataId) override;

private:
    // The avatar's file in the cache; empty when it is not there.
    qal::base::CStringUtf8 cachedFilePath(std::uint32_t avatarId) const;
    void postFailed(std::uint32_t avatarId, const qal::base::CStringUtf8& text);
    void post(int type, std::uint32_t objectId);

    std::unique_ptr<CNotificationSinkBase> m_sink;
    CNetworkClient& m_networkClient;
    CCacheFolder m_avatarsFolder;
    IAvatarDownloaderServices& m_services;
    std::set<std::uint32_t> m_pendingAvatarIds;
    std::uint32_t m_defaultAvatarId = 0;
    std::uint32_t m_defaultAvatarRequestId = 0;
    bool m_closing = false;
};

} // namespace Vivor::cc
