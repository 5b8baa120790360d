#include "core/platform/LocaleChangeObserver.h"

#include "core/platform/ILanguageChooser.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWindow>

#include <string>
#include <vector>

namespace localechangeobservertest {
namespace {

using namespace Vivor::cc;

// Stands in for the app manager and notes the calls in order.
class CChooserLog : public ILanguageChooser
{
public:
    void selectLanguage() override { m_calls.push_back("selectLanguage"); }
    void applyLanguage() override { m_calls.push_back("applyLanguage"); }

    std::vector<std::string> m_calls;
};

// What Qt does when the system's locale changes.
void postLocaleChange(QObject* receiver)
{
    QCoreApplication::postEvent(receiver, new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
}

class LocaleChangeObserverTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    CChooserLog m_manager;
};

TEST_F(LocaleChangeObserverTest, EachLocaleChangeSelectsThenAppliesTheLanguage)
{
    std::unique_ptr<CLocaleChangeObserver> helper = createPlatformHelper(m_manager);
    ASSERT_NE(helper, nullptr);

    postLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(m_manager.m_calls, (std::vector<std::string>{"selectLanguage", "applyLanguage"}));

    postLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(m_manager.m_calls.size(), 4u);
}

TEST_F(LocaleChangeObserverTest, OtherObjectsEventsAndOtherEventsAreIgnored)
{
    std::unique_ptr<CLocaleChangeObserver> helper = createPlatformHelper(m_manager);
    QWindow window;
    postLocaleChange(&window);
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_manager.m_calls.empty());
}

TEST_F(LocaleChangeObserverTest, NothingIsCalledOnceReleased)
{
    std::unique_ptr<CLocaleChangeObserver> helper = createPlatformHelper(m_manager);
    releasePlatformHelper(helper);
    EXPECT_EQ(helper, nullptr);

    postLocaleChange(QCoreApplication::instance());
    EXPECT_TRUE(m_manager.m_calls.empty());
    // Releasing twice is harmless.
    releasePlatformHelper(helper);
}

} // namespace
} // namespace localechangeobservertest
