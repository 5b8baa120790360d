#include "core/app/AppInAppPurchasingHost.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/BuildSettings.h"
#include "config/common/MoneyDisplay.h"
#include "core/app/CoreAppManager.h"
#include "protocol/money/MoneyTypes.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The money the store's prices are in.
constexpr std::int32_t kStoreMoneyType = 'R';

} // namespace

CStringUtf8 CAppInAppPurchasingHost::getText(const CStringUtf8& key)
{
    return m_manager.getText(key);
}

void CAppInAppPurchasingHost::showInformationMessage(const CStringUtf8& text)
{
    m_manager.showInformationMessage(text, kApplicationTitle, true);
}

void CAppInAppPurchasingHost::showErrorMessage(const CStringUtf8& text)
{
    m_manager.showMessage(text, kApplicationTitle, true);
}

void CAppInAppPurchasingHost::reportAnalyticsException(const CStringUtf8& text, bool fatal)
{
    m_manager.sendAnalyticsException(text, fatal);
}

void CAppInAppPurchasingHost::reportApplicationFailure(const CStringUtf8& text)
{
    m_manager.sendEventTrackingApplicationFailure(text);
}

CStringUtf8 CAppInAppPurchasingHost::formatStoreAmount(std::int64_t amount)
{
    cdm::CClientDataModel* dataModel = m_manager.dataModel();
    const std::int32_t displayMoneyType = dataModel != nullptr ? dataModel->getDisplayMoneyType() : kNoMoneyType;
    return common::formatFundsAs(amount, kStoreMoneyType, displayMoneyType, true, true, false, CStringUtf8());
}

} // namespace Vivor::cc
