#pragma once

// The sound settings: the program-wide master volume and sounds-disabled
// flag, and the user's setting of one sound (enabled, volume, own file).

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

std::int32_t masterVolume();
void setMasterVolume(std::int32_t volume);
bool soundsDisabled();
void setSoundsDisabled(bool disabled);
// "Sounds/MasterVolume" (default 100), and the flag from "Sound", which the
// sound options store as "sounds on" (default on).
void loadSoundSettings();
void saveMasterVolume();
// Volume 100, sounds on, and every "Sounds" setting removed.
void resetSoundSettings();

class CCustomSound
{
public:
    CCustomSound(std::int32_t type, qal::base::CStringUtf8 name);

    // "Sounds/Custom/<name>/volume", "/enabled", "/custom" and "/path"; a
    // sound marked custom without a path is not custom.
    void load();
    void save() const;

    std::int32_t type = 0;
    qal::base::CStringUtf8 name;
    qal::base::CStringUtf8 path;
    std::int32_t volume = 100;
    bool enabled = true;
    bool custom = false;
};

} // namespace Vivor::cc
