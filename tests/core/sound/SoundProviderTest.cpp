#include "base/errors/Exception.h"
#include "config/common/QtText.h"
#include "core/settings/SettingsSession.h"
#include "core/sound/SoundProvider.h"
#include "core/sound/SoundSkin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/GuiApplication.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using qal::base::CStringUtf8;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace soundprovidertest {
namespace {

// A skin of named elements with their "sound" attribute (absent when the
// element has none), its own files and the default skin's.
class CFakeSkin : public ISoundSkin
{
public:
    std::map<std::string, std::optional<std::string>> nodes;
    QString ownFolder;
    QString defaultFolder;

    bool hasNode(const CStringUtf8& path) const override { return nodes.count(path.toStdString<char>()) != 0; }
    CStringUtf8 nodeAttribute(const CStringUtf8& path, const CStringUtf8& name) const override
    {
        const auto found = nodes.find(path.toStdString<char>());
        if (found == nodes.end() || !found->second || name != "sound")
            throw qal::base::xml::EXmlException("missing attribute");
        return CStringUtf8(found->second->c_str());
    }
    CStringUtf8 skinFilePath(const CStringUtf8& file) const override
    {
        return fromQString(ownFolder + "/" + toQString(file));
    }
    CStringUtf8 defaultSkinFilePath(const CStringUtf8& file) const override
    {
        return fromQString(defaultFolder + "/" + toQString(file));
    }
};

class CFakeSkinSource : public ISoundSkinSource
{
public:
    const ISoundSkin* client = nullptr;
    std::map<std::pair<int, bool>, const ISoundSkin*> tables;
    bool chinese = false;
    const ISoundSkin* clientSkin() const override { return client; }
    const ISoundSkin* tableSkin(std::int32_t id, bool useChinese) const override
    {
        const auto found = tables.find({id, useChinese});
        return found == tables.end() ? nullptr : found->second;
    }
    bool useChineseTableSkins() const override { return chinese; }
};

// A player whose state the test sets; it starts playing when asked.
struct CPlayerLog
{
    std::vector<std::pair<std::string, int>> played;
    int made = 0;
    int released = 0;
};

class CFakePlayer : public ISoundPlayer
{
public:
    explicit CFakePlayer(CPlayerLog& log) : m_log(log) { ++m_log.made; }
    ~CFakePlayer() override { ++m_log.released; }
    bool isStopped() const override { return !playing; }
    bool isPlaying() const override { return playing; }
    bool reachedEnd() const override { return ended; }
    bool hasInvalidMedia() const override { return false; }
    void stop() override { playing = false; }
    void playFile(const CStringUtf8& path, int volume) override
    {
        m_log.played.emplace_back(path.toStdString<char>(), volume);
        playing = true;
        ended = false;
        s_all.insert(this);
    }
    // Every fake player comes to its end.
    static void endAll()
    {
        for (CFakePlayer* player : s_all)
            player->playing = false, player->ended = true;
    }

    bool playing = false;
    bool ended = false;
    static inline std::set<CFakePlayer*> s_all;

private:
    CPlayerLog& m_log;
};

class SoundProviderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QCoreApplication::instance() == nullptr) {
            static QTemporaryDir configHome;
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
            testsupport::ensureGuiApplication("core_sound_tests");
            QCoreApplication::setOrganizationName("SoundTests");
            QCoreApplication::setApplicationName("core_sound_tests");
        }
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings().clear();
        setMasterVolume(100);
        setSoundsDisabled(false);
        m_skin.ownFolder = m_dir.path() + "/own";
        m_skin.defaultFolder = m_dir.path() + "/default";
        write(m_skin.ownFolder + "/error.wav");
        write(m_skin.defaultFolder + "/click.wav");
        write(m_skin.ownFolder + "/turn.wav");
        CFakePlayer::s_all.clear();
    }
    void TearDown() override
    {
        setSoundSkinSource(nullptr);
        QSettings().clear();
    }

    static void write(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    SoundPlayerFactory fakePlayers()
    {
        return [this] { return std::make_unique<CFakePlayer>(m_players); };
    }
    static void setValue(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(key, value);
        settings.sync();
    }

    QTemporaryDir m_dir;
    CFakeSkin m_skin;
    CPlayerLog m_players;
};

