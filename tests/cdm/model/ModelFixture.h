#pragma once

// A data model driven by the test (no worker thread, no endpoint) with a fake
// clock, for the model's own session, hand-history and query behaviour.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace modeltest {

using TNotifications = std::vector<std::unique_ptr<Vivor::cdm::CNotification>>;

class ModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "", m_rig.runtime());
        notifications();
    }

    TNotifications notifications() { return testsupport::takeNotifications(*m_model); }

    testsupport::CModelRig m_rig;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
};

} // namespace modeltest
