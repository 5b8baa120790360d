#include "forms/support/FormsFixture.h"

#include "cdm/quality/ConnectionIndicator.h"
#include "forms/common/NavigationControllerPanel.h"
#include "forms/common/NavigationControllerPanelEvents.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/viewstack/ViewStackItemInfo.h"

// The page frame of the phone layout: the bar's back and action buttons
// over a stack of pages, the connection indicator's rows and the skin's
// checks, over both toolkits.

namespace navigationcontrollerpaneltest {

using namespace panelfixture;
using Vivor::forms::INavigationControllerPanel;
using Vivor::forms::INavigationControllerPanelEvents;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;
using Vivor::scl::CViewStackController;
using Vivor::scl::CViewStackItemInfo;

// The frame fills the 320 by 200 owner: a 40 high bar with the caption, the
// back and the action button, and the view area below it. The pages fill
// the view area; the root page has a 5-row connection indicator, the
// others as the test writes them.
std::string layout(const char* connectionRows, const char* backAttributes)
{
    return std::string(R"(<res>
  <icon/>
  <test_dialog>
    <img src="img/bg.png"/>
  </test_dialog>
  <navigationcontroller>
    <pos x="0" y="0" w="320" h="200"/>
    <img src="img/frame.png"/>
    <st-caption><pos x="60" y="8" w="200" h="24"/><font face="Roboto" size="12" color="#FFFFFF"/></st-caption>
    <navigation-bar><pos x="0" y="0" w="320" h="40"/><img src="img/bar.png"/></navigation-bar>
    <btn-back )") + backAttributes + R"(><pos x="4" y="4" w="60" h="32"/><font face="Roboto" size="11" color="#FFFFFF"/></btn-back>
    <btn-right><pos x="256" y="4" w="60" h="32"/><font face="Roboto" size="11" color="#FFFFFF"/></btn-right>
    <view-area><pos x="0" y="40" w="320" h="160"/></view-area>
  </navigationcontroller>
  <page_root>
    <pos x="0" y="0" w="320" h="160"/>
    <img src="img/page.png"/>
    <st_connection_state><pos x="290" y="6" w="20" h="20"/><imgm cols="1" rows=")"
        + connectionRows + R"("><img src="img/connection.png"/></imgm></st_connection_state>
  </page_root>
  <page_two>
    <pos x="0" y="0" w="320" h="160"/>
    <img src="img/page2.png"/>
  </page_two>
</res>)";
}

// What a page was asked by the frame.
struct CPageLog
{
    int actionCalls = 0;
    int backCalls = 0;
    int buttonCalls = 0;
};

// A page that answers the frame's events; the back answer is the test's.
template <class Base>
class CEventsPage : public CTestPanel<Base>, public INavigationControllerPanelEvents
{
public:
    CEventsPage(CDialogModel& model, const CStringUtf8& path, CPageLog* log, bool backAnswer)
        : CTestPanel<Base>(model, nullptr, path, nullptr), m_log(log), m_backAnswer(backAnswer)
    {
    }
    void navigationActionButtonClicked(INavigationControllerPanel*, CViewStackController*) override
    {
        ++m_log->actionCalls;
    }
    bool navigationBackButtonClicked(INavigationControllerPanel*, CViewStackController*) override
    {
        ++m_log->backCalls;
        return m_backAnswer;
    }

private:
    CPageLog* m_log;
    bool m_backAnswer;
};

// A page that only listens to buttons.
template <class Base>
class CButtonsPage : public CTestPanel<Base>, public Vivor::scl::IButtonEvents
{
public:
    CButtonsPage(CDialogModel& model, const CStringUtf8& path, CPageLog* log)
        : CTestPanel<Base>(model, nullptr, path, nullptr), m_log(log)
    {
    }
    void buttonClicked(Vivor::scl::IButton*) override { ++m_log->buttonCalls; }

private:
    CPageLog* m_log;
};

enum PageKind { plainPage, eventsPage, buttonsPage };

IVivorPanel* makePage(int backEnd, CDialogModel& model, const CStringUtf8& path, PageKind kind, CPageLog* log,
                      bool backAnswer = true)
{
    const bool quick = backEnd == Vivor::scl::wsQuick;
    switch (kind) {
    case eventsPage:
        if (quick)
            return new CEventsPage<Vivor::gui::CQuickVivorPanel>(model, path, log, backAnswer);
        return new CEventsPage<Vivor::gui::CWidgetVivorPanel>(model, path, log, backAnswer);
    case buttonsPage:
        if (quick)
            return new CButtonsPage<Vivor::gui::CQuickVivorPanel>(model, path, log);
        return new CButtonsPage<Vivor::gui::CWidgetVivorPanel>(model, path, log);
    default:
        return makePanel(backEnd, model, nullptr, path, nullptr);
    }
}

class NavigationControllerPanelTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        const auto& folder = m_skin.folder();
        folder.writePng("img/frame.png", 320, 200, qRgb(240, 240, 245));
        folder.writePng("img/bar.png", 320, 40, qRgb(40, 70, 160));
        folder.writePng("img/page.png", 320, 160, qRgb(250, 250, 250));
        folder.writePng("img/page2.png", 320, 160, qRgb(220, 240, 220));
        folder.write("strings.txt", "root.title:=Lobby\ntwo.title:=Tables\nroot.back:=Lobby\n");
        loadLayout("5", "");
        m_owner = make(nullptr, "/test_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
    }
    void TearDown() override
    {
        if (IVivorDialog::isVivorDialog(m_owner)) {
            m_owner->dialogForm()->closeAllModalDialogs();
            if (m_frame != nullptr)
                m_owner->deletePanel(m_frame);
            delete m_owner;
        }
        dialogfixture::CDialogTest::TearDown();
    }

