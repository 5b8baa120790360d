// The quick swipe view in a real QQuickWindow: pages kept in wrapper items,
// found, inserted, taken back to the parent and removed; the current page
// kept across a re-creation; swiping by a real drag; the background and the
// page indicator's dots from skin images, read from the drawn pixels.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickSwipeView.h"
#include "scl/widgets/WidgetWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QWidget>

#include <memory>
#include <vector>

using namespace Vivor::scl;

namespace quickswipeviewtest {

// A page: a coloured rectangle filling the view, and a window over it.
struct CPage
{
    std::unique_ptr<QQuickItem> item;
    std::unique_ptr<CQuickWindow> window;
};

namespace {

CPosition box(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height, haLeft, vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

CPage makePage(const QColor& color)
{
    QQmlComponent component(quickEngine());
    component.setData(QStringLiteral("import QtQuick 2.12\nRectangle { width: 200; height: 100; color: \"%1\" }")
                          .arg(color.name())
                          .toUtf8(),
                      QUrl());
    CPage page;
    page.item.reset(qobject_cast<QQuickItem*>(component.create()));
    page.window = std::make_unique<CQuickWindow>(page.item.get(), false);
    return page;
}

// Two rows of 10 x 10: the inactive dot grey, the active one red.
CImage dotStrip()
{
    QPixmap strip(10, 20);
    QPainter painter(&strip);
    painter.fillRect(QRect(0, 0, 10, 10), Qt::darkGray);
    painter.fillRect(QRect(0, 10, 10, 10), Qt::red);
    painter.end();
    CImage image;
    image.setPixmap(strip);
    return image;
}

// The items of that name below the item, in the item tree.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

// Records the pages asked for.
class CRecordingSwipeView : public CQuickSwipeView
{
public:
    void setCurrentIndex(int index) override
    {
        asked.push_back(index);
        CQuickSwipeView::setCurrentIndex(index);
    }
    std::vector<int> asked;
};

} // namespace

class QuickSwipeViewTest : public quickfixture::CQuickFixture
{
protected:
    void SetUp() override
    {
        CQuickFixture::SetUp();
        for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            m_pages.push_back(makePage(color));
    }

    void TearDown() override
    {
        m_pages.clear();
        CQuickFixture::TearDown();
    }

    IWindow* page(std::size_t index) const { return m_pages[index].window.get(); }

    void addPages(CQuickSwipeView& view)
    {
        for (std::size_t i = 0; i < m_pages.size(); ++i)
            view.addItem(page(i));
    }

    void mouse(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(m_host->mapToGlobal(local)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(m_time += 16);
        QCoreApplication::sendEvent(m_host.get(), &event);
        QCoreApplication::processEvents();
    }

    std::vector<CPage> m_pages;
    ulong m_time = 1000;
};


TEST_F(QuickSwipeViewTest, PagesLiveInWrappersAndGoBackToTheParentWhenTaken)
{
    CQuickSwipeView view;
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    EXPECT_EQ(view.dlgCtrlID(), 4);
    EXPECT_EQ(view.count(), 0);
    addPages(view);
    EXPECT_EQ(view.count(), 3);
    const std::vector<IWindow*> wrappers = view.items();
    ASSERT_EQ(wrappers.size(), 3u);
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
        EXPECT_NE(wrappers[i], page(i));
        // Each wrapper holds its page, in page order.
        auto* wrapper = qobject_cast<QQuickItem*>(wrappers[i]->qObject());
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(m_pages[i].item->parentItem(), wrapper);
        EXPECT_EQ(view.itemAt(static_cast<int>(i)), page(i));
    }
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(view.currentItem(), page(0));
    EXPECT_EQ(view.itemAt(3), nullptr);

    EXPECT_EQ(view.takeItem(1), page(1));
    EXPECT_EQ(m_pages[1].item->parentItem(), contentItem());
    EXPECT_EQ(view.count(), 2);
    EXPECT_EQ(view.items().size(), 2u);
    EXPECT_EQ(view.itemAt(1), page(2));

