#include "TouchListDoubles.h"

#include "scl/widgets/touchlist/QuickListHost.h"

#include <QPointer>

using namespace Vivor::scl;
using touchlistdoubles::CTouchListFixture;

namespace touchedlistcontroltest {
namespace {

// The hosted QML list as the control sees it, recording the calls.
class CRecordingQuickList : public QWidget, public IQuickListHost
{
public:
    explicit CRecordingQuickList(QWidget* parent) : QWidget(parent) {}

    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int index) override { selected = index; }
    void clearSelection() override { calls.emplace_back("clear"); }
    void clearSelectionAnimated(int postSelectedIndex) override
    {
        calls.push_back("animated " + std::to_string(postSelectedIndex));
    }
    void clearSelectionDelayed() override { calls.emplace_back("delayed"); }
    void reload() override { calls.emplace_back("reload"); }
    void scrollToStart() override { calls.emplace_back("start"); }
    void showBackground() override { calls.emplace_back("background"); }
    void clearBackground() override { calls.emplace_back("no background"); }
    void repaintVisibleCells() override { calls.emplace_back("repaint"); }
    void setUsePullToRefresh(bool use) override { calls.push_back(use ? "pull on" : "pull off"); }

    int selected = -1;
    std::vector<std::string> calls;
};

class TouchedListControlTest : public CTouchListFixture
{
protected:
    void TearDown() override
    {
        setQuickListWidgetMaker({});
        CTouchListFixture::TearDown();
    }

    void useRecordingQuickLists()
    {
        setQuickListWidgetMaker([this](CWidgetTouchedListView* /*list*/, QWidget* parent) {
            ++m_made;
            return new CRecordingQuickList(parent);
        });
    }

    int m_made = 0;
};

TEST_F(TouchedListControlTest, TheFactoryMakesTheGraphicsViewListForWidgets)
{
    std::unique_ptr<ITouchedListView> list(ITouchedListView::createInstance(wsWidgets, &m_rows, false));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ITouchedListView::createInstance(7, &m_rows, false), nullptr);
    // Nothing to scroll or reload before the window exists.
    list->scrollToTop();
    list->reloadAll();
    list->setUsePullToRefresh(true);
    EXPECT_TRUE(m_rows.reports.empty());
    list->create(m_formWindow.get(), CPosition(0, 0, 200, 300), widgetfixture::roboto(10), 0, 5);
    auto* control = dynamic_cast<CWidgetTouchedListView*>(list.get());
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->listView(), nullptr);
    EXPECT_EQ(control->listView()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(control->listView()->parentWidget(), &m_form);
}

TEST_F(TouchedListControlTest, SwitchingBeforeCreationBuildsTheQuickList)
{
    useRecordingQuickLists();
    CWidgetTouchedListView list(&m_rows, false);
    list.setUseQuickListView(true);
    list.setUseQuickListView(true);
    EXPECT_EQ(m_made, 0);
    list.create(m_formWindow.get(), CPosition(0, 0, 200, 300), widgetfixture::roboto(10), 0, 5);
    EXPECT_EQ(m_made, 1);
    auto* quick = dynamic_cast<CRecordingQuickList*>(list.quickList());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(list.listView(), nullptr);

    quick->calls.clear();
    list.setUsePullToRefresh(true);
    list.clearSelectionAnimatedTo(4);
    list.scrollToTop();
    list.invalidate();
    EXPECT_EQ(quick->calls, (std::vector<std::string>{"pull on", "reload", "animated 4", "start", "repaint"}));
}

TEST_F(TouchedListControlTest, SwitchingALiveListRecreatesItInPlace)
{
    useRecordingQuickLists();
    auto list = makeList(200, 300, 50);
    QPointer<QtTouchedListView> view = list->listView();
    ASSERT_NE(view, nullptr);
    list->setUseQuickListView(true);
    EXPECT_EQ(view, nullptr);
    ASSERT_NE(list->quickList(), nullptr);
    EXPECT_EQ(list->position(), CPosition(0, 0, 200, 300));
    EXPECT_EQ(list->dlgCtrlID(), 42);
    EXPECT_DOUBLE_EQ(list->font().size(), 11.0);
    EXPECT_EQ(dynamic_cast<QWidget*>(list->quickList())->parentWidget(), &m_form);

    list->setUseQuickListView(false);
    ASSERT_NE(list->listView(), nullptr);
    EXPECT_EQ(list->listView()->sortedCells().size(), 10u);
}

TEST_F(TouchedListControlTest, WithoutAQuickListTheControlHasNoWindow)
{
    CWidgetTouchedListView list(&m_rows, false);
    list.setUseQuickListView(true);
    list.create(m_formWindow.get(), CPosition(0, 0, 200, 300), widgetfixture::roboto(10), 0, 5);
    EXPECT_FALSE(list.isWindow());
    EXPECT_EQ(list.selectedIndex(), -1);
    list.reloadAll();
    list.clearSelection();
}

} // namespace
} // namespace touchedlistcontroltest