    // The connection image of 5 rows (or the given count) of 20 by 20.
    void loadLayout(const char* rows, const char* backAttributes)
    {
        m_skin.folder().writePng("img/connection.png", 20, 20 * std::atoi(rows), qRgb(30, 160, 60));
        m_skin.load(layout(rows, backAttributes));
    }

    CViewStackItemInfo itemInfo(const char* title)
    {
        return CViewStackItemInfo(m_owner, title, "root.back", "");
    }

    // The frame with the root page of the kind, made in the owner's window.
    INavigationControllerPanel* openFrame(PageKind rootKind, bool rootShowsBack = false, bool backAnswer = true)
    {
        m_root = makePage(backEnd(), m_model, "/page_root", rootKind, &m_rootLog, backAnswer);
        IVivorPanel* root = m_root;
        const CViewStackItemInfo info = itemInfo("root.title");
        m_frame = m_owner->createPanel(
            m_owner->dialogWindow(),
            [&]() -> IVivorPanel* {
                INavigationControllerPanel* frame =
                    INavigationControllerPanel::create(backEnd(), m_model.model(), m_model.pump(), nullptr, info,
                                                       &m_holder);
                frame->setRootPanel(root, info, rootShowsBack);
                return dynamic_cast<IVivorPanel*>(frame);
            },
            false, false);
        return m_frame == nullptr ? nullptr : dynamic_cast<INavigationControllerPanel*>(m_frame);
    }

    // A second page pushed over the root, without animation.
    IVivorPanel* pushPage(INavigationControllerPanel* frame, PageKind kind, bool backAnswer = true)
    {
        auto* frameDialog = dynamic_cast<IVivorDialog*>(frame);
        IVivorPanel* page = frameDialog->createPanel(
            Vivor::scl::WIN(frame->viewArea()),
            [&] { return makePage(backEnd(), m_model, "/page_two", kind, &m_topLog, backAnswer); }, false, false);
        if (page != nullptr)
            frame->stackController()->pushView(windowOf(page), new CViewStackItemInfo(itemInfo("two.title")), false);
        dialogfixture::drainEvents();
        return page;
    }

    std::size_t depth(INavigationControllerPanel* frame) const { return frame->stackController()->views().size(); }

    IVivorDialog* m_owner = nullptr;
    IVivorPanel* m_frame = nullptr;
    IVivorPanel* m_root = nullptr;
    dialogfixture::CRecordingHolder m_holder;
    CPageLog m_rootLog;
    CPageLog m_topLog;
};

