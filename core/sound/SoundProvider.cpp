#include "core/sound/SoundProvider.h"

#include "config/common/QtText.h"
#include "core/sound/SoundSkin.h"
#include "game/rules/GameParameters.h"

#include <QFileInfo>

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

bool fileExists(const CStringUtf8& path)
{
    return !path.empty() && QFileInfo(toQString(path)).isFile();
}

// A player that is free again: played to its end, or given a file it could
// not play.
bool isReusable(const ISoundPlayer& player)
{
    return (player.isStopped() && player.reachedEnd()) || player.hasInvalidMedia();
}

struct CTableSound
{
    const char* selector;
    std::int32_t type;
};

const CTableSound kTableSounds[] = {
    {"actions/sound[type=smallblind]", 19}, {"actions/sound[type=bigblind]", 20},
    {"actions/sound[type=wait-bb]", 27},    {"actions/sound[type=fold]", 14},
    {"actions/sound[type=check]", 15},      {"actions/sound[type=call]", 16},
    {"actions/sound[type=bet]", 21},        {"actions/sound[type=raise]", 22},
    {"actions/sound[type=show]", 23},       {"actions/sound[type=muck]", 24},
    {"actions/sound[type=hide]", 29},       {"actions/sound[type=ante]", 17},
    {"actions/sound[type=bringin]", 18},    {"actions/sound[type=fold-show]", 30},
    {"actions/sound[type=pass]", 42},       {"sound[type=yourturn]", 8},
    {"sound[type=movecard]", 2},            {"sound[type=movemoney]", 3},
    {"sound[type=away]", 4},                {"sound[type=error]", 1},
    {"sound[type=congratulation]", 5},      {"sound[type=tablewarning1]", 6},
    {"sound[type=tablewarning2]", 7},       {"sound[type=pot-to-player]", 9},
    {"sound[type=change-active]", 10},      {"sound[type=gamechange]", 11},
};

bool isChinesePokerKind(std::int32_t kind)
{
    return kind == 70 || kind == 73 || kind == 76 || kind == 77 || kind == 78 || kind == 85;
}

} // namespace

CSoundProviderBase::CSoundProviderBase(const ISoundSkin* skin, SoundPlayerFactory makePlayer)
    : m_skin(skin), m_makePlayer(std::move(makePlayer))
{
}

CSoundProviderBase::~CSoundProviderBase()
{
    for (auto& player : m_players) {
        if (!player->isStopped())
            player->stop();
    }
}

void CSoundProviderBase::registerSound(const char* selector, std::int32_t type)
{
    m_sounds.push_back({CStringUtf8(selector), type});
}

void CSoundProviderBase::loadSoundFiles()
{
    if (!m_skin)
        return;
    for (const CSoundKind& kind : m_sounds) {
        const CStringUtf8 path = qal::base::concat(CStringUtf8("/sounds/"), kind.selector);
        if (!m_skin->hasNode(path)) {
            m_missingSounds.push_back(kind.selector);
            continue;
        }
        const CStringUtf8 file = m_skin->nodeAttribute(path, CStringUtf8("sound"));
        CStringUtf8 resolved;
        if (!file.empty()) {
            resolved = m_skin->skinFilePath(file);
            if (!fileExists(resolved))
                resolved = m_skin->defaultSkinFilePath(file);
        }
        m_soundFiles[kind.type] = resolved;
    }
}

void CSoundProviderBase::loadCustomSounds()
{
    m_customSounds.clear();
    for (const CSoundKind& kind : m_sounds) {
        const QString selector = toQString(kind.selector);
        const int equals = selector.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const int close = selector.indexOf(QLatin1Char(']'), equals + 1);
        const QString name = selector.mid(equals + 1, close < 0 ? -1 : close - equals - 1);
        m_customSounds.emplace_back(kind.type, fromQString(name));
    }
}

void CSoundProviderBase::resetToDefaults()
{
    resetSoundSettings();
    loadCustomSounds();
}

