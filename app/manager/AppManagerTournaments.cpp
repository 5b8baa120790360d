// The application manager's services between a form's button and the data
// model for tournaments and replays: registering the player in a tournament
// (its password, tickets, currency conversion and paying club), re-entering
// it, opening the hand-replay window of a table, showing the main dialog's
// context banner once per run, and passing login, registration, table
// creation and tournament lobby requests on to the forms bridge.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/HandReplayWindow.h"
#include "app/forms/TableDialogCommon.h"
#include "app/forms/TournamentPasswordDialog.h"
#include "app/manager/DialogAnswers.h"
#include "app/manager/TableWindowNames.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/CommonHelpers.h"
#include "core/app/CoreAppServices.h"
#include "core/net/AvatarDownloader.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/resources/ResLoader.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/records/GrantTicketInfo.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/PlayerInfoLight.h"
#include "protocol/records/TableInfoPermanent.h"
#include "scl/banner/IBanner.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr int kNtWindowOpened = 65;
// The tournament flag of a password-protected tournament.
constexpr std::uint32_t kPasswordProtected = 2;
// The maximum entries per player of a tournament without a limit.
constexpr std::uint32_t kNoEntryLimit = 9999;
constexpr std::int32_t kContextBannerDelayMs = 1000;

// Game types whose hands cannot be replayed.
bool hasNoReplay(std::int32_t gameType)
{
    return gameType != 0 && std::strchr("7AVWbcd", gameType) != nullptr;
}

// The skin element of a context banner kind; null for an unknown kind.
const char* contextBannerElement(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return "/context-banner";
    case 2:
        return "/new-account-created-context-banner";
    case 3:
        return "/unauthorized-users-context-banner";
    default:
        return nullptr;
    }
}

bool isLobbyDialog(const gui::IVivorDialog& dialog)
{
    const QString name = QString::fromLatin1(typeid(dialog).name()).toLower();
    return name.contains(QLatin1String("lobby"));
}

} // namespace

// What a registration carries from the button to the request.
struct CAppManager::CRegistrationRequest
{
    std::uint32_t grantTicketId = 0;
    std::uint32_t numEntries = 0;
    gui::IVivorDialog* parent = nullptr;
    bool useCurrencyConversion = false;
    std::uint32_t srcCurrencyId = 0;
    std::int64_t acceptedExchangeRate = 0;
    std::uint32_t acceptedPrecision = 0;
    std::uint32_t paymentClubId = 0;
};

// ---- Registration.

void CAppManager::registerInTournament(const CTournamentInfoEx& tournament, std::uint32_t grantTicketId,
                                       std::uint32_t numEntries, gui::IVivorDialog* parent,
                                       bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                                       std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    CRegistrationRequest request;
    request.grantTicketId = grantTicketId;
    request.numEntries = numEntries;
    request.parent = parent;
    request.useCurrencyConversion = useCurrencyConversion;
    request.srcCurrencyId = srcCurrencyId;
    request.acceptedExchangeRate = acceptedExchangeRate;
    request.acceptedPrecision = acceptedPrecision;
    request.paymentClubId = tournament.club != 0 ? model->clubs().getTournamentClub(tournament.id) : 0;

    if ((tournament.flags & kPasswordProtected) == 0) {
        runTournamentRegistration(request, tournament, CStringUtf8());
        return;
    }
    gui::IVivorDialog* passwordDialog =
        main::buildForm(main::CFormFactories::instance().tournamentPasswordDialog, "tournament password dialog",
                        model, notificationPump(), tournament, parent);
    if (passwordDialog == nullptr)
        return;
    passwordDialog->dialogForm()->doModalAsync(
        liveFormOf(parent), [this, passwordDialog, request, tournament](int result, bool) {
            if (result != 1 || !gui::IVivorDialog::isVivorDialog(passwordDialog))
                return;
            const auto* entered = dynamic_cast<forms::ITournamentPasswordDialog*>(passwordDialog);
            runTournamentRegistration(request, tournament,
                                      entered != nullptr ? entered->passwordText() : CStringUtf8());
        });
}

void CAppManager::runTournamentRegistration(const CRegistrationRequest& request, const CTournamentInfoEx& tournament,
                                            const CStringUtf8& password)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr || m_appManagerHelper == nullptr)
        return;
    const std::uint32_t tournamentId = tournament.id;
    m_appManagerHelper->confirmTournamentRegistration(
        model, notificationPump(), &tournament, 0, [this, request, tournamentId, password](int result, bool) {
            cdm::CClientDataModel* current = dataModel();
            if (!isAccepted(result) || current == nullptr)
                return;
            current->requestRegisterInTournament(tournamentId, password, request.numEntries, request.grantTicketId,
                                                 sinkFace(), request.useCurrencyConversion, request.srcCurrencyId,
                                                 request.acceptedExchangeRate, request.acceptedPrecision,
                                                 request.paymentClubId);
        });
}

