#include "core/update/LoadThread.h"

#include "base/errors/Exception.h"
#include "base/files/Directory.h"
#include "base/logging/Logger.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppPaths.h"
#include "core/app/CoreAppValues.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/LobbyServerSettings.h"
#include "core/platform/PlatformFolders.h"
#include "core/update/UpdateExceptions.h"
#include "core/update/UpdateProgressNotifier.h"
#include "core/update/UpdateStatus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <thread>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.LoadThread");

constexpr std::chrono::milliseconds kPollStep{100};
constexpr std::chrono::milliseconds kServerCheckPause{500};
const char* const kOperationFailed = "error-message.operation-failed";

CStringUtf8 nowSecondsText()
{
    return CStringUtf8::fromInt64(QDateTime::currentSecsSinceEpoch());
}

bool isHttps(const CStringUtf8& address)
{
    const QUrl url(toQString(address));
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

// Opens the page in the browser from the GUI thread; the caller goes on.
void openPageOnGuiThread(const CStringUtf8& url)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(application, [url] { openExternalUrl(url); }, Qt::QueuedConnection);
}

struct Item
{
    CStringUtf8 target;
    CStringUtf8 url;
};

} // namespace

CLoadThread::CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient& client, const IDefaultStrings& strings)
    : m_notifier(notifier), m_client(client), m_strings(strings), m_statusHost(kStatusServiceHost),
      m_openPage(openPageOnGuiThread)
{
}

CLoadThread::~CLoadThread() = default;

void CLoadThread::setServer(const CStringUtf8& serverUrl, const CStringUtf8& checkUrl)
{
    m_serverUrl = serverUrl;
    if (!m_serverUrl.endsWith(CStringUtf8("/")))
        m_serverUrl += "/";
    m_checkUrl = checkUrl;
}

void CLoadThread::cancel()
{
    m_cancelled = true;
    std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
    for (CFileDownload* download : m_downloads) {
        if (!download->isFinished())
            download->requestCancel();
    }
}

void CLoadThread::resume()
{
    m_paused = false;
}

void CLoadThread::testCancel() const
{
    if (m_cancelled)
        throw ECancelUpdate("");
}

void CLoadThread::progress(std::int32_t position)
{
    if (m_notifier)
        m_notifier->updateProgress(m_state, CStringUtf8(), 0, 0, position, 9);
}

int CLoadThread::run()
{
    m_running = true;
    m_paused = false;
    for (;;) {
        TUpdateSections downloads;
        TUpdateSections serverFiles;
        try {
            testCancel();
            if (m_paused) {
                std::this_thread::sleep_for(kPollStep);
                continue;
            }
            attempt(downloads, serverFiles);
            progress(9);
            if (m_notifier)
                m_notifier->updateResult(usFinished, CStringUtf8());
            break;
        } catch (const ECancelUpdate&) {
            removeTemporaryFiles(downloads);
            reportEnd(usCancelled, CStringUtf8());
            break;
        } catch (const EServerMaintenance& error) {
            reportEnd(usMaintenance, CStringUtf8(error.what()));
            break;
        } catch (const qal::base::EIncorrectVersionError& error) {
            reportEnd(usCancelled, CStringUtf8(error.what()));
            break;
        } catch (const std::exception& error) {
            removeTemporaryFiles(downloads);
            QAL_LOG_ERROR(s_logger, qal::base::concat(CStringUtf8("The update failed: "), error.what()));
            if (!m_notifier)
                break;
            progress(9);
            const CStringUtf8 text(error.what());
            if (m_state == usServerCheck) {
                m_paused = true;
                std::this_thread::sleep_for(kServerCheckPause);
                m_notifier->updateResult(usFailed, text);
            } else {
                m_notifier->updateResult(usFailed, text);
                m_paused = true;
                m_notifier->updateFailed();
            }
        }
    }
    m_running = false;
    return 0;
}

void CLoadThread::reportEnd(std::int32_t code, const CStringUtf8& text)
{
    if (!m_notifier)
        return;
    progress(9);
    m_notifier->updateResult(code, text);
}

void CLoadThread::attempt(TUpdateSections& downloads, TUpdateSections& serverFiles)
{
    // Program files come from the update server: only over https, with its
    // certificate and host name checked by the HTTP client.
    for (const CStringUtf8* address : {&m_serverUrl, &m_checkUrl}) {
        if (!address->empty() && !isHttps(*address)) {
            QAL_LOG_ERROR(s_logger, qal::base::concat(CStringUtf8("The update server is not an https address: "), *address));
            throw qal::base::ELogicError(kOperationFailed);
        }
    }
    checkServiceStatus();
    checkServer();
    checkForUpdates(downloads, serverFiles);
    downloadFiles(downloads);

    TUpdateSections pendingVersions;
    readFileList(updateFileListPath(), downloads, pendingVersions);

    m_state = usInstalling;
    progress(8);
    installUpdateFiles(downloads, true);
    deleteOutdatedFiles(serverFiles);
    if (!downloads.empty())
        scheduleRestart(downloads);
}

