#pragma once

// One player of a sound provider's pool: Qt's media player behind a narrow
// face, so the pool's rules can be exercised without an audio device.

#include "base/strings/StringUtf8.h"

#include <functional>
#include <memory>

namespace Vivor::cc {

class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual bool isStopped() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool reachedEnd() const = 0;
    virtual bool hasInvalidMedia() const = 0;
    virtual void stop() = 0;
    virtual void playFile(const qal::base::CStringUtf8& path, int volume) = 0;
};

using SoundPlayerFactory = std::function<std::unique_ptr<ISoundPlayer>()>;

// Players over QMediaPlayer; released through Qt's deferred deletion.
std::unique_ptr<ISoundPlayer> makeQtSoundPlayer();

} // namespace Vivor::cc
