#include "gui/skinsmanager/SkinsManager.h"

#include "base/errors/Exception.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/settings/SettingsSession.h"
#include "core/sound/SoundProvider.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skins/SkinsList.h"
#include "gui/skinsmanager/SkinSoundSource.h"

#include <QFile>
#include <QtGlobal>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kLayoutFileName = "res.xml";

void assertThat(bool condition, const char* where, const char* what)
{
    if (!condition)
        qt_assert_x(where, what, __FILE__, __LINE__);
}

// The layout file's text; empty when it cannot be read, which the parse
// then reports as an empty document.
CStringUtf8 readLayoutText(const CStringUtf8& path)
{
    QFile file(toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return CStringUtf8();
    const QByteArray bytes = file.readAll();
    return CStringUtf8(bytes.constData(), bytes.constData() + bytes.size());
}

} // namespace

CSkinsManagerBase::CSkinsManagerBase(const CStringUtf8& settingsKey, const CStringUtf8& layoutFile)
    : m_resLoader(&m_dataProvider, &m_tagProvider), m_settingsKey(settingsKey), m_layoutFile(layoutFile)
{
}

CSkinsManagerBase::~CSkinsManagerBase() = default;

void CSkinsManagerBase::LoadSkinFromPath(const CStringUtf8& folder)
{
    m_dataProvider.setRootPath(folder);
    try {
        m_strings.loadFromFile(stringsFilePath());
    } catch (const qal::base::EOSError&) {
        // A skin without texts: the bundle stays empty.
    }
    m_resLoader.loadXml(readLayoutText(layoutFilePath()));
    m_strings.setSkinKey(fromQString(common::CVivorConfiguration::instance().m_clientSkinKey));
}

void CSkinsManagerBase::SaveSkinPath(const CStringUtf8& contentFolder)
{
    const CStringUtf8 path = skinFolder();
    assertThat(CSkinsHolder::IsPartOfSkin(path, contentFolder), "SaveSkinPath",
               "CSkinsHolder::IsPartOfSkin( path, contentPath )");
    const CStringUtf8 relative(path.c_str() + contentFolder.size());
    assertThat(!relative.empty(), "SaveSkinPath", "!path.empty()");
    cc::CSettingsSession settings = cc::openSettings();
    cc::settingsSetString(settings, m_settingsKey, relative);
    cc::closeSettings(settings);
}

void CSkinsManagerBase::LoadSavedSkin(const CStringUtf8& contentFolder, const CStringUtf8& defaultFolder)
{
    CStringUtf8 path;
    {
        cc::CSettingsSession settings = cc::openSettings();
        path = cc::settingsGetString(settings, m_settingsKey);
        cc::closeSettings(settings);
    }
    if (!path.empty() && !CSkinsHolder::IsPartOfSkin(path, contentFolder))
        path = concat(contentFolder, path);
    if (path.empty() || !hasSkinResXml(path))
        path = defaultFolder;
    LoadSkinFromPath(path);
}

CStringUtf8 CSkinsManagerBase::stringsFilePath() const
{
    return joinPath(skinFolder(), kSkinStringsName);
}

CStringUtf8 CSkinsManagerBase::layoutFilePath() const
{
    return joinPath(skinFolder(), m_layoutFile);
}

CStringUtf8 getSkinContentPath(const CSkinsManagerBase& manager)
{
    return manager.skinFolder();
}

CClientSkinsManagerBase::CClientSkinsManagerBase() : CSkinsManagerBase(kSelectedClientSkinKey, kLayoutFileName)
{
}

void CClientSkinsManager::LoadSkinFromPath(const CStringUtf8& folder)
{
    CClientSkinsManagerBase::LoadSkinFromPath(folder);
    // The interface sounds are built on the published skins the first time
    // and follow every skin loaded since.
    publishSkinSoundSource();
    cc::getSoundProvider().reloadSounds();
}

CClientBackgroundSkinsManager::CClientBackgroundSkinsManager()
    : CSkinsManagerBase(kSelectedBackgroundSkinKey, kLayoutFileName)
{
}

void CClientBackgroundSkinsManager::LoadSkinFromPath(const CStringUtf8& folder)
{
    try {
        CSkinsManagerBase::LoadSkinFromPath(folder);
        m_loaded = true;
    } catch (const qal::base::EException&) {
        m_loaded = false;
    }
}

CTableSkinsManager::CTableSkinsManager(std::int32_t skinId, bool chinese)
    : CSkinsManagerBase(chinese ? kSelectedChineseTableSkinKey : kSelectedTableSkinKey, kLayoutFileName)
    , m_skinId(skinId)
{
}

CTableBackgroundSkinsManager::CTableBackgroundSkinsManager()
    : CSkinsManagerBase(kSelectedTableBackgroundSkinKey, kLayoutFileName)
{
}

CFeltSkinsManager::CFeltSkinsManager() : CSkinsManagerBase(kSelectedFeltSkinKey, kLayoutFileName) {}

CCardsSkinsManager::CCardsSkinsManager() : CSkinsManagerBase(kSelectedCardsSkinKey, kLayoutFileName) {}

CCardBackSkinsManager::CCardBackSkinsManager() : CSkinsManagerBase(kSelectedCardBackSkinKey, kLayoutFileName) {}

CClientSkinsManager& getClientSkinsManager()
{
    static CClientSkinsManager manager;
    return manager;
}

CLoaderSkinsManager& getLoaderSkinsManager()
{
    static CLoaderSkinsManager manager;
    return manager;
}

CClientBackgroundSkinsManager& getClientBackgroundSkinsManager()
{
    static CClientBackgroundSkinsManager manager;
    return manager;
}

} // namespace Vivor::gui
