#include "core/sound/SoundSettings.h"

#include "core/settings/SettingsSession.h"

#include <atomic>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

std::atomic<std::int32_t> s_masterVolume{100};
std::atomic<bool> s_soundsDisabled{false};

CStringUtf8 customKey(const CStringUtf8& name, const char* item)
{
    CStringUtf8 key("Sounds/Custom/");
    key += name;
    key += "/";
    key += item;
    return key;
}

} // namespace

std::int32_t masterVolume()
{
    return s_masterVolume;
}

void setMasterVolume(std::int32_t volume)
{
    s_masterVolume = volume;
}

bool soundsDisabled()
{
    return s_soundsDisabled;
}

void setSoundsDisabled(bool disabled)
{
    s_soundsDisabled = disabled;
}

void loadSoundSettings()
{
    CSettingsSession session = openSettings();
    s_masterVolume = settingsGetInt(session, "Sounds/MasterVolume", 100);
    // The sound options store whether sounds are on.
    s_soundsDisabled = !settingsGetBool(session, "Sound", true);
}

void saveMasterVolume()
{
    CSettingsSession session = openSettings();
    settingsSetInt(session, "Sounds/MasterVolume", s_masterVolume);
}

void resetSoundSettings()
{
    s_masterVolume = 100;
    s_soundsDisabled = false;
    CSettingsSession session = openSettings();
    settingsRemove(session, "Sounds");
}

CCustomSound::CCustomSound(std::int32_t soundType, CStringUtf8 soundName) : type(soundType), name(std::move(soundName))
{
    load();
}

void CCustomSound::load()
{
    CSettingsSession session = openSettings();
    volume = settingsGetInt(session, customKey(name, "volume"), 100);
    enabled = settingsGetBool(session, customKey(name, "enabled"), true);
    custom = settingsGetBool(session, customKey(name, "custom"), false);
    path = settingsGetString(session, customKey(name, "path"), CStringUtf8());
    if (custom && path.empty())
        custom = false;
}

void CCustomSound::save() const
{
    CSettingsSession session = openSettings();
    settingsSetInt(session, customKey(name, "volume"), volume);
    settingsSetBool(session, customKey(name, "enabled"), enabled);
    settingsSetBool(session, customKey(name, "custom"), custom);
    settingsSetString(session, customKey(name, "path"), path);
}

} // namespace Vivor::cc
