// The application manager's game option setters over real open dialogs that
// hold game options, the program-wide switches that follow two options, and
// the option values derived at start.

#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "config/mini/MiniConfig.h"
#include "core/settings/SettingsSession.h"
#include "core/sound/SoundSettings.h"
#include "gui/table/ForegroundQueue.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace appmanagergameoptionstest {
namespace {

using Holder = Vivor::gui::CGameOptionsHolder;
using fakeforms::CFakeDialog;
using fakeforms::CFakeOptionsDialog;

// How the manager hands a change to the open dialogs.
enum class EPass
{
    // Every call reaches the dialogs, logged in or not.
    Always,
    // Only a change, and only while logged in; logged out nothing changes.
    ChangedLoggedIn,
    // Only a change, logged in or not.
    Changed,
    // Every call while logged in; logged out nothing changes.
    LoggedIn,
    // The dialogs never get it; only the manager's value changes.
    Never,
};

// One option: two setter calls that give two different values (A and B)
// and a reading of the value.
struct OptionRow
{
    const char* name;
    std::function<void(Holder&)> setA;
    std::function<void(Holder&)> setB;
    std::function<std::string(const Holder&)> read;
    EPass pass;
};

OptionRow flagRow(const char* name, void (Holder::*setter)(bool), bool (Holder::*getter)() const, EPass pass)
{
    return {name, [setter](Holder& holder) { (holder.*setter)(false); },
            [setter](Holder& holder) { (holder.*setter)(true); },
            [getter](const Holder& holder) { return std::string((holder.*getter)() ? "on" : "off"); }, pass};
}

constexpr std::uint32_t kOther = 4242;

std::string backlightOf(const Holder& holder)
{
    std::uint32_t color = 0;
    return holder.getPlayerAvatarBacklight(kOther, color) ? std::to_string(color) : std::string("none");
}

std::string changeCashOf(const Holder& holder)
{
    const auto& keys = holder.getChangeCashKeysConst();
    std::ostringstream text;
    text << keys.preFlopKeys[0].c_str() << '/' << keys.percents[1];
    return text.str();
}

std::string hotKeysOf(const Holder& holder)
{
    const auto& keys = holder.getTableHotKeysOption();
    return std::string(keys.useHotKeys ? "on " : "off ") + keys.fold.c_str();
}

std::vector<OptionRow> optionRows()
{
    using H = Holder;
    return {
        flagRow("Animation", &H::setAnimationOption, &H::getAnimationOption, EPass::Always),
        flagRow("Sound", &H::setSoundOption, &H::getSoundOption, EPass::Always),
        flagRow("DisplayBetAmounts", &H::setDisplayBetAmountsOption, &H::getDisplayBetAmountsOption, EPass::Always),
        flagRow("AutoOpenTable", &H::setAutoOpenTableOption, &H::getAutoOpenTableOption, EPass::Always),
        flagRow("BetOnEnterPressed", &H::setBetOnEnterPressedOption, &H::getBetOnEnterPressedOption, EPass::Always),
        flagRow("DisableStatistics", &H::setDisableStatisticsOption, &H::getDisableStatisticsOption, EPass::Always),
        flagRow("DontOpenTournLobbyOnStart", &H::setDontOpenTournLobbyOnStartOption,
                &H::getDontOpenTournLobbyOnStartOption, EPass::Always),
        flagRow("MuckLosingHand", &H::setMuckLosingHandOption, &H::getMuckLosingHandOption, EPass::Always),
        flagRow("AutoPostBlinds", &H::setAutoPostBlindsOption, &H::getAutoPostBlindsOption, EPass::Always),
        flagRow("AutoPostAnte", &H::setAutoPostAnteOption, &H::getAutoPostAnteOption, EPass::Always),
        flagRow("BankUp", &H::setBankUpOption, &H::getBankUpOption, EPass::Always),
        flagRow("HideOtherPlayersBankUp", &H::setHideOtherPlayersBankUpOption, &H::getHideOtherPlayersBankUpOption,
                EPass::Always),
        flagRow("DisablePopUpChatMessages", &H::setDisablePopUpChatMessagesOption,
                &H::getDisablePopUpChatMessagesOption, EPass::Always),
        flagRow("DisableDealerChatMessages", &H::setDisableDealerChatMessagesOption,
                &H::getDisableDealerChatMessagesOption, EPass::Always),
        flagRow("UseFoldAsFastFold", &H::setUseFoldAsFastFoldOption, &H::getUseFoldAsFastFoldOption, EPass::Always),
        flagRow("DontConfirmFold", &H::setDontConfirmFoldOption, &H::getDontConfirmFoldOption, EPass::Always),
        flagRow("TableRebuyMsgBox", &H::setTableRebuyMsgBoxOption, &H::getTableRebuyMsgBoxOption, EPass::Always),
        flagRow("LockTableOrientation", &H::setLockTableOrientationOption, &H::getLockTableOrientationOption,
                EPass::Always),
        flagRow("RunItTwice", &H::setRunItTwiceOption, &H::getRunItTwiceOption, EPass::ChangedLoggedIn),
        flagRow("ActivateWheelEventForRatesSlider", &H::setActivateWheelEventForRatesSliderOption,
                &H::getActivateWheelEventForRatesSliderOption, EPass::ChangedLoggedIn),
        flagRow("RatesSliderWheelStepEqualBB", &H::setRatesSliderWheelStepEqualBBOption,
                &H::getRatesSliderWheelStepEqualBBOption, EPass::ChangedLoggedIn),
        flagRow("ShowRatesSliderButtons", &H::setShowRatesSliderButtonsOption, &H::getShowRatesSliderButtonsOption,
                EPass::ChangedLoggedIn),
        flagRow("ConvertTableFundsToBB", &H::setConvertTableFundsToBBOption, &H::getConvertTableFundsToBBOption,
                EPass::ChangedLoggedIn),
        flagRow("ConvertTournamentTableFundsToBB", &H::setConvertTournamentTableFundsToBBOption,
                &H::getConvertTournamentTableFundsToBBOption, EPass::ChangedLoggedIn),
        flagRow("AutoStraddle", &H::setAutoStraddleOption, &H::getAutoStraddleOption, EPass::ChangedLoggedIn),
        flagRow("NoStraddle", &H::setNoStraddleOption, &H::getNoStraddleOption, EPass::ChangedLoggedIn),
        flagRow("DisplayFlagOnAvatar", &H::setDisplayFlagOnAvatarOption, &H::getDisplayFlagOnAvatarOption,
                EPass::Changed),
        {"ChangeCashKeys",
         [](Holder& holder) { holder.setChangeCashKeys(Vivor::gui::CChangeCashButtonsSettings()); },
         [](Holder& holder) {
             Vivor::gui::CChangeCashButtonsSettings keys;
             keys.preFlopKeys[0] = "cbt.12";
             keys.percents[1] = 40;
             holder.setChangeCashKeys(keys);
         },
         changeCashOf, EPass::LoggedIn},
        {"TableHotKeys", [](Holder& holder) { holder.setTableHotKeysOption(Vivor::gui::CTableHotKeysSettings()); },
         [](Holder& holder) {
             Vivor::gui::CTableHotKeysSettings keys;
             keys.useHotKeys = true;
             keys.fold = "F2";
             holder.setTableHotKeysOption(keys);
         },
         hotKeysOf, EPass::LoggedIn},
        {"PlayerAvatarHidden", [](Holder& holder) { holder.setPlayerAvatarHidden(kOther, false); },
         [](Holder& holder) { holder.setPlayerAvatarHidden(kOther, true); },
         [](const Holder& holder) { return std::string(holder.isPlayerAvatarHidden(kOther) ? "on" : "off"); },
         EPass::Always},
        {"PlayerPopupChatHidden", [](Holder& holder) { holder.setPlayerPopupChatHidden(kOther, false); },
         [](Holder& holder) { holder.setPlayerPopupChatHidden(kOther, true); },
         [](const Holder& holder) { return std::string(holder.isPlayerPopupChatHidden(kOther) ? "on" : "off"); },
         EPass::Always},
        {"PlayerChatBlocked", [](Holder& holder) { holder.setPlayerChatBlocked(kOther, false); },
         [](Holder& holder) { holder.setPlayerChatBlocked(kOther, true); },
         [](const Holder& holder) { return std::string(holder.isPlayerChatBlocked(kOther) ? "on" : "off"); },
         EPass::Always},
        {"PlayerAvatarBacklight", [](Holder& holder) { holder.setPlayerAvatarBacklight(kOther, 0xFF0000FFu); },
         [](Holder& holder) { holder.setPlayerAvatarBacklight(kOther, 0xFF00FF00u); }, backlightOf, EPass::Always},
        {"removePlayerAvatarBacklight",
         [](Holder& holder) { holder.setPlayerAvatarBacklight(kOther, 0xFF0000FFu); },
         [](Holder& holder) { holder.removePlayerAvatarBacklight(kOther); }, backlightOf, EPass::Always},
        {"ChineseLeavedCardsDisplay", [](Holder& holder) { holder.setChineseLeavedCardsDisplayOption(1); },
         [](Holder& holder) { holder.setChineseLeavedCardsDisplayOption(2); },
         [](const Holder& holder) { return std::to_string(holder.getChineseLeavedCardsDisplayOption()); },
         EPass::Always},
        {"ChinesePocketCardsSortOrder", [](Holder& holder) { holder.setChinesePocketCardsSortOrderOption(0); },
         [](Holder& holder) { holder.setChinesePocketCardsSortOrderOption(3); },
         [](const Holder& holder) { return std::to_string(holder.getChinesePocketCardsSortOrderOption()); },
         EPass::Never},
    };
}

// A plain holder with the row's value A or B.
Holder holderWith(const OptionRow& row, bool valueB)
{
    Holder holder;
    if (valueB)
        row.setB(holder);
    else
        row.setA(holder);
    return holder;
}

class AppManagerGameOptionsTest : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        m_savedSoundsDisabled = Vivor::cc::soundsDisabled();
        m_savedActivateWindows = Vivor::gui::CForegroundQueue::instance().activateWindows();
        m_savedVolume = Vivor::cc::masterVolume();
    }

    void TearDown() override
    {
        for (CFakeDialog* dialog : m_dialogs)
            delete dialog;
        m_dialogs.clear();
        m_holders.clear();
        Vivor::cc::setSoundsDisabled(m_savedSoundsDisabled);
        Vivor::gui::CForegroundQueue::instance().setActivateWindows(m_savedActivateWindows);
        Vivor::cc::setMasterVolume(m_savedVolume);
        appfixture::CAppFixture::TearDown();
    }

    // Three open dialogs that hold game options, and one that does not, all
    // registered with the manager.
    void openDialogs()
    {
        for (const char* id : {"opt-a", "opt-b", "opt-c"}) {
            auto* dialog = new CFakeOptionsDialog(model(), pump(), m_manager.get(), "/fake_dialog", id, &m_journal);
            ASSERT_TRUE(dialog->open(false)) << id;
            m_dialogs.push_back(dialog);
            m_holders.push_back(dialog);
        }
        auto* plain = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "plain", &m_journal);
        ASSERT_TRUE(plain->open(false));
        m_dialogs.push_back(plain);
        ASSERT_EQ(m_manager->vivorDialogs().size(), 4u);
    }

    Holder& managerOptions() { return *m_manager; }

    void seed(const Holder& managerValue, const Holder& dialogValue)
    {
        managerOptions() = managerValue;
        for (Holder* holder : m_holders)
            *holder = dialogValue;
    }

    fakeforms::Journal m_journal;
    std::vector<CFakeDialog*> m_dialogs;
    std::vector<Holder*> m_holders;
    bool m_savedSoundsDisabled = false;
    bool m_savedActivateWindows = true;
    std::int32_t m_savedVolume = 100;
};

