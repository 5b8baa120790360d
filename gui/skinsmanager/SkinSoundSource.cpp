#include "gui/skinsmanager/SkinSoundSource.h"

#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skins/SkinsList.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;

CSkinSoundSkin::CSkinSoundSkin(const CSkinsManagerBase& manager, const CSkinsList& kindList)
    : m_manager(manager), m_kindList(kindList)
{
}

bool CSkinSoundSkin::hasNode(const CStringUtf8& path) const
{
    return m_manager.resLoader().hasNode(path);
}

CStringUtf8 CSkinSoundSkin::nodeAttribute(const CStringUtf8& path, const CStringUtf8& name) const
{
    // Both a missing element and a missing attribute throw.
    return m_manager.resLoader().node(path).attribute(name).asString();
}

CStringUtf8 CSkinSoundSkin::skinFilePath(const CStringUtf8& file) const
{
    return joinPath(m_manager.skinFolder(), file);
}

CStringUtf8 CSkinSoundSkin::defaultSkinFilePath(const CStringUtf8& file) const
{
    return joinPath(m_kindList.defaultSkinPath(), file);
}

CSkinSoundSource::CSkinSoundSource()
    : m_client(std::make_unique<CSkinSoundSkin>(getClientSkinsManager(), getClientSkinsList()))
{
}

CSkinSoundSource::~CSkinSoundSource() = default;

const cc::ISoundSkin* CSkinSoundSource::clientSkin() const
{
    return m_client.get();
}

bool CSkinSoundSource::useChineseTableSkins() const
{
    return useSeparateChineseTableSkins();
}

const cc::ISoundSkin* CSkinSoundSource::tableSkin(std::int32_t skinId, bool chinese) const
{
    CClientTableSkinsManager& tables = chinese ? getClientChineseTableSkinsManager() : getClientTableSkinsManager();
    const CTableSkinsManager* manager = tables.findSkin(static_cast<std::uint32_t>(skinId));
    if (manager == nullptr)
        return nullptr;
    std::unique_ptr<CSkinSoundSkin>& view = m_tables[manager];
    if (!view)
        view = std::make_unique<CSkinSoundSkin>(*manager, getTableSkinsList());
    return view.get();
}

CSkinSoundSource& getSkinSoundSource()
{
    static CSkinSoundSource source;
    return source;
}

void publishSkinSoundSource()
{
    if (cc::soundSkinSource() == nullptr)
        cc::setSoundSkinSource(&getSkinSoundSource());
}

} // namespace Vivor::gui
