// The application manager's routing of its notifications: each one goes to
// the manager's reaction for its type (a response by the type of the request
// it answers, a message by its own type) and then, whatever it is, to the
// core's routing. Also the two small reactions of its own: dropping the
// country flags and the list filters' currency choice.

#include "app/manager/AppManager.h"

#include "app/bridge/IAppManagerHelper.h"
#include "app/manager/ListFilterMoneyTypes.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/flags/CountryIcons.h"
#include "utils/lists/SharedListFilters.h"

namespace Vivor::cc {

namespace {

// Notification types that carry only a number.
constexpr int kNtTournamentPlayersUpdated = 51;
constexpr int kNtAvatarDownloadFailed = 57;
constexpr int kNtNotification49 = 49;
constexpr int kNtNotification61 = 61;
constexpr int kNtSoundSettingsChanged = 75;
constexpr int kNtCountriesUpdated = 81;
constexpr int kNtGameReplayReceived = 82;
constexpr int kNtMyTournamentEnded = 108;
constexpr int kNtContextBannerCheck = 114;

// The club money types whose money type the lists show in the clubs paradigm.
constexpr std::int32_t kClubTablesMoneyType = 'X';
constexpr std::int32_t kClubChipsMoneyType = 'C';

int requestTypeOf(const cdm::CNotification& notification)
{
    return notification.request() ? notification.request()->typeId() : 0;
}

} // namespace

std::uint32_t CAppManager::getNotificationMask()
{
    return CCoreAppManager::getNotificationMask() | kAppNotificationMask;
}

void CAppManager::handleNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    switch (notification->type()) {
    case cdm::ntSkinChanged:
        if (notification->getIntParamValue() == 0)
            dropCountryFlags();
        break;
    case cdm::ntMessage:
        if (notification->reply() && msg::is<msg::GameReport>(*notification->reply()))
            onGameReport(notification);
        break;
    case cdm::ntResponse: {
        const int requestType = requestTypeOf(*notification);
        const bool ownRequest = notification->requester() == sinkFace();
        if (requestType == msg::ClientPlayNowRequest::kType) {
            if (ownRequest)
                onNTPlayNowResponse(notification);
        } else if (requestType == msg::CustomOptionsQuery::kType
                   || requestType == msg::GetFullPlayerOptionsList::kType) {
            if (ownRequest)
                onResponsibleGamingOptionsReply(notification);
        } else {
            onFailedTableSelection(notification);
        }
        break;
    }
    case cdm::ntAuthorizationStateUpdated:
        onAuthorizationStateChanged(notification);
        break;
    case cdm::ntAccountUpdated:
        onAccountChanged(notification);
        break;
    case cdm::ntTableGoto:
        onNTGoToTable(notification);
        break;
    case cdm::ntTablesListUpdated:
        onTablesListUpdated(notification);
        break;
    case cdm::ntTableSeatReserved:
        onTableSeatReserved(notification);
        break;
    case cdm::ntTournamentUpdated:
        onTournamentUpdated(notification);
        break;
    case cdm::ntTournamentInvite:
        onTournamentInvite(notification);
        break;
    case cdm::ntTournamentSitDown:
        onNTTournamentSitDown(notification);
        break;
    case cdm::ntPlayerFoundTablesUpdated:
        onPlayerFoundTablesUpdated(notification);
        break;
    case kNtNotification49:
        onNotification49(notification);
        break;
    case kNtTournamentPlayersUpdated:
        onNotification51(notification->getObjectId());
        break;
    case kNtAvatarDownloadFailed:
        onNotification57(notification);
        break;
    case kNtNotification61:
        onNotification61(notification);
        break;
    case kNtSoundSettingsChanged:
        onNotification75(notification);
        break;
    case cdm::ntCurrenciesUpdate:
        onCurrenciesUpdated(notification);
        break;
    case kNtCountriesUpdated:
        dropCountryFlags();
        break;
    case kNtGameReplayReceived:
        onNotification82(notification);
        break;
    case kNtMyTournamentEnded:
        onTournamentFinishMessage(notification);
        break;
    case kNtContextBannerCheck:
        onContextBannerCheck(notification);
        break;
    default:
        break;
    }
    CCoreAppManager::handleNotification(notification);
}

void CAppManager::dropCountryFlags()
{
    m_countryFlags.reset();
}

void CAppManager::onCurrenciesUpdated(const cdm::CNotification*)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const CCurrencyChoiceSnapshot snapshot = takeCurrencyChoiceSnapshot(model->currencies());
    if (snapshot.flagsByMoneyType.empty())
        return;

    const MoneyTypeTest isUsable = [this, model](std::int32_t moneyType) {
        return m_appManagerHelper == nullptr || m_appManagerHelper->isMoneyTypeUsable(model, moneyType);
    };
    const std::int32_t cashChoice = chooseListMoneyType(snapshot, kCurrencyCashLists, isUsable);
    const std::int32_t tournamentChoice = chooseListMoneyType(snapshot, kCurrencyTournamentLists, isUsable);
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    const bool force = configuration.m_dontUseMoneyTypeSelector;

    bool changed = false;
    const auto follow = [&](utils::ITTFilter* filter, std::int32_t choice, std::uint32_t listBit) {
        if (filter != nullptr && followListMoneyType(*filter, choice, snapshot, listBit, force))
            changed = true;
    };

    if (configuration.m_useClubsParadigm) {
        const std::int32_t clubMoneyType = model->miniConfig().clubMoneyTable().moneyTypeForClubMoneyType(
            configuration.m_useShowOnlyClubTablesForTablesList ? kClubTablesMoneyType : kClubChipsMoneyType);
        for (const char* name : {"Tables", "ChineseTables", "ChineseOFTables", "Tournaments", "SitAndGoTournaments",
                                 "PlayerTournaments"}) {
            utils::ITTFilter* filter = utils::sharedListFilter(name);
            if (filter != nullptr && forceFilterMoneyType(*filter, clubMoneyType))
                changed = true;
        }
        follow(utils::spinAndGoTournamentsFilter(), tournamentChoice, kCurrencyTournamentLists);
    } else {
        for (const char* name : kTablesListFilters)
            follow(utils::sharedListFilter(name), cashChoice, kCurrencyCashLists);
        for (const char* name : kTournamentsListFilters)
            follow(utils::sharedListFilter(name), tournamentChoice, kCurrencyTournamentLists);
    }

    if (changed)
        postListFiltersChanged(*model);
}

} // namespace Vivor::cc