void CSoundProviderBase::reloadSounds()
{
    m_sounds.clear();
    registerSounds();
    m_soundFiles.clear();
    m_missingSounds.clear();
    loadSoundFiles();
    loadCustomSounds();
}

bool CSoundProviderBase::hasSound(std::int32_t type) const
{
    const auto found = m_soundFiles.find(type);
    return found != m_soundFiles.end() && !found->second.empty();
}

bool CSoundProviderBase::isSoundAvailable(const CStringUtf8& name) const
{
    const QString text = toQString(name);
    return std::none_of(m_missingSounds.begin(), m_missingSounds.end(),
                        [&text](const CStringUtf8& selector) { return toQString(selector).contains(text); });
}

CCustomSound* CSoundProviderBase::findCustomSound(std::int32_t type)
{
    for (CCustomSound& sound : m_customSounds) {
        if (sound.type == type)
            return &sound;
    }
    return nullptr;
}

bool CSoundProviderBase::play(std::int32_t type)
{
    if (soundsDisabled() || masterVolume() <= 0)
        return false;
    const auto found = m_soundFiles.find(type);
    if (found == m_soundFiles.end())
        return false;
    CStringUtf8 file = found->second;
    std::int32_t volume = 100;
    if (const CCustomSound* custom = findCustomSound(type)) {
        if (!custom->enabled || custom->volume <= 0)
            return false;
        volume = custom->volume;
        if (custom->custom && !custom->path.empty())
            file = custom->path;
    }
    if (!fileExists(file))
        return false;

    ISoundPlayer* chosen = nullptr;
    for (auto& player : m_players) {
        if (isReusable(*player)) {
            chosen = player.get();
            break;
        }
    }
    if (chosen) {
        if (!chosen->isStopped())
            chosen->stop();
    } else {
        m_players.push_back(m_makePlayer());
        chosen = m_players.back().get();
    }
    chosen->playFile(file, static_cast<int>(static_cast<std::int64_t>(volume) * masterVolume() / 100));
    const bool playing = chosen->isPlaying();

    // The other free players are released.
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [chosen](const std::unique_ptr<ISoundPlayer>& player) {
                                       if (player.get() == chosen || !isReusable(*player))
                                           return false;
                                       if (!player->isStopped())
                                           player->stop();
                                       return true;
                                   }),
                    m_players.end());
    return playing;
}

CSoundProvider::CSoundProvider(const ISoundSkin* clientSkin, SoundPlayerFactory makePlayer)
    : CSoundProviderBase(clientSkin, std::move(makePlayer))
{
    CSoundProvider::registerSounds();
    loadCustomSounds();
    clearMissingSounds();
}

void CSoundProvider::registerSounds()
{
    registerSound("sound[type=error]", 1);
    if (skin() && skin()->hasNode(CStringUtf8("/sounds/sound[type=click]")))
        registerSound("sound[type=click]", 12);
}

CSoundProvider& getSoundProvider()
{
    static CSoundProvider provider(soundSkinSource() ? soundSkinSource()->clientSkin() : nullptr);
    return provider;
}

const ISoundSkin* CTableSoundProvider::chooseSkin(std::int32_t skinId, std::int32_t gameType)
{
    const ISoundSkinSource* source = soundSkinSource();
    if (!source)
        return nullptr;
    const bool chinese = source->useChineseTableSkins() && isChinesePokerKind(CGameParameters(gameType).gameType());
    const ISoundSkin* table = source->tableSkin(skinId, chinese);
    if (table && table->hasNode(CStringUtf8("/sounds")))
        return table;
    return source->clientSkin();
}

CTableSoundProvider::CTableSoundProvider(std::int32_t skinId, std::int32_t gameType, SoundPlayerFactory makePlayer)
    : CSoundProviderBase(chooseSkin(skinId, gameType), std::move(makePlayer))
{
    CTableSoundProvider::registerSounds();
    loadCustomSounds();
}

void CTableSoundProvider::registerSounds()
{
    for (const CTableSound& sound : kTableSounds)
        registerSound(sound.selector, sound.type);
}

} // namespace Vivor::cc
