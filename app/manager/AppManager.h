#pragma once

// The application manager of the client with a user interface: the third
// manager level over the core manager. It owns the client's core (through
// its core base), keeps the registry of every open dialog and table window
// (it is itself a dialogs holder), passes every game option change on to the
// open dialogs that hold game options, and turns user requests and server
// notifications into forms, which it reaches through the forms bridge.
// Everything runs on the GUI thread.

#include "base/strings/StringUtf8.h"
#include "core/app/CoreAppManager.h"
#include "gui/dialogs/DialogAppHooks.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "protocol/records/TournamentInfoEx.h"
#include "scl/banner/IBannerEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QRect;
class QScreen;
class QString;

namespace Vivor {
class CCurrencyExchangeRateInfo;
class CGrantTicketInfo;
class CPlayerInfo;
class CPlayerInfoLight;
class CTableInfoPermanent;
}

namespace Vivor::cdm {
class CMyPlayerInfo;
class CNotification;
}

namespace Vivor::gui {
class IVivorDialog;
class ITableDialogBase;
}

namespace Vivor::scl {
class IForm;
}

namespace Vivor::forms {
class IBanneredFormBase;
class ICasinoGameHTMLDialog;
class ITableDialogCommon;
}

namespace Vivor::cc {

class CAppSessionDurationServices;
class CCountryIcons;
class CSessionDurationManager;
class CSettingsSession;
class IAppManagerHelper;
struct CApplicationPageRequest;

// The rectangle a layout gave a table window, as the window reports its
// position: x, y, width, height and three further values of that record.
struct CLayoutEntry
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
};

// An open table or replay window as the lists report it.
struct CTableWindowEntry
{
    std::uint32_t tableId = 0;
    std::uint32_t entryIndex = 0;
    // The table data's replay flag, or whether the window is the kept replay
    // window (tableWindowsInOpenOrder).
    bool replay = false;
};

// The platform parts the core manager stands on; the program's own unless a
// test gives its own.
struct CAppManagerEnvironment
{
    ICorePlatform* platform = nullptr;
    IDefaultStrings* strings = nullptr;
    NetworkClientFactory makeNetworkClient;
    ICoreAppServiceFactory* services = nullptr;
};

namespace detail {
// Owns the program's default platform parts; built before the core base.
class CAppManagerDefaults
{
protected:
    explicit CAppManagerDefaults(const CAppManagerEnvironment& environment);
    ~CAppManagerDefaults();
    CAppManagerEnvironment m_environment;

private:
    struct Owned;
    std::unique_ptr<Owned> m_owned;
};
} // namespace detail

