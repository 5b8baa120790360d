#include "gui/resources/CardSetImage.h"

#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

CStringUtf8 cardSetImageSource(const CResLoader& loader, const CStringUtf8& faceFolder, const CStringUtf8& setPath,
                               const CStringUtf8& imageChild)
{
    const CCardsSkinsManager* cards = getClientCardsSkinsManager().findSkin(0);
    CStringUtf8 name = cards != nullptr ? folderName(getSkinContentPath(*cards)) : CStringUtf8();
    const CStringUtf8 cardsFolder = loader.cardsFolder();
    if (name != "base") {
        CStringUtf8 folder = cardsFolder;
        folder.append(faceFolder).append(name);
        if (!cachedDirExists(loader.fullPath(folder)))
            name = "base";
    }

    const CXmlElem set = loader.node(setPath);
    const std::vector<CXmlElem> images = set.children(imageChild);
    if (images.empty() || !images.front().hasAttribute("src"))
        return CStringUtf8();
    CStringUtf8 source = images.front().attribute("src").asString();
    if (source.empty())
        return CStringUtf8();
    if (!isAbsoluteSkinPath(source)) {
        CStringUtf8 prefixed = loader.resourceFolder(set, true);
        prefixed.append(source);
        source = prefixed;
    }
    CStringUtf8 result = cardsFolder;
    result.append(faceFolder).append(name);
    if (!source.startsWith("/"))
        result.append("/");
    result.append(source);
    return result;
}

} // namespace Vivor::gui