CStringUtf8 CLoadThread::request(const CStringUtf8& url, const CStringUtf8& targetPath)
{
    std::unique_ptr<CFileDownload> download = std::make_unique<CFileDownload>(m_client, url, targetPath, this);
    download->setWaitLimit(m_waitLimit);
    registerDownload(download.get());
    try {
        download->startRequest(true);
    } catch (...) {
        unregisterDownload(download.get());
        throw;
    }
    const CStringUtf8 errorText = download->errorText();
    unregisterDownload(download.get());
    return errorText;
}

void CLoadThread::registerDownload(CFileDownload* download)
{
    std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
    m_downloads.push_back(download);
}

void CLoadThread::unregisterDownload(CFileDownload* download)
{
    std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
    m_downloads.erase(std::remove(m_downloads.begin(), m_downloads.end(), download), m_downloads.end());
}

void CLoadThread::deleteAllDownloads()
{
    std::vector<CFileDownload*> downloads;
    {
        std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
        downloads.swap(m_downloads);
    }
    // Outside the lock: deleting cancels the requests on the HTTP client.
    for (CFileDownload* download : downloads)
        delete download;
}

void CLoadThread::raiseCleaned(const CStringUtf8& errorText, const CStringUtf8& address) const
{
    QString text = toQString(errorText);
    const QString server = toQString(address);
    if (!server.isEmpty()) {
        const int at = text.indexOf(server);
        if (at >= 0)
            text.remove(at, server.size());
    }
    throw qal::base::ELogicError(fromQString(text));
}

void CLoadThread::checkServiceStatus()
{
    const CStringUtf8 lobby =
        readLobbyServerDescription(qal::base::concat(getAppFolderPath(), "Client.ini")).address;
    const CStringUtf8 url = serviceStatusUrl(m_statusHost, lobby, QDateTime::currentSecsSinceEpoch());
    testCancel();
    m_state = usServiceStatus;
    progress(0);
    m_statusText = CStringUtf8();
    const CStringUtf8 errorText = request(url, CStringUtf8());
    if (!errorText.empty() || m_statusText.empty())
        return;
    evaluateServiceStatus(false, m_statusText, m_openPage);
}

void CLoadThread::checkServer()
{
    if (m_checkUrl.empty())
        return;
    testCancel();
    m_state = usServerCheck;
    progress(1);
    const CStringUtf8 errorText = request(m_checkUrl, CStringUtf8());
    if (!errorText.empty())
        raiseCleaned(errorText, m_checkUrl);
    if (m_notifier)
        m_notifier->updateResult(usServerCheck, CStringUtf8());
}

void CLoadThread::checkForUpdates(TUpdateSections& downloads, TUpdateSections& serverFiles)
{
    testCancel();
    m_state = usUpdateCheck;
    progress(2);
    const CStringUtf8 contentFolder = getAppFolderPath();
    TUpdateSections installedFiles;
    TUpdateSections installedVersions;
    readFileList(qal::base::concat(contentFolder, "Loader.ini"), installedFiles, installedVersions);
    progress(3);
    testCancel();

    qal::base::createDirectories(contentFolder);
    CStringUtf8 url = m_serverUrl;
    url += "content/Loader.ini?version=";
    url += nowSecondsText();
    const CStringUtf8 errorText = request(url, qal::base::concat(contentFolder, "Loader.ini.tmp"));
    testCancel();
    if (!errorText.empty())
        raiseCleaned(errorText, m_serverUrl);
    progress(4);

    serverFiles.clear();
    TUpdateSections serverVersions;
    readFileList(qal::base::concat(contentFolder, "Loader.ini.tmp"), serverFiles, serverVersions);
    const auto content = serverFiles.find(CStringUtf8("Content"));
    if (content == serverFiles.end() || content->second.empty())
        throw qal::base::ELogicError(m_strings.getText(CStringUtf8("common-string.incorrect-update-server-response")));
    progress(5);
    testCancel();
    checkMajorVersion(CStringUtf8("Version"), installedVersions, serverVersions, m_strings);
    testCancel();
    checkMajorVersion(CStringUtf8("Version-MacOSX"), installedVersions, serverVersions, m_strings);
    testCancel();
    collectChangedFiles(installedFiles, serverFiles, downloads);
    testCancel();
    progress(6);
}

