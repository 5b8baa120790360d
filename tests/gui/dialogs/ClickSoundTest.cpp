// The click before a form's message box, end to end: the application
// manager's Sound option, the program's interface sound provider on the
// client skin loaded through the client skins manager, the skin's click
// element and its file on disk. Only the media player is replaced, by one
// that records what it is given and whether a box was up at that moment
// (there is no audio device here).

#include "DialogFixture.h"

#include "core/app/CoreSimpleAppManager.h"
#include "core/app/DefaultCorePlatform.h"
#include "core/sound/SoundProvider.h"
#include "core/sound/SoundSettings.h"
#include "gui/options/GameOptionsHolder.h"
#include "gui/texts/DefaultStrings.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace clicksoundtest {

using namespace dialogfixture;
using qal::base::CStringUtf8;
using Vivor::gui::IVivorDialog;

const char* const kClickLayout = R"(<res>
  <test_dialog>
    <img src="img/bg.png"/>
  </test_dialog>
  <sounds>
    <sound type="error" sound="snd/error.wav"/>
    <sound type="click" sound="snd/click.wav"/>
  </sounds>
</res>)";

const char* const kSilentLayout = R"(<res>
  <test_dialog>
    <img src="img/bg.png"/>
  </test_dialog>
  <sounds>
    <sound type="error" sound="snd/error.wav"/>
  </sounds>
</res>)";

// A short mono PCM WAV file of silence.
std::string silentWav()
{
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    const std::uint32_t samples = 800;
    const std::uint32_t dataSize = samples * 2;
    return "RIFF" + le(36 + dataSize, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4)
           + le(2, 2) + le(16, 2) + "data" + le(dataSize, 4) + std::string(dataSize, '\0');
}

struct CPlayed
{
    std::string file;
    int volume;
    bool boxWasUp;
};

// What the players were given, and the form whose boxes are watched. One
// for the program: the provider keeps a free player for the next sound, so
// a player outlives the test that made it.
struct CPlayLog
{
    std::vector<CPlayed> played;
    Vivor::scl::IForm* watchedForm = nullptr;
};

CPlayLog& playLog()
{
    static CPlayLog s_log;
    return s_log;
}

class CRecordingPlayer : public Vivor::cc::ISoundPlayer
{
public:
    CRecordingPlayer() : m_log(playLog()) {}
    bool isStopped() const override { return true; }
    bool isPlaying() const override { return false; }
    bool reachedEnd() const override { return true; }
    bool hasInvalidMedia() const override { return false; }
    void stop() override {}
    void playFile(const CStringUtf8& path, int volume) override
    {
        const bool boxUp = m_log.watchedForm != nullptr && m_log.watchedForm->hasPendingModalDialogs();
        m_log.played.push_back({path.toStdString<char>(), volume, boxUp});
    }

private:
    CPlayLog& m_log;
};

// The application manager as the dialogs see it: a core manager that also
// holds the game options.
class CSoundOptionsManager : public Vivor::cc::CCoreSimpleAppManager, public Vivor::gui::CGameOptionsHolder
{
public:
    CSoundOptionsManager(Vivor::cc::ICorePlatform& platform, Vivor::cc::IDefaultStrings& strings)
        : CCoreSimpleAppManager(platform, strings, {})
    {
    }
};

// A core manager without game options.
class CPlainManager : public Vivor::cc::CCoreSimpleAppManager
{
public:
    using CCoreSimpleAppManager::CCoreSimpleAppManager;
};