class CAppManager : private detail::CAppManagerDefaults,
                    public CCoreAppManager,
                    public gui::CVivorDialogsHolder,
                    public scl::IBannerEvents,
                    public gui::IDialogAppHooks
{
public:
    // The notification groups the application manager adds to the core's.
    static constexpr std::uint32_t kAppNotificationMask = 0x1540C0;
    static constexpr std::uint32_t kCoreNotificationMask = 0xAA046;

    // The program's platform parts.
    explicit CAppManager(IAppManagerHelper* helper);
    // Given platform parts; those left null are the program's own.
    CAppManager(IAppManagerHelper* helper, const CAppManagerEnvironment& environment);
    ~CAppManager() override;

    CAppManager(const CAppManager&) = delete;
    CAppManager& operator=(const CAppManager&) = delete;

    // ---- Structure, start and stop.
    // The core start; then, with responsible gaming, a new session timer.
    bool startApp(bool installContent, bool withLobbyAddress) override;
    void stopApp() override;
    // Portrait as the core sees it, else as the main dialog's window shows it.
    bool isPortraitOrientation() const override;
    // The strings' language to every skin's resource provider, then the core's.
    void applyLanguage() override;
    std::unique_ptr<CNotificationPumpBase> createNotificationPump() override;
    // With a form sink, its window's cursor; otherwise the application's.
    void setBusyCursor(QObject* object, bool on) override;
    // The busy cursor of a sink: the window's of a form whose window lives,
    // the application's for none or a sink that is no form; a sink that is
    // gone is left alone.
    void setBusyCursor(IQueuedNotificationSink* sink, bool busy);

    IAppManagerHelper* appManagerHelper() const noexcept { return m_appManagerHelper; }
    // The form whose event loop runs; its context banner is shown.
    void setMainDialog(gui::IVivorDialog* dialog);
    gui::IVivorDialog* mainDialog() const noexcept { return m_mainDialog; }
    // Built on first use from the client skin's "/country-flags".
    CCountryIcons* countryFlags();
    // Caches cleared, strings and skins reloaded, the lobby server handed on.
    void reloadContentAfterUpdate() override;
    void dialogActivated() override;

    void setReplayAsTableWindow(bool on) noexcept { m_replayAsTableWindow = on; }
    bool replayAsTableWindow() const noexcept { return m_replayAsTableWindow; }
    gui::IVivorDialog* replayDialog() const noexcept { return m_replayDialog; }
    void setReplayDialog(gui::IVivorDialog* dialog) noexcept { m_replayDialog = dialog; }

    // The responsible-gaming session timer; null unless running with it.
    CSessionDurationManager* sessionDuration() const noexcept { return m_sessionDuration.get(); }
    bool isSessionLimitSet() const;
    bool isSessionLimitReached() const;
    std::int32_t sessionLimit() const;
    // 0 when stored or refused silently; a negative wait, 3363100 or 86400
    // for a raise.
    std::int32_t setSessionLimit(std::int32_t limit);

    // ---- The dialogs registry.
    gui::IVivorDialog* findVivorDialog(const qal::base::CStringUtf8& id, bool bringToFront) override;
    void registerVivorDialog(gui::IVivorDialog* dialog, const qal::base::CStringUtf8& id) override;
    void unregisterVivorDialog(gui::IVivorDialog* dialog, const qal::base::CStringUtf8& id, int result) override;

    // ---- Game options passed on to the open dialogs.
    void setQuickSeatingEnabledOption(bool on) override;
    void setQuickSeatingAmountInBbOption(std::int64_t amount) override;
    void setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb) override;
    void setFastTournamentRegistration(bool on);
    void setDisableStatisticsOption(bool on) override;
    void setAnimationOption(bool on) override;
    void setSoundOption(bool on) override;
    void setDisplayBetAmountsOption(bool on) override;
    void setAutoOpenTableOption(bool on) override;
    void setBetOnEnterPressedOption(bool on) override;
    void setDontOpenTournLobbyOnStartOption(bool on) override;
    void setMuckLosingHandOption(bool on) override;
    void setAutoPostBlindsOption(bool on) override;
    void setAutoPostAnteOption(bool on) override;
    void setBankUpOption(bool on) override;
    void setHideOtherPlayersBankUpOption(bool on) override;
    void setDisablePopUpChatMessagesOption(bool on) override;
    void setDisableDealerChatMessagesOption(bool on) override;
    void setUseFoldAsFastFoldOption(bool on) override;
    void setDontConfirmFoldOption(bool on) override;
    void setTableRebuyMsgBoxOption(bool on) override;
    void setLockTableOrientationOption(bool on) override;
    void setRunItTwiceOption(bool on) override;
    void setActivateWheelEventForRatesSliderOption(bool on) override;
    void setRatesSliderWheelStepEqualBBOption(bool on) override;
    void setShowRatesSliderButtonsOption(bool on) override;
    void setConvertTableFundsToBBOption(bool on) override;
    void setConvertTournamentTableFundsToBBOption(bool on) override;
    void setAutoStraddleOption(bool on) override;
    void setNoStraddleOption(bool on) override;
    void setDisplayFlagOnAvatarOption(bool on) override;
    void setChangeCashKeys(const gui::CChangeCashButtonsSettings& keys) override;
    void setTableHotKeysOption(const gui::CTableHotKeysSettings& keys) override;
    void setPlayerAvatarHidden(std::uint32_t playerId, bool hidden) override;
    void setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden) override;
    void setPlayerChatBlocked(std::uint32_t playerId, bool blocked) override;
    void setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color) override;
    void removePlayerAvatarBacklight(std::uint32_t playerId) override;
    void setChineseLeavedCardsDisplayOption(int option) override;
    void setChinesePocketCardsSortOrderOption(int order) override;
    // The options the core loads at start, and what follows from them.
    void loadTableOptions() override;
    // The first start step: the master sound volume into the settings.
    void loadSettings() override;

    // ---- Skins.
    // Every skin family pointed at the installed content and loaded.
    void loadSkins() override;

    // ---- Table windows: opening and limits.
    bool requestTableDlgShow(const CTableInfoPermanent& table, std::uint32_t entryIndex, gui::IVivorDialog* parent,
                             bool goTo);
    void openTable(std::uint32_t entryIndex, gui::IVivorDialog* parent, bool goTo, const CTableInfoPermanent& table,
                   const qal::base::CStringUtf8& password);
    gui::IVivorDialog* createTableWindow(const CTableInfoPermanent& table, std::uint32_t entryIndex, bool bringToFront,
                                         std::int32_t seatIndex, const QRect* rect, const void* pendingCommand,
                                         std::int32_t openKind);
    gui::IVivorDialog* openCasinoGameWindow(const qal::base::CStringUtf8& game, const qal::base::CStringUtf8& data,
                                            bool flag, const qal::base::CStringUtf8& extra);
    void fitWindowIntoLayout(gui::IVivorDialog* window);
    std::int32_t tableWindowsCount(bool excludeCasino);
    std::int32_t cashTableWindowsCount();
    std::int32_t tournamentTableWindowsCount();
    std::int32_t casinoWindowsCount();
    std::int32_t tournamentWindowsCount(std::uint32_t tournamentId);
    std::vector<std::uint32_t> tableWindowTableIds(bool tournamentsOnly);
    std::vector<CTableWindowEntry> tableWindowEntries(bool tournamentsOnly);
    std::vector<std::uint32_t> seatedTableIds(bool withTournaments);
    std::vector<std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>> casinoWindows();
    std::vector<CTableWindowEntry> tableWindowsInOpenOrder();
    void setTableWindowsVisible(bool visible);
    bool hasSeatedTableWithSitOutChecked();
    bool hasSeatedActiveTable();
    bool hasSeatedAwayTable();
    void setSitOutOnSeatedTables(bool on);
    void setAwayOnSeatedTables();
    void clearAwayOnSeatedTables();

    // ---- Logout, alerts and closing all dialogs.
    void performLogout(gui::IVivorDialog* parent, bool confirm);
    void showInfoAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                              AnswerCallback answer, bool overMainDialog) override;
    void showWarningAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 AnswerCallback answer, bool overMainDialog) override;
    void showErrorAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                               AnswerCallback answer, bool overMainDialog) override;
    void showYesNoQuestionDialog(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 AnswerCallback answer, const qal::base::CStringUtf8& yesText,
                                 const qal::base::CStringUtf8& noText, bool overMainDialog) override;
    using CCoreAppManager::showYesNoQuestionDialog;
    // True when no registered dialog is left.
    bool closeAllDialogs();

    // ---- Login outcomes and account state.
    void onLoginFailed(const cdm::CNotification* notification) override;
    void onLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    void onLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    void onLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    void onLoginFailedPasswordValidityExpired(const cdm::CNotification* notification) override;
    void onLoginFailedRegistrationRequired(const cdm::CNotification* notification) override;
    void onAuthorizationStateChanged(const cdm::CNotification* notification);
    void onAccountChanged(const cdm::CNotification* notification);
    void onContextBannerCheck(const cdm::CNotification* notification);

    // ---- Notification dispatch.
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override;
    // The next request builds the provider again from the current skin.
    void dropCountryFlags();
    // Whether the provider is built at the moment.
    bool hasCountryFlags() const noexcept { return m_countryFlags != nullptr; }
    // The currency choice of the list filters after a currencies update.
    void onCurrenciesUpdated(const cdm::CNotification* notification);

    // ---- Reactions of the later notification handling, called by the
    // dispatch; each does nothing until its handling is built.
    virtual void onGameReport(const cdm::CNotification* notification);
    virtual void onNTPlayNowResponse(const cdm::CNotification* notification);
    virtual void onResponsibleGamingOptionsReply(const cdm::CNotification* notification);
    virtual void onFailedTableSelection(const cdm::CNotification* notification);
    virtual void onNTGoToTable(const cdm::CNotification* notification);
    virtual void onTablesListUpdated(const cdm::CNotification* notification);
    virtual void onTableSeatReserved(const cdm::CNotification* notification);
    virtual void onTournamentUpdated(const cdm::CNotification* notification);
    virtual void onTournamentInvite(const cdm::CNotification* notification);
    virtual void onNTTournamentSitDown(const cdm::CNotification* notification);
    virtual void onPlayerFoundTablesUpdated(const cdm::CNotification* notification);
    virtual void onNotification49(const cdm::CNotification* notification);
    virtual void onNotification51(std::uint32_t objectId);
    virtual void onNotification57(const cdm::CNotification* notification);
    virtual void onNotification61(const cdm::CNotification* notification);
    virtual void onNotification75(const cdm::CNotification* notification);
    virtual void onNotification82(const cdm::CNotification* notification);
    virtual void onTournamentFinishMessage(const cdm::CNotification* notification);
    // The page commands of the web banners.
    bool webViewCustomCommandIssued(scl::IBanner* banner, const qal::base::CStringUtf8& command) override;
    // The context banner of a kind (1 context, 2 new account, 3 unauthorized)
    // over the dialog.
    virtual void showContextBanner(gui::IVivorDialog* dialog, std::int32_t kind);
    // The table-window layouts.
    virtual void tileTableWindows();
    virtual void cascadeTableWindows();
    virtual void applyTablesLayout(const qal::base::CStringUtf8& name);
    virtual void checkTablesLayout(gui::IVivorDialog* ignored);

    // ---- Table window layouts.
    // A screen the layouts use: its available area, and the screen itself
    // (null for an area that stands for no screen of the application).
    struct CLayoutScreen
    {
        QScreen* screen = nullptr;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool primary = false;
    };
    // The application's screens in order.
    virtual std::vector<CLayoutScreen> layoutScreens() const;
    void saveTablesLayout(const qal::base::CStringUtf8& name);
    std::vector<qal::base::CStringUtf8> savedLayoutNames();
    std::int32_t tablesLayoutKind() const noexcept { return m_layoutKind; }
    const std::vector<CLayoutEntry>& tablesLayoutRects() const noexcept { return m_layoutRects; }
    const qal::base::CStringUtf8& tablesLayoutName() const noexcept { return m_layoutName; }

    // ---- Table window attention frames.
    // Every open table window's frame in the colour its table calls for.
    void updateTableFrames() override;

