// The web API calls the core manager makes for itself (the casino game
// categories and the banner places), their replies, and the manager's timers.

#include "core/app/CoreAppManager.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/PhoneRelogin.h"
#include "core/net/WebServicesRequestor.h"
#include "core/notifications/NotificationSinkBase.h"
#include "scl/timers/Timer.h"

#include <QDateTime>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreAppManager");

// The notifications that tell the forms of new casino categories and banner places.
constexpr int kNtCasinoGameCategoriesUpdated = 107;
constexpr int kNtBannerPlacesUpdated = 114;

constexpr std::int32_t kBannerPlacesRefreshMs = 3600000;
constexpr std::int32_t kTfaNone = '_';

// A flag of the web API: the number 1 or the text "true".
bool isActive(const CWebServicesDataItem& item)
{
    return item.value() == "true" || item.toDouble() == 1.0;
}

bool isCategoryType(const CStringUtf8& type)
{
    return type == "game-category" || type == "casino-game-category";
}

} // namespace

void CCoreAppManager::webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                                 unsigned int requestId, bool succeeded, CWebServicesDataItem& reply)
{
    const bool own = requestor != nullptr
                     && ((m_servicesRequestor && m_servicesRequestor->webServices() == requestor)
                         || (m_webApiRequestor && m_webApiRequestor->webServices() == requestor));
    if (!own)
        return;
    QAL_LOG_INFO(s_logger, qal::base::formatText("Web Service request finished. Type: %1, ID: %2, succeeded: %3",
                                                 static_cast<int>(type), requestId, succeeded ? "yes" : "no"));

    if (type == wsrAppsFlyerBind && common::CVivorConfiguration::instance().enableAppsFlyer() && succeeded)
        m_appsFlyerIdSent = true;
    if (!succeeded)
        return;

    if (type == wsrCasinoCategoryList) {
        m_casinoGameCategories.clear();
        bool hasAll = false;
        if (const CWebServicesDataItem* data = reply.child("data")) {
            for (const auto& entry : data->children()) {
                const CWebServicesDataItem& category = entry.second;
                if (const CWebServicesDataItem* kind = category.child("type"); kind && !isCategoryType(kind->value()))
                    continue;
                if (const CWebServicesDataItem* active = category.child("is-active"); active && !isActive(*active))
                    continue;
                const CWebServicesDataItem* attributes = category.child("attributes");
                if (attributes == nullptr)
                    continue;
                if (const CWebServicesDataItem* active = attributes->child("is-active");
                    active && !isActive(*active))
                    continue;
                const CWebServicesDataItem* alias = attributes->child("alias");
                const CWebServicesDataItem* name = attributes->child("name");
                if (alias == nullptr || name == nullptr || alias->value().empty() || name->value().empty())
                    continue;
                m_casinoGameCategories.emplace_back(alias->value(), name->value());
                hasAll = hasAll || alias->value() == "all";
            }
        }
        if (!hasAll)
            m_casinoGameCategories.insert(m_casinoGameCategories.begin(), {CStringUtf8("all"), CStringUtf8("All")});
        if (m_dataModel)
            m_dataModel->postNotification(std::make_unique<cdm::CNotification>(kNtCasinoGameCategoriesUpdated));
        return;
    }

    if (type == wsrBannerPlaces) {
        m_bannerPlaces.clear();
        const CWebServicesDataItem* data = reply.child("data");
        const CWebServicesDataItem* items = data != nullptr ? data->child("items") : nullptr;
        if (items != nullptr) {
            for (const auto& entry : items->children()) {
                const CWebServicesDataItem* attributes = entry.second.child("attributes");
                if (attributes == nullptr)
                    continue;
                CBannerPlace place;
                // The element names the place; its attributes describe it.
                place.id = entry.second.getInt("id");
                place.code = attributes->getString("code");
                place.hasActiveBanners = attributes->getBool("has-active-banners");
                m_bannerPlaces.push_back(std::move(place));
            }
        }
        if (!m_bannerPlacesTimer) {
            m_bannerPlacesTimer = std::make_unique<scl::CTimer>(static_cast<scl::ITimerEvents*>(this), 0);
            m_bannerPlacesTimer->start(kBannerPlacesRefreshMs, true);
        }
        if (m_dataModel)
            m_dataModel->postNotification(std::make_unique<cdm::CNotification>(kNtBannerPlacesUpdated));
    }
}

void CCoreAppManager::requestBannerPlaces()
{
    if (m_bannerPlacesRequested)
        return;
    IAppWebServicesRequestor* held = getWebServicesRequestor();
    CWebServicesRequestor* requestor = held != nullptr ? held->webServices() : nullptr;
    if (requestor == nullptr)
        return;
    const WebServiceSendResult sent = requestor->sendRequest(wsrBannerPlaces, CWebServicesDataItem());
    if (sent.m_requestId != 0)
        m_bannerPlacesRequested = true;
    else
        QAL_LOG_ERROR(s_logger, qal::base::concat("Error request for banner places. Web API error: ", sent.m_error));
}

void CCoreAppManager::requestCasinoGameCategories()
{
    IAppWebServicesRequestor* held = getWebServicesRequestor();
    CWebServicesRequestor* requestor = held != nullptr ? held->webServices() : nullptr;
    if (requestor == nullptr)
        return;
    const WebServiceSendResult sent = requestor->sendRequest(wsrCasinoCategoryList, CWebServicesDataItem());
    if (sent.m_requestId == 0)
        QAL_LOG_ERROR(s_logger, qal::base::concat("Error requesting Casino Game Categories. Web API error: ",
                                                  sent.m_error));
}

void CCoreAppManager::onTimerFired(scl::CTimer& timer)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_phoneNumberLogonPrefix.isEmpty() && &timer == m_reloginTimer.get()) {
        const CPhoneReloginTag tag = parsePhoneReloginTag(timer.name());
        // The timer goes now; it was its last turn.
        m_reloginTimer.reset();
        const auto* address = reinterpret_cast<const void*>(tag.requester);
        auto* form = CNotificationSinkBase::isSinkAlive(address)
                         ? static_cast<IVivorDialog*>(reinterpret_cast<void*>(tag.requester))
                         : nullptr;
        if (!tag.loginText.empty() && m_dataModel)
            login(tag.loginText, m_dataModel->loginPassword(), CStringUtf8(), kTfaNone, form);
        return;
    }
    const std::uint32_t periodMinutes = configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes;
    if (periodMinutes != 0 && &timer == m_exchangeRateTimer.get()) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const bool due = !m_lastExchangeRateUpdate.isValid()
                         || m_lastExchangeRateUpdate.secsTo(now) >= static_cast<qint64>(periodMinutes) * 60;
        if (due && m_dataModel) {
            m_dataModel->requestCurrencies(sinkFace());
            m_dataModel->requestCurrencyExchangeRates(sinkFace());
            m_lastExchangeRateUpdate = now;
        }
        return;
    }
    if (&timer == m_bannerPlacesTimer.get()) {
        m_bannerPlacesRequested = false;
        requestBannerPlaces();
    }
}

} // namespace Vivor::cc
