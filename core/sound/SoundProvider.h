#pragma once

// Sound providers: each knows its kinds of sounds, finds their files in its
// skin's "/sounds" element, applies the user's settings of each sound and the
// master volume, and plays the files with a small pool of media players.
// CSoundProvider plays the interface sounds on the client skin (one for the
// program); CTableSoundProvider the table sounds on a table's skin. GUI
// thread only.

#include "base/strings/StringUtf8.h"
#include "core/sound/SoundPlayer.h"
#include "core/sound/SoundSettings.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vivor::cc {

class ISoundSkin;

struct CSoundKind
{
    qal::base::CStringUtf8 selector;
    std::int32_t type = 0;
};

class CSoundProviderBase
{
public:
    // The skin may be null: the provider then has no sounds.
    explicit CSoundProviderBase(const ISoundSkin* skin, SoundPlayerFactory makePlayer = makeQtSoundPlayer);
    virtual ~CSoundProviderBase();

    CSoundProviderBase(const CSoundProviderBase&) = delete;
    CSoundProviderBase& operator=(const CSoundProviderBase&) = delete;

    // Finds the files of the kinds in the skin; a kind without an element
    // goes to the missing ones. Throws the XML layer's exception for an
    // element without its "sound" attribute.
    void loadSoundFiles();
    void loadCustomSounds();
    // The sound scheme of the skin now loaded: the kinds are registered
    // again (a kind may depend on the skin), the files and the missing
    // kinds of the skin before are forgotten and read from this one, and
    // the user's settings are read again. The players stay.
    void reloadSounds();
    void resetToDefaults();
    // True when the player reports that it plays.
    bool play(std::int32_t type);
    bool hasSound(std::int32_t type) const;
    bool isSoundAvailable(const qal::base::CStringUtf8& name) const;
    CCustomSound* findCustomSound(std::int32_t type);

    const std::vector<CSoundKind>& sounds() const noexcept { return m_sounds; }
    const std::vector<qal::base::CStringUtf8>& missingSounds() const noexcept { return m_missingSounds; }
    const std::map<std::int32_t, qal::base::CStringUtf8>& soundFiles() const noexcept { return m_soundFiles; }
    const std::vector<CCustomSound>& customSounds() const noexcept { return m_customSounds; }
    std::size_t playerCount() const noexcept { return m_players.size(); }
    // The factory of the players made from now on.
    void setPlayerFactory(SoundPlayerFactory makePlayer) { m_makePlayer = std::move(makePlayer); }

protected:
    void registerSound(const char* selector, std::int32_t type);
    // Registers the provider's kinds for its skin as it is now.
    virtual void registerSounds() {}
    void clearMissingSounds() { m_missingSounds.clear(); }
    const ISoundSkin* skin() const noexcept { return m_skin; }

private:
    std::vector<CSoundKind> m_sounds;
    const ISoundSkin* m_skin;
    std::vector<qal::base::CStringUtf8> m_missingSounds;
    std::map<std::int32_t, qal::base::CStringUtf8> m_soundFiles;
    std::vector<CCustomSound> m_customSounds;
    std::vector<std::unique_ptr<ISoundPlayer>> m_players;
    SoundPlayerFactory m_makePlayer;
};

// The interface sounds: the error, and the click when the skin has one.
class CSoundProvider : public CSoundProviderBase
{
public:
    explicit CSoundProvider(const ISoundSkin* clientSkin, SoundPlayerFactory makePlayer = makeQtSoundPlayer);
    bool playSound(std::int32_t type) { return play(type); }

protected:
    void registerSounds() override;
};

// The program's interface sound provider, on the client skin of the skin
// source; made on first use.
CSoundProvider& getSoundProvider();

class CTableSoundProvider : public CSoundProviderBase
{
public:
    // On the table's skin when it has sounds, else on the client skin.
    CTableSoundProvider(std::int32_t skinId, std::int32_t gameType,
                        SoundPlayerFactory makePlayer = makeQtSoundPlayer);
    bool playTableSound(std::int32_t type) { return play(type); }
    // The sound of a player action code (its type is the code plus 13).
    bool playActionSound(std::int32_t actionCode) { return play(actionCode + 13); }

    // The skin the provider is built on.
    static const ISoundSkin* chooseSkin(std::int32_t skinId, std::int32_t gameType);

protected:
    void registerSounds() override;
};

} // namespace Vivor::cc
