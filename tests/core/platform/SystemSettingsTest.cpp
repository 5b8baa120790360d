#include "core/platform/SystemSettings.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace systemsettingstest {
namespace {

using namespace Vivor::cc;
using qal::test::CLogCapture;

TEST(SystemSettingsTest, TheLocationSettingsRequestIsOnlyLogged)
{
    CLogCapture::configureAll();
    openLocationServicesSettings();
    applyDeviceOrientation();

    const std::vector<qal::test::CCapturedRecord> records = CLogCapture::records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].logger, "CC.Platform");
    EXPECT_EQ(records[0].level, "INFO ");
    EXPECT_EQ(records[0].message, "The desktop has no location services settings page to open.");
}

} // namespace
} // namespace systemsettingstest
