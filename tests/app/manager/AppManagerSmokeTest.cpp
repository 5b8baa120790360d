// The application manager built and started over real folders.
#include "app/support/AppFixture.h"

#include "app/manager/AppManagerPointers.h"
#include "core/notifications/NotificationPump.h"
#include "scl/banner/IBanner.h"

namespace appmanagersmoketest {
namespace {

class AppManagerSmokeTest : public appfixture::CAppFixture
{
};

TEST_F(AppManagerSmokeTest, TheStartedManagerIsPublishedAtEveryLevel)
{
    ASSERT_NE(model(), nullptr);
    ASSERT_NE(pump(), nullptr);
    EXPECT_EQ(Vivor::cc::appManager(), m_manager.get());
    EXPECT_EQ(Vivor::cc::coreAppManager(), m_manager.get());
    EXPECT_EQ(Vivor::cc::simpleAppManager(), m_manager.get());
    EXPECT_EQ(m_manager->appManagerHelper(), &m_helper);
    EXPECT_EQ(m_manager->getNotificationMask(), 0x1FE0C6u);
    // The pump of the client with windows.
    EXPECT_NE(dynamic_cast<Vivor::cc::CNotificationPump*>(pump()), nullptr);
    // The manager hears the web banners of the whole program.
    EXPECT_EQ(Vivor::scl::IBanner::globalEvents(), static_cast<Vivor::scl::IBannerEvents*>(m_manager.get()));
}

} // namespace
} // namespace appmanagersmoketest
