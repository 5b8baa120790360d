#include "core/app/CoreSimpleAppManager.h"

#include "base/config/ConfigRegistry.h"
#include "base/errors/Exception.h"
#include "base/files/Directory.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/logging/LoggingManager.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlText.h"
#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppSettingsAccess.h"
#include "core/app/CoreAppValues.h"
#include "core/app/ICorePlatform.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/LanguageSelection.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedValueCipherTexts.h"
#include "core/settings/SettingsSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QtDebug>

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace Vivor::cc {

using qal::base::CStringUtf8;
using qal::base::formatText;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreSimpleAppManager");

CCoreSimpleAppManager* s_simpleAppManager = nullptr;

constexpr const char* kLoggingTemplate =
    "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" "
    "file-name=\"%1\" truncate=\"true\"/></logging></config>";



// A line on Qt's warning stream of the default category, text as it is.
void writeWarning(const CStringUtf8& text)
{
    qWarning("%s", text.c_str());
}

bool pathExists(const CStringUtf8& path)
{
    return QFileInfo::exists(toQString(path));
}

// Deletes the html and js files lying directly in the folder (pages an older
// build kept there); sub-folders are not entered.
void removeCachedPages(const CStringUtf8& folder)
{
    QDir dir(toQString(folder));
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            continue;
        const QString fileName = entry.fileName();
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString suffix = fileName.mid(dot + 1).toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("js"))
            QFile::remove(entry.filePath());
    }
}

// Modification times compared in whole seconds since the epoch.
bool isEarlier(const QDateTime& a, const QDateTime& b)
{
    return a.toSecsSinceEpoch() < b.toSecsSinceEpoch();
}

} // namespace

CCoreSimpleAppManager* simpleAppManager() noexcept
{
    return s_simpleAppManager;
}

void setSimpleAppManager(CCoreSimpleAppManager* manager) noexcept
{
    s_simpleAppManager = manager;
}