protected:
    // The dialogs of the registry that hold game options, in id order.
    std::vector<gui::CGameOptionsHolder*> optionHolders() const;
    // Every registered dialog that holds game options gets the call.
    void passOnOption(const std::function<void(gui::CGameOptionsHolder&)>& apply) const;

private:
    // ---- Structure, start and stop.
    void createSessionDuration();

    IAppManagerHelper* m_appManagerHelper = nullptr;
    gui::IVivorDialog* m_mainDialog = nullptr;
    std::unique_ptr<CCountryIcons> m_countryFlags;
    std::int32_t m_layoutKind = 0;
    std::vector<CLayoutEntry> m_layoutRects;
    qal::base::CStringUtf8 m_layoutName;
    std::unique_ptr<CAppSessionDurationServices> m_sessionServices;
    std::unique_ptr<CSessionDurationManager> m_sessionDuration;
    gui::IVivorDialog* m_replayDialog = nullptr;
    bool m_replayAsTableWindow = false;

    // ---- Login outcomes and account state.
    // The login name of a refused request: its "login", else the stored one.
    qal::base::CStringUtf8 refusedLoginName(const cdm::CNotification* notification) const;
    // The new account's banner after a registration, else the context
    // banner (with unlessShown, only when it was not shown in this run).
    void showLoginContextBanner(bool unlessShown);
    // Set while the registration completion runs.
    bool m_registrationCompletionRunning = false;

