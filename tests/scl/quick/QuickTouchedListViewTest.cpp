// The quick touch list control: its factory, what it does before and after
// its window exists, re-creation, and the same QML list inside a widget form.

#include "QuickListDoubles.h"

#include "scl/quick/touchlist/QtQuickListViewWidget.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include <QPointer>
#include <QWidget>

using namespace Vivor::scl;
using quicklistdoubles::CQuickListFixture;

namespace quicktouchedlistviewtest {
namespace {

using Reports = std::vector<std::string>;

class QuickTouchedListViewTest : public CQuickListFixture
{
};

TEST_F(QuickTouchedListViewTest, TheFactoryMakesTheQuickListWhichWaitsForItsWindow)
{
    std::unique_ptr<ITouchedListView> list(ITouchedListView::createInstance(wsQuick, &m_rows, false));
    auto* quick = dynamic_cast<CQuickTouchedListView*>(list.get());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->selectedIndex(), -1);
    quick->setSelectedIndex(4);
    quick->reloadData(-1);
    quick->scrollToTop();
    quick->clearSelectionAnimated(2);
    EXPECT_TRUE(m_rows.reports.empty());
    EXPECT_EQ(m_rows.countCalls, 0);

    quick->create(m_hostWindow.get(), CPosition(10, 20, 300, 200), CFont(), 0, 9);
    ASSERT_TRUE(quick->isWindow());
    EXPECT_EQ(quick->selectedIndex(), -1);
    EXPECT_EQ(quick->dlgCtrlID(), 9);
    QQuickItem* item = quick->listWrapper()->item();
    EXPECT_EQ(item->parentItem(), m_window->contentItem());
    EXPECT_EQ(item->position(), QPointF(10, 20));
    EXPECT_EQ(item->size(), QSizeF(300, 200));
}

TEST_F(QuickTouchedListViewTest, PullToRefreshSetBeforeCreationTakesEffectWithTheItem)
{
    m_list = std::make_unique<CQuickTouchedListView>(&m_rows, false);
    m_list->setUsePullToRefresh(true);
    m_list->create(m_hostWindow.get(), CPosition(0, 0, 400, 400), CFont(), 0, 7);
    EXPECT_TRUE(listView()->property("usePullToRefresh").toBool());
    EXPECT_TRUE(m_rows.reports.empty());

    m_list->setUsePullToRefresh(false);
    EXPECT_FALSE(listView()->property("usePullToRefresh").toBool());
    EXPECT_EQ(m_rows.reports, (Reports{"will reload", "did reload"}));
}

TEST_F(QuickTouchedListViewTest, EveryReloadIsOfTheWholeList)
{
    makeList();
    m_list->reloadAll();
    m_rows.dataCalls.clear();
    m_rows.reports.clear();
    m_list->reloadData(-1);
    const std::map<int, int> whole = m_rows.dataCalls;
    const Reports wholeReports = m_rows.reports;
    m_rows.dataCalls.clear();
    m_rows.reports.clear();
    m_list->reloadData(5);
    EXPECT_EQ(m_rows.reports, wholeReports);
    EXPECT_EQ(m_rows.dataCalls, whole);
}

TEST_F(QuickTouchedListViewTest, CreatingAgainLeavesOneItem)
{
    makeList();
    QPointer<QQuickItem> first = wrapper()->item();
    QPointer<QtQuickListView> firstWrapper = wrapper();
    m_list->create(m_hostWindow.get(), CPosition(0, 0, 400, 400), CFont(), 0, 7);
    quicklistdoubles::runEventsFor(10);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstWrapper.isNull());
    ASSERT_TRUE(m_list->isWindow());
    EXPECT_EQ(quicklistdoubles::itemsNamed(m_window->contentItem(), "listView").size(), 1u);
    m_list->reloadAll();
    EXPECT_EQ(listView()->property("count").toInt(), 10);
}

TEST_F(QuickTouchedListViewTest, TheListDrawsItsCellsHeaderAndSelection)
{
    m_rows.header = true;
    m_rows.count = 30;
    makeList(300, 400, 50);
    CTouchedListViewCellDesc& desc = m_list->cellDesc("");
    desc.findItemDesc("leftText")->font = CFont();
    desc.findItemDesc("leftText")->font.setColor(0xFF202020u);
    CTouchedListViewItemDesc* header = m_list->headerCellDesc("").findItemDesc("text");
    header->position = CPosition(10, 20, 200, 24, haLeft, vaMiddle);
    header->position.widthGiven = header->position.heightGiven = true;
    header->font.setColor(0xFFFFFFFFu);
    m_list->reloadAll();
    m_list->setSelectedIndex(2);
    m_list->scrollToTop();
    const QImage shown = grab();
    quickfixture::keepGrab(shown, "quick-touch-list");

    // The header (dark) over the first line, the selected line in its
    // colour, the others in the normal one.
    EXPECT_EQ(shown.pixelColor(250, 20), QColor(0x40, 0x30, 0x20));
    EXPECT_EQ(shown.pixelColor(250, 40 + 2 * 50 + 25), QColor(0xFF, 0xC0, 0x80));
    EXPECT_EQ(shown.pixelColor(250, 40 + 50 + 25), QColor(0xF0, 0xF0, 0xF0));
    // Some dark text pixels in the first line's text box and in the header.
    EXPECT_TRUE(quicklistdoubles::hasInk(shown, QRect(10, 40 + 15, 100, 20), QColor(0x20, 0x20, 0x20)));
    EXPECT_TRUE(quicklistdoubles::hasInk(shown, QRect(10, 8, 200, 24), QColor(0xFF, 0xFF, 0xFF)));
}

// The widgets back end's list shows the same QML list in a quick widget.
class QuickListInWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { quickfixture::ensureQuickApplication(); }

    void SetUp() override
    {
        registerWidgetBackEnd();
        registerQuickBackEnd();
        m_form.resize(400, 500);
        m_formWindow = std::make_unique<CWidgetWindow>(&m_form, false);
    }

    QWidget m_form;
    std::unique_ptr<CWidgetWindow> m_formWindow;
    quicklistdoubles::CScriptedRows m_rows;
};

TEST_F(QuickListInWidgetTest, TheSwitchedWidgetListHostsTheQmlList)
{
    CWidgetTouchedListView list(&m_rows, false);
    list.cellDesc("").size = CSize(400, 50);
    list.cellDesc("").normalBackgroundColor = 0xFF00C000u;
    list.setUseQuickListView(true);
    list.create(m_formWindow.get(), CPosition(0, 0, 400, 300), CFont(), 0, 3);
    auto* widget = dynamic_cast<QtQuickListViewWidget*>(list.quickList());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &m_form);
    EXPECT_EQ(widget->status(), QQuickWidget::Ready);
    EXPECT_EQ(widget->rootObject(), widget->listWrapper()->item());

    m_form.show();
    list.reloadAll();
    QQuickItem* listView = widget->listWrapper()->listViewItem();
    EXPECT_EQ(listView->property("count").toInt(), 10);
    list.setSelectedIndex(3);
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_EQ(widget->listWrapper()->selectedIndex(), 3);
    list.setUsePullToRefresh(true);
    EXPECT_TRUE(listView->property("usePullToRefresh").toBool());

    quicklistdoubles::runEventsFor(30);
    const QImage shown = widget->grabFramebuffer();
    quickfixture::keepGrab(shown, "quick-touch-list-in-widget");
    EXPECT_EQ(shown.pixelColor(200, 25), QColor(0x00, 0xC0, 0x00));
    EXPECT_EQ(shown.size(), QSize(400, 300));
}

} // namespace
} // namespace quicktouchedlistviewtest
