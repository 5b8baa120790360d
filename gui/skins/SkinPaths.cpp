#include "gui/skins/SkinPaths.h"

#include "base/strings/StringUtf8.h"
#include "config/common/QtText.h"
#include "game/text/StringBundle.h"

#include <QFileInfo>

#include <cstring>
#include <unordered_map>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

constexpr char kSeparator = '/';

using CExistenceCache = std::unordered_map<CStringUtf8, bool, qal::base::CStringUtf8Hash>;

struct CExistenceCaches
{
    int counter = 0;
    CExistenceCache files;
    CExistenceCache folders;
};

CExistenceCaches& caches()
{
    static CExistenceCaches s;
    return s;
}

template <typename Test>
bool cachedAnswer(CExistenceCache& cache, const CStringUtf8& path, Test test)
{
    const bool enabled = isExistenceCacheEnabled();
    if (enabled) {
        const auto found = cache.find(path);
        if (found != cache.end())
            return found->second;
    }
    const bool exists = test(toQString(path));
    if (enabled)
        cache.emplace(path, exists);
    return exists;
}

} // namespace

CStringUtf8 folderName(const CStringUtf8& path)
{
    const char* begin = path.begin();
    const char* end = path.end();
    if (end != begin && (end[-1] == '/' || end[-1] == '\\'))
        --end;
    const char* start = end;
    while (start != begin && start[-1] != '/' && start[-1] != '\\')
        --start;
    return CStringUtf8(start, end);
}

CStringUtf8 joinPath(const CStringUtf8& folder, const CStringUtf8& relative)
{
    CStringUtf8 result(folder);
    const bool folderEnds = !folder.empty() && folder.c_str()[folder.size() - 1] == kSeparator;
    const bool relativeStarts = !relative.empty() && relative.c_str()[0] == kSeparator;
    if (!folder.empty() && !folderEnds && !relativeStarts)
        result.appendAnsiChar(kSeparator);
    result.append(relative);
    return result;
}

CStringUtf8 addLanguageSuffix(const CStringUtf8& path, const CStringUtf8& code)
{
    if (code.empty())
        return path;
    const char* text = path.c_str();
    const char* dot = std::strrchr(text, '.');
    CStringUtf8 result;
    if (dot == nullptr) {
        result = path;
        result.appendAnsiChar('.');
        result.append(code);
        return result;
    }
    result.append(text, dot);
    result.appendAnsiChar('.');
    result.append(code);
    result.append(dot);
    return result;
}

CStringUtf8 nlsFileName(const CStringUtf8& relative)
{
    return addLanguageSuffix(relative, defaultStringBundle().languageCode());
}

bool cachedFileExists(const CStringUtf8& path)
{
    return cachedAnswer(caches().files, path, [](const QString& file) { return QFileInfo(file).isFile(); });
}

bool cachedDirExists(const CStringUtf8& path)
{
    return cachedAnswer(caches().folders, path, [](const QString& folder) { return QFileInfo(folder).isDir(); });
}

bool isExistenceCacheEnabled()
{
    return caches().counter > 0;
}

void setExistenceCacheEnabled(bool enabled)
{
    const bool before = isExistenceCacheEnabled();
    caches().counter += enabled ? 1 : -1;
    if (before != isExistenceCacheEnabled())
        clearExistenceCaches();
}

void clearExistenceCaches()
{
    caches().files.clear();
    caches().folders.clear();
}

bool hasSkinResXml(const CStringUtf8& folder)
{
    return cachedFileExists(skinResXmlPath(folder));
}

CStringUtf8 skinResXmlPath(const CStringUtf8& folder)
{
    return joinPath(folder, kSkinResXmlName);
}

CStringUtf8 skinPreviewPath(const CStringUtf8& folder)
{
    return joinPath(folder, kSkinPreviewName);
}

CStringUtf8 skinLogoPath(const CStringUtf8& folder)
{
    return joinPath(folder, kSkinLogoName);
}

CStringUtf8 skinParentLogoPath(const CStringUtf8& folder)
{
    return joinPath(folder, concat(CStringUtf8("../"), kSkinLogoName));
}

} // namespace Vivor::gui