public:
    // ---- Table windows: opening and limits (helpers).
    // Seats to take once a table window opens: table id to seat index.
    std::map<std::uint32_t, std::int32_t>& pendingSeats() noexcept { return m_pendingSeats; }

private:
    // Starts location detection for a real-money table when the
    // configuration asks for it and no position is known; false when
    // detection cannot run.
    bool startGeoLocationAtTableOpen(const CTableInfoPermanent& table);

    std::map<std::uint32_t, std::int32_t> m_pendingSeats;

    // ---- Logout, alerts and closing all dialogs (helpers).
    // Logged in and no Logout request waiting for its answer.
    bool canLogOut() const;
    // The logout itself, after the question (result 1) or without one (5).
    void runLogoutStep(int result, gui::IVivorDialog* parent, bool withParent);
    void writeCurrentTablesLayout(const qal::base::CStringUtf8& layout);
    // Sets the layout kind of a tile or cascade and writes its name as the
    // current layout.
    void beginArrangement(std::int32_t kind, const qal::base::CStringUtf8& currentLayout);
    // The form a message box shows on; none when there is no form at all.
    scl::IForm* alertForm(bool overMainDialog) const;

public:
    // ---- Play-now answer, further reactions, re-entry and geolocation.
    // Opens the system's location settings at an address.
    using LocationSettingsOpener = std::function<void(const qal::base::CStringUtf8& address)>;
    // A refused location logs the player out and says why.
    void geoLocationChecked(CGeoLocationProcessor* processor, double latitude, double longitude, bool allowed,
                            const qal::base::CStringUtf8& message) override;
    // A failed positioning logs the player out and may offer the settings.
    void geoLocationError(CGeoLocationProcessor* processor, const qal::base::CStringUtf8& message,
                          bool settingsCanFix) override;
    // Replaces the platform's opener of the location settings.
    void setLocationSettingsOpener(LocationSettingsOpener opener) { m_openLocationSettings = std::move(opener); }

