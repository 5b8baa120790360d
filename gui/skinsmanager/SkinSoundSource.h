#pragma once

// The skins the sound providers read their "/sounds" elements and files
// from: the client skin of the client skins manager and the table skins of
// the table skins managers, each with its kind's default skin as the
// fallback for its files. The client skins manager publishes the source
// before the interface sounds are first loaded. GUI thread only.

#include "core/sound/SoundSkin.h"

#include <map>
#include <memory>

namespace Vivor::gui {

class CSkinsList;
class CSkinsManagerBase;

// A loaded skin as the sound providers see it; the manager and the list
// outlive it.
class CSkinSoundSkin : public cc::ISoundSkin
{
public:
    CSkinSoundSkin(const CSkinsManagerBase& manager, const CSkinsList& kindList);

    bool hasNode(const qal::base::CStringUtf8& path) const override;
    qal::base::CStringUtf8 nodeAttribute(const qal::base::CStringUtf8& path,
                                         const qal::base::CStringUtf8& name) const override;
    qal::base::CStringUtf8 skinFilePath(const qal::base::CStringUtf8& file) const override;
    qal::base::CStringUtf8 defaultSkinFilePath(const qal::base::CStringUtf8& file) const override;

private:
    const CSkinsManagerBase& m_manager;
    const CSkinsList& m_kindList;
};

class CSkinSoundSource : public cc::ISoundSkinSource
{
public:
    CSkinSoundSource();
    ~CSkinSoundSource() override;

    const cc::ISoundSkin* clientSkin() const override;
    // The entry of the id in the table or Chinese poker table skins (entry
    // 0 when the id has none); none when neither exists.
    const cc::ISoundSkin* tableSkin(std::int32_t skinId, bool chinese) const override;
    // The program-wide switch for separate Chinese poker table skins
    // (useSeparateChineseTableSkins).
    bool useChineseTableSkins() const override;

private:
    std::unique_ptr<CSkinSoundSkin> m_client;
    // One view per table skins manager, made on first use.
    mutable std::map<const CSkinsManagerBase*, std::unique_ptr<CSkinSoundSkin>> m_tables;
};

// The program's source; publishSkinSoundSource makes it the sound
// providers' source unless another one is set.
CSkinSoundSource& getSkinSoundSource();
void publishSkinSoundSource();

} // namespace Vivor::gui
