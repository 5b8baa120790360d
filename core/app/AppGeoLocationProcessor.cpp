#include "core/app/AppGeoLocationProcessor.h"

#include "core/app/CoreAppManager.h"
#include "core/net/GeoPositionSources.h"

namespace Vivor::cc {

CAppGeoLocationProcessor::CAppGeoLocationProcessor(std::unique_ptr<IGeoPositionSources> sources)
    : m_processor([this] { return webApiRequestor(); }, std::move(sources))
{
}

CWebServicesRequestor* CAppGeoLocationProcessor::webApiRequestor() const
{
    if (m_manager == nullptr)
        return nullptr;
    IAppWebServicesRequestor* requestor = m_manager->getWebServicesRequestor();
    return requestor != nullptr ? requestor->webServices() : nullptr;
}

void CAppGeoLocationProcessor::addListener(CCoreAppManager& manager)
{
    if (m_manager == nullptr)
        m_manager = &manager;
    m_processor.addListener(&manager);
}

void CAppGeoLocationProcessor::notifyListener(CCoreAppManager& manager)
{
    m_processor.notifyListener(&manager);
}

} // namespace Vivor::cc
