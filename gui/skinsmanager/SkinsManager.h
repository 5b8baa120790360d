#pragma once

// A skins manager holds one loaded skin: its folder (the data provider's
// root), the provider that reads it with language variants, the resource
// loader over its layout document "res.xml", and its strings bundle. The
// choice of skin is remembered in the user settings, under the manager's
// key, as the skin folder relative to the content folder; a missing or
// stale choice loads the kind's default skin. GUI thread only; only the
// bundle locks, because texts are read from other threads.

#include "base/strings/StringUtf8.h"
#include "game/text/StringBundle.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"

#include <cstdint>

namespace Vivor::gui {

// The user-settings keys of the skin choices.
inline constexpr const char* kSelectedClientSkinKey = "SelectedClientSkin";
inline constexpr const char* kSelectedBackgroundSkinKey = "SelectedBackgroundSkin";
inline constexpr const char* kSelectedTableSkinKey = "SelectedTableSkin";
inline constexpr const char* kSelectedChineseTableSkinKey = "SelectedChineseTableSkin";
inline constexpr const char* kSelectedTableBackgroundSkinKey = "SelectedTableBackgroundSkin";
inline constexpr const char* kSelectedFeltSkinKey = "SelectedFeltSkin";
inline constexpr const char* kSelectedCardsSkinKey = "SelectedCardsSkin";
inline constexpr const char* kSelectedCardBackSkinKey = "SelectedCardBackSkin";

class CSkinsManagerBase
{
public:
    CSkinsManagerBase(const qal::base::CStringUtf8& settingsKey, const qal::base::CStringUtf8& layoutFile);
    virtual ~CSkinsManagerBase();
    CSkinsManagerBase(const CSkinsManagerBase&) = delete;
    CSkinsManagerBase& operator=(const CSkinsManagerBase&) = delete;

    // Makes the folder the skin: its texts (none when it has no
    // "strings.txt") and its layout document, whose parse errors throw the
    // XML layer's exception. The bundle's language is left as it was.
    virtual void LoadSkinFromPath(const qal::base::CStringUtf8& folder);
    // Stores the skin folder relative to the content folder under the
    // settings key. The skin must lie inside the content folder.
    virtual void SaveSkinPath(const qal::base::CStringUtf8& contentFolder);
    // Loads the stored skin; the default folder when nothing is stored or
    // the stored folder holds no "res.xml".
    virtual void LoadSavedSkin(const qal::base::CStringUtf8& contentFolder,
                               const qal::base::CStringUtf8& defaultFolder);

    qal::base::CStringUtf8 stringsFilePath() const;
    qal::base::CStringUtf8 layoutFilePath() const;
    // The loaded skin's folder.
    qal::base::CStringUtf8 skinFolder() const { return m_dataProvider.rootPath(); }

    const qal::base::CStringUtf8& settingsKey() const noexcept { return m_settingsKey; }
    const qal::base::CStringUtf8& layoutFile() const noexcept { return m_layoutFile; }
    CResLoader& resLoader() noexcept { return m_resLoader; }
    const CResLoader& resLoader() const noexcept { return m_resLoader; }
    CStringBundle& strings() noexcept { return m_strings; }
    const CStringBundle& strings() const noexcept { return m_strings; }
    const IResDataProvider& dataProvider() const noexcept { return m_dataProvider; }
    const INLSTagProvider& tagProvider() const noexcept { return m_tagProvider; }

private:
    CNLSTagProvider m_tagProvider;
    CResFSDataProviderWithNLS m_dataProvider;
    CResLoader m_resLoader;
    CStringBundle m_strings;
    qal::base::CStringUtf8 m_settingsKey;
    qal::base::CStringUtf8 m_layoutFile;
};

// The manager's skin folder.
qal::base::CStringUtf8 getSkinContentPath(const CSkinsManagerBase& manager);

class CClientSkinsManagerBase : public CSkinsManagerBase
{
public:
    CClientSkinsManagerBase();
};

// The client skin of all forms; loading a skin also reloads the interface
// sounds from it.
class CClientSkinsManager : public CClientSkinsManagerBase
{
public:
    void LoadSkinFromPath(const qal::base::CStringUtf8& folder) override;
};

// The client skin of the loader window.
class CLoaderSkinsManager : public CClientSkinsManagerBase
{
};

// The client background: a skin that cannot be loaded leaves it unloaded
// instead of failing.
class CClientBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CClientBackgroundSkinsManager();
    void LoadSkinFromPath(const qal::base::CStringUtf8& folder) override;
    bool isLoaded() const noexcept { return m_loaded; }

private:
    bool m_loaded = false;
};

class CTableSkinsManager : public CSkinsManagerBase
{
public:
    CTableSkinsManager(std::int32_t skinId, bool chinese);
    std::int32_t skinId() const noexcept { return m_skinId; }
    // The table background skin drawn behind this table skin (0: the general one).
    std::uint32_t backgroundId() const noexcept { return m_backgroundId; }
    void setBackgroundId(std::uint32_t id) noexcept { m_backgroundId = id; }

private:
    std::int32_t m_skinId;
    std::uint32_t m_backgroundId = 0;
};

class CTableBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CTableBackgroundSkinsManager();
};

class CFeltSkinsManager : public CSkinsManagerBase
{
public:
    CFeltSkinsManager();
};

class CCardsSkinsManager : public CSkinsManagerBase
{
public:
    CCardsSkinsManager();
};

class CCardBackSkinsManager : public CSkinsManagerBase
{
public:
    CCardBackSkinsManager();
};

// The program's client-side managers, made on first use.
CClientSkinsManager& getClientSkinsManager();
CLoaderSkinsManager& getLoaderSkinsManager();
CClientBackgroundSkinsManager& getClientBackgroundSkinsManager();

} // namespace Vivor::gui
