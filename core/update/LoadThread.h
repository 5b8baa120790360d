#pragma once

// The self-update, run on a thread of its own before the lobby opens: the
// service status check, the update server's check address, the update list
// and the files that changed, their downloads (several at once) and their
// installation. Every step is reported to the owner; a failed attempt waits
// until the owner resumes it (perhaps with another server) or cancels it.
// The update server is used only over https.

#include "base/strings/StringUtf8.h"
#include "base/system/Runnable.h"
#include "core/update/FileDownload.h"
#include "core/update/UpdateFileList.h"
#include "core/update/UpdateInstall.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Vivor::cc {

class CNetworkClient;
class IDefaultStrings;
class IUpdateProgressNotifier;

class CLoadThread : public qal::base::system::IRunnable, public IDownloadNotifier
{
public:
    using TOpenPage = std::function<void(const qal::base::CStringUtf8& url)>;

    // The notifier may be null: nothing is reported then.
    CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient& client, const IDefaultStrings& strings);
    ~CLoadThread() override;

    CLoadThread(const CLoadThread&) = delete;
    CLoadThread& operator=(const CLoadThread&) = delete;

    // Before the start or while paused. "/" ends the server address.
    void setServer(const qal::base::CStringUtf8& serverUrl, const qal::base::CStringUtf8& checkUrl);
    // Deployment settings and their test doubles.
    void setStatusHost(const qal::base::CStringUtf8& host) { m_statusHost = host; }
    void setPageOpener(TOpenPage openPage) { m_openPage = std::move(openPage); }
    void setRelauncher(TRelaunch relaunch) { m_relaunch = std::move(relaunch); }
    void setRequestWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }

    int run() override;
    // Cancels the running downloads; the thread ends with result 8.
    void cancel();
    // A paused thread starts a new attempt from the status check.
    void resume();
    bool isRunning() const noexcept { return m_running; }
    // Files of the running program are replaced after it ends: it must end.
    bool isRestartScheduled() const noexcept { return m_restartScheduled; }

    void downloadProgress(CFileDownload* download, const qal::base::CStringUtf8& targetPath, std::int32_t done,
                          std::int32_t total) override;
    void downloadComplete(CFileDownload* download, const qal::base::CStringUtf8& text) override;

    static void deleteOutdatedFiles(const TUpdateSections& serverFiles);

    // The file's path relative to its section's folder, without ".tmp".
    static qal::base::CStringUtf8 fileDisplayName(const qal::base::CStringUtf8& path);

private:
    void attempt(TUpdateSections& downloads, TUpdateSections& serverFiles);
    void checkServiceStatus();
    void checkServer();
    void checkForUpdates(TUpdateSections& downloads, TUpdateSections& serverFiles);
    void downloadFiles(const TUpdateSections& downloads);
    void scheduleRestart(const TUpdateSections& pending);

    // One request run to its end; returns its error text.
    qal::base::CStringUtf8 request(const qal::base::CStringUtf8& url, const qal::base::CStringUtf8& targetPath);
    void registerDownload(CFileDownload* download);
    void unregisterDownload(CFileDownload* download);
    void deleteAllDownloads();
    void testCancel() const;
    void raiseCleaned(const qal::base::CStringUtf8& errorText, const qal::base::CStringUtf8& address) const;
    void progress(std::int32_t position);
    void reportEnd(std::int32_t code, const qal::base::CStringUtf8& text);
    void waitWhilePaused();

    IUpdateProgressNotifier* m_notifier;
    CNetworkClient& m_client;
    const IDefaultStrings& m_strings;
    std::vector<CFileDownload*> m_downloads;
    mutable std::recursive_mutex m_downloadsMutex;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_restartScheduled{false};
    qal::base::CStringUtf8 m_serverUrl;
    qal::base::CStringUtf8 m_checkUrl;
    qal::base::CStringUtf8 m_statusText;
    std::atomic<std::int32_t> m_state{0};
    qal::base::CStringUtf8 m_statusHost;
    TOpenPage m_openPage;
    TRelaunch m_relaunch;
    std::chrono::milliseconds m_waitLimit = CFileDownload::kDefaultWaitLimit;
};

} // namespace Vivor::cc