void CAppManager::registerWithTickets(const CTournamentInfoEx& tournament,
                                      const std::vector<CGrantTicketInfo>& tickets, std::uint32_t count,
                                      gui::IVivorDialog* parent, bool useCurrencyConversion,
                                      const CCurrencyExchangeRateInfo& rate)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i >= tickets.size()) {
            registerInTournament(tournament, 0, count - i, parent, useCurrencyConversion, rate.cf, rate.er, rate.prec);
            return;
        }
        registerInTournament(tournament, tickets[i].id, 1, parent, useCurrencyConversion, rate.cf, rate.er,
                             rate.prec);
    }
}

void CAppManager::registerReentry(std::uint32_t tournamentId, gui::IVivorDialog* parent)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const CTournamentInfoEx tournament = model->tournaments().getTournamentInfoEx(tournamentId);
    if (tournament.id != tournamentId)
        return;
    std::vector<CGrantTicketInfo> tickets;
    if (const auto* window = dynamic_cast<forms::ITableDialogCommon*>(parent))
        tickets = window->playerGrantTickets();
    const std::uint32_t entries = tournament.playerEntryCnt;
    if (tournament.maxEntries != kNoEntryLimit && entries >= tournament.maxEntries)
        return;
    const std::uint32_t ticket = entries < tickets.size() ? tickets[entries].id : 0;
    CCurrencyExchangeRateInfo rate;
    const bool conversion = model->getConversionRate(tournament, rate);
    registerInTournament(tournament, ticket, 1, parent, conversion, rate.cf, rate.er, rate.prec);
}

// ---- Replays.

gui::IVivorDialog* CAppManager::showReplayDialog(std::uint32_t tableId, std::uint32_t entryIndex,
                                                 std::uint32_t handId)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return nullptr;
    const CTableInfoPermanent table = model->tables().getTableInfoPermanent(tableId);
    if (table.tableId != tableId)
        return nullptr;
    const CStringBundle& strings = defaultStringBundle();
    if (hasNoReplay(table.GT)) {
        if (scl::IForm* form = liveFormOf(m_mainDialog))
            form->showErrorBox(strings.getText("error-message.replay.not-available-for-this-gt"),
                               gui::IVivorDialog::kProductTitle, [](int, bool) {});
        return nullptr;
    }
    const CStringUtf8 name =
        makeTableWindowName(table.hasTableFlags(CTableFlagsMixin::kFlagF), tableId, true, entryIndex);
    gui::IVivorDialog* window = findVivorDialog(name, true);
    if (tableId == 0 || table.GT == 0 || handId == 0) {
        scl::IForm* form = liveFormOf(window);
        if (form == nullptr)
            form = liveFormOf(m_mainDialog);
        if (form != nullptr)
            form->showErrorBox(strings.getText("error-message.replay.invalid-info"), gui::IVivorDialog::kProductTitle,
                               [](int, bool) {});
        return nullptr;
    }
    if (window != nullptr) {
        if (auto* replay = dynamic_cast<forms::IHandReplayWindow*>(window))
            replay->loadHand(handId);
        return window;
    }

    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (m_replayAsTableWindow && m_replayDialog != nullptr && gui::IVivorDialog::isVivorDialog(m_replayDialog)) {
        if (scl::IForm* form = m_replayDialog->dialogForm())
            form->closeForm(0);
    }
    gui::IVivorDialog* created =
        main::buildForm(main::CFormFactories::instance().handReplayWindow, "hand-replay window", model,
                        notificationPump(), table, entryIndex, static_cast<gui::CVivorDialogsHolder*>(this));
    if (m_replayAsTableWindow)
        m_replayDialog = created;
    if (created != nullptr)
        created->dialogForm()->createTopLevelForm(nullptr);
    window = findVivorDialog(name, false);
    if (window != nullptr && window->hasLiveWindow()) {
        window->dialogWindow()->showWindow(true);
        if (auto* replay = dynamic_cast<forms::IHandReplayWindow*>(window))
            replay->loadHand(handId);
    }
    QApplication::restoreOverrideCursor();
    if (m_replayAsTableWindow) {
        auto opened = std::make_unique<cdm::CNotification>(kNtWindowOpened, tableId);
        opened->setUIntParamValue(entryIndex);
        opened->setIntParam("isReplay", 1);
        model->postNotification(std::move(opened));
    }
    return window;
}

// ---- The context banner.