private:
    // The request's seats of a successful play-now answer, in order.
    void takePlayNowSeats(const cdm::CNotification& notification);
    // The warning of a refused location over the main dialog, then the login.
    void showIncorrectLocation(const qal::base::CStringUtf8& message);
    // The logout and the error of a failed positioning over the main dialog.
    void showLocationError(const qal::base::CStringUtf8& message, bool settingsCanFix);
    // The login form over the main dialog, as a login from the lobby starts.
    void startLoginAfterLocation();
    void openLocationSettings();

    LocationSettingsOpener m_openLocationSettings;

public:
    // ---- Go-to-table, seat offers, found tables and the tournament sit-down.
    // The table a tournament entry sits at, as the sit-down and the go-to
    // remember it.
    struct CTournamentTable
    {
        std::uint32_t tableId = 0;
        bool multiSeat = false;
        // The table record's re-entry conditions and its flag word.
        bool reEntry = false;
        std::uint32_t tableFlags = 0;
    };
    // Tournament id to (player entry index to its table).
    using TournamentTables = std::map<std::uint32_t, std::map<std::uint32_t, CTournamentTable>>;
    // A table of a found tournament entry: the table id and the entry's value.
    using FoundTournamentTables =
        std::map<std::uint32_t, std::map<std::uint32_t, std::pair<std::uint32_t, std::int32_t>>>;

    TournamentTables& tournamentTables() noexcept { return m_tournamentTables; }
    const FoundTournamentTables& foundTournamentTables() const noexcept { return m_foundTournamentTables; }
    // The request whose found tables the manager waits for (0: none).
    std::uint32_t foundTablesRequestId() const noexcept { return m_playerTablesRequestId; }
    void setFoundTablesRequestId(std::uint32_t requestId) noexcept { m_playerTablesRequestId = requestId; }

private:
    // The table record of a table id from the tables store; a record with
    // another id when the table is unknown.
    CTableInfoPermanent lookUpTable(std::uint32_t tableId) const;
    // Open cash table windows plus casino game windows.
    std::int32_t limitedWindowsCount();
    // The too-many-tables message over the main dialog.
    void showTooManyTablesMessage(const CTableInfoPermanent& table);
    // The registered window of a table entry, as a table window; null when
    // none is open.
    forms::ITableDialogCommon* tableWindowOf(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                             bool bringToFront);
    // The sit-down's previous table, when the entry leaves one.
    struct CSitDownMove;
    void findPreviousTable(const CTableInfoPermanent& table, std::uint32_t entryIndex, CSitDownMove& move);
    void repairSeatAtSitDown(const CTableInfoPermanent& table, std::uint32_t entryIndex, CSitDownMove& move);
    gui::IVivorDialog* showSitDownTable(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                        const CSitDownMove& move);
    void finishSitDownMove(const CTableInfoPermanent& table, std::uint32_t entryIndex, const CSitDownMove& move,
                           gui::IVivorDialog* shown);

    TournamentTables m_tournamentTables;
    FoundTournamentTables m_foundTournamentTables;