TEST_F(AppManagerGameOptionsTest, EverySetterReachesTheOpenDialogsAsItsRowSays)
{
    openDialogs();
    for (const bool loggedIn : {false, true}) {
        if (loggedIn)
            logIn();
        for (const OptionRow& row : optionRows()) {
            const Holder a = holderWith(row, false);
            const Holder b = holderWith(row, true);
            const std::string valueA = row.read(a);
            const std::string valueB = row.read(b);
            ASSERT_NE(valueA, valueB) << row.name;
            const std::string where = std::string(row.name) + (loggedIn ? " logged in" : " logged out");

            // A change: the manager and every dialog hold A; the manager is
            // set to B.
            seed(a, a);
            row.setB(managerOptions());
            const bool loggedInRow = row.pass == EPass::ChangedLoggedIn || row.pass == EPass::LoggedIn;
            const bool coreRefuses = !loggedIn && loggedInRow;
            EXPECT_EQ(row.read(managerOptions()), coreRefuses ? valueA : valueB) << where << ": manager";
            const bool changeReaches =
                row.pass == EPass::Always || row.pass == EPass::Changed || (loggedIn && loggedInRow);
            for (Holder* holder : m_holders)
                EXPECT_EQ(row.read(*holder), changeReaches ? valueB : valueA) << where << ": dialog on a change";

            // No change: the manager holds B already, the dialogs A.
            seed(b, a);
            row.setB(managerOptions());
            const bool sameReaches = row.pass == EPass::Always || (loggedIn && row.pass == EPass::LoggedIn);
            for (Holder* holder : m_holders)
                EXPECT_EQ(row.read(*holder), sameReaches ? valueB : valueA) << where << ": dialog without a change";
        }
    }
}