TEST_F(SoundProviderTest, FilesComeFromTheSkinThenTheDefaultSkin)
{
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}, {"/sounds/sound[type=click]", "click.wav"}};
    CSoundProvider provider(&m_skin, fakePlayers());
    ASSERT_EQ(provider.sounds().size(), 2u);
    EXPECT_TRUE(provider.missingSounds().empty());
    provider.loadSoundFiles();
    EXPECT_EQ(provider.soundFiles().at(1).toStdString<char>(), (m_skin.ownFolder + "/error.wav").toStdString());
    EXPECT_EQ(provider.soundFiles().at(12).toStdString<char>(), (m_skin.defaultFolder + "/click.wav").toStdString());
    EXPECT_TRUE(provider.hasSound(12));
    EXPECT_FALSE(provider.hasSound(8));

    // Without a click element only the error sound is registered.
    m_skin.nodes = {{"/sounds/sound[type=error]", ""}};
    CSoundProvider plain(&m_skin, fakePlayers());
    ASSERT_EQ(plain.sounds().size(), 1u);
    plain.loadSoundFiles();
    EXPECT_FALSE(plain.hasSound(1));
    EXPECT_FALSE(plain.play(1));

    m_skin.nodes = {{"/sounds/sound[type=error]", std::nullopt}};
    CSoundProvider broken(&m_skin, fakePlayers());
    EXPECT_THROW(broken.loadSoundFiles(), qal::base::xml::EXmlException);
}

// A skin loaded later brings its own scheme: a click it adds is registered
// and plays, a sound it lacks is gone (before, the old skin's file stayed and
// a click added later was never registered).
TEST_F(SoundProviderTest, AReloadFollowsTheSkinNowLoaded)
{
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}};
    CSoundProvider provider(&m_skin, fakePlayers());
    provider.reloadSounds();
    EXPECT_TRUE(provider.hasSound(1));
    EXPECT_FALSE(provider.play(12));

    m_skin.nodes = {{"/sounds/sound[type=click]", "click.wav"}};
    provider.reloadSounds();
    ASSERT_EQ(provider.sounds().size(), 2u);
    EXPECT_EQ(provider.sounds().back().type, 12);
    EXPECT_FALSE(provider.hasSound(1));
    EXPECT_EQ(provider.missingSounds(), std::vector<CStringUtf8>{CStringUtf8("sound[type=error]")});
    EXPECT_EQ(provider.customSounds().size(), 2u);
    EXPECT_TRUE(provider.play(12));
    ASSERT_EQ(m_players.played.size(), 1u);
    EXPECT_EQ(m_players.played[0].first, (m_skin.defaultFolder + "/click.wav").toStdString());

    // Back to a skin without the click: the click goes with it.
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}};
    provider.reloadSounds();
    EXPECT_EQ(provider.sounds().size(), 1u);
    EXPECT_FALSE(provider.play(12));
    EXPECT_EQ(provider.playerCount(), 1u);
}

TEST_F(SoundProviderTest, TableSoundsMissingFromTheSkinAreNotAvailable)
{
    m_skin.nodes = {{"/sounds", ""}, {"/sounds/sound[type=yourturn]", "turn.wav"}};
    CFakeSkinSource source;
    source.client = &m_skin;
    setSoundSkinSource(&source);
    CTableSoundProvider provider(3, 'H', fakePlayers());
    ASSERT_EQ(provider.sounds().size(), 26u);
    EXPECT_EQ(provider.sounds().front().selector, "actions/sound[type=smallblind]");
    EXPECT_EQ(provider.sounds().back().type, 11);
    EXPECT_EQ(provider.customSounds().size(), 26u);
    provider.loadSoundFiles();
    EXPECT_EQ(provider.missingSounds().size(), 25u);
    EXPECT_TRUE(provider.isSoundAvailable(CStringUtf8("yourturn")));
    EXPECT_FALSE(provider.isSoundAvailable(CStringUtf8("fold")));
    EXPECT_TRUE(provider.playTableSound(8));
    EXPECT_FALSE(provider.playActionSound(1));
}

TEST_F(SoundProviderTest, TheTableSkinIsUsedOnlyWhenItHasSounds)
{
    CFakeSkin withSounds = m_skin;
    withSounds.nodes = {{"/sounds", ""}};
    CFakeSkin withoutSounds = m_skin;
    CFakeSkin chineseSkin = m_skin;
    chineseSkin.nodes = {{"/sounds", ""}};
    CFakeSkinSource source;
    source.client = &m_skin;
    source.tables = {{{1, false}, &withSounds}, {{2, false}, &withoutSounds}, {{1, true}, &chineseSkin}};
    setSoundSkinSource(&source);
    EXPECT_EQ(CTableSoundProvider::chooseSkin(1, 'H'), &withSounds);
    EXPECT_EQ(CTableSoundProvider::chooseSkin(2, 'H'), &m_skin);
    EXPECT_EQ(CTableSoundProvider::chooseSkin(1, 70), &withSounds);
    source.chinese = true;
    EXPECT_EQ(CTableSoundProvider::chooseSkin(1, 70), &chineseSkin);
    EXPECT_EQ(CTableSoundProvider::chooseSkin(1, 'H'), &withSounds);
}

