#include "gui/skins/SkinsList.h"

#include "base/errors/Exception.h"
#include "base/files/Directory.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "gui/skins/SkinPaths.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Gui.CSkinsList");

constexpr const char* kDefaultSkinName = "base";

CStringUtf8 kindFolderPath(const char* kind)
{
    return concat(concat(CStringUtf8(kSkinsFolderName), "/"), kind);
}

} // namespace

CSkinsList::CSkinsList(const CStringUtf8& kindFolder)
    : m_kindFolder(kindFolderPath(kindFolder.c_str())), m_defaultSkinName(kDefaultSkinName)
{
}

void CSkinsList::rescan(const CStringUtf8& root)
{
    m_skins.clear();
    m_root = root;
    const CStringUtf8 entryPrefix = joinPath(kindPath(), CStringUtf8());
    for (qal::base::CDirectoryIterator entry(entryPrefix); !entry.name().empty(); entry.next()) {
        const CStringUtf8& name = entry.name();
        if (name == "." || name == ".." || !qal::base::isDirectory(entryPrefix, name))
            continue;
        const CStringUtf8 folder = joinPath(entryPrefix, name);
        try {
            readSkinDescription(folder);
        } catch (const qal::base::EException& error) {
            // One damaged skin must not hide the others.
            QAL_LOG_ERROR(s_logger, qal::base::formatText("Skin %1 skipped: its description cannot be read: %2",
                                                          folder, error.message()));
        }
    }
    sortSkins();
}

void CSkinsList::refresh()
{
    rescan(CStringUtf8(m_root));
}

int CSkinsList::indexOfFolder(const CStringUtf8& path) const
{
    const CStringUtf8 wanted = path.toLower();
    for (std::size_t i = 0; i < m_skins.size(); ++i) {
        if (m_skins[i].folder.toLower() == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

CStringUtf8 CSkinsList::kindPath() const
{
    return joinPath(m_root, m_kindFolder);
}

CStringUtf8 CSkinsList::defaultSkinPath() const
{
    return joinPath(kindPath(), m_defaultSkinName);
}

bool CSkinsList::ownsPath(const CStringUtf8& path) const
{
    return CSkinsHolder::IsPartOfSkin(path, kindPath());
}

void CSkinsList::readSkinDescription(const CStringUtf8& folder)
{
    const CStringUtf8 path = joinPath(folder, kSkinDescriptionName);
    if (!cachedFileExists(path))
        return;
    TiXmlDocument document;
    document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);
    const qal::base::xml::CXmlElem root(document.RootElement());
    const qal::base::xml::CXmlElem title = root.child("title");
    const qal::base::xml::CXmlElem setup = root.child("setup");
    CSkinDescription description;
    description.folder = folder;
    description.title = title.attribute("value").asString();
    description.setupSource = setup.attribute("src").asString();
    m_skins.push_back(std::move(description));
}

void CSkinsList::sortSkins()
{
    const CStringUtf8 defaultEnding = concat(CStringUtf8("/"), m_defaultSkinName);
    std::stable_sort(m_skins.begin(), m_skins.end(), [&](const CSkinDescription& a, const CSkinDescription& b) {
        const bool aDefault = a.folder.endsWith(defaultEnding);
        const bool bDefault = b.folder.endsWith(defaultEnding);
        if (aDefault != bDefault)
            return aDefault;
        return std::strcmp(a.folder.c_str(), b.folder.c_str()) < 0;
    });
}

bool CSkinsHolder::IsPartOfSkin(const CStringUtf8& path, const CStringUtf8& contentPath)
{
    CStringUtf8 prefix(contentPath);
    const char last = contentPath.empty() ? '\0' : contentPath.c_str()[contentPath.size() - 1];
    if (last != '\\' && last != '/')
        prefix.appendAnsiChar('/');
    return path.startsWith(prefix);
}

#define VIVOR_SKINS_LIST(getter, kind)  \
    CSkinsList& getter()                \
    {                                   \
        static CSkinsList list(kind);   \
        return list;                    \
    }

VIVOR_SKINS_LIST(getClientSkinsList, "client")
VIVOR_SKINS_LIST(getClientBackgroundSkinsList, "client_background")
VIVOR_SKINS_LIST(getTableSkinsList, "table")
VIVOR_SKINS_LIST(getTableBackgroundSkinsList, "table_background")
VIVOR_SKINS_LIST(getFeltSkinsList, "felt")
VIVOR_SKINS_LIST(getCardsSkinsList, "cards")
VIVOR_SKINS_LIST(getCardBackSkinsList, "card_back")

#undef VIVOR_SKINS_LIST

} // namespace Vivor::gui