class ClickSoundTest : public CDialogTest
{
protected:
    void SetUp() override
    {
        // The managers name the application; the other tests keep theirs.
        m_applicationName = QCoreApplication::applicationName();
        m_organizationName = QCoreApplication::organizationName();
        m_organizationDomain = QCoreApplication::organizationDomain();
        m_skin.folder().write("snd/click.wav", silentWav());
        m_skin.folder().write("snd/error.wav", silentWav());
        m_skin.load(kClickLayout);
        Vivor::cc::setSoundsDisabled(false);
        Vivor::cc::setMasterVolume(100);
        playLog() = CPlayLog();
        Vivor::cc::getSoundProvider().setPlayerFactory([] { return std::make_unique<CRecordingPlayer>(); });
    }
    void TearDown() override
    {
        Vivor::cc::setSimpleAppManager(nullptr);
        Vivor::cc::getSoundProvider().setPlayerFactory(Vivor::cc::makeQtSoundPlayer);
        QCoreApplication::setApplicationName(m_applicationName);
        QCoreApplication::setOrganizationName(m_organizationName);
        QCoreApplication::setOrganizationDomain(m_organizationDomain);
        CDialogTest::TearDown();
    }

    // Opens a form, shows a box over it and closes the form again.
    void showBoxOnce()
    {
        IVivorDialog* dialog = make(nullptr, "/test_dialog", "boxed");
        ASSERT_TRUE(openTopLevel(dialog));
        m_log.watchedForm = dialog->dialogForm();
        int answers = 0;
        dialog->dialogForm()->showWarningBox("Connection lost", "Lobby", [&](int, bool) { ++answers; });
        EXPECT_TRUE(dialog->dialogForm()->hasPendingModalDialogs());
        m_log.watchedForm = nullptr;
        dialog->closeDialog(0);
        ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_probe.destroyed == 1; }));
        m_probe.destroyed = 0;
        EXPECT_EQ(answers, 1);
    }

    std::string clickFile() const
    {
        return QDir(QString::fromUtf8(m_skin.folder().path().c_str())).filePath("snd/click.wav").toStdString();
    }

    Vivor::cc::CDefaultCorePlatform m_platform;
    Vivor::gui::CDefaultStrings m_strings;
    CPlayLog& m_log = playLog();
    QString m_applicationName;
    QString m_organizationName;
    QString m_organizationDomain;
};

TEST_P(ClickSoundTest, TheSkinsClickPlaysBeforeTheBoxWhileTheSoundOptionIsOn)
{
    CSoundOptionsManager manager(m_platform, m_strings);
    manager.setSoundOption(true);
    Vivor::cc::setSimpleAppManager(&manager);

    showBoxOnce();

    ASSERT_EQ(m_log.played.size(), 1u);
    EXPECT_EQ(m_log.played[0].file, clickFile());
    EXPECT_EQ(m_log.played[0].volume, 100);
    EXPECT_FALSE(m_log.played[0].boxWasUp);
}

TEST_P(ClickSoundTest, NoClickWithTheSoundOptionOffOrWithoutGameOptions)
{
    CSoundOptionsManager manager(m_platform, m_strings);
    manager.setSoundOption(false);
    Vivor::cc::setSimpleAppManager(&manager);
    showBoxOnce();
    EXPECT_TRUE(m_log.played.empty());

    CPlainManager plain(m_platform, m_strings, {});
    Vivor::cc::setSimpleAppManager(&plain);
    showBoxOnce();
    EXPECT_TRUE(m_log.played.empty());

    Vivor::cc::setSimpleAppManager(nullptr);
    showBoxOnce();
    EXPECT_TRUE(m_log.played.empty());
}

// The click follows the client skin: a skin without the element has none,
// and the click comes back with a skin that has it.
TEST_P(ClickSoundTest, TheClickFollowsTheClientSkin)
{
    CSoundOptionsManager manager(m_platform, m_strings);
    manager.setSoundOption(true);
    Vivor::cc::setSimpleAppManager(&manager);

    m_skin.load(kSilentLayout);
    showBoxOnce();
    EXPECT_TRUE(m_log.played.empty());

    m_skin.load(kClickLayout);
    showBoxOnce();
    ASSERT_EQ(m_log.played.size(), 1u);
    EXPECT_EQ(m_log.played[0].file, clickFile());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ClickSoundTest, kBothBackEnds, backEndName);

} // namespace clicksoundtest
