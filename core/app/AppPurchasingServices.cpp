#include "core/app/AppPurchasingServices.h"

namespace Vivor::cc {

CAppInAppPurchasingService::CAppInAppPurchasingService(bool clubsService, CWebServicesRequestor& requestor,
                                                       IInAppPurchasingHost& host)
    : m_service(clubsService, CInAppStore::instance(), requestor, host)
{
}

CAppClubPurchasingService::CAppClubPurchasingService(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                                     CWebServicesRequestor& requestor, CNetworkClient& networkClient)
    : m_host(dataModel, host), m_service(requestor, networkClient, m_host)
{
}

void CAppClubPurchasingService::loadFastPurchaseProducts(ClubPurchasingServiceEntityType entity)
{
    m_service.requestProducts(nullptr, entity, 0, 0, true, false);
}

bool CAppClubPurchasingService::getProductImage(char letter, std::uint32_t productId, QImage& image) const
{
    return m_service.getProductImage(letter, productId, image);
}

} // namespace Vivor::cc
