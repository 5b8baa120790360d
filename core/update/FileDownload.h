#pragma once

// One HTTP GET of the updater, sent through the shared HTTP client: the body
// goes into a file, or comes back as text. The load thread starts it and
// waits for it; the client's thread reports its progress and completion.

#include "base/strings/StringUtf8.h"
#include "core/net/NetworkClientEvents.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Vivor::cc {

class CFileDownload;
class CNetworkClient;

class IDownloadNotifier
{
public:
    virtual ~IDownloadNotifier() = default;
    // total is 2147483647 while the size is not known.
    virtual void downloadProgress(CFileDownload* download, const qal::base::CStringUtf8& targetPath,
                                  std::int32_t done, std::int32_t total) = 0;
    // The target path when there is one, else the reply text, or the failure
    // text of a failed request.
    virtual void downloadComplete(CFileDownload* download, const qal::base::CStringUtf8& text) = 0;
};

class CFileDownload : public INetworkClientEvents
{
public:
    static constexpr std::chrono::milliseconds kDefaultWaitLimit{180000};

    // An empty target path gives the body back as text.
    CFileDownload(CNetworkClient& client, qal::base::CStringUtf8 url, qal::base::CStringUtf8 targetPath,
                  IDownloadNotifier* notifier);
    // An unfinished request is cancelled on the HTTP client first.
    virtual ~CFileDownload();

    CFileDownload(const CFileDownload&) = delete;
    CFileDownload& operator=(const CFileDownload&) = delete;

    // Sends the request. With wait set, returns when it ended: completed,
    // cancelled by requestCancel, or given up after the wait limit.
    void startRequest(bool wait);
    // The request is cancelled at its next progress report (or by a waiting
    // startRequest).
    void requestCancel();
    void setErrorText(const qal::base::CStringUtf8& text) { m_errorText = text; }
    // The longest a waiting startRequest waits.
    void setWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }

    const qal::base::CStringUtf8& url() const noexcept { return m_url; }
    const qal::base::CStringUtf8& targetPath() const noexcept { return m_targetPath; }
    bool isStarted() const noexcept { return m_started; }
    // Read the error text only after this gave true.
    bool isFinished() const noexcept { return m_finished.load(std::memory_order_acquire); }
    const qal::base::CStringUtf8& errorText() const noexcept { return m_errorText; }

    void networkRequestProgress(CNetworkClient* client, CNetworkRequest* request, std::int64_t done,
                                std::int64_t total) override;
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const qal::base::CStringUtf8& text) override;

private:
    void cancelOnClient();

    CNetworkClient& m_client;
    qal::base::CStringUtf8 m_url;
    qal::base::CStringUtf8 m_targetPath;
    IDownloadNotifier* m_notifier;
    bool m_started = false;
    std::atomic<bool> m_finished{false};
    qal::base::CStringUtf8 m_errorText;
    std::atomic<bool> m_cancelRequested{false};
    std::chrono::milliseconds m_waitLimit = kDefaultWaitLimit;
};

} // namespace Vivor::cc
