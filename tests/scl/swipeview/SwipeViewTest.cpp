#include "scl/swipeview/ISwipeView.h"
#include "scl/widgets/WidgetControl.h"

#include "scl/window/WindowDoubles.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Vivor::scl;

namespace swipeviewtest {

// The shared part of the swipe view on a plain widget, with its pages in a
// list: the Qt Quick control supplies the real ones.
class CPagedView : public ISwipeView, public CWidgetControl
{
public:
    void build(IWindow* parent, const CPosition& position)
    {
        SavedParams saved = destroyAndSaveParams(0);
        auto* widget = new QWidget(parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr);
        postCreateControlAndRestoreParams(widget, 5, saved);
        create(parent, position);
    }

    void updatePosition() override
    {
        ++placements;
        CWidgetControl::updatePosition();
    }

    int count() const override { return static_cast<int>(pages.size()); }
    int currentIndex() const override { return current; }
    IWindow* currentItem() const override { return itemAt(current); }
    std::vector<IWindow*> items() const override { return pages; }
    void addItem(IWindow* page) override { pages.push_back(page); }
    void decrementCurrentIndex() override { current = std::max(0, current - 1); }
    void incrementCurrentIndex() override { current = std::min(count() - 1, current + 1); }
    void insertItem(int index, IWindow* page) override { pages.insert(pages.begin() + index, page); }
    IWindow* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? pages[static_cast<std::size_t>(index)] : nullptr;
    }
    void removeItem(IWindow* page) override { pages.erase(std::find(pages.begin(), pages.end(), page)); }
    IWindow* takeItem(int index) override
    {
        IWindow* page = itemAt(index);
        pages.erase(pages.begin() + index);
        return page;
    }
    void setCurrentIndex(int index) override { current = index; }

    std::vector<IWindow*> pages;
    int current = -1;
    int placements = 0;
};

class SwipeViewTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }

    void SetUp() override
    {
        m_form.resize(320, 200);
        m_formWindow = std::make_unique<CWidgetWindow>(&m_form, false);
    }

    QWidget m_form;
    std::unique_ptr<CWidgetWindow> m_formWindow;
};

} // namespace swipeviewtest

using namespace swipeviewtest;

TEST_F(SwipeViewTest, OnlyTheQuickBackEndMakesSwipeViews)
{
    // Even a maker registered for widgets is not asked.
    ISwipeView::Factory::setMaker(wsWidgets, [] { return static_cast<ISwipeView*>(new CPagedView); });
    EXPECT_EQ(ISwipeView::createInstance(wsWidgets), nullptr);
    EXPECT_EQ(ISwipeView::createInstance(wsQuick), nullptr) << "no quick back end in this program";
    ISwipeView::Factory::setMaker(wsQuick, [] { return static_cast<ISwipeView*>(new CPagedView); });
    std::unique_ptr<ISwipeView> made(ISwipeView::createInstance(wsQuick));
    EXPECT_NE(dynamic_cast<CPagedView*>(made.get()), nullptr);
    EXPECT_EQ(ISwipeView::createInstance(2), nullptr);
    ISwipeView::Factory::setMaker(wsWidgets, nullptr);
    ISwipeView::Factory::setMaker(wsQuick, nullptr);
}

TEST_F(SwipeViewTest, AnImageIndexWithoutImagesIsOnlyStored)
{
    CPagedView view;
    view.build(m_formWindow.get(), CPosition(10, 20, 200, 100));
    const int placed = view.placements;

    view.setImageIndex(1, 2);

    EXPECT_EQ(view.imageColumn(), 1);
    EXPECT_EQ(view.imageRow(), 2);
    EXPECT_EQ(view.placements, placed);
}

TEST_F(SwipeViewTest, CreationPlacesALiveViewAndShowsItsImageCellAgain)
{
    CPagedView view;
    view.setImageIndex(0, 0);
    // Not live yet: nothing is placed.
    view.create(m_formWindow.get(), CPosition(1, 2, 3, 4));
    EXPECT_EQ(view.position(), CPosition());
    EXPECT_EQ(view.placements, 0);

    view.createWithImage(nullptr, CPosition(), CImage(40, 30, 0xFF00FF00u));
    ASSERT_EQ(view.m_images.cols(), 1);
    ASSERT_EQ(view.m_images.rows(), 1);
    EXPECT_EQ(view.placements, 0) << "the window is not live yet";

    view.build(m_formWindow.get(), CPosition(10, 20, 200, 100));
    // Once for the image cell, once for the position.
    EXPECT_EQ(view.placements, 2);
    EXPECT_EQ(view.position(), CPosition(10, 20, 200, 100));
    EXPECT_EQ(view.windowRect(), CPosition(10, 20, 200, 100));
}
