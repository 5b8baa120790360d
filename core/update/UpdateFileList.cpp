#include "core/update/UpdateFileList.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"
#include "base/format/FormatText.h"
#include "base/strings/StringUtf8.h"
#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "core/app/CoreAppPaths.h"
#include "core/app/IDefaultStrings.h"
#include "core/platform/PlatformFolders.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>

namespace Vivor::cc {

using qal::base::CFile;
using qal::base::CStringUtf8;

namespace {

const char* const kVersionSections[] = {"Version", "Version-MacOSX"};
const char* const kFileSections[] = {"Content", "App", "App-MacOSX"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// One leading, then one trailing double quote dropped.
std::string unquoted(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

bool isContentSection(const CStringUtf8& section)
{
    return QString::compare(toQString(section), QStringLiteral("Content"), Qt::CaseInsensitive) == 0;
}

bool isArchiveKey(const std::string& key)
{
    return key.size() >= 3 && QString::fromStdString(key.substr(key.size() - 3)).toLower() == QLatin1String("zip");
}

bool pathExists(const QString& path)
{
    return QFileInfo::exists(path);
}

} // namespace

CStringUtf8 updateFileListPath()
{
    return getCachePath(CStringUtf8("update.filelist"));
}

CStringUtf8 sectionFolder(const CStringUtf8& section)
{
    if (isContentSection(section))
        return getAppFolderPath();
    CStringUtf8 folder = getBundleParentPath();
    if (!folder.endsWith(CStringUtf8("/")))
        folder += "/";
    return folder;
}

CStringUtf8 sectionUrlPrefix(const CStringUtf8& section)
{
    return isContentSection(section) ? CStringUtf8("content/") : CStringUtf8();
}

void readIniSection(CFile& file, const CStringUtf8& section, TUpdateSection& entries)
{
    file.seek(0, CFile::seekBegin);
    const std::string header = "[" + section.toStdString<char>() + "]";
    bool inside = false;
    while (!file.atEndOrError()) {
        const std::string line = trimmed(file.readLine().toStdString<char>());
        if (line.empty() || line.front() == ';')
            continue;
        if (!inside) {
            inside = line == header;
            continue;
        }
        if (line.front() == '[')
            break;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = unquoted(trimmed(line.substr(0, equals)));
        if (key.empty())
            continue;
        for (char& c : key) {
            if (c == '\\')
                c = '/';
        }
        const std::string value = unquoted(trimmed(line.substr(equals + 1)));
        entries[CStringUtf8(key.c_str())] = CStringUtf8(value.c_str());
    }
}

void readFileList(const CStringUtf8& path, TUpdateSections& files, TUpdateSections& versions)
{
    CFile file;
    try {
        file.open(path, 0);
    } catch (const qal::base::EOSError&) {
        return;
    }
    try {
        for (const char* section : kVersionSections)
            readIniSection(file, CStringUtf8(section), versions[CStringUtf8(section)]);
        for (const char* section : kFileSections)
            readIniSection(file, CStringUtf8(section), files[CStringUtf8(section)]);
    } catch (const qal::base::EOSError&) {
        // A read failure keeps what was read.
    }
}

void writeFileList(const CStringUtf8& path, const TUpdateSections& files)
{
    CFile file;
    file.open(path, CFile::kWrite);
    const auto writeText = [&file](const std::string& line) {
        const std::string text = line + "\n";
        if (file.write(text.data(), text.size()) != text.size())
            throw qal::base::EOSError(CStringUtf8("Write to file"));
    };
    for (const auto& [section, entries] : files) {
        if (entries.empty())
            continue;
        writeText("[" + section.toStdString<char>() + "]");
        for (const auto& [key, value] : entries)
            writeText(key.toStdString<char>() + "=" + value.toStdString<char>());
    }
    file.close();
}

bool majorVersionOf(const TUpdateSection& section, CStringUtf8& major)
{
    for (const char* key : {"Major", "major"}) {
        const auto found = section.find(CStringUtf8(key));
        if (found != section.end()) {
            major = found->second;
            return true;
        }
    }
    return false;
}

void checkMajorVersion(const CStringUtf8& section, const TUpdateSections& installed, const TUpdateSections& server,
                       const IDefaultStrings& strings)
{
    const auto serverSection = server.find(section);
    if (serverSection == server.end())
        return;
    const auto fail = [&strings] {
        throw qal::base::EIncorrectVersionError(
            formatTranslatedText(strings, CStringUtf8("common-string.ask-install-new-version"), kApplicationTitle));
    };
    const auto installedSection = installed.find(section);
    if (installedSection == installed.end())
        fail();
    CStringUtf8 serverMajor;
    if (!majorVersionOf(serverSection->second, serverMajor))
        return;
    CStringUtf8 installedMajor;
    if (!majorVersionOf(installedSection->second, installedMajor) || installedMajor != serverMajor)
        fail();
}

bool isPathInsideFolder(const CStringUtf8& path)
{
    const QString text = toQString(path);
    if (text.startsWith(QLatin1Char('/')))
        return false;
    const auto parts = text.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

void collectChangedFiles(const TUpdateSections& installed, const TUpdateSections& server, TUpdateSections& changed)
{
    for (const auto& [section, entries] : server) {
        TUpdateSection& output = changed[section];
        const auto installedSection = installed.find(section);
        const QString folder = toQString(sectionFolder(section));
        for (const auto& [key, value] : entries) {
            if (!isPathInsideFolder(key))
                continue;
            if (installedSection == installed.end()) {
                output[key] = value;
                continue;
            }
            const auto installedEntry = installedSection->second.find(key);
            if (installedEntry == installedSection->second.end() || installedEntry->second != value) {
                output[key] = value;
                continue;
            }
            std::string path = key.toStdString<char>();
            if (isArchiveKey(path))
                path.resize(path.size() >= 4 ? path.size() - 4 : 0);
            if (!pathExists(folder + QString::fromStdString(path)))
                output[key] = value;
        }
    }
}

CStringUtf8 formatTranslatedText(const IDefaultStrings& strings, const CStringUtf8& key, const char* argument)
{
    return qal::base::formatText(strings.getText(key), argument);
}

} // namespace Vivor::cc
