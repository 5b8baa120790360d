#pragma once

// The client's build configuration: the switches, limits, texts and value
// lists that decide which products, games, login methods, table behaviours and
// list defaults this build offers. One object, filled with the build's values
// while the program starts and then switched to read-only; from then on every
// thread reads its fields directly, without a lock. Each setting is also a Qt
// property, readable and writable by name; a write that changes a value after
// the switch to read-only ends the process.

#include "config/common/BuyInSliderButton.h"
#include "config/common/Singleton.h"
#include "config/common/VivorGamesConfiguration.h"
#include "config/common/VivorStakesConfiguration.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <limits>
#include <vector>

namespace Vivor::common {

class CVivorConfiguration : public QObject, public CSingleton<CVivorConfiguration>
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysConfirmClosingApp MEMBER m_alwaysConfirmClosingApp NOTIFY configurationChanged)
    Q_PROPERTY(bool alwaysShowSharePrizePanel MEMBER m_alwaysShowSharePrizePanel NOTIFY configurationChanged)
    Q_PROPERTY(bool alwaysShowUserFoldedCards MEMBER m_alwaysShowUserFoldedCards NOTIFY configurationChanged)
    Q_PROPERTY(bool anonymizeTablesAndTournamentsName MEMBER m_anonymizeTablesAndTournamentsName NOTIFY configurationChanged)
    Q_PROPERTY(bool bringTableToFrontWhileAutoOpenOptionDisabled MEMBER m_bringTableToFrontWhileAutoOpenOptionDisabled NOTIFY configurationChanged)
    Q_PROPERTY(bool checkBonusCodeToHideRealMoney MEMBER m_checkBonusCodeToHideRealMoney NOTIFY configurationChanged)
    Q_PROPERTY(bool checkServerCertificate MEMBER m_checkServerCertificate NOTIFY configurationChanged)
    Q_PROPERTY(bool disableAndroidApkAutoUpdate MEMBER m_disableAndroidApkAutoUpdate NOTIFY configurationChanged)
    Q_PROPERTY(bool disableFixedLimitTables MEMBER m_disableFixedLimitTables NOTIFY configurationChanged)
    Q_PROPERTY(bool disableLocalHandsHistory MEMBER m_disableLocalHandsHistory NOTIFY configurationChanged)
    Q_PROPERTY(bool displayAvatarOnDisconnectedCashTables MEMBER m_displayAvatarOnDisconnectedCashTables NOTIFY configurationChanged)
    Q_PROPERTY(bool displayFoldActonUntilEndOfHand MEMBER m_displayFoldActonUntilEndOfHand NOTIFY configurationChanged)
    Q_PROPERTY(bool displayOwnNickAtTableSeat MEMBER m_displayOwnNickAtTableSeat NOTIFY configurationChanged)
    Q_PROPERTY(bool displayOwnPerformedActions MEMBER m_displayOwnPerformedActions NOTIFY configurationChanged)
    Q_PROPERTY(bool displayOwnPopupChatMessages MEMBER m_displayOwnPopupChatMessages NOTIFY configurationChanged)
    Q_PROPERTY(bool displaySitAndGoTournamentsAsScheduled MEMBER m_displaySitAndGoTournamentsAsScheduled NOTIFY configurationChanged)
    Q_PROPERTY(bool displaySitAndGoTournamentsPinToTopAsScheduled MEMBER m_displaySitAndGoTournamentsPinToTopAsScheduled NOTIFY configurationChanged)
    Q_PROPERTY(bool displaySpinAndGoTournamentsAsSitAndGo MEMBER m_displaySpinAndGoTournamentsAsSitAndGo NOTIFY configurationChanged)
    Q_PROPERTY(bool displayStraddleActonUntilEndOfRound MEMBER m_displayStraddleActonUntilEndOfRound NOTIFY configurationChanged)
    Q_PROPERTY(bool dontStoreOptions MEMBER m_dontStoreOptions NOTIFY configurationChanged)
    Q_PROPERTY(bool dontUseMoneyTypeSelector MEMBER m_dontUseMoneyTypeSelector NOTIFY configurationChanged)
    Q_PROPERTY(bool dontUseRakeAnimation MEMBER m_dontUseRakeAnimation NOTIFY configurationChanged)
    Q_PROPERTY(bool enableAllGamesInTablesListByDefault MEMBER m_enableAllGamesInTablesListByDefault NOTIFY configurationChanged)
    Q_PROPERTY(bool enableRemotePushNotificationsForAllUsers MEMBER m_enableRemotePushNotificationsForAllUsers NOTIFY configurationChanged)
    Q_PROPERTY(bool enableSimpleSocket MEMBER m_enableSimpleSocket NOTIFY configurationChanged)
    Q_PROPERTY(bool enableWebSocketFrameDistiler MEMBER m_enableWebSocketFrameDistiler NOTIFY configurationChanged)
    Q_PROPERTY(bool facebookOauthEnabled MEMBER m_facebookOauthEnabled NOTIFY configurationChanged)
    Q_PROPERTY(bool gaUseNickname MEMBER m_gaUseNickname NOTIFY configurationChanged)
    Q_PROPERTY(bool googleOauthEnabled MEMBER m_googleOauthEnabled NOTIFY configurationChanged)
    Q_PROPERTY(bool hideWaitBBCheckBoxOnTables MEMBER m_hideWaitBBCheckBoxOnTables NOTIFY configurationChanged)
    Q_PROPERTY(bool hideBetRaiseAnyCheckBoxOnUnlimitedTables MEMBER m_hideBetRaiseAnyCheckBoxOnUnlimitedTables NOTIFY configurationChanged)
    Q_PROPERTY(bool hideDisconnectedTextWhileActionBalloon MEMBER m_hideDisconnectedTextWhileActionBalloon NOTIFY configurationChanged)
    Q_PROPERTY(bool hideEmptyTablesInListByDefault MEMBER m_hideEmptyTablesInListByDefault NOTIFY configurationChanged)
    Q_PROPERTY(bool hideErrorMsgAboutStakeOutOfRange MEMBER m_hideErrorMsgAboutStakeOutOfRange NOTIFY configurationChanged)
    Q_PROPERTY(bool hideNameSuffixInTableAndTournamentLists MEMBER m_hideNameSuffixInTableAndTournamentLists NOTIFY configurationChanged)
    Q_PROPERTY(bool hideNickTextWhileActionBalloon MEMBER m_hideNickTextWhileActionBalloon NOTIFY configurationChanged)
    Q_PROPERTY(bool hideNickTextWhileTurnTimeBar MEMBER m_hideNickTextWhileTurnTimeBar NOTIFY configurationChanged)
    Q_PROPERTY(bool hideSeatStackCurrencyUnit MEMBER m_hideSeatStackCurrencyUnit NOTIFY configurationChanged)
    Q_PROPERTY(bool hideSittingOutTextWhileDisconnected MEMBER m_hideSittingOutTextWhileDisconnected NOTIFY configurationChanged)
    Q_PROPERTY(bool inverseDontConfirmFold MEMBER m_inverseDontConfirmFold NOTIFY configurationChanged)
    Q_PROPERTY(bool limitDiacriticSymbolsInChat MEMBER m_limitDiacriticSymbolsInChat NOTIFY configurationChanged)
    Q_PROPERTY(bool postIpResolverRequest MEMBER m_postIpResolverRequest NOTIFY configurationChanged)
    Q_PROPERTY(bool requireDesktopInitialLogin MEMBER m_requireDesktopInitialLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool requireSetDisplayNameIfEmpty MEMBER m_requireSetDisplayNameIfEmpty NOTIFY configurationChanged)
    Q_PROPERTY(bool saveHandsHistoryByDefault MEMBER m_saveHandsHistoryByDefault NOTIFY configurationChanged)
    Q_PROPERTY(bool savePlayerChatColorOnServer MEMBER m_savePlayerChatColorOnServer NOTIFY configurationChanged)
    Q_PROPERTY(bool showBalanceInPreferredCurrency MEMBER m_showBalanceInPreferredCurrency NOTIFY configurationChanged)
    Q_PROPERTY(bool showBuyInBeforeOpenPlayNowTable MEMBER m_showBuyInBeforeOpenPlayNowTable NOTIFY configurationChanged)
    Q_PROPERTY(bool showOnlyAloneDrawCardsOrStandPatActionButton MEMBER m_showOnlyAloneDrawCardsOrStandPatActionButton NOTIFY configurationChanged)
    Q_PROPERTY(bool showSelectedPartOfCardsInHoldem MEMBER m_showSelectedPartOfCardsInHoldem NOTIFY configurationChanged)
    Q_PROPERTY(bool showTrailingZerosAfterPointInCashTables MEMBER m_showTrailingZerosAfterPointInCashTables NOTIFY configurationChanged)
    Q_PROPERTY(bool useOtherDisplayPlaynowTables MEMBER m_useOtherDisplayPlaynowTables NOTIFY configurationChanged)
    Q_PROPERTY(bool showWinChance MEMBER m_showWinChance NOTIFY configurationChanged)
    Q_PROPERTY(bool useActionInfoBalloons MEMBER m_useActionInfoBalloons NOTIFY configurationChanged)
    Q_PROPERTY(bool useDrawGameInfoBalloons MEMBER m_useDrawGameInfoBalloons NOTIFY configurationChanged)
    Q_PROPERTY(bool useAddonDialogOnlyForInformation MEMBER m_useAddonDialogOnlyForInformation NOTIFY configurationChanged)
    Q_PROPERTY(bool useAdvancedBetSliderLogic MEMBER m_useAdvancedBetSliderLogic NOTIFY configurationChanged)
    Q_PROPERTY(bool useAllInConfirmationMsgBox MEMBER m_useAllInConfirmationMsgBox NOTIFY configurationChanged)
    Q_PROPERTY(bool useAutoUpdate MEMBER m_useAutoUpdate NOTIFY configurationChanged)
    Q_PROPERTY(bool useBigBlindInStakesFilter MEMBER m_useBigBlindInStakesFilter NOTIFY configurationChanged)
    Q_PROPERTY(bool useCashGamePointsWithRealMoneyInFilter MEMBER m_useCashGamePointsWithRealMoneyInFilter NOTIFY configurationChanged)
    Q_PROPERTY(bool useChangeCashButtons MEMBER m_useChangeCashButtons NOTIFY configurationChanged)
    Q_PROPERTY(bool useChangeCashButtonsAdvancedBehavior MEMBER m_useChangeCashButtonsAdvancedBehavior NOTIFY configurationChanged)
    Q_PROPERTY(bool useChangeCashButtonsOnTable MEMBER m_useChangeCashButtonsOnTable NOTIFY configurationChanged)
    Q_PROPERTY(bool useChatMessagePopups MEMBER m_useChatMessagePopups NOTIFY configurationChanged)
    Q_PROPERTY(bool useChineseInvalidHandMsgBox MEMBER m_useChineseInvalidHandMsgBox NOTIFY configurationChanged)
    Q_PROPERTY(bool useClubsParadigm MEMBER m_useClubsParadigm NOTIFY configurationChanged)
    Q_PROPERTY(bool useContextBanners MEMBER m_useContextBanners NOTIFY configurationChanged)
    Q_PROPERTY(bool useCurrencyPrecisionsForNoFundsThreshold MEMBER m_useCurrencyPrecisionsForNoFundsThreshold NOTIFY configurationChanged)
    Q_PROPERTY(bool useCustomPlayerSubrate MEMBER m_useCustomPlayerSubrate NOTIFY configurationChanged)
    Q_PROPERTY(bool useDefaultMoneyTypeAsDisplay MEMBER m_useDefaultMoneyTypeAsDisplay NOTIFY configurationChanged)
    Q_PROPERTY(bool useDontConfirmTournamentStart MEMBER m_useDontConfirmTournamentStart NOTIFY configurationChanged)
    Q_PROPERTY(bool useGeoLocationCheckForLogin MEMBER m_useGeoLocationCheckForLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool useGeoLocationStartAtLogin MEMBER m_useGeoLocationStartAtLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool useGeoLocationStartAtTableOpen MEMBER m_useGeoLocationStartAtTableOpen NOTIFY configurationChanged)
    Q_PROPERTY(bool useGeoLocationReporting MEMBER m_useGeoLocationReporting NOTIFY configurationChanged)
    Q_PROPERTY(bool useGoogleAnalytics MEMBER m_useGoogleAnalytics NOTIFY configurationChanged)
    Q_PROPERTY(bool useWebengage MEMBER m_useWebengage NOTIFY configurationChanged)
    Q_PROPERTY(bool useHandNumOnTable MEMBER m_useHandNumOnTable NOTIFY configurationChanged)
    Q_PROPERTY(bool useHardcodedAppCaption MEMBER m_useHardcodedAppCaption NOTIFY configurationChanged)
    Q_PROPERTY(bool useIntegerBuyInForPlayMoney MEMBER m_useIntegerBuyInForPlayMoney NOTIFY configurationChanged)
    Q_PROPERTY(bool useLocalPushNotifications MEMBER m_useLocalPushNotifications NOTIFY configurationChanged)
    Q_PROPERTY(bool useNoStraddle MEMBER m_useNoStraddle NOTIFY configurationChanged)
    Q_PROPERTY(bool useParallelAnimations MEMBER m_useParallelAnimations NOTIFY configurationChanged)
    Q_PROPERTY(bool useParallelAnimationsCardToPlayer MEMBER m_useParallelAnimationsCardToPlayer NOTIFY configurationChanged)
    Q_PROPERTY(bool useParallelAnimationsCardToWidow MEMBER m_useParallelAnimationsCardToWidow NOTIFY configurationChanged)
    Q_PROPERTY(bool usePlayerLevelAsRaiting MEMBER m_usePlayerLevelAsRaiting NOTIFY configurationChanged)
    Q_PROPERTY(bool usePreferredMoneyTypeAsDisplay MEMBER m_usePreferredMoneyTypeAsDisplay NOTIFY configurationChanged)
    Q_PROPERTY(bool useRememberMeInsteadRememberPassword MEMBER m_useRememberMeInsteadRememberPassword NOTIFY configurationChanged)
    Q_PROPERTY(bool useRemotePushNotifications MEMBER m_useRemotePushNotifications NOTIFY configurationChanged)
    Q_PROPERTY(bool useResponsibleGaming MEMBER m_useResponsibleGaming NOTIFY configurationChanged)
    Q_PROPERTY(bool useSeatHighlightingForPlayerTurn MEMBER m_useSeatHighlightingForPlayerTurn NOTIFY configurationChanged)
    Q_PROPERTY(bool useSeparateBalancesForPlayNow MEMBER m_useSeparateBalancesForPlayNow NOTIFY configurationChanged)
    Q_PROPERTY(bool useSequentialAnimationsPotToPlayer MEMBER m_useSequentialAnimationsPotToPlayer NOTIFY configurationChanged)
    Q_PROPERTY(bool useServersPing MEMBER m_useServersPing NOTIFY configurationChanged)
    Q_PROPERTY(bool useShowOnlyClubTablesForTablesList MEMBER m_useShowOnlyClubTablesForTablesList NOTIFY configurationChanged)
    Q_PROPERTY(bool useSilentAllInPlayerActions MEMBER m_useSilentAllInPlayerActions NOTIFY configurationChanged)
    Q_PROPERTY(bool useSilentDeclineStraddle MEMBER m_useSilentDeclineStraddle NOTIFY configurationChanged)
    Q_PROPERTY(bool useSittingOutText MEMBER m_useSittingOutText NOTIFY configurationChanged)
    Q_PROPERTY(bool useTableFundsToBbConversion MEMBER m_useTableFundsToBbConversion NOTIFY configurationChanged)
    Q_PROPERTY(bool useTableFundsToBbConversionDefaultEnabled MEMBER m_useTableFundsToBbConversionDefaultEnabled NOTIFY configurationChanged)
    Q_PROPERTY(bool useTableLandscapeOrientationOnly MEMBER m_useTableLandscapeOrientationOnly NOTIFY configurationChanged)
    Q_PROPERTY(bool useTableMessages MEMBER m_useTableMessages NOTIFY configurationChanged)
    Q_PROPERTY(bool useTablePartialAnimationsWhileAnimationDisabled MEMBER m_useTablePartialAnimationsWhileAnimationDisabled NOTIFY configurationChanged)
    Q_PROPERTY(bool useTournamentStatusLateRegEndTime MEMBER m_useTournamentStatusLateRegEndTime NOTIFY configurationChanged)
    Q_PROPERTY(bool useTournamentSummarizedBuyInDisplay MEMBER m_useTournamentSummarizedBuyInDisplay NOTIFY configurationChanged)
    Q_PROPERTY(bool useTournamentSummarizedPrizePoolDisplay MEMBER m_useTournamentSummarizedPrizePoolDisplay NOTIFY configurationChanged)
    Q_PROPERTY(bool showMixedInHoldemOmahaLists MEMBER m_showMixedInHoldemOmahaLists NOTIFY configurationChanged)
    Q_PROPERTY(bool useExternalLogin MEMBER m_useExternalLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool useOTPLogin MEMBER m_useOTPLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool useSortedHandCardsInOmaha MEMBER m_useSortedHandCardsInOmaha NOTIFY configurationChanged)
    Q_PROPERTY(bool useSortedHandCardsInHoldem MEMBER m_useSortedHandCardsInHoldem NOTIFY configurationChanged)
    Q_PROPERTY(bool ratesSliderWheelStepEqBB MEMBER m_ratesSliderWheelStepEqBB NOTIFY configurationChanged)
    Q_PROPERTY(bool hideMoneyTextWhileSittingOut MEMBER m_hideMoneyTextWhileSittingOut NOTIFY configurationChanged)
    Q_PROPERTY(bool requireMobileInitialLogin MEMBER m_requireMobileInitialLogin NOTIFY configurationChanged)
    Q_PROPERTY(bool showSatelliteAsRegular MEMBER m_showSatelliteAsRegular NOTIFY configurationChanged)
    Q_PROPERTY(uint anonymizePlayerNameWithNumOfStartingChars MEMBER m_anonymizePlayerNameWithNumOfStartingChars NOTIFY configurationChanged)
    Q_PROPERTY(uint bringTableToFrontAfterMilliseconds MEMBER m_bringTableToFrontAfterMilliseconds NOTIFY configurationChanged)
    Q_PROPERTY(int decreaseRemainingSecondsOnMilliseconds MEMBER m_decreaseRemainingSecondsOnMilliseconds NOTIFY configurationChanged)
    Q_PROPERTY(uint geoLocationReportingIntervalSeconds MEMBER m_geoLocationReportingIntervalSeconds NOTIFY configurationChanged)
    Q_PROPERTY(uint mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes MEMBER m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes NOTIFY configurationChanged)
    Q_PROPERTY(int maxTableDialogsNumber MEMBER m_maxTableDialogsNumber NOTIFY configurationChanged)
    Q_PROPERTY(int maxLoaderParallelDownloads MEMBER m_maxLoaderParallelDownloads NOTIFY configurationChanged)
    Q_PROPERTY(int minimalPlayerTurnMilliseconds MEMBER m_minimalPlayerTurnMilliseconds NOTIFY configurationChanged)
    Q_PROPERTY(uint replayRequestFlags MEMBER m_replayRequestFlags NOTIFY configurationChanged)
    Q_PROPERTY(uint serversPingIntervalSecs MEMBER m_serversPingIntervalSecs NOTIFY configurationChanged)
    Q_PROPERTY(int shortTournamentPlayersRequestSize MEMBER m_shortTournamentPlayersRequestSize NOTIFY configurationChanged)
    Q_PROPERTY(int specificMoneyTypeToUseWithRealMoneyInFilter MEMBER m_specificMoneyTypeToUseWithRealMoneyInFilter NOTIFY configurationChanged)
    Q_PROPERTY(double tableSceneAnimationDurationFactor MEMBER m_tableSceneAnimationDurationFactor NOTIFY configurationChanged)
    Q_PROPERTY(uint timeToShowLastPlayerAction MEMBER m_timeToShowLastPlayerAction NOTIFY configurationChanged)
    Q_PROPERTY(int tournamentsListSortingMethod MEMBER m_tournamentsListSortingMethod NOTIFY configurationChanged)
    Q_PROPERTY(QString lobbyWsURI MEMBER m_lobbyWsURI NOTIFY configurationChanged)
    Q_PROPERTY(QString bonusCode MEMBER m_bonusCode NOTIFY configurationChanged)
    Q_PROPERTY(QString clientSkinKey MEMBER m_clientSkinKey NOTIFY configurationChanged)
    Q_PROPERTY(QString defaultCountryIsoCode MEMBER m_defaultCountryIsoCode NOTIFY configurationChanged)
    Q_PROPERTY(QString endpointsEncryptionHash MEMBER m_endpointsEncryptionHash NOTIFY configurationChanged)
    Q_PROPERTY(QString endpointsEncryptionSalt MEMBER m_endpointsEncryptionSalt NOTIFY configurationChanged)
    Q_PROPERTY(QString mainCurrencyIsoCode MEMBER m_mainCurrencyIsoCode NOTIFY configurationChanged)
    Q_PROPERTY(QString phoneNumberLogonPrefix MEMBER m_phoneNumberLogonPrefix NOTIFY configurationChanged)
    Q_PROPERTY(QString webApiClientId MEMBER m_webApiClientId NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubGameAllowedPlayTimeSeconds MEMBER m_clubGameAllowedPlayTimeSeconds NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubGameExtendPlayTimeSeconds MEMBER m_clubGameExtendPlayTimeSeconds NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTableAllowedBuyInsInBb MEMBER m_clubTableAllowedBuyInsInBb NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTournamentAllowedBuyIns MEMBER m_clubTournamentAllowedBuyIns NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTournamentAllowedChips MEMBER m_clubTournamentAllowedChips NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTournamentAllowedLevelTimeSeconds MEMBER m_clubTournamentAllowedLevelTimeSeconds NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTournamentAllowedLevelsBeforeBreak MEMBER m_clubTournamentAllowedLevelsBeforeBreak NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> clubTournamentAllowedMaxPlayers MEMBER m_clubTournamentAllowedMaxPlayers NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> tableAllowedStakeTypes MEMBER m_tableAllowedStakeTypes NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> tournamentAllowedStakeTypes MEMBER m_tournamentAllowedStakeTypes NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> tournamentAllowedMaxPlayers MEMBER m_tournamentAllowedMaxPlayers NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> tournamentSpeeds MEMBER m_tournamentSpeeds NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<int> ratesSliderButtonsPostFlopPercentDefaultValues MEMBER m_ratesSliderButtonsPostFlopPercentDefaultValues NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<double> ratesSliderButtonsPreFlopBBDefaultValues MEMBER m_ratesSliderButtonsPreFlopBBDefaultValues NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<QString> ratesSliderButtonsPreFlopDefaultValues MEMBER m_ratesSliderButtonsPreFlopDefaultValues NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<QString> ratesSliderButtonsPostFlopDefaultValues MEMBER m_ratesSliderButtonsPostFlopDefaultValues NOTIFY configurationChanged)
    Q_PROPERTY(std::vector<QString> useGeoLocationCheckForLoginWithCountries MEMBER m_useGeoLocationCheckForLoginWithCountries NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList defaultColumnsToSortCashTablesList MEMBER m_defaultColumnsToSortCashTablesList NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList defaultColumnsToSortTournamentsList MEMBER m_defaultColumnsToSortTournamentsList NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList defaultColumnsToSortSitAndGoList MEMBER m_defaultColumnsToSortSitAndGoList NOTIFY configurationChanged)
    Q_PROPERTY(QVariantMap defaultColumnForSortPlayersListInTournamentLobby MEMBER m_defaultColumnForSortPlayersListInTournamentLobby NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList buyInSliderButtons READ buyInSliderButtons WRITE setBuyInSliderButtons NOTIFY configurationChanged)
    Q_PROPERTY(QVariantList buyInSliderButtonsWithBlinds READ buyInSliderButtonsWithBlinds WRITE setBuyInSliderButtonsWithBlinds NOTIFY configurationChanged)
    Q_PROPERTY(Vivor::common::CVivorGamesConfiguration* gamesConfiguration MEMBER m_gamesConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(Vivor::common::CVivorStakesConfiguration* scheduledBuyInPlusEntryFeeLevelConfiguration MEMBER m_scheduledBuyInPlusEntryFeeLevelConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(Vivor::common::CVivorStakesConfiguration* sngBuyInPlusEntryFeeLevelConfiguration MEMBER m_sngBuyInPlusEntryFeeLevelConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(Vivor::common::CVivorStakesConfiguration* tableStakesConfiguration MEMBER m_tableStakesConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(bool enableAppsFlyer READ enableAppsFlyer NOTIFY configurationChanged)
    Q_PROPERTY(bool enableInAppPurchasing READ enableInAppPurchasing NOTIFY configurationChanged)

public:
    // Receives the text of a refused buy-in button list (see setBuyInSliderButtons).
    using TScriptErrorReporter = std::function<void(const QString&)>;

    // A fresh object with the built-in defaults; the program uses instance().
    CVivorConfiguration();
    ~CVivorConfiguration() override;

    // From now on a property write that changes a value ends the process.
    // Only the first call has an effect.
    void setReadOnly();
    bool isReadOnly() const { return m_readOnly; }

    // The start-up check of settings that exclude each other; may settle some
    // of them. Throws qal::base::ELogicError on a combination it cannot settle.
    void checkConsistency();

    bool enableAppsFlyer() const { return false; }
    bool enableInAppPurchasing() const { return false; }

    // The buy-in button lists as the property interface shows them: one map
    // per button with "type" (the key text) and "value" (a double).
    QVariantList buyInSliderButtons() const;
    QVariantList buyInSliderButtonsWithBlinds() const;
    // Store a list given in that form. A list with a bad element is refused as
    // a whole: the reporter receives the error text and the list becomes empty.
    // Neither write emits configurationChanged().
    void setBuyInSliderButtons(const QVariantList& buttons);
    void setBuyInSliderButtonsWithBlinds(const QVariantList& buttons);

    // Where refused buy-in lists are reported; the QML side installs a reporter
    // that raises a script error in its engine. By default the text goes to
    // Qt's warning output.
    static void setScriptErrorReporter(TScriptErrorReporter reporter);

    // Switches.
    bool m_alwaysConfirmClosingApp = false;
    bool m_alwaysShowSharePrizePanel = false;
    bool m_alwaysShowUserFoldedCards = false;
    bool m_anonymizeTablesAndTournamentsName = false;
    bool m_bringTableToFrontWhileAutoOpenOptionDisabled = false;
    bool m_checkBonusCodeToHideRealMoney = false;
    // On unless a build turns it off: the lobby server's certificate is checked.
    bool m_checkServerCertificate = true;
    bool m_disableAndroidApkAutoUpdate = false;
    bool m_disableFixedLimitTables = false;
    bool m_disableLocalHandsHistory = false;
    bool m_displayAvatarOnDisconnectedCashTables = false;
    bool m_displayFoldActonUntilEndOfHand = false;
    bool m_displayOwnNickAtTableSeat = false;
    bool m_displayOwnPerformedActions = false;
    bool m_displayOwnPopupChatMessages = false;
    bool m_displaySitAndGoTournamentsAsScheduled = false;
    bool m_displaySitAndGoTournamentsPinToTopAsScheduled = false;
    bool m_displaySpinAndGoTournamentsAsSitAndGo = false;
    bool m_displayStraddleActonUntilEndOfRound = false;
    bool m_dontStoreOptions = false;
    bool m_dontUseMoneyTypeSelector = false;
    bool m_dontUseRakeAnimation = false;
    bool m_enableAllGamesInTablesListByDefault = false;
    bool m_enableRemotePushNotificationsForAllUsers = false;
    bool m_enableSimpleSocket = false;
    bool m_enableWebSocketFrameDistiler = false;
    bool m_facebookOauthEnabled = false;
    bool m_gaUseNickname = false;
    bool m_googleOauthEnabled = false;
    bool m_hideWaitBBCheckBoxOnTables = false;
    bool m_hideBetRaiseAnyCheckBoxOnUnlimitedTables = false;
    bool m_hideDisconnectedTextWhileActionBalloon = false;
    bool m_hideEmptyTablesInListByDefault = false;
    bool m_hideErrorMsgAboutStakeOutOfRange = false;
    bool m_hideNameSuffixInTableAndTournamentLists = false;
    bool m_hideNickTextWhileActionBalloon = false;
    bool m_hideNickTextWhileTurnTimeBar = false;
    bool m_hideSeatStackCurrencyUnit = false;
    bool m_hideSittingOutTextWhileDisconnected = false;
    bool m_inverseDontConfirmFold = false;
    bool m_limitDiacriticSymbolsInChat = false;
    bool m_postIpResolverRequest = false;
    bool m_requireDesktopInitialLogin = false;
    bool m_requireSetDisplayNameIfEmpty = false;
    bool m_saveHandsHistoryByDefault = false;
    bool m_savePlayerChatColorOnServer = false;
    bool m_showBalanceInPreferredCurrency = false;
    bool m_showBuyInBeforeOpenPlayNowTable = false;
    bool m_showOnlyAloneDrawCardsOrStandPatActionButton = false;
    bool m_showSelectedPartOfCardsInHoldem = false;
    bool m_showTrailingZerosAfterPointInCashTables = false;
    bool m_useOtherDisplayPlaynowTables = false;
    bool m_showWinChance = false;
    bool m_useActionInfoBalloons = false;
    bool m_useDrawGameInfoBalloons = false;
    bool m_useAddonDialogOnlyForInformation = false;
    bool m_useAdvancedBetSliderLogic = false;
    bool m_useAllInConfirmationMsgBox = false;
    bool m_useAutoUpdate = false;
    bool m_useBigBlindInStakesFilter = false;
    bool m_useCashGamePointsWithRealMoneyInFilter = false;
    bool m_useChangeCashButtons = false;
    bool m_useChangeCashButtonsAdvancedBehavior = false;
    bool m_useChangeCashButtonsOnTable = false;
    bool m_useChatMessagePopups = false;
    bool m_useChineseInvalidHandMsgBox = false;
    bool m_useClubsParadigm = false;
    bool m_useContextBanners = false;
    bool m_useCurrencyPrecisionsForNoFundsThreshold = false;
    bool m_useCustomPlayerSubrate = false;
    bool m_useDefaultMoneyTypeAsDisplay = false;
    bool m_useDontConfirmTournamentStart = false;
    bool m_useGeoLocationCheckForLogin = false;
    bool m_useGeoLocationStartAtLogin = false;
    bool m_useGeoLocationStartAtTableOpen = false;
    bool m_useGeoLocationReporting = false;
    bool m_useGoogleAnalytics = false;
    bool m_useWebengage = false;
    bool m_useHandNumOnTable = false;
    bool m_useHardcodedAppCaption = false;
    bool m_useIntegerBuyInForPlayMoney = false;
    bool m_useLocalPushNotifications = false;
    bool m_useNoStraddle = false;
    bool m_useParallelAnimations = false;
    bool m_useParallelAnimationsCardToPlayer = false;
    bool m_useParallelAnimationsCardToWidow = false;
    bool m_usePlayerLevelAsRaiting = false;
    bool m_usePreferredMoneyTypeAsDisplay = false;
    bool m_useRememberMeInsteadRememberPassword = false;
    bool m_useRemotePushNotifications = false;
    bool m_useResponsibleGaming = false;
    bool m_useSeatHighlightingForPlayerTurn = false;
    bool m_useSeparateBalancesForPlayNow = false;
    bool m_useSequentialAnimationsPotToPlayer = false;
    bool m_useServersPing = false;
    bool m_useShowOnlyClubTablesForTablesList = false;
    bool m_useSilentAllInPlayerActions = false;
    bool m_useSilentDeclineStraddle = false;
    bool m_useSittingOutText = false;
    bool m_useTableFundsToBbConversion = false;
    bool m_useTableFundsToBbConversionDefaultEnabled = false;
    bool m_useTableLandscapeOrientationOnly = false;
    bool m_useTableMessages = false;
    bool m_useTablePartialAnimationsWhileAnimationDisabled = false;
    bool m_useTournamentStatusLateRegEndTime = false;
    bool m_useTournamentSummarizedBuyInDisplay = false;
    bool m_useTournamentSummarizedPrizePoolDisplay = false;
    bool m_showMixedInHoldemOmahaLists = false;
    bool m_useExternalLogin = false;
    bool m_useOTPLogin = false;
    bool m_useSortedHandCardsInOmaha = false;
    bool m_useSortedHandCardsInHoldem = false;
    bool m_ratesSliderWheelStepEqBB = true;
    bool m_hideMoneyTextWhileSittingOut = true;
    bool m_requireMobileInitialLogin = true;
    bool m_showSatelliteAsRegular = true;

    // Numbers.
    uint m_anonymizePlayerNameWithNumOfStartingChars = 0;
    uint m_bringTableToFrontAfterMilliseconds = 0;
    int m_decreaseRemainingSecondsOnMilliseconds = 0;
    uint m_geoLocationReportingIntervalSeconds = 0;
    uint m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 0;
    int m_maxTableDialogsNumber = std::numeric_limits<int>::max();
    int m_maxLoaderParallelDownloads = 1;
    int m_minimalPlayerTurnMilliseconds = 0;
    uint m_replayRequestFlags = 0;
    uint m_serversPingIntervalSecs = 0;
    int m_shortTournamentPlayersRequestSize = 100;
    int m_specificMoneyTypeToUseWithRealMoneyInFilter = '_';
    double m_tableSceneAnimationDurationFactor = 1.0;
    uint m_timeToShowLastPlayerAction = std::numeric_limits<uint>::max();
    int m_tournamentsListSortingMethod = 1;

    // Texts.
    QString m_lobbyWsURI = QStringLiteral("/");
    QString m_bonusCode;
    QString m_clientSkinKey;
    QString m_defaultCountryIsoCode;
    QString m_endpointsEncryptionHash;
    QString m_endpointsEncryptionSalt;
    QString m_mainCurrencyIsoCode;
    QString m_phoneNumberLogonPrefix;
    QString m_webApiClientId;

    // Value lists.
    std::vector<int> m_clubGameAllowedPlayTimeSeconds;
    std::vector<int> m_clubGameExtendPlayTimeSeconds;
    std::vector<int> m_clubTableAllowedBuyInsInBb;
    std::vector<int> m_clubTournamentAllowedBuyIns;
    std::vector<int> m_clubTournamentAllowedChips;
    std::vector<int> m_clubTournamentAllowedLevelTimeSeconds;
    std::vector<int> m_clubTournamentAllowedLevelsBeforeBreak;
    std::vector<int> m_clubTournamentAllowedMaxPlayers;
    std::vector<int> m_tableAllowedStakeTypes;
    std::vector<int> m_tournamentAllowedStakeTypes;
    std::vector<int> m_tournamentAllowedMaxPlayers;
    std::vector<int> m_tournamentSpeeds;
    std::vector<int> m_ratesSliderButtonsPostFlopPercentDefaultValues;
    std::vector<double> m_ratesSliderButtonsPreFlopBBDefaultValues;
    std::vector<QString> m_ratesSliderButtonsPreFlopDefaultValues;
    std::vector<QString> m_ratesSliderButtonsPostFlopDefaultValues;
    std::vector<QString> m_useGeoLocationCheckForLoginWithCountries;

    // Structured defaults.
    QVariantList m_defaultColumnsToSortCashTablesList;
    QVariantList m_defaultColumnsToSortTournamentsList;
    QVariantList m_defaultColumnsToSortSitAndGoList;
    QVariantMap m_defaultColumnForSortPlayersListInTournamentLobby;
    TBuyInSliderButtons m_buyInSliderButtons;
    TBuyInSliderButtons m_buyInSliderButtonsWithBlinds;

    // Sub-objects, owned by the configuration; an object written through its
    // property becomes the configuration's, and the one it replaced the writer's.
    CVivorGamesConfiguration* m_gamesConfiguration = nullptr;
    CVivorStakesConfiguration* m_scheduledBuyInPlusEntryFeeLevelConfiguration = nullptr;
    CVivorStakesConfiguration* m_sngBuyInPlusEntryFeeLevelConfiguration = nullptr;
    CVivorStakesConfiguration* m_tableStakesConfiguration = nullptr;

signals:
    void configurationChanged();

public slots:
    void onConfigurationChanged();

private:
    void storeButtons(const char* propertyName, const QVariantList& buttons, TBuyInSliderButtons& target);

    bool m_readOnly = false;
};

} // namespace Vivor::common
