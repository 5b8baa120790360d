// The banner container of a form: banners made through the control
// library's factory for the toolkit of the form the container is part of,
// loaded from the client skin through the form's own loadBanner, replaced
// place by place and deleted with the container. The banners are the
// widget banner control over a web view that only records (the real web
// views have tests of their own).

#include "DialogFixture.h"

#include "gui/dialogs/BannerContainer.h"

#include "gui/skinsmanager/SkinsManager.h"
#include "scl/banner/BannerImpl.h"
#include "scl/quick/QuickWindow.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetWindow.h"

#include "../SkinTestFolders.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qal::base::CStringUtf8;
using Vivor::gui::CBannerContainer;
using Vivor::scl::IBanner;
using Vivor::scl::IWindow;

namespace bannercontainertest {
namespace {

// What happened to the banners, in order: "made <n> for <kind>",
// "load <n> at <path>", "deleted <n>".
std::vector<std::string>& bannerEvents()
{
    static std::vector<std::string> s_events;
    return s_events;
}

// A widget banner whose page operations do nothing; it numbers itself and
// tells when it goes.
class CTestBanner : public Vivor::scl::CBannerImpl<Vivor::scl::CWidgetControl>
{
public:
    explicit CTestBanner(int number) : CBannerImpl(Vivor::scl::wsWidgets), m_number(number) {}
    ~CTestBanner() override { bannerEvents().push_back("deleted " + std::to_string(m_number)); }

    void create(IWindow* parent, const Vivor::scl::CPosition& position, std::uint32_t style, int dlgCtrlID) override
    {
        Vivor::scl::SavedParams saved = destroyAndSaveParams(style);
        QWidget* parentWidget = parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
        postCreateControlAndRestoreParams(new QWidget(parentWidget), dlgCtrlID, saved);
        IBanner::create(parent, position, style, dlgCtrlID);
    }
    void loadHtml(const CStringUtf8& /*html*/, const CStringUtf8& /*baseUrl*/) override {}
    CStringUtf8 runJavaScript(const CStringUtf8& /*script*/, bool /*async*/) override { return CStringUtf8(); }
    void loadUrl(const CStringUtf8& /*url*/) override {}
    void takeSnapshot(Vivor::scl::CImage& /*image*/) override {}

    int number() const { return m_number; }

private:
    int m_number;
};

int numberOf(const IBanner* banner)
{
    const auto* test = dynamic_cast<const CTestBanner*>(banner);
    return test != nullptr ? test->number() : -1;
}

// The banner factory of both toolkits makes numbered test banners for the
// scope; the widgets back end's own makers come back afterwards.
class CScopedBannerMakers
{
public:
    CScopedBannerMakers()
    {
        for (const auto kind : {Vivor::scl::wsWidgets, Vivor::scl::wsQuick}) {
            IBanner::Factory::setMaker(kind, [kind]() -> IBanner* {
                static int s_made = 0;
                ++s_made;
                bannerEvents().push_back("made " + std::to_string(s_made) + " for " + std::to_string(kind));
                return new CTestBanner(s_made);
            });
        }
    }
    ~CScopedBannerMakers()
    {
        Vivor::scl::registerWidgetBackEnd();
        Vivor::scl::registerQuickBackEnd();
        Vivor::scl::registerQuickBackEnd();
    }
};

// A form window with banners; its loadBanner tells of each load before the
// base's step.
template <class Window>
class CBanneredForm : public Window, public CBannerContainer
{
public:
    explicit CBanneredForm(QObject* object) : Window(object, false) {}

    void loadBanner(IWindow* form, int id, const CStringUtf8& path, IBanner* banner) override
    {
        bannerEvents().push_back("load " + std::to_string(numberOf(banner)) + " at " + path.c_str());
        CBannerContainer::loadBanner(form, id, path, banner);
    }
};

using CWidgetBanneredForm = CBanneredForm<Vivor::scl::CWidgetWindow>;
using CQuickBanneredForm = CBanneredForm<Vivor::scl::CQuickWindow>;

constexpr const char* kLayout = R"(<skin>
  <lobby>
    <banner><pos x="5" y="6" w="120" h="40"/></banner>
    <banner2><pos x="5" y="60" w="200" h="30"/></banner2>
  </lobby>
</skin>)";

class BannerContainerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dialogfixture::ensureDialogApplication();
    }

    void SetUp() override
    {
        m_skin.load(kLayout);
        m_widget.resize(300, 200);
        bannerEvents().clear();
    }

    void TearDown() override
    {
        bannerEvents().clear();
        QCoreApplication::processEvents();
    }

    // The events since the last call.
    static std::vector<std::string> takeEvents()
    {
        std::vector<std::string> taken;
        taken.swap(bannerEvents());
        return taken;
    }

    // What the made events name as the banner's number.
    static int lastMade(const std::vector<std::string>& happened)
    {
        for (auto it = happened.rbegin(); it != happened.rend(); ++it) {
            if (it->rfind("made ", 0) == 0)
                return std::stoi(it->substr(5));
        }
        return -1;
    }

    dialogfixture::CDialogSkin m_skin;
    QWidget m_widget;
    CScopedBannerMakers m_makers;
};