TEST_P(NavigationControllerPanelTest, TheFrameShowsItsBarAndRootPageInTheOwnersWindow)
{
    INavigationControllerPanel* frame = openFrame(plainPage);
    ASSERT_NE(frame, nullptr);
    dialogfixture::drainEvents();
    EXPECT_TRUE(isLive(m_frame));
    EXPECT_TRUE(Vivor::scl::WIN(frame->navigationBar())->isWindow());
    EXPECT_TRUE(Vivor::scl::WIN(frame->backButton())->isWindow());
    EXPECT_TRUE(Vivor::scl::WIN(frame->actionButton())->isWindow());
    EXPECT_TRUE(windowOf(m_root)->isWindow());
    EXPECT_EQ(dialogOf(m_frame)->dialogId(), CStringUtf8("/navigationcontroller\tLobby"));
    EXPECT_EQ(m_holder.findVivorDialog("/navigationcontroller\tLobby", false), dialogOf(m_frame));

    ASSERT_TRUE(formsfixture::showPanel(m_frame));
    EXPECT_TRUE(windowOf(m_root)->isVisible());
    ASSERT_NE(frame->titleLabel(), nullptr);
    EXPECT_EQ(Vivor::scl::WIN(frame->titleLabel())->text(), CStringUtf8("Lobby"));
    EXPECT_TRUE(Vivor::scl::WIN(frame->titleLabel())->isVisible());
    // The root alone: no back button; no right text: no action button.
    EXPECT_FALSE(Vivor::scl::WIN(frame->backButton())->isVisible());
    EXPECT_FALSE(Vivor::scl::WIN(frame->actionButton())->isVisible());
    const QImage image = formsfixture::grabWindow(
        m_owner->dialogWindow(), QStringLiteral("navigation-controller-%1").arg(backEnd() == 1 ? "quick" : "widgets"));
    ASSERT_FALSE(image.isNull());
    // The bar's colour at its middle, the root page's below it.
    EXPECT_EQ(image.pixelColor(160, 20).rgb(), qRgb(40, 70, 160));
    EXPECT_EQ(image.pixelColor(30, 150).rgb(), qRgb(250, 250, 250));
}

TEST_P(NavigationControllerPanelTest, BackWithTheRootAloneDeactivatesOnlyWithTheRootBackFlag)
{
    for (const bool rootShowsBack : {false, true}) {
        SCOPED_TRACE(rootShowsBack ? "flag on" : "flag off");
        INavigationControllerPanel* frame = openFrame(plainPage, rootShowsBack);
        ASSERT_NE(frame, nullptr);
        frame->buttonClicked(frame->backButton());
        EXPECT_EQ(depth(frame), 1u);
        EXPECT_EQ(dynamic_cast<IVivorPanel*>(frame)->isDeactivated(), rootShowsBack);
        m_owner->deletePanel(m_frame);
    }
}

TEST_P(NavigationControllerPanelTest, BackPopsTheTopPageUnlessThePageSaysNo)
{
    struct CRow
    {
        const char* name;
        PageKind kind;
        bool answer;
        std::size_t depthAfter;
        int asked;
    };
    const CRow rows[] = {
        {"plain page", plainPage, true, 1, 0},
        {"page agrees", eventsPage, true, 1, 1},
        {"page refuses", eventsPage, false, 2, 1},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_topLog = CPageLog();
        INavigationControllerPanel* frame = openFrame(plainPage);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(pushPage(frame, row.kind, row.answer), nullptr);
        ASSERT_EQ(depth(frame), 2u);
        EXPECT_EQ(frame->stackController()->topItemInfo()->title(), CStringUtf8("Tables"));

        frame->buttonClicked(frame->backButton());
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return !frame->stackController()->isAnimating(); }));
        EXPECT_EQ(depth(frame), row.depthAfter);
        EXPECT_EQ(m_topLog.backCalls, row.asked);
        EXPECT_FALSE(dynamic_cast<IVivorPanel*>(frame)->isDeactivated());
        m_owner->deletePanel(m_frame);
    }
}

TEST_P(NavigationControllerPanelTest, TheActionButtonGoesToTheTopPageByWhatItListensTo)
{
    struct CRow
    {
        const char* name;
        PageKind kind;
        int actionCalls;
        int buttonCalls;
    };
    const CRow rows[] = {
        {"navigation events", eventsPage, 1, 0},
        {"button events only", buttonsPage, 0, 1},
        {"neither", plainPage, 0, 0},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_topLog = CPageLog();
        INavigationControllerPanel* frame = openFrame(plainPage);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(pushPage(frame, row.kind), nullptr);
        frame->buttonClicked(frame->actionButton());
        EXPECT_EQ(m_topLog.actionCalls, row.actionCalls);
        EXPECT_EQ(m_topLog.buttonCalls, row.buttonCalls);
        EXPECT_EQ(m_topLog.backCalls, 0);
        EXPECT_EQ(depth(frame), 2u);
        m_owner->deletePanel(m_frame);
    }
}