void CAppManager::showContextBanner(gui::IVivorDialog* dialog, std::int32_t kind)
{
    if (!common::CVivorConfiguration::instance().m_useContextBanners || liveFormOf(dialog) == nullptr)
        return;
    if (!isLobbyDialog(*dialog))
        return;
    const char* element = contextBannerElement(kind);
    if (element == nullptr)
        return;
    const bool shown = kind == 1   ? isContextBannerShown()
                       : kind == 2 ? isNewAccountContextBannerShown()
                                   : isUnauthorizedUsersContextBannerShown();
    if (shown || !dialog->checkSkinElement(element, nullptr))
        return;
    CStringUtf8 paramsPath = dialog->skinPath();
    paramsPath += element;
    paramsPath += "/params";
    const CStringUtf8 url = dialog->resLoader().attribute(paramsPath, "url");
    if (url.empty())
        return;
    const std::string address = url.toStdString<char>();
    for (const CBannerPlace& place : bannerPlaces()) {
        if (!place.hasActiveBanners || place.code.empty() ||
            address.find(place.code.toStdString<char>()) == std::string::npos)
            continue;
        if (kind == 1)
            setHideContextBanner(true);
        else if (kind == 2)
            setHideNewAccountContextBanner(true);
        else
            setHideUnauthorizedUsersContextBanner(true);
        QTimer::singleShot(kContextBannerDelayMs, dialog->qObject(), [this, dialog, url] {
            if (liveFormOf(dialog) == nullptr)
                return;
            gui::IVivorDialog* banner = main::buildForm(main::CFormFactories::instance().contextBannerPageDialog,
                                                        "context banner dialog", dataModel(), notificationPump(),
                                                        dialog, url);
            if (scl::IForm* form = banner != nullptr ? banner->dialogForm() : nullptr)
                form->raiseOverParent();
        });
        return;
    }
}

// ---- Web banners.

void CAppManager::updateBannerUrl(scl::IBanner* banner)
{
    auto* window = dynamic_cast<scl::IWindow*>(banner);
    if (window == nullptr || !window->isWindow())
        return;
    CStringUtf8 address = getBannerUrl(banner->originalUrl(), banner->baseUrl(), banner->urlOptionsKey(),
                                       banner->params());
    if (!banner->bannerPlace().empty() && address.toStdString<char>().find("?widgetType=banner") != std::string::npos)
        address = appendUrlQueryParam(address, "widget-banner[bannerPlaceId]",
                                      CStringUtf8::fromInt32(getBannerPlaceId(banner->bannerPlace())));
    if (address != banner->url())
        banner->setUrl(address);
    if (!common::urlScheme(address).empty()) {
        banner->reloadPage();
    } else if (!address.empty() && !banner->isPageLoadedOnce() && banner->checkLocalUrl(address)) {
        // A page of the client's own folders starts at once.
        banner->loadUrl(address);
    }
}

// ---- Avatars.

std::uint32_t CAppManager::avatarOrDefault(std::uint32_t avatarId) const
{
    if (avatarId != 0)
        return avatarId;
    IAppAvatarDownloader* avatars = avatarDownloader();
    CAvatarDownloader* downloader = avatars != nullptr ? avatars->downloader() : nullptr;
    return downloader != nullptr ? downloader->defaultAvatarId() : 0;
}

std::uint32_t CAppManager::avatarIdOf(const cdm::CMyPlayerInfo& player) const
{
    return avatarOrDefault(static_cast<std::uint32_t>(player.avatar));
}

std::uint32_t CAppManager::avatarIdOf(const CPlayerInfo& player) const
{
    return avatarOrDefault(player.avatar);
}

std::uint32_t CAppManager::avatarIdOf(const CPlayerInfoLight& player) const
{
    return avatarOrDefault(player.avatar);
}

std::uint32_t CAppManager::myAvatarId() const
{
    cdm::CClientDataModel* model = dataModel();
    return model != nullptr ? avatarIdOf(model->myPlayer().getPlayerInfo()) : avatarOrDefault(0);
}

// ---- Forms of the forms bridge.

void CAppManager::performLogin(std::function<void(int, bool)> completion, gui::IVivorDialog* parent)
{
    setJustRegistered(false);
    if (m_appManagerHelper != nullptr)
        m_appManagerHelper->performLogin(dataModel(), notificationPump(), std::move(completion), parent);
}

void CAppManager::showRegistrationDialog(gui::IVivorDialog* parent, const CStringUtf8& value1,
                                         const CStringUtf8& value2, std::int32_t value3, std::int32_t value4,
                                         std::int32_t value5, bool flag)
{
    if (parent == nullptr)
        parent = m_mainDialog;
    if (parent == nullptr || m_appManagerHelper == nullptr)
        return;
    setJustRegistered(true);
    m_appManagerHelper->showRegistrationDialog(dataModel(), notificationPump(), parent, value1, value2, value3, value4,
                                               value5, flag);
}

void CAppManager::requestCreateTable(gui::IVivorDialog* parent, char gameType)
{
    if (parent == nullptr)
        parent = m_mainDialog;
    if (parent == nullptr || m_appManagerHelper == nullptr)
        return;
    m_appManagerHelper->requestCreateTable(dataModel(), notificationPump(), parent, gameType);
}

gui::IVivorDialog* CAppManager::goToTournamentLobby(std::uint32_t tournamentId, std::int32_t value)
{
    if (m_appManagerHelper == nullptr)
        return nullptr;
    return m_appManagerHelper->goToTournamentLobby(dataModel(), notificationPump(), tournamentId, value, this);
}

} // namespace Vivor::cc