TEST_F(BannerContainerTest, ABannerIsMadeForTheFormsToolkitAndLoadedFromTheSkin)
{
    CWidgetBanneredForm form(&m_widget);
    EXPECT_EQ(form.banner(), nullptr);
    EXPECT_EQ(form.secondBanner(), nullptr);

    form.createBanner(&form, 26, "/lobby/banner");
    ASSERT_NE(form.banner(), nullptr);
    const int made = numberOf(form.banner());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"made " + std::to_string(made) + " for 0",
                                                        "load " + std::to_string(made) + " at /lobby/banner"}));
    const IWindow* window = Vivor::scl::WIN(form.banner());
    ASSERT_TRUE(window->isWindow());
    EXPECT_EQ(window->dlgCtrlID(), 26);
    EXPECT_EQ(window->windowRect(), Vivor::scl::CPosition(5, 6, 120, 40));
    EXPECT_EQ(form.secondBanner(), nullptr);
}

TEST_F(BannerContainerTest, AQuickFormAsksForAQuickBanner)
{
    QQuickWindow host;
    CQuickBanneredForm form(&host);
    // No element: the banner is made and left unloaded.
    form.createBanner(&form, 3, "/lobby/none");
    ASSERT_NE(form.banner(), nullptr);
    const int made = numberOf(form.banner());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"made " + std::to_string(made) + " for 1",
                                                        "load " + std::to_string(made) + " at /lobby/none"}));
    EXPECT_FALSE(Vivor::scl::WIN(form.banner())->isWindow());
}

TEST_F(BannerContainerTest, ASecondCreateDeletesTheOldBannerBeforeTheNewOneLoads)
{
    CWidgetBanneredForm form(&m_widget);
    form.createBanner(&form, 26, "/lobby/banner");
    const int first = numberOf(form.banner());
    takeEvents();

    form.createBanner(&form, 27, "/lobby/banner");
    const std::vector<std::string> happened = takeEvents();
    const int second = lastMade(happened);
    EXPECT_EQ(happened, (std::vector<std::string>{"made " + std::to_string(second) + " for 0",
                                                    "deleted " + std::to_string(first),
                                                    "load " + std::to_string(second) + " at /lobby/banner"}));
    EXPECT_EQ(numberOf(form.banner()), second);
    EXPECT_EQ(Vivor::scl::WIN(form.banner())->dlgCtrlID(), 27);
}

TEST_F(BannerContainerTest, ThePlacesAreIndependentAndGoSecondFirst)
{
    auto form = std::make_unique<CWidgetBanneredForm>(&m_widget);
    form->createSecondBanner(form.get(), 30, "/lobby/banner2");
    const int second = numberOf(form->secondBanner());
    EXPECT_EQ(form->banner(), nullptr);
    form->createBanner(form.get(), 26, "/lobby/banner");
    const int first = numberOf(form->banner());
    form->createSecondBanner(form.get(), 31, "/lobby/banner2");
    const int newSecond = numberOf(form->secondBanner());
    EXPECT_EQ(numberOf(form->banner()), first);
    EXPECT_EQ(Vivor::scl::WIN(form->secondBanner())->windowRect(), Vivor::scl::CPosition(5, 60, 200, 30));
    takeEvents();

    // Replacing the second banner above left the first alone; going, the
    // container deletes the second banner, then the first.
    form.reset();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deleted " + std::to_string(newSecond),
                                                        "deleted " + std::to_string(first)}));
    EXPECT_NE(second, newSecond);
}

TEST_F(BannerContainerTest, NoBannerWhenTheToolkitHasNoBackEnd)
{
    IBanner::Factory::setMaker(Vivor::scl::wsWidgets, {});
    CWidgetBanneredForm form(&m_widget);
    form.createBanner(&form, 26, "/lobby/banner");
    EXPECT_EQ(form.banner(), nullptr);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"load -1 at /lobby/banner"}));
}

} // namespace
} // namespace bannercontainertest