TEST_P(NavigationControllerPanelTest, TheBackButtonShowsThePreviousTitleUnlessTheSkinSaysNo)
{
    struct CRow
    {
        const char* attributes;
        bool useText;
    };
    for (const CRow& row : {CRow{"", true}, CRow{"useText=\"true\"", true}, CRow{"useText=\"false\"", false}}) {
        SCOPED_TRACE(row.attributes);
        loadLayout("5", row.attributes);
        INavigationControllerPanel* frame = openFrame(plainPage);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->stackController()->backButtonUseText(), row.useText);
        m_owner->deletePanel(m_frame);
    }
}

TEST_P(NavigationControllerPanelTest, TheConnectionIndicatorMustHaveFiveRows)
{
    EXPECT_EQ(INavigationControllerPanel::connectionStateError("/page_root"),
              CStringUtf8("Node /page_root/st_connection_state must contain 5-rows Image Matrix!"));
    for (const char* rows : {"4", "6"}) {
        SCOPED_TRACE(rows);
        loadLayout(rows, "");
        m_holder.results.clear();
        INavigationControllerPanel* frame = openFrame(plainPage);
        // The load failed: the error box stands over the owner and the frame
        // closed with -1.
        EXPECT_TRUE(m_owner->dialogForm()->hasPendingModalDialogs());
        dialogfixture::drainEvents();
        EXPECT_EQ(firstResult(m_holder), -1);
        m_owner->dialogForm()->closeAllModalDialogs();
        dialogfixture::drainEvents();
        if (frame != nullptr)
            m_owner->deletePanel(m_frame);
        m_frame = nullptr;
    }
}

TEST(NavigationControllerConnectionRows, EachQualityLevelHasItsRow)
{
    const std::pair<int, int> rows[] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {-1, -1}, {5, -1}};
    for (const auto& [level, row] : rows)
        EXPECT_EQ(INavigationControllerPanel::connectionStateRow(level), row) << level;
}

TEST_P(NavigationControllerPanelTest, TheIndicatorFollowsTheConnectionsQuality)
{
    INavigationControllerPanel* frame = openFrame(plainPage);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Vivor::scl::WIN(frame->connectionState())->isWindow());
    // No answer timed yet counts as the worst level, as does a lost link.
    m_model.model()->connectionIndicator().markLost();
    dialogOf(m_frame)->resetActivationTime();
    EXPECT_EQ(frame->connectionState()->imageRow(), 0);
}

TEST_P(NavigationControllerPanelTest, AReloadKeepsWhatEachStackedPageShowed)
{
    INavigationControllerPanel* frame = openFrame(plainPage);
    ASSERT_NE(frame, nullptr);
    IVivorPanel* page = pushPage(frame, plainPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(formsfixture::showPanel(m_frame));
    Vivor::scl::IWindow* top = windowOf(page);
    ASSERT_TRUE(top->isVisible());

    Vivor::gui::CVisibilityStates states;
    m_frame->saveVisibility(states);
    top->setVisible(false);
    m_frame->restoreVisibility(states);
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(states.empty());
}

TEST_P(NavigationControllerPanelTest, ClosingTheFrameClosesEveryStackedPage)
{
    INavigationControllerPanel* frame = openFrame(plainPage);
    ASSERT_NE(frame, nullptr);
    IVivorPanel* page = pushPage(frame, plainPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(windowOf(m_root)->isWindow());
    dialogOf(m_frame)->dialogForm()->closeForm(7);
    dialogfixture::drainEvents();
    EXPECT_FALSE(windowOf(m_root)->isWindow());
    EXPECT_FALSE(windowOf(page)->isWindow());
    // The frame itself belongs to its owner, which releases it.
    EXPECT_TRUE(IVivorDialog::isVivorDialog(dialogOf(m_frame)));
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, NavigationControllerPanelTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace navigationcontrollerpaneltest