// The player's own options of the fan-out: each needs the player logged in.
TEST_F(AppManagerGameOptionsTest, PlayerOptionsReachTheDialogsOnlyWhileLoggedIn)
{
    openDialogs();
    Vivor::cc::CAppManager& manager = *m_manager;
    const auto apply = [&manager]() {
        manager.setQuickSeatingEnabledOption(true);
        manager.setQuickSeatingAmountInBbOption(35);
        manager.setAutoRebuyOption(true, 20, 90);
        manager.setFastTournamentRegistration(true);
    };
    const auto expectEverywhere = [this](bool set, const char* when) {
        std::vector<Holder*> all = m_holders;
        all.push_back(&managerOptions());
        for (Holder* holder : all) {
            EXPECT_EQ(holder->getQuickSeatingEnabledOption(), set) << when;
            EXPECT_EQ(holder->getQuickSeatingAmountInBbOption(), set ? 35 : 0) << when;
            EXPECT_EQ(holder->getAutoRebuyEnabledOption(), set) << when;
            EXPECT_EQ(holder->getAutoRebuyMinLimitInBbOption(), set ? 20 : 0) << when;
            EXPECT_EQ(holder->getAutoRebuyAmountInBbOption(), set ? 90 : 40) << when;
        }
        for (Holder* holder : m_holders)
            EXPECT_EQ(holder->getDontOpenTournLobbyOnStartOption(), set) << when;
        EXPECT_EQ(m_manager->getFastTournamentRegistration(), set) << when;
    };

    apply();
    expectEverywhere(false, "logged out");

    logIn();
    apply();
    expectEverywhere(true, "logged in");
}