CCoreSimpleAppManager::CCoreSimpleAppManager(ICorePlatform& platform, IDefaultStrings& strings,
                                             NetworkClientFactory makeNetworkClient)
    : m_platform(platform), m_strings(strings), m_makeNetworkClient(std::move(makeNetworkClient))
{
    CStringUtf8 applicationName(kApplicationTitle);
    applicationName += settingsSuffix();
    QCoreApplication::setApplicationName(toQString(applicationName));
    if (applicationName != kMakerName)
        QCoreApplication::setOrganizationName(QString::fromUtf8(kMakerName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(kMakerDomain));
}

CCoreSimpleAppManager::~CCoreSimpleAppManager() = default;

bool CCoreSimpleAppManager::isPortraitOrientation() const
{
    std::int32_t orientation = m_orientationOverride;
    if (orientation == 0) {
        const CCoreSimpleAppManager* published = simpleAppManager();
        orientation = (published != nullptr ? published : this)->m_deviceOrientation;
    }
    return orientation == 1;
}

bool CCoreSimpleAppManager::startApp(bool installContent, bool /*withLobbyAddress*/)
{
    if (m_platform.checkOtherInstance()) {
        m_platform.activateOtherInstance();
        return false;
    }
    try {
        runStartSteps(installContent);
    } catch (const std::exception& e) {
        writeWarning(qal::base::concatenate("CCoreSimpleAppManager::startApp(): error starting Vivor subsystem: ",
                                            CStringUtf8(e.what())));
        throw;
    }
    QAL_LOG_INFO(s_logger, "The simple app manager has been started.");
    return true;
}

void CCoreSimpleAppManager::runStartSteps(bool installContent)
{
    createFolder(m_platform.appDataFolderPath());
    createFolder(m_platform.cacheFolderPath());
    loadSettings();
    if (installContent)
        this->installContent();
    prepareSavedValueKeys();
    initLogging();
    loadStrings();
    checkInstallation();
    loadFonts();
    loadSkins();
    m_platformHelper = m_platform.createLocaleObserver(*this);
}

void CCoreSimpleAppManager::prepareSavedValueKeys()
{
    // Without a secret (a folder that cannot be written) secrets are not saved
    // at all rather than saved in a weaker form.
    cc::CInstallationSecret::install(cc::CInstallationSecret::loadOrCreate(m_platform.appDataFolderPath()));
    CSettingsSession clientIni = openIniSettings(contentFile("Client.ini"));
    loadSavedValueCipherTexts(clientIni);
}

CStringUtf8 CCoreSimpleAppManager::contentFolder() const
{
    return qal::base::concat(m_platform.cacheFolderPath(), kContentFolderName);
}

CStringUtf8 CCoreSimpleAppManager::contentFile(const char* name) const
{
    return qal::base::concat(contentFolder(), name);
}

void CCoreSimpleAppManager::createFolder(const CStringUtf8& path)
{
    if (qal::base::directoryExists(path))
        return;
    if (!qal::base::createDirectories(path) || !qal::base::directoryExists(path))
        throw qal::base::EOSError(qal::base::concatenate("Cannot create ", path));
}

void CCoreSimpleAppManager::stopApp()
{
    QAL_LOG_INFO(s_logger, "The simple app manager is being stopped");
    m_networkClient.reset();
    m_loadedFonts.clear();
    m_platformHelper.reset();
}

void CCoreSimpleAppManager::notifyInstanceGuard(bool /*value*/)
{
    m_platform.releaseInstanceGuard();
}

void CCoreSimpleAppManager::selectLanguage()
{
    CClientIniLanguage stored = readClientIniLanguage(contentFile("Client.ini"));
    CStringUtf8 wanted = stored.value;
    if (wanted.empty() && !stored.present) {
        const std::vector<CStringUtf8> preferred = m_platform.preferredLanguages();
        if (!preferred.empty())
            wanted = preferred.front();
    }
    m_strings.setLanguageCode(chooseLanguageCode(wanted, m_strings.languagesList(), m_strings.languageCode()));
}

void CCoreSimpleAppManager::applyLanguage()
{
    writeClientIniLanguage(contentFile("Client.ini"), m_strings.languageCode());
}

void CCoreSimpleAppManager::clearContent()
{
    const CStringUtf8 content = contentFolder();
    if (!qal::base::directoryExists(content))
        return;
    qDebug("CCoreSimpleAppManager::clearContent() - removing the cache folder...");
    QDir(toQString(content)).removeRecursively();
}

void CCoreSimpleAppManager::checkInstallation()
{
    if (pathExists(contentFile("Loader.ini")))
        return;
    throw qal::base::EIncorrectVersionError(
        formatText(m_strings.getText("common-string.ask-install-new-version"), kApplicationTitle));
}

void CCoreSimpleAppManager::loadSettings() {}

void CCoreSimpleAppManager::initLogging()
{
    const CStringUtf8 folder = qal::base::concat(m_platform.appDataFolderPath(), "logs");
    qal::base::createDirectories(folder);
    CStringUtf8 path = qal::base::concat(folder, "/");
    path += formatText("log%1.txt", "");
    // The path goes into an attribute value: a folder name with a quote, an
    // ampersand or an angle bracket must not break the document.
    const CStringUtf8 configText = formatText(kLoggingTemplate, qal::base::xml::xmlEscaped(path));
    try {
        auto& manager = qal::base::logging::CLoggingManager::instance();
        auto& registry = qal::base::config::CConfigRegistry::instance();
        // A second start in the same process binds the manager once, not twice.
        registry.remove(&manager);
        registry.add("Logging subsystem", "/logging", &manager, true, true);
        TiXmlDocument document;
        document.Parse(configText.c_str(), nullptr, TIXML_ENCODING_UTF8);
        qal::base::xml::checkXmlDocument(document);
        registry.configureAll(qal::base::xml::CXmlElem(document.RootElement()));
    } catch (const std::exception& e) {
        writeWarning(qal::base::concatenate("CAppManager::initLogging(): error configuring logging subsystem: ",
                                            CStringUtf8(e.what())));
    }
}

void CCoreSimpleAppManager::loadStrings()
{
    m_strings.loadFromFile(contentFile("strings.txt"));
    selectLanguage();
}

void CCoreSimpleAppManager::loadFonts()
{
    // Files only: a sub-folder is walked, not offered to the font database.
    QDirIterator entries(toQString(m_platform.bundleFontsPath()), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const int id = QFontDatabase::addApplicationFont(path);
        const CStringUtf8 pathText = fromQString(path);
        if (id >= 0) {
            QAL_LOG_INFO(s_logger, qal::base::concat(pathText, " loaded."));
            m_loadedFonts.push_back(LoadedFont{id, pathText});
        } else {
            QAL_LOG_ERROR(s_logger, qal::base::concat(pathText, " couldn't be loaded."));
        }
    }
}

void CCoreSimpleAppManager::loadSkins() {}

void CCoreSimpleAppManager::setContentInstallKind(std::int32_t /*kind*/) {}

CNetworkClient* CCoreSimpleAppManager::getNetworkClient()
{
    if (!m_networkClient)
        m_networkClient = m_makeNetworkClient ? m_makeNetworkClient() : std::make_unique<CNetworkClient>();
    return m_networkClient.get();
}

void CCoreSimpleAppManager::setDeviceOrientation(std::int32_t orientation, bool apply)
{
    if (orientation == m_deviceOrientation)
        return;
    m_deviceOrientation = orientation;
    if (apply)
        m_platform.applyDeviceOrientation();
}

void CCoreSimpleAppManager::setOrientationOverride(std::int32_t orientation)
{
    if (orientation != m_orientationOverride)
        m_orientationOverride = orientation;
}

void CCoreSimpleAppManager::installContent()
{
    const CStringUtf8 cacheFolder = m_platform.cacheFolderPath();
    removeCachedPages(cacheFolder);

    const CStringUtf8 content = contentFolder();
    const CStringUtf8 bundleContent = m_platform.bundleContentPath();
    const bool contentExisted = qal::base::directoryExists(content);

    const CStringUtf8 storedRevision = readLastRunningRevision();
    if (storedRevision != kBuildRevision) {
        // Recorded before the copy: a start that fails while copying does not
        // wipe again at the next start of the same build.
        writeLastRunningRevision(kBuildRevision);
        const QString fonts = toQString(qal::base::concat(cacheFolder, "fonts/"));
        if (QFileInfo(fonts).isDir())
            QDir(fonts).removeRecursively();
        // A content folder that cannot be made shows as the first failed copy.
        if (contentExisted) {
            if (content != bundleContent) {
                clearContent();
                if (!qal::base::directoryExists(content))
                    qal::base::createDirectories(content);
            }
        } else {
            qal::base::createDirectories(content);
        }
    } else if (!contentExisted) {
        qal::base::createDirectories(content);
    }

    checkAndInstallFolder(bundleContent, content);

    if (storedRevision.empty())
        setContentInstallKind(2);
    else if (storedRevision != kBuildRevision)
        setContentInstallKind(1);
    else
        setContentInstallKind(0);
}

void CCoreSimpleAppManager::checkAndInstallFolder(const CStringUtf8& source, const CStringUtf8& target)
{
    if (!qal::base::directoryExists(source) || source.empty()) {
        writeWarning(
            formatText("CAppManager::checkAndInstallFolder(): source content path does not exist (%1)", source));
        return;
    }
    for (qal::base::CDirectoryIterator entry(source); !entry.name().empty(); entry.next()) {
        const CStringUtf8& name = entry.name();
        if (name == "." || name == "..")
            continue;
        const CStringUtf8 sourcePath = qal::base::concat(source, name);
        const CStringUtf8 targetPath = qal::base::concat(target, name);
        const QFileInfo sourceInfo(toQString(sourcePath));
        if (sourceInfo.isDir()) {
            if (!qal::base::directoryExists(targetPath))
                qal::base::createDirectories(targetPath);
            checkAndInstallFolder(qal::base::concat(sourcePath, "/"), qal::base::concat(targetPath, "/"));
            continue;
        }
        const QDateTime sourceTime = sourceInfo.lastModified();
        const QFileInfo targetInfo(toQString(targetPath));
        bool copy = false;
        if (!targetInfo.exists() && !targetInfo.isSymLink()) {
            copy = true;
        } else if (sourceTime.isValid() && targetInfo.lastModified().isValid()
                   && isEarlier(targetInfo.lastModified(), sourceTime)) {
            QFile::remove(toQString(targetPath));
            copy = true;
        }
        if (!copy)
            continue;
        if (!QFile::copy(toQString(sourcePath), toQString(targetPath))) {
            writeWarning("CAppManager::checkAndInstallFolder: cannot copy!");
            CStringUtf8 text("Cannot copy ");
            text += sourcePath;
            text += " to\n";
            text += targetPath;
            throw qal::base::EOSError(text);
        }
        changeFileModificationTime(targetPath, sourceTime);
    }
}

void CCoreSimpleAppManager::changeFileModificationTime(const CStringUtf8& path, const QDateTime& time)
{
    if (!time.isValid()) {
        writeWarning(formatText(
            "CCoreSimpleAppManager::changeFileModificationTime: cannot change file time of %1: src time is invalid!",
            path));
        return;
    }
    const QDateTime current = QFileInfo(toQString(path)).lastModified();
    if (!current.isValid() || current.toSecsSinceEpoch() == time.toSecsSinceEpoch())
        return;
    // The access time is left as it is.
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(time.toSecsSinceEpoch());
    times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        writeWarning(formatText("CCoreSimpleAppManager::changeFileModificationTime: cannot change file time of %1", path));
    }
}

CStringUtf8 CCoreSimpleAppManager::appsFlyerId() const
{
    if (common::CVivorConfiguration::instance().enableAppsFlyer())
        return "TestAppsFlyerId";
    return CStringUtf8();
}

void CCoreSimpleAppManager::setAppsFlyerUserId(const CStringUtf8& /*userId*/) {}

std::vector<CStringUtf8> CCoreSimpleAppManager::pendingPushMessages() const
{
    return m_platform.pendingPushMessages();
}

void CCoreSimpleAppManager::refreshOrientation() {}

} // namespace Vivor::cc
