#pragma once

// What the avatar downloader needs of the rest of the client, kept narrow so
// that the data model, the web API requestor, the strings bundle and the
// control library's image caches plug in behind it.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>

namespace Vivor::cdm {
class CNotification;
}

namespace Vivor::cc {

// The web API call that names the default avatar ("avatars/0").
class IDefaultAvatarRequestEvents
{
public:
    // The call with that request id ended; dataId is the reply's "data" -> "id" text.
    virtual void defaultAvatarRequestFinished(std::uint32_t requestId, bool succeeded,
                                              const qal::base::CStringUtf8& dataId) = 0;

protected:
    ~IDefaultAvatarRequestEvents() = default;
};

class IDefaultAvatarRequests
{
public:
    virtual ~IDefaultAvatarRequests() = default;
    // Sends the call; its request id, or 0 with the requestor's error text when it was not accepted.
    virtual std::uint32_t requestDefaultAvatar(qal::base::CStringUtf8& errorText) = 0;
    virtual void addListener(IDefaultAvatarRequestEvents* listener) = 0;
    virtual void removeListener(IDefaultAvatarRequestEvents* listener) = 0;
};

class IAvatarDownloaderServices
{
public:
    virtual ~IAvatarDownloaderServices() = default;
    // Appends to the data model's notification queue.
    virtual void postNotification(std::unique_ptr<cdm::CNotification> notification) = 0;
    // The avatar base URL of the mini configuration; empty when none is set.
    virtual qal::base::CStringUtf8 avatarBaseUrl() = 0;
    // The text of a key in the default strings bundle.
    virtual qal::base::CStringUtf8 text(const qal::base::CStringUtf8& key) = 0;
    // Drops every decoded image whose cache key begins with the prefix.
    virtual void dropCachedImages(const qal::base::CStringUtf8& keyPrefix) = 0;
    // The web API's default avatar call.
    virtual IDefaultAvatarRequests& defaultAvatarRequests() = 0;
};

} // namespace Vivor::cc
