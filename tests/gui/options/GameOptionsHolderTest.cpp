#include "gui/options/GameOptionsHolder.h"

#include "config/common/VivorConfiguration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Vivor::common::CVivorConfiguration;
using Vivor::gui::CChangeCashButtonsSettings;
using Vivor::gui::CGameOptionsHolder;
using Vivor::gui::CTableHotKeysSettings;

namespace gameoptionsholdertest {
namespace {

// Restores the configuration values a test changes.
class ConfigurationScope
{
public:
    ConfigurationScope()
        : m_c(CVivorConfiguration::instance()), m_wheel(m_c.m_ratesSliderWheelStepEqBB),
          m_funds(m_c.m_useTableFundsToBbConversionDefaultEnabled), m_pre(m_c.m_ratesSliderButtonsPreFlopDefaultValues),
          m_preBB(m_c.m_ratesSliderButtonsPreFlopBBDefaultValues), m_post(m_c.m_ratesSliderButtonsPostFlopDefaultValues),
          m_postPercent(m_c.m_ratesSliderButtonsPostFlopPercentDefaultValues)
    {
    }
    ~ConfigurationScope()
    {
        m_c.m_ratesSliderWheelStepEqBB = m_wheel;
        m_c.m_useTableFundsToBbConversionDefaultEnabled = m_funds;
        m_c.m_ratesSliderButtonsPreFlopDefaultValues = m_pre;
        m_c.m_ratesSliderButtonsPreFlopBBDefaultValues = m_preBB;
        m_c.m_ratesSliderButtonsPostFlopDefaultValues = m_post;
        m_c.m_ratesSliderButtonsPostFlopPercentDefaultValues = m_postPercent;
    }
    CVivorConfiguration& operator*() { return m_c; }

private:
    CVivorConfiguration& m_c;
    bool m_wheel;
    bool m_funds;
    std::vector<QString> m_pre;
    std::vector<double> m_preBB;
    std::vector<QString> m_post;
    std::vector<int> m_postPercent;
};

TEST(GameOptionsHolderTest, DefaultsAtConstruction)
{
    ConfigurationScope scope;
    (*scope).m_ratesSliderWheelStepEqBB = false;
    (*scope).m_useTableFundsToBbConversionDefaultEnabled = true;
    (*scope).m_ratesSliderButtonsPreFlopDefaultValues.clear();
    (*scope).m_ratesSliderButtonsPreFlopBBDefaultValues.clear();
    (*scope).m_ratesSliderButtonsPostFlopDefaultValues.clear();
    (*scope).m_ratesSliderButtonsPostFlopPercentDefaultValues.clear();
    const CGameOptionsHolder holder;

    struct Row
    {
        const char* name;
        bool value;
        bool expected;
    };
    const Row rows[] = {
        {"Animation", holder.getAnimationOption(), true},
        {"Sound", holder.getSoundOption(), true},
        {"DisplayBetAmounts", holder.getDisplayBetAmountsOption(), true},
        {"AutoOpenTable", holder.getAutoOpenTableOption(), false},
        {"BetOnEnterPressed", holder.getBetOnEnterPressedOption(), true},
        {"DisableStatistics", holder.getDisableStatisticsOption(), false},
        {"DontOpenTournLobbyOnStart", holder.getDontOpenTournLobbyOnStartOption(), false},
        {"MuckLosingHand", holder.getMuckLosingHandOption(), false},
        {"AutoPostBlinds", holder.getAutoPostBlindsOption(), false},
        {"AutoPostAnte", holder.getAutoPostAnteOption(), false},
        {"RunItTwice", holder.getRunItTwiceOption(), false},
        {"BankUp", holder.getBankUpOption(), false},
        {"HideOtherPlayersBankUp", holder.getHideOtherPlayersBankUpOption(), false},
        {"ActivateWheelEventForRatesSlider", holder.getActivateWheelEventForRatesSliderOption(), true},
        {"RatesSliderWheelStepEqualBB", holder.getRatesSliderWheelStepEqualBBOption(), false},
        {"ShowRatesSliderButtons", holder.getShowRatesSliderButtonsOption(), true},
        {"DisablePopUpChatMessages", holder.getDisablePopUpChatMessagesOption(), false},
        {"DisableDealerChatMessages", holder.getDisableDealerChatMessagesOption(), false},
        {"ConvertTableFundsToBB", holder.getConvertTableFundsToBBOption(), true},
        {"ConvertTournamentTableFundsToBB", holder.getConvertTournamentTableFundsToBBOption(), true},
        {"UseFoldAsFastFold", holder.getUseFoldAsFastFoldOption(), true},
        {"DontConfirmFold", holder.getDontConfirmFoldOption(), false},
        {"TableRebuyMsgBox", holder.getTableRebuyMsgBoxOption(), false},
        {"AutoStraddle", holder.getAutoStraddleOption(), false},
        {"NoStraddle", holder.getNoStraddleOption(), false},
        {"LockTableOrientation", holder.getLockTableOrientationOption(), true},
        {"DisplayFlagOnAvatar", holder.getDisplayFlagOnAvatarOption(), true},
        {"option 41", holder.getOption41(), false},
        {"QuickSeatingEnabled", holder.getQuickSeatingEnabledOption(), false},
        {"AutoRebuyEnabled", holder.getAutoRebuyEnabledOption(), false},
        {"option 80", holder.getOption80(), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.value, row.expected) << row.name;
    EXPECT_EQ(holder.getPlayerChatColorOption(), 0u);
    EXPECT_EQ(holder.getQuickSeatingAmountInBbOption(), 0);
    EXPECT_EQ(holder.getAutoRebuyMinLimitInBbOption(), 0);
    EXPECT_EQ(holder.getAutoRebuyAmountInBbOption(), 40);
    EXPECT_EQ(holder.getChineseLeavedCardsDisplayOption(), 1);
    EXPECT_EQ(holder.getChinesePocketCardsSortOrderOption(), 0);

    const CChangeCashButtonsSettings& keys = holder.getChangeCashKeysConst();
    const std::array<const char*, 4> pre{"cbt.min", "cbt.bb", "cbt.bank", "cbt.allin"};
    const std::array<const char*, 4> post{"cbt.min", "cbt.12", "cbt.bank", "cbt.allin"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys.preFlopKeys[i], pre[i]);
        EXPECT_EQ(keys.postFlopKeys[i], post[i]);
        EXPECT_EQ(keys.percents[i], 15);
        EXPECT_DOUBLE_EQ(keys.bbValues[i], 2.5);
    }

    const CTableHotKeysSettings& hotKeys = holder.getTableHotKeysOption();
    EXPECT_FALSE(hotKeys.useHotKeys || hotKeys.useAutoBet || hotKeys.useColoredFrames
                 || hotKeys.moveCursorOnActiveTable || hotKeys.activateTableOnMouseMove);
    EXPECT_EQ(hotKeys.check, "Ctrl+C");
    EXPECT_EQ(hotKeys.fold, "Ctrl+F");
    EXPECT_EQ(hotKeys.bet, "Ctrl+R");
    EXPECT_EQ(hotKeys.call, "Ctrl+K");
    EXPECT_EQ(hotKeys.allIn, "Ctrl+A");
    EXPECT_EQ(hotKeys.incrementBetAmount, "Up");
    EXPECT_EQ(hotKeys.decrementBetAmount, "Down");
    EXPECT_EQ(hotKeys.tableTile, "T");
    EXPECT_EQ(hotKeys.tableCascade, "Q");
    EXPECT_EQ(hotKeys.extraEntry, "Ctrl+S");
    EXPECT_EQ(hotKeys.activeFrameColor, 0xFFD3D3D3u);
    EXPECT_EQ(hotKeys.nextFrameColor, 0xFFD3D3D3u);
    EXPECT_EQ(hotKeys.insistentFrameColor, 0xFFD3D3D3u);
}

TEST(GameOptionsHolderTest, BetButtonDefaultsComeFromListsOfExactlyFour)
{
    ConfigurationScope scope;
    (*scope).m_ratesSliderButtonsPreFlopDefaultValues = {"cbt.13", "cbt.12", "cbt.23", "cbt.34"};
    (*scope).m_ratesSliderButtonsPreFlopBBDefaultValues = {2.0, 3.0, 4.0};              // three: kept
    (*scope).m_ratesSliderButtonsPostFlopDefaultValues = {"a", "b", "c", "d", "e"};     // five: kept
    (*scope).m_ratesSliderButtonsPostFlopPercentDefaultValues = {25, 50, 75, 100};
    const CGameOptionsHolder holder;
    const CChangeCashButtonsSettings& keys = holder.getChangeCashKeysConst();
    EXPECT_EQ(keys.preFlopKeys[0], "cbt.13");
    EXPECT_EQ(keys.preFlopKeys[3], "cbt.34");
    EXPECT_DOUBLE_EQ(keys.bbValues[0], 2.5);
    EXPECT_DOUBLE_EQ(keys.bbValues[3], 2.5);
    EXPECT_EQ(keys.postFlopKeys[1], "cbt.12");
    EXPECT_EQ(keys.percents, (std::array<int, 4>{25, 50, 75, 100}));
}

TEST(GameOptionsHolderTest, StraddleSettersExcludeEachOther)
{
    CGameOptionsHolder holder;
    holder.setAutoStraddleOption(true);
    holder.setNoStraddleOption(true);
    EXPECT_FALSE(holder.getAutoStraddleOption());
    EXPECT_TRUE(holder.getNoStraddleOption());
    holder.setAutoStraddleOption(true);
    EXPECT_TRUE(holder.getAutoStraddleOption());
    EXPECT_FALSE(holder.getNoStraddleOption());
    // Turning one off leaves the other alone.
    holder.setNoStraddleOption(false);
    EXPECT_TRUE(holder.getAutoStraddleOption());
    holder.setAutoStraddleOption(false);
    EXPECT_FALSE(holder.getAutoStraddleOption());
    EXPECT_FALSE(holder.getNoStraddleOption());
}

// Each switch's setter changes its own option and no other.
TEST(GameOptionsHolderTest, EachSwitchSetterWritesItsOwnOption)
{
    using Getter = bool (CGameOptionsHolder::*)() const;
    using Setter = void (CGameOptionsHolder::*)(bool);
    struct Row
    {
        const char* name;
        Setter set;
        Getter get;
    };
    const Row rows[] = {
        {"Animation", &CGameOptionsHolder::setAnimationOption, &CGameOptionsHolder::getAnimationOption},
        {"Sound", &CGameOptionsHolder::setSoundOption, &CGameOptionsHolder::getSoundOption},
        {"DisplayBetAmounts", &CGameOptionsHolder::setDisplayBetAmountsOption,
         &CGameOptionsHolder::getDisplayBetAmountsOption},
        {"AutoOpenTable", &CGameOptionsHolder::setAutoOpenTableOption, &CGameOptionsHolder::getAutoOpenTableOption},
        {"BetOnEnterPressed", &CGameOptionsHolder::setBetOnEnterPressedOption,
         &CGameOptionsHolder::getBetOnEnterPressedOption},
        {"DisableStatistics", &CGameOptionsHolder::setDisableStatisticsOption,
         &CGameOptionsHolder::getDisableStatisticsOption},
        {"DontOpenTournLobbyOnStart", &CGameOptionsHolder::setDontOpenTournLobbyOnStartOption,
         &CGameOptionsHolder::getDontOpenTournLobbyOnStartOption},
        {"MuckLosingHand", &CGameOptionsHolder::setMuckLosingHandOption,
         &CGameOptionsHolder::getMuckLosingHandOption},
        {"AutoPostBlinds", &CGameOptionsHolder::setAutoPostBlindsOption,
         &CGameOptionsHolder::getAutoPostBlindsOption},
        {"AutoPostAnte", &CGameOptionsHolder::setAutoPostAnteOption, &CGameOptionsHolder::getAutoPostAnteOption},
        {"RunItTwice", &CGameOptionsHolder::setRunItTwiceOption, &CGameOptionsHolder::getRunItTwiceOption},
        {"BankUp", &CGameOptionsHolder::setBankUpOption, &CGameOptionsHolder::getBankUpOption},
        {"HideOtherPlayersBankUp", &CGameOptionsHolder::setHideOtherPlayersBankUpOption,
         &CGameOptionsHolder::getHideOtherPlayersBankUpOption},
        {"ActivateWheelEventForRatesSlider", &CGameOptionsHolder::setActivateWheelEventForRatesSliderOption,
         &CGameOptionsHolder::getActivateWheelEventForRatesSliderOption},
        {"RatesSliderWheelStepEqualBB", &CGameOptionsHolder::setRatesSliderWheelStepEqualBBOption,
         &CGameOptionsHolder::getRatesSliderWheelStepEqualBBOption},
        {"ShowRatesSliderButtons", &CGameOptionsHolder::setShowRatesSliderButtonsOption,
         &CGameOptionsHolder::getShowRatesSliderButtonsOption},
        {"DisablePopUpChatMessages", &CGameOptionsHolder::setDisablePopUpChatMessagesOption,
         &CGameOptionsHolder::getDisablePopUpChatMessagesOption},
        {"DisableDealerChatMessages", &CGameOptionsHolder::setDisableDealerChatMessagesOption,
         &CGameOptionsHolder::getDisableDealerChatMessagesOption},
        {"ConvertTableFundsToBB", &CGameOptionsHolder::setConvertTableFundsToBBOption,
         &CGameOptionsHolder::getConvertTableFundsToBBOption},
        {"ConvertTournamentTableFundsToBB", &CGameOptionsHolder::setConvertTournamentTableFundsToBBOption,
         &CGameOptionsHolder::getConvertTournamentTableFundsToBBOption},
        {"UseFoldAsFastFold", &CGameOptionsHolder::setUseFoldAsFastFoldOption,
         &CGameOptionsHolder::getUseFoldAsFastFoldOption},
        {"DontConfirmFold", &CGameOptionsHolder::setDontConfirmFoldOption,
         &CGameOptionsHolder::getDontConfirmFoldOption},
        {"TableRebuyMsgBox", &CGameOptionsHolder::setTableRebuyMsgBoxOption,
         &CGameOptionsHolder::getTableRebuyMsgBoxOption},
        {"AutoStraddle", &CGameOptionsHolder::setAutoStraddleOption, &CGameOptionsHolder::getAutoStraddleOption},
        {"NoStraddle", &CGameOptionsHolder::setNoStraddleOption, &CGameOptionsHolder::getNoStraddleOption},
        {"LockTableOrientation", &CGameOptionsHolder::setLockTableOrientationOption,
         &CGameOptionsHolder::getLockTableOrientationOption},
        {"DisplayFlagOnAvatar", &CGameOptionsHolder::setDisplayFlagOnAvatarOption,
         &CGameOptionsHolder::getDisplayFlagOnAvatarOption},
        {"option 41", &CGameOptionsHolder::setOption41, &CGameOptionsHolder::getOption41},
        {"QuickSeatingEnabled", &CGameOptionsHolder::setQuickSeatingEnabledOption,
         &CGameOptionsHolder::getQuickSeatingEnabledOption},
        {"AutoRebuyEnabled", &CGameOptionsHolder::setAutoRebuyEnabledOption,
         &CGameOptionsHolder::getAutoRebuyEnabledOption},
        {"option 80", &CGameOptionsHolder::setOption80, &CGameOptionsHolder::getOption80},
    };
    for (const Row& changed : rows) {
        SCOPED_TRACE(changed.name);
        CGameOptionsHolder holder;
        const CGameOptionsHolder before;
        (holder.*changed.set)(!(before.*changed.get)());
        for (const Row& row : rows) {
            const bool expected = &row == &changed ? !(before.*row.get)() : (before.*row.get)();
            EXPECT_EQ((holder.*row.get)(), expected) << row.name;
        }
        // And back.
        (holder.*changed.set)((before.*changed.get)());
        EXPECT_EQ((holder.*changed.get)(), (before.*changed.get)());
    }
}

TEST(GameOptionsHolderTest, NumbersAndRecordsAreStoredWhole)
{
    CGameOptionsHolder holder;
    holder.setPlayerChatColorOption(0xFF102030u);
    holder.setQuickSeatingAmountInBbOption(5000000000LL);
    holder.setAutoRebuyMinLimitInBbOption(-1);
    holder.setChineseLeavedCardsDisplayOption(3);
    holder.setChinesePocketCardsSortOrderOption(2);
    EXPECT_EQ(holder.getPlayerChatColorOption(), 0xFF102030u);
    EXPECT_EQ(holder.getQuickSeatingAmountInBbOption(), 5000000000LL);
    EXPECT_EQ(holder.getAutoRebuyMinLimitInBbOption(), -1);
    EXPECT_EQ(holder.getChineseLeavedCardsDisplayOption(), 3);
    EXPECT_EQ(holder.getChinesePocketCardsSortOrderOption(), 2);

    CChangeCashButtonsSettings keys;
    keys.preFlopKeys = {"cbt.none", "cbt.bb", "cbt.min", "cbt.allin"};
    keys.postFlopKeys = {"cbt.percent", "cbt.13", "cbt.23", "cbt.34"};
    keys.percents = {5, 10, 20, 40};
    keys.bbValues = {1.0, 2.0, 3.5, 4.0};
    holder.setChangeCashKeys(keys);
    EXPECT_EQ(holder.getChangeCashKeysConst(), keys);

    CTableHotKeysSettings hotKeys;
    hotKeys.useHotKeys = true;
    hotKeys.activateTableOnMouseMove = true;
    hotKeys.fold = "F1";
    hotKeys.extraEntry = "";
    hotKeys.insistentFrameColor = 0xFF0000FFu;
    holder.setTableHotKeysOption(hotKeys);
    EXPECT_EQ(holder.getTableHotKeysOption(), hotKeys);
}

// A holder that saves each auto-rebuy value, as the application manager
// saves options.
class CSavingHolder : public CGameOptionsHolder
{
public:
    void setAutoRebuyEnabledOption(bool on) override
    {
        calls.push_back("enabled");
        CGameOptionsHolder::setAutoRebuyEnabledOption(on);
    }
    void setAutoRebuyMinLimitInBbOption(std::int64_t amount) override
    {
        calls.push_back("minimum");
        CGameOptionsHolder::setAutoRebuyMinLimitInBbOption(amount);
    }
    void setAutoRebuyAmountInBbOption(std::int64_t amount) override
    {
        calls.push_back("amount " + std::to_string(amount));
        CGameOptionsHolder::setAutoRebuyAmountInBbOption(amount);
    }
    std::vector<std::string> calls;
};

TEST(GameOptionsHolderTest, AutoRebuySetterGoesThroughTheThreeSetters)
{
    CSavingHolder holder;
    holder.setAutoRebuyOption(true, 20, 100);
    EXPECT_TRUE(holder.getAutoRebuyEnabledOption());
    EXPECT_EQ(holder.getAutoRebuyMinLimitInBbOption(), 20);
    EXPECT_EQ(holder.getAutoRebuyAmountInBbOption(), 100);
    EXPECT_EQ(holder.calls, (std::vector<std::string>{"enabled", "minimum", "amount 100"}));
}

TEST(GameOptionsHolderTest, PerPlayerChoices)
{
    CGameOptionsHolder holder;
    std::uint32_t color = 0x12345678;
    EXPECT_FALSE(holder.isPlayerAvatarHidden(5));
    EXPECT_FALSE(holder.isPlayerPopupChatHidden(5));
    EXPECT_FALSE(holder.isPlayerChatBlocked(5));
    EXPECT_FALSE(holder.getPlayerAvatarBacklight(5, color));
    EXPECT_EQ(color, 0x12345678u);

    holder.setPlayerAvatarHidden(3000000000u, true);
    holder.setPlayerAvatarHidden(7, true);
    holder.setPlayerAvatarHidden(2147483648u, true);
    holder.setPlayerAvatarHidden(8, false);
    EXPECT_EQ(holder.hiddenAvatarPlayers(), (std::vector<std::uint32_t>{7, 2147483648u, 3000000000u}));
    holder.setPlayerChatBlocked(9, true);
    holder.setPlayerChatBlocked(10, false);
    EXPECT_TRUE(holder.isPlayerChatBlocked(9));
    EXPECT_FALSE(holder.isPlayerChatBlocked(10));
    EXPECT_EQ(holder.blockedChatPlayers(), std::vector<std::uint32_t>{9});
    holder.setPlayerChatBlocked(9, false);
    EXPECT_TRUE(holder.blockedChatPlayers().empty());
    holder.setPlayerPopupChatHidden(11, true);
    EXPECT_TRUE(holder.isPlayerPopupChatHidden(11));
    EXPECT_EQ(holder.hiddenPopupChatPlayers(), std::vector<std::uint32_t>{11});
    EXPECT_FALSE(holder.isPlayerAvatarHidden(11));

    holder.setPlayerAvatarBacklight(4, 0xFF00FF00u);
    ASSERT_TRUE(holder.getPlayerAvatarBacklight(4, color));
    EXPECT_EQ(color, 0xFF00FF00u);
    holder.setPlayerAvatarBacklight(6, 0xFF0000FFu);
    // A player without a colour: nothing changes.
    holder.removePlayerAvatarBacklight(5);
    EXPECT_EQ(holder.avatarBacklights(),
              (std::map<std::uint32_t, std::uint32_t>{{4, 0xFF00FF00u}, {6, 0xFF0000FFu}}));
    holder.setPlayerAvatarBacklight(4, 0xFF123456u);
    ASSERT_TRUE(holder.getPlayerAvatarBacklight(4, color));
    EXPECT_EQ(color, 0xFF123456u);
    holder.removePlayerAvatarBacklight(4);
    EXPECT_EQ(holder.avatarBacklights(), (std::map<std::uint32_t, std::uint32_t>{{6, 0xFF0000FFu}}));
    color = 1;
    EXPECT_FALSE(holder.getPlayerAvatarBacklight(4, color));
    EXPECT_EQ(color, 1u);
}

} // namespace
} // namespace gameoptionsholdertest
