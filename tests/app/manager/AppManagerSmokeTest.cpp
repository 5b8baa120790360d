// The application manager built and started over real folders.
#include "app/support/AppFixture.h"

#include "app/manager/AppManagerPointers.h"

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
}

} // namespace
} // namespace appmanagersmoketest
