#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "core/app/UiIdiom.h"
#include "game/text/StringBundle.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

#include <cstring>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

CXmlElem firstChild(const CXmlElem& parent, const CStringUtf8& name)
{
    const std::vector<CXmlElem> found = parent.children(name);
    return found.empty() ? CXmlElem() : found.front();
}

} // namespace

CStringUtf8 CResLoader::resourceFolder(const CXmlElem& node, bool useOverrides) const
{
    CStringUtf8 prefix;
    for (CXmlElem element = node; element; element = element.parent()) {
        const CXmlElem rpath = firstChild(element, "rpath");
        if (!rpath)
            continue;
        CStringUtf8 contribution;
        if (useOverrides && rpath.hasAttribute("src-override"))
            contribution = rpath.attribute("src-override").asString();
        else if (rpath.hasAttribute("src"))
            contribution = rpath.attribute("src").asString();
        contribution.append(prefix);
        prefix = contribution;
        if (isAbsoluteSkinPath(prefix))
            break;
    }
    return prefix;
}

CStringUtf8 CResLoader::resourceFolderOf(const CStringUtf8& path) const
{
    return resourceFolder(node(path), false);
}

CStringUtf8 CResLoader::resourceFullPath(const CXmlElem& node, bool useOverrides) const
{
    return fullPath(resourceFolder(node, useOverrides));
}

CStringUtf8 CResLoader::resolvedSource(const CXmlElem& parent, const CStringUtf8& source) const
{
    if (isAbsoluteSkinPath(source))
        return source;
    CStringUtf8 path = resourceFolder(parent, true);
    path.append(source);
    if (cachedFileExists(fullPath(path)))
        return path;
    path = resourceFolder(parent, false);
    path.append(source);
    return path;
}

bool CResLoader::backgroundThemeFolder(CStringUtf8& themeFolder, CStringUtf8& backgroundFolder) const
{
    CStringUtf8 theme;
    CStringUtf8 background;
    if (this == &getClientSkinsManager().resLoader()) {
        const CClientBackgroundSkinsManager& backgrounds = getClientBackgroundSkinsManager();
        if (!backgrounds.isLoaded())
            return false;
        theme = getSkinContentPath(backgrounds);
        background = cachedDirExists(fullPath("client_backgrounds/")) ? "client_backgrounds/"
                                                                       : "../../../client_backgrounds";
    } else {
        const auto ownsThis = [this](const CTableSkinsManager& manager) { return &manager.resLoader() == this; };
        const CTableSkinsManager* table = getClientTableSkinsManager().findManager(ownsThis);
        if (table == nullptr)
            table = getClientChineseTableSkinsManager().findManager(ownsThis);
        if (table == nullptr)
            return false;
        const CTableBackgroundSkinsManager* skin = getClientTableBackgroundSkinsManager().findSkin(table->backgroundId());
        theme = skin != nullptr ? getSkinContentPath(*skin) : CStringUtf8();
        background = cachedDirExists(fullPath("table_backgrounds/")) ? "table_backgrounds/"
                                                                      : "../../../table_backgrounds";
    }
    if (!background.endsWith("/")) {
        if (!cc::isDesktopIdiom())
            background.append("_mobile");
        background.append("/");
    }
    theme = folderName(theme);
    if (theme != "base") {
        CStringUtf8 folder = background;
        folder.append(theme);
        if (!cachedDirExists(fullPath(folder)))
            theme = "base";
    }
    themeFolder = theme;
    backgroundFolder = background;
    return true;
}

CStringUtf8 CResLoader::loadTextResource(const CStringUtf8& path) const
{
    const CXmlElem element = node(path);
    CStringUtf8 name = addLanguageSuffix(element.attribute("text").asString(), defaultStringBundle().languageCode());
    if (!isAbsoluteSkinPath(name)) {
        CStringUtf8 relative = resourceFolderOf(path);
        relative.append(name);
        name = joinPath(".", relative);
    }
    std::unique_ptr<char[]> buffer;
    const std::int32_t size = loadResToBuffer(buffer, name);
    return CStringUtf8(buffer.get(), static_cast<std::size_t>(size));
}

std::int32_t CResLoader::loadResToBuffer(std::unique_ptr<char[]>& buffer, const CStringUtf8& name) const
{
    const auto notFound = [&name]() {
        CStringUtf8 message = defaultStringBundle().getText("res-loader.error.resource-file-not-found");
        message.append(name);
        return qal::base::EOSError(message);
    };
    const int size = m_dataProvider != nullptr ? m_dataProvider->fileSize(name) : -1;
    if (size < 0)
        throw notFound();
    buffer = std::make_unique<char[]>(static_cast<std::size_t>(size));
    if (!m_dataProvider->readFile(name, buffer.get()))
        throw notFound();
    return size;
}

CStringUtf8 CResLoader::fullPath(const CStringUtf8& relative) const
{
    return m_dataProvider != nullptr ? m_dataProvider->fullPath(relative) : relative;
}

} // namespace Vivor::gui