    // Not a page of the view: nothing happens.
    view.removeItem(page(1));
    EXPECT_EQ(view.count(), 2);
    view.removeItem(page(2));
    EXPECT_EQ(view.count(), 1);
    EXPECT_EQ(view.itemAt(0), page(0));
    EXPECT_EQ(m_pages[2].item->parentItem(), contentItem());
}

TEST_F(QuickSwipeViewTest, PagesOfAnotherBackEndOrNoneAreNotAdded)
{
    CQuickSwipeView view;
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    QWidget widget;
    CWidgetWindow widgetPage(&widget, false);
    view.addItem(&widgetPage);
    view.addItem(nullptr);
    view.insertItem(0, &widgetPage);
    EXPECT_EQ(view.count(), 0);
    EXPECT_TRUE(view.items().empty());
}

namespace {

struct InsertCase
{
    const char* name;
    int index;
    // The page order afterwards: 0 and 1 added first, 2 inserted.
    std::vector<std::size_t> order;
};

const InsertCase kInsertCases[] = {
    {"at the front", 0, {2, 0, 1}},
    {"in the middle", 1, {0, 2, 1}},
    {"at the end", 2, {0, 1, 2}},
    {"before the front", -1, {0, 1, 2}},
    {"after the end", 5, {0, 1, 2}},
};

} // namespace

TEST_F(QuickSwipeViewTest, AnInsertedPageTakesItsPlaceAndOutOfRangeIndexesAppend)
{
    for (const InsertCase& row : kInsertCases) {
        SCOPED_TRACE(row.name);
        CQuickSwipeView view;
        view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
        ASSERT_TRUE(view.isWindow());
        view.addItem(page(0));
        view.addItem(page(1));
        view.insertItem(row.index, page(2));
        ASSERT_EQ(view.count(), 3);
        const std::vector<IWindow*> wrappers = view.items();
        ASSERT_EQ(wrappers.size(), 3u);
        for (std::size_t i = 0; i < row.order.size(); ++i) {
            EXPECT_EQ(view.itemAt(static_cast<int>(i)), page(row.order[i])) << i;
            EXPECT_EQ(m_pages[row.order[i]].item->parentItem(), wrappers[i]->qObject()) << i;
        }
    }
}

TEST_F(QuickSwipeViewTest, ARecreatedViewIsAskedForThePageThatWasCurrent)
{
    CRecordingSwipeView view;
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    addPages(view);
    view.setCurrentIndex(2);
    ASSERT_EQ(view.currentIndex(), 2);
    view.asked.clear();

    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    EXPECT_EQ(view.asked, std::vector<int>{2});
    // The new view has no pages: they are added again.
    EXPECT_EQ(view.count(), 0);
    EXPECT_TRUE(view.items().empty());
    addPages(view);
    view.setCurrentIndex(1);
    EXPECT_EQ(view.currentItem(), page(1));
}

TEST_F(QuickSwipeViewTest, ADragToTheLeftShowsTheNextPage)
{
    CQuickSwipeView view;
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    addPages(view);
    EXPECT_TRUE(quickfixture::near(grabHost().pixelColor(100, 40), Qt::red));

    mouse(QEvent::MouseButtonPress, QPoint(180, 40), Qt::LeftButton);
    for (int x = 170; x >= 20; x -= 10)
        mouse(QEvent::MouseMove, QPoint(x, 40), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(20, 40), Qt::NoButton);
    ASSERT_TRUE(quickfixture::waitUntil([&view] { return view.currentIndex() == 1; }, 2000));
    EXPECT_EQ(view.currentItem(), page(1));
    // Once the view has settled, the second page fills it.
    ASSERT_TRUE(quickfixture::waitUntil(
        [this] { return quickfixture::near(grabHost().pixelColor(100, 40), Qt::green); }, 2000));
    quickfixture::keepGrab(grabHost(), "quickswipeview-second-page");
}

TEST_F(QuickSwipeViewTest, TheDotsShowTheSkinsImagesForThePages)
{
    CQuickSwipeView view;
    view.secondImages().loadImage(dotStrip(), 1, 2);
    view.setSingleImage(CImage(200, 100, 0xFF00FFFFu));
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    ASSERT_FALSE(view.isDefaultDrawing());
    addPages(view);
    view.takeItem(0);
    view.removeItem(page(0));
    view.insertItem(0, page(0));
    ASSERT_EQ(view.count(), 3);
    view.setCurrentIndex(1);

    auto* indicator = view.item()->findChild<QQuickItem*>(QStringLiteral("pageIndicator"));
    ASSERT_NE(indicator, nullptr);
    const QList<QQuickItem*> active = itemsNamed(indicator, QStringLiteral("activeImage"));
    const QList<QQuickItem*> inactive = itemsNamed(indicator, QStringLiteral("inactiveImage"));
    ASSERT_EQ(active.size(), 3);
    ASSERT_EQ(inactive.size(), 3);
    for (QQuickItem* image : active + inactive)
        EXPECT_TRUE(image->property("source").toUrl().toString().startsWith(QStringLiteral("image://")));

    // The crossfade ends after 150 ms: the second dot is the active one, over
    // the second page once the view has moved there.
    ASSERT_TRUE(quickfixture::waitUntil([&] { return active[1]->opacity() > 0.9 && active[0]->opacity() < 0.01; },
                                        2000));
    ASSERT_TRUE(quickfixture::waitUntil(
        [this] { return quickfixture::near(grabHost().pixelColor(100, 40), Qt::green); }, 2000));
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quickswipeview-dots");
    const QRect dots = indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height())).toRect();
    const auto reddish = [](const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    const auto greyish = [](const QColor& c) {
        return std::abs(c.red() - c.green()) < 20 && std::abs(c.green() - c.blue()) < 20 && c.red() < 200;
    };
    // One red dot and two grey ones.
    EXPECT_GE(quickfixture::countPixels(drawn, dots, reddish), 60);
    EXPECT_GE(quickfixture::countPixels(drawn, dots, greyish), 120);
}

TEST_F(QuickSwipeViewTest, WithoutDotImagesTheIndicatorKeepsItsOwnDots)
{
    CQuickSwipeView view;
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    EXPECT_TRUE(view.isDefaultDrawing());
    addPages(view);
    auto* indicator = view.item()->findChild<QQuickItem*>(QStringLiteral("pageIndicator"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(itemsNamed(indicator, QStringLiteral("activeImage")).isEmpty());
    EXPECT_GE(indicator->property("count").toInt(), 3);
}

TEST_F(QuickSwipeViewTest, TheBackgroundIsDrawnAndDimmedWhenDisabled)
{
    CQuickSwipeView view;
    view.setSingleImage(CImage(200, 100, 0xFFFF0000u));
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quickswipeview-background");
    EXPECT_TRUE(quickfixture::near(drawn.pixelColor(100, 30), Qt::blue));
    EXPECT_TRUE(quickfixture::near(drawn.pixelColor(300, 30), Qt::white));
    view.enableWindow(false);
    EXPECT_NEAR(view.item()->opacity(), 144.0 / 255.0, 1e-6);
    view.enableWindow(true);
    EXPECT_DOUBLE_EQ(view.item()->opacity(), 1.0);
}

TEST_F(QuickSwipeViewTest, TheViewTakesTheFontAndThePaddings)
{
    CQuickSwipeView view;
    view.setTextPaddings(1, 2, 3, 4);
    view.create(m_hostWindow.get(), box(0, 0, 200, 100), 0, 4);
    ASSERT_TRUE(view.isWindow());
    QQuickItem* swipe = view.qSwipeViewItem();
    EXPECT_EQ(swipe->property("leftPadding").toReal(), 1.0);
    EXPECT_EQ(swipe->property("topPadding").toReal(), 2.0);
    EXPECT_EQ(swipe->property("rightPadding").toReal(), 3.0);
    EXPECT_EQ(swipe->property("bottomPadding").toReal(), 4.0);
    CFont font;
    font.setFace("Roboto");
    font.setSize(17.0);
    view.setFont(font);
    EXPECT_EQ(swipe->property("font").value<QFont>().family(), QStringLiteral("Roboto"));
    EXPECT_EQ(view.item()->property("font").value<QFont>().family(), QStringLiteral("Roboto"));
    qal::base::CStringUtf8 text("kept");
    view.getText(text);
    EXPECT_TRUE(text.empty());
}

} // namespace quickswipeviewtest