void CLoadThread::downloadFiles(const TUpdateSections& downloads)
{
    m_state = usDownloading;
    progress(7);

    std::vector<Item> items;
    for (const auto& [section, entries] : downloads) {
        for (const auto& [key, value] : entries) {
            QString path = toQString(key);
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            CStringUtf8 target = qal::base::concat(qal::base::concat(sectionFolder(section), key), ".tmp");
            CStringUtf8 url = qal::base::concat(m_serverUrl, sectionUrlPrefix(section));
            url += fromQString(path);
            url += "?version=";
            url += value;
            items.push_back({std::move(target), std::move(url)});
        }
    }
    // A new program bundle is downloaded and installed alone.
    const auto bundle = std::find_if(items.begin(), items.end(), [](const Item& item) {
        return toQString(item.target).toLower().endsWith(QLatin1String(".app.zip.tmp"));
    });
    if (bundle != items.end())
        items = {*bundle};
    if (items.empty())
        return;

    const int configured = common::CVivorConfiguration::instance().m_maxLoaderParallelDownloads;
    const std::size_t limit = static_cast<std::size_t>(std::max(1, configured));
    const auto count = static_cast<std::int32_t>(items.size());
    std::int32_t handled = 0;
    bool announced = false;

    const auto registered = [this] {
        std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
        return m_downloads;
    };
    // One waiting cycle: starts what has not started, then takes in what
    // finished. True when a download finished.
    const auto cycle = [&] {
        std::vector<CFileDownload*> list = registered();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!(*it)->isStarted())
                (*it)->startRequest(false);
        }
        std::this_thread::sleep_for(kPollStep);
        testCancel();
        bool finished = false;
        list = registered();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            CFileDownload* download = *it;
            if (!download->isFinished())
                continue;
            if (!download->errorText().empty())
                raiseCleaned(download->errorText(), m_serverUrl);
            const CStringUtf8 name = fileDisplayName(download->targetPath());
            unregisterDownload(download);
            delete download;
            finished = true;
            if (m_notifier) {
                const auto still = static_cast<std::int32_t>(registered().size());
                m_notifier->fileDownloaded(name, handled - still, count);
            }
        }
        return finished;
    };

    try {
        for (std::size_t i = 0; i < items.size(); ++i) {
            testCancel();
            const Item& item = items[i];
            const QFileInfo target(toQString(item.target));
            qal::base::createDirectories(fromQString(target.absolutePath()));
            ++handled;
            if (target.fileName() == QLatin1String("Loader.ini.tmp") && target.exists())
                continue;
            if (!announced) {
                announced = true;
                if (m_notifier)
                    m_notifier->filesDownloadStarted(count);
            }
            auto download = std::make_unique<CFileDownload>(m_client, item.url, item.target, this);
            registerDownload(download.release());
            const bool last = i + 1 == items.size();
            if (registered().size() >= limit && !last) {
                while (!cycle() && registered().size() >= limit) {
                }
            }
        }
        // After the last entry (downloaded or skipped) until every download is in.
        while (!registered().empty())
            cycle();
    } catch (...) {
        deleteAllDownloads();
        throw;
    }
}

void CLoadThread::scheduleRestart(const TUpdateSections& pending)
{
    m_restartScheduled = scheduleReplacement(pending, m_relaunch);
}

void CLoadThread::deleteOutdatedFiles(const TUpdateSections& serverFiles)
{
    deleteOutdatedContentFiles(serverFiles);
}

CStringUtf8 CLoadThread::fileDisplayName(const CStringUtf8& path)
{
    QString name = toQString(path);
    const int tmp = name.indexOf(QLatin1String(".tmp"));
    if (tmp >= 0)
        name.truncate(tmp);
    for (const CStringUtf8& folder : {getAppFolderPath(), sectionFolder(CStringUtf8("App"))}) {
        const QString prefix = toQString(folder);
        if (!prefix.isEmpty() && name.startsWith(prefix) && name.size() > prefix.size())
            return fromQString(name.mid(prefix.size()));
    }
    return fromQString(name);
}

void CLoadThread::downloadProgress(CFileDownload* download, const CStringUtf8& targetPath, std::int32_t done,
                                   std::int32_t total)
{
    if (m_state != usDownloading || !m_notifier)
        return;
    std::int64_t index = -1;
    std::int64_t count = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_downloadsMutex);
        const auto found = std::find(m_downloads.begin(), m_downloads.end(), download);
        if (found == m_downloads.end())
            return;
        index = found - m_downloads.begin();
        count = static_cast<std::int64_t>(m_downloads.size());
    }
    m_notifier->updateProgress(usDownloading, fileDisplayName(targetPath), index, count, done, total);
}

void CLoadThread::downloadComplete(CFileDownload* download, const CStringUtf8& text)
{
    if (m_state == usServiceStatus) {
        if (!isServiceStatusShaped(text))
            download->setErrorText(CStringUtf8(kOperationFailed));
        m_statusText = text;
    } else if (m_state == usServerCheck) {
        if (!isCheckReplyAccepted(text))
            download->setErrorText(CStringUtf8(kOperationFailed));
    }
}

} // namespace Vivor::cc
