#include "core/store/ClubPurchasingHost.h"

#include "cdm/core/ClientDataModel.h"
#include "core/net/IWebServicesHost.h"

namespace Vivor::cc {

CDataModelClubPurchasingHost::CDataModelClubPurchasingHost(cdm::CClientDataModel& dataModel, IWebServicesHost& strings)
    : m_dataModel(dataModel), m_strings(strings)
{
}

qal::base::CStringUtf8 CDataModelClubPurchasingHost::getText(const qal::base::CStringUtf8& key)
{
    return m_strings.getText(key);
}

void CDataModelClubPurchasingHost::refreshClubs()
{
    m_dataModel.requestClubsList(false, nullptr);
    m_dataModel.requestPlayerClubsList(false, nullptr);
}

} // namespace Vivor::cc