TEST_F(AppManagerGameOptionsTest, SoundAndAutoOpenTableDriveTheProgramWideSwitches)
{
    openDialogs();
    Vivor::gui::CForegroundQueue& queue = Vivor::gui::CForegroundQueue::instance();

    m_manager->setSoundOption(false);
    EXPECT_TRUE(Vivor::cc::soundsDisabled());
    for (Holder* holder : m_holders)
        EXPECT_FALSE(holder->getSoundOption());
    m_manager->setSoundOption(true);
    EXPECT_FALSE(Vivor::cc::soundsDisabled());

    m_manager->setAutoOpenTableOption(false);
    EXPECT_FALSE(queue.activateWindows());
    m_manager->setAutoOpenTableOption(true);
    EXPECT_TRUE(queue.activateWindows());
    for (Holder* holder : m_holders)
        EXPECT_TRUE(holder->getAutoOpenTableOption());
}

// A dialog that closed is out of the registry and hears nothing more.
TEST_F(AppManagerGameOptionsTest, AClosedDialogNoLongerGetsChanges)
{
    openDialogs();
    CFakeDialog* closing = m_dialogs.front();
    m_dialogs.erase(m_dialogs.begin());
    m_holders.erase(m_holders.begin());
    delete closing;
    ASSERT_EQ(m_manager->vivorDialogs().size(), 3u);

    m_manager->setMuckLosingHandOption(true);
    for (Holder* holder : m_holders)
        EXPECT_TRUE(holder->getMuckLosingHandOption());
}

// ---- Start values.

class AppManagerStartValuesTest : public AppManagerGameOptionsTest
{
protected:
    void store(const char* key, bool value)
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        Vivor::cc::settingsSetBool(session, key, value);
        Vivor::cc::closeSettings(session);
    }
};

TEST_F(AppManagerStartValuesTest, WithNothingStoredFlagsStartOffAndBetAmountsFollowTheServer)
{
    m_manager->loadTableOptions();
    EXPECT_FALSE(m_manager->getDisplayFlagOnAvatarOption());
    EXPECT_EQ(m_manager->getDisplayBetAmountsOption(), model()->miniConfig().options().m_DisplayBetAmounts);
}

TEST_F(AppManagerStartValuesTest, StoredValuesWin)
{
    store("DisplayFlagOnAvatar", true);
    store("DisplayBetAmounts", false);
    store("Sound", false);
    store("AutoOpenTable", true);
    openDialogs();
    for (Holder* holder : m_holders)
        holder->setDisplayFlagOnAvatarOption(false);

    m_manager->loadTableOptions();
    EXPECT_TRUE(m_manager->getDisplayFlagOnAvatarOption());
    EXPECT_FALSE(m_manager->getDisplayBetAmountsOption());
    EXPECT_TRUE(Vivor::cc::soundsDisabled());
    EXPECT_TRUE(Vivor::gui::CForegroundQueue::instance().activateWindows());
    // The start values are the manager's; dialogs read them when they open.
    for (Holder* holder : m_holders)
        EXPECT_FALSE(holder->getDisplayFlagOnAvatarOption());

    store("Sound", true);
    store("AutoOpenTable", false);
    m_manager->loadTableOptions();
    EXPECT_FALSE(Vivor::cc::soundsDisabled());
    EXPECT_FALSE(Vivor::gui::CForegroundQueue::instance().activateWindows());
}

TEST_F(AppManagerStartValuesTest, TheStartHookWritesTheMasterVolume)
{
    Vivor::cc::setMasterVolume(55);
    m_manager->loadSettings();
    Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
    EXPECT_EQ(Vivor::cc::settingsGetInt(session, "Sounds/MasterVolume", -1), 55);
    Vivor::cc::closeSettings(session);
}

} // namespace
} // namespace appmanagergameoptionstest
