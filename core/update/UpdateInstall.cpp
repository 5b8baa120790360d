#include "core/update/UpdateInstall.h"

#include "config/common/QtText.h"
#include "core/platform/InstallCommand.h"
#include "core/platform/RelaunchScript.h"
#include "core/update/UnpackArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <set>
#include <thread>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

QString targetOf(const CStringUtf8& section, const CStringUtf8& key)
{
    return toQString(sectionFolder(section)) + toQString(key);
}

void removePendingList()
{
    QFile::remove(toQString(updateFileListPath()));
}

} // namespace

bool replaceFile(const CStringUtf8& temporaryPath, const CStringUtf8& targetPath)
{
    // rename() replaces an existing target in one step: there is no moment
    // without a whole file at the target.
    return std::rename(temporaryPath.c_str(), targetPath.c_str()) == 0;
}

void installUpdateFiles(TUpdateSections& files, bool installServerList)
{
    if (installServerList) {
        TUpdateSection& content = files[CStringUtf8("Content")];
        content.emplace(CStringUtf8("Loader.ini"), CStringUtf8());
    }
    TUpdateSections pending;
    bool relaunchMark = false;
    for (const auto& [section, entries] : files) {
        for (const auto& [key, value] : entries) {
            if (!isPathInsideFolder(key))
                continue;
            const QString target = targetOf(section, key);
            if (!replaceFile(fromQString(target + QStringLiteral(".tmp")), fromQString(target))) {
                pending[section][key] = value;
                continue;
            }
            const QString suffix = suffixOf(target);
            if (suffix == QLatin1String("zip")) {
                if (unpackArchive(fromQString(target), CStringUtf8()).empty()) {
                    pending[section][key] = value;
                    relaunchMark = true;
                }
            } else if (suffix == QLatin1String("apk") || suffix == QLatin1String("aab")) {
                pending[section][key] = value;
                relaunchMark = true;
            }
        }
    }
    if (pending.empty()) {
        removePendingList();
        files.clear();
        return;
    }
    if (!relaunchMark)
        writeFileList(updateFileListPath(), pending);
    files = std::move(pending);
}

void finishPendingInstall(const TSleep& sleep)
{
    const QString listPath = toQString(updateFileListPath());
    if (!QFile::exists(listPath))
        return;
    TUpdateSections files;
    TUpdateSections versions;
    readFileList(updateFileListPath(), files, versions);
    const std::chrono::milliseconds pause{2000};
    if (sleep)
        sleep(pause);
    else
        std::this_thread::sleep_for(pause);
    installUpdateFiles(files, false);
}

void deleteOutdatedContentFiles(const TUpdateSections& serverFiles)
{
    const auto content = serverFiles.find(CStringUtf8("Content"));
    if (content == serverFiles.end())
        return;
    const QString folder = toQString(sectionFolder(CStringUtf8("Content")));
    if (!QFileInfo(folder).isDir())
        return;
    std::set<QString> listed;
    for (const auto& entry : content->second)
        listed.insert(toQString(entry.first).replace(QLatin1Char('\\'), QLatin1Char('/')));

    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (!path.startsWith(folder))
            continue;
        const QString relative = path.mid(folder.size());
        if (relative == QLatin1String("Loader.ini") || listed.count(relative) != 0)
            continue;
        QFile::remove(path);
    }
}

void removeTemporaryFiles(const TUpdateSections& files)
{
    for (const auto& [section, entries] : files) {
        for (const auto& entry : entries) {
            if (isPathInsideFolder(entry.first))
                QFile::remove(targetOf(section, entry.first) + QStringLiteral(".tmp"));
        }
    }
}

bool scheduleReplacement(const TUpdateSections& pending, const TRelaunch& relaunch)
{
    std::vector<CStringUtf8> commands;
    for (const auto& [section, entries] : pending) {
        for (const auto& entry : entries) {
            if (!isPathInsideFolder(entry.first))
                continue;
            const QString target = targetOf(section, entry.first);
            const bool archive = suffixOf(target) == QLatin1String("zip");
            const QString source = archive ? target : target + QStringLiteral(".tmp");
            const QString destination = archive ? QFileInfo(target).absolutePath() : target;
            if (!QFile::exists(source))
                continue;
            CStringUtf8 command = buildInstallCommand(fromQString(source), fromQString(destination), archive);
            if (!command.empty())
                commands.push_back(std::move(command));
        }
    }
    if (commands.empty())
        return false;
    const bool started = relaunch ? relaunch(commands) : relaunchWithCommands(commands);
    if (started)
        removePendingList();
    return true;
}

} // namespace Vivor::cc
