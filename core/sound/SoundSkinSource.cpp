#include "core/sound/SoundSkin.h"

#include <atomic>

namespace Vivor::cc {

namespace {

std::atomic<const ISoundSkinSource*> s_source{nullptr};

} // namespace

void setSoundSkinSource(const ISoundSkinSource* source)
{
    s_source = source;
}

const ISoundSkinSource* soundSkinSource()
{
    return s_source;
}

} // namespace Vivor::cc