TEST_F(SoundProviderTest, VolumesAndTheUsersSettings)
{
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}, {"/sounds/sound[type=click]", "click.wav"}};
    write(m_dir.path() + "/mine.wav");
    setValue("Sounds/Custom/error/volume", 75);
    setValue("Sounds/Custom/click/custom", true);
    setValue("Sounds/Custom/click/path", m_dir.path() + "/mine.wav");
    CSoundProvider provider(&m_skin, fakePlayers());
    provider.loadSoundFiles();

    setMasterVolume(50);
    EXPECT_TRUE(provider.play(1));
    EXPECT_TRUE(provider.play(12));
    ASSERT_EQ(m_players.played.size(), 2u);
    EXPECT_EQ(m_players.played[0].second, 37);
    EXPECT_EQ(m_players.played[1], (std::pair<std::string, int>{(m_dir.path() + "/mine.wav").toStdString(), 50}));

    struct Row
    {
        const char* name;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"sounds off", [] { setSoundsDisabled(true); }},
        {"master volume 0", [] { setMasterVolume(0); }},
        {"sound volume 0", [&provider] { provider.findCustomSound(1)->volume = 0; }},
        {"sound disabled", [&provider] { provider.findCustomSound(1)->enabled = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setSoundsDisabled(false);
        setMasterVolume(100);
        provider.loadCustomSounds();
        row.change();
        EXPECT_FALSE(provider.play(1));
    }
}

TEST_F(SoundProviderTest, ACustomSoundWithoutAFileIsNotCustomAndResetForgetsEverything)
{
    setValue("Sounds/Custom/error/custom", true);
    setValue("Sounds/Custom/error/volume", 20);
    setValue("Sounds/MasterVolume", 30);
    CCustomSound sound(1, CStringUtf8("error"));
    EXPECT_FALSE(sound.custom);
    EXPECT_EQ(sound.volume, 20);

    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}};
    CSoundProvider provider(&m_skin, fakePlayers());
    loadSoundSettings();
    EXPECT_EQ(masterVolume(), 30);
    provider.resetToDefaults();
    EXPECT_EQ(masterVolume(), 100);
    EXPECT_FALSE(QSettings().contains("Sounds/MasterVolume"));
    const CCustomSound* reloaded = provider.findCustomSound(1);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->volume, 100);
    EXPECT_TRUE(reloaded->enabled);
    EXPECT_FALSE(reloaded->custom);

    sound.volume = 60;
    sound.save();
    EXPECT_EQ(QSettings().value("Sounds/Custom/error/volume").toInt(), 60);
}

TEST_F(SoundProviderTest, TheSoundSettingIsReadAsTheOptionsWriteIt)
{
    struct Row
    {
        QVariant stored;
        bool disabled;
    };
    for (const Row& row : {Row{QVariant(), false}, Row{true, false}, Row{false, true}}) {
        QSettings().clear();
        if (row.stored.isValid())
            setValue("Sound", row.stored);
        setSoundsDisabled(!row.disabled);
        loadSoundSettings();
        EXPECT_EQ(soundsDisabled(), row.disabled) << row.stored.toString().toStdString();
    }
}

TEST_F(SoundProviderTest, ThePoolReusesAPlayerThatEndedAndReleasesTheOthers)
{
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}};
    CSoundProvider provider(&m_skin, fakePlayers());
    provider.loadSoundFiles();
    EXPECT_TRUE(provider.play(1));
    EXPECT_TRUE(provider.play(1));
    EXPECT_EQ(provider.playerCount(), 2u);
    EXPECT_EQ(m_players.made, 2);
    CFakePlayer::endAll();
    EXPECT_TRUE(provider.play(1));
    EXPECT_EQ(provider.playerCount(), 1u);
    EXPECT_EQ(m_players.made, 2);
    EXPECT_EQ(m_players.released, 1);
}

TEST_F(SoundProviderTest, QtMediaPlayersReportWithoutHanging)
{
    // A real media player, with or without an audio device: the call comes
    // back at once and says whether the player plays.
    m_skin.nodes = {{"/sounds/sound[type=error]", "error.wav"}};
    CSoundProvider provider(&m_skin);
    provider.loadSoundFiles();
    QElapsedTimer clock;
    clock.start();
    provider.play(1);
    provider.play(1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GE(provider.playerCount(), 1u);
}

} // namespace
} // namespace soundprovidertest
