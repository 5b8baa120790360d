#pragma once

// The manager's hold on the real geolocation processor. The processor sends
// its location checks on the manager's "webApiUrl" requestor; the manager
// that is listed first lends it.

#include "core/app/CoreAppServices.h"
#include "core/net/GeoLocationProcessor.h"

#include <memory>

namespace Vivor::cc {

class CAppGeoLocationProcessor : public IAppGeoLocationProcessor
{
public:
    // Without sources the platform's own are used.
    explicit CAppGeoLocationProcessor(std::unique_ptr<IGeoPositionSources> sources = nullptr);

    // The manager hears of positions when it is a listener of the processor.
    void addListener(CCoreAppManager& manager) override;
    bool isRunning() const override { return m_processor.isDetecting(); }
    void startLocationDetection() override { m_processor.startLocationDetection(); }
    void notifyListener(CCoreAppManager& manager) override;

    CGeoLocationProcessor& processor() noexcept { return m_processor; }

private:
    CWebServicesRequestor* webApiRequestor() const;

    CCoreAppManager* m_manager = nullptr;
    CGeoLocationProcessor m_processor;
};

} // namespace Vivor::cc