public:
    // ---- Tournament registration, banners and replays.
    // Registers the player in the tournament: after the tournament password
    // when the tournament has one, then after the forms bridge's
    // confirmation.
    void registerInTournament(const CTournamentInfoEx& tournament, std::uint32_t grantTicketId,
                              std::uint32_t numEntries, gui::IVivorDialog* parent, bool useCurrencyConversion,
                              std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                              std::uint32_t acceptedPrecision);
    // One entry per ticket, then the entries left in one registration
    // without a ticket.
    void registerWithTickets(const CTournamentInfoEx& tournament, const std::vector<CGrantTicketInfo>& tickets,
                             std::uint32_t count, gui::IVivorDialog* parent, bool useCurrencyConversion,
                             const CCurrencyExchangeRateInfo& rate);
    // One more entry while the player has entries left.
    virtual void registerReentry(std::uint32_t tournamentId, gui::IVivorDialog* parent);
    // The replay window of the table and entry with the hand loaded; null
    // when the table is unknown or the hand cannot be replayed.
    virtual gui::IVivorDialog* showReplayDialog(std::uint32_t tableId, std::uint32_t entryIndex,
                                                std::uint32_t handId);
    // Completes the banner's page address, stores it when it changed and
    // loads it; only while the banner's window exists.
    void updateBannerUrl(scl::IBanner* banner);
    // The record's avatar, else the avatar downloader's default one.
    std::uint32_t avatarIdOf(const cdm::CMyPlayerInfo& player) const;
    std::uint32_t avatarIdOf(const CPlayerInfo& player) const;
    std::uint32_t avatarIdOf(const CPlayerInfoLight& player) const;
    // The logged-in player's avatar, else the default one.
    std::uint32_t myAvatarId() const;
    // The forms bridge's forms, with the manager's data model and pump.
    void performLogin(std::function<void(int, bool)> completion, gui::IVivorDialog* parent);
    void showRegistrationDialog(gui::IVivorDialog* parent, const qal::base::CStringUtf8& value1,
                                const qal::base::CStringUtf8& value2, std::int32_t value3, std::int32_t value4,
                                std::int32_t value5, bool flag);
    void requestCreateTable(gui::IVivorDialog* parent, char gameType);
    gui::IVivorDialog* goToTournamentLobby(std::uint32_t tournamentId, std::int32_t value);

    // ---- Tournament invitations and finish messages.
    // Asks the player to take part when an invitation to the tournament is
    // pending; the invitation is used up either way.
    void showTournamentInvitation(std::uint32_t tournamentId);
    // The tournaments whose start the player is still to be asked about.
    std::vector<CTournamentInfoEx>& pendingTournamentInvitations() noexcept { return m_pendingTournamentInvitations; }
    // The re-entry question over a table window of the tournament (or the
    // dialog the finish message went to).
    virtual void showReentryDlg(gui::IVivorDialog* tableWindow, std::uint32_t tournamentId);

private:
    // ---- Tournament registration, banners and replays (helpers).
    struct CRegistrationRequest;
    std::uint32_t avatarOrDefault(std::uint32_t avatarId) const;
    void runTournamentRegistration(const CRegistrationRequest& request, const CTournamentInfoEx& tournament,
                                   const qal::base::CStringUtf8& password);

    // ---- Tournament invitations and finish messages (helpers).
    // The registered table windows of the tournament.
    std::vector<gui::IVivorDialog*> tournamentTableWindows(std::uint32_t tournamentId) const;

    std::vector<CTournamentInfoEx> m_pendingTournamentInvitations;
    // ---- Web page commands.
    // Where a page command came from: the form holding the banner (as the
    // bannered form and as its poker dialog) and the dialog that owns it.
    struct CPageCommandContext
    {
        forms::IBanneredFormBase* banneredForm = nullptr;
        gui::IVivorDialog* banneredDialog = nullptr;
        gui::IVivorDialog* ownerDialog = nullptr;
    };
    CPageCommandContext pageCommandContext(scl::IBanner* banner) const;
    // The page asking to close its form, for a bannered form that is not
    // the main dialog.
    void closeBanneredForm(const CPageCommandContext& context, scl::IBanner* banner);
    void openPagePopup(const qal::base::CStringUtf8& skinPath, const qal::base::CStringUtf8& address);
    bool openNewView(const CPageCommandContext& context, const QString& command);
    void writeWebStorageItem(const QString& query, bool trusted);
    void readWebStorageItem(scl::IBanner* banner, const QString& query, bool trusted);
    // The protected value's text; a value of the earlier form is sealed again.
    qal::base::CStringUtf8 readProtectedStorageValue(CSettingsSession& session, const QString& key);
    void showPageConfirmation(const CPageCommandContext& context, scl::IBanner* banner, const QString& command);
    void showPageAlert(const CPageCommandContext& context, scl::IBanner* banner, const QString& command);
    void postApplicationPage(const CApplicationPageRequest& request);
};

} // namespace Vivor::cc
