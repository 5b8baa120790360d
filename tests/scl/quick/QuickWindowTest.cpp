// The quick window over real items and a real QQuickWindow: hiding and
// showing, tab stops, geometry, stacking, parents and snapshots.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickWindow.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <vector>

namespace quickwindowtest {
namespace {

using Vivor::scl::CImage;
using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickWindow;

// A plain QML rectangle of the colour, made by the program's engine.
QQuickItem* makeRectangle(const char* color, int width, int height)
{
    QQmlComponent component(Vivor::scl::quickEngine());
    component.setData(QByteArray("import QtQuick 2.12\nRectangle { color: \"") + color + "\"; width: "
                          + QByteArray::number(width) + "; height: " + QByteArray::number(height) + " }",
                      QUrl());
    return qobject_cast<QQuickItem*>(component.create());
}

// An item of the host window, owned by its quick window.
struct CItemWindow
{
    CItemWindow(QQuickItem* parent, const char* color = "red", int width = 50, int height = 30)
    {
        QQuickItem* item = makeRectangle(color, width, height);
        item->setParentItem(parent);
        window = std::make_unique<CQuickWindow>();
        window->postCreateWindow(item, 7);
    }
    QQuickItem* item() const { return window->qItem(); }
    std::unique_ptr<CQuickWindow> window;
};

class QuickWindowTest : public quickfixture::CQuickFixture
{
};

TEST_F(QuickWindowTest, HidingAnItemMarksItAndShowingClearsTheMark)
{
    CItemWindow child(contentItem());
    CQuickWindow& window = *child.window;
    EXPECT_FALSE(window.isHidden());

    window.setVisible(false);
    EXPECT_FALSE(child.item()->isVisible());
    EXPECT_EQ(child.item()->property("hidden"), QVariant(true));
    EXPECT_TRUE(window.isHidden());

    window.setVisible(true);
    EXPECT_TRUE(child.item()->isVisible());
    EXPECT_FALSE(child.item()->property("hidden").isValid());
    EXPECT_FALSE(window.isHidden());
}

TEST_F(QuickWindowTest, AnItemInvisibleThroughItsParentIsNotHiddenAndShowingLeavesIt)
{
    CItemWindow parent(contentItem());
    CItemWindow child(parent.item());
    parent.window->setVisible(false);

    EXPECT_FALSE(child.window->isVisible());
    EXPECT_FALSE(child.window->isHidden());
    child.window->setVisible(true);
    EXPECT_FALSE(child.item()->property("hidden").isValid());
    EXPECT_FALSE(child.window->isVisible());
    // Hiding it now does hide it, so that it stays hidden when its parent shows.
    child.window->setVisible(false);
    parent.window->setVisible(true);
    EXPECT_TRUE(child.window->isHidden());
    EXPECT_FALSE(child.item()->isVisible());
}

TEST_F(QuickWindowTest, HidingAHiddenItemAgainChangesNothing)
{
    CItemWindow child(contentItem());
    child.window->setVisible(false);
    // A mark of another value tells whether the second hide wrote it again.
    child.item()->setProperty("hidden", 2);
    child.window->setVisible(false);
    EXPECT_EQ(child.item()->property("hidden"), QVariant(2));
}

TEST_F(QuickWindowTest, TabStopsBelongToItemsOnly)
{
    EXPECT_FALSE(m_hostWindow->isTabStop());
    m_hostWindow->setTabStop(true);
    EXPECT_FALSE(m_hostWindow->isTabStop());

    CItemWindow child(contentItem());
    child.window->setTabStop(true);
    EXPECT_TRUE(child.item()->activeFocusOnTab());
    EXPECT_TRUE(child.window->isTabStop());
    child.window->setTabStop(false);
    EXPECT_FALSE(child.window->isTabStop());
}

TEST_F(QuickWindowTest, ATopLevelWindowTakesThePositionAsItsOuterRectangle)
{
    const QMargins margins = m_host->frameMargins();
    const int excessWidth = margins.left() + margins.right();
    const int excessHeight = margins.top() + margins.bottom();
    m_hostWindow->moveWindow(CPosition(20, 30, 400, 300));
    ASSERT_TRUE(quickfixture::waitUntil([&] { return m_host->width() == 400 - excessWidth; }));
    EXPECT_EQ(m_host->height(), 300 - excessHeight);
    EXPECT_EQ(m_host->x(), 20);
    EXPECT_EQ(m_host->y(), 30);

    const CPosition frame = m_hostWindow->windowRect();
    const CPosition client = m_hostWindow->clientRect();
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.height, 300);
    EXPECT_EQ(client.x, 0);
    EXPECT_EQ(client.y, 0);
    EXPECT_EQ(client.width, 400 - excessWidth);
    EXPECT_EQ(client.height, 300 - excessHeight);
    EXPECT_EQ(m_hostWindow->geometry().width, frame.width);
}

TEST_F(QuickWindowTest, AnItemTakesTheAlignedRectangle)
{
    struct SRow
    {
        CPosition position;
        CPosition expected;
    };
    const SRow rows[] = {
        {CPosition(100, 50, 40, 20, 0, 0), CPosition(100, 50, 40, 20)},
        {CPosition(100, 50, 40, 20, 1, 1), CPosition(80, 40, 40, 20)},
        {CPosition(100, 50, 40, 20, 2, 2), CPosition(60, 30, 40, 20)},
    };
    CItemWindow child(contentItem());
    for (const SRow& row : rows) {
        child.window->moveWindow(row.position);
        const CPosition rect = child.window->windowRect();
        EXPECT_EQ(rect.x, row.expected.x);
        EXPECT_EQ(rect.y, row.expected.y);
        EXPECT_EQ(rect.width, row.expected.width);
        EXPECT_EQ(rect.height, row.expected.height);
        const CPosition client = child.window->clientRect();
        EXPECT_EQ(client.x, 0);
        EXPECT_EQ(client.width, 40);
    }
}

TEST_F(QuickWindowTest, LoweringAndRaisingItemsAmongTheirSiblings)
{
    CItemWindow a(contentItem());
    CItemWindow b(contentItem());
    CItemWindow c(contentItem());
    const auto order = [this] { return contentItem()->childItems(); };
    using Items = QList<QQuickItem*>;

    a.window->lower();
    EXPECT_EQ(order(), (Items{a.item(), b.item(), c.item()}));
    c.window->raise();
    EXPECT_EQ(order(), (Items{a.item(), b.item(), c.item()}));
    c.window->lower();
    EXPECT_EQ(order(), (Items{c.item(), a.item(), b.item()}));
    c.window->raise();
    EXPECT_EQ(order(), (Items{a.item(), b.item(), c.item()}));
    c.window->stackUnder(a.window.get());
    EXPECT_EQ(order(), (Items{c.item(), a.item(), b.item()}));
    // A top-level window and an item do not stack against each other.
    b.window->stackUnder(m_hostWindow.get());
    m_hostWindow->stackUnder(b.window.get());
    EXPECT_EQ(order(), (Items{c.item(), a.item(), b.item()}));

    QQuickItem* orphanItem = makeRectangle("blue", 5, 5);
    CQuickWindow orphan(orphanItem, true);
    orphan.lower();
    orphan.raise();
    EXPECT_EQ(orphanItem->parentItem(), nullptr);
}

TEST_F(QuickWindowTest, ParentsAreTheHostWindowOrTheParentItem)
{
    CItemWindow top(contentItem());
    CItemWindow inner(top.item());
    EXPECT_EQ(top.window->parentWindow(), m_hostWindow.get());
    EXPECT_EQ(inner.window->parentWindow(), top.window.get());
    EXPECT_EQ(m_hostWindow->parentWindow(), nullptr);
    EXPECT_TRUE(m_hostWindow->isAncestorOf(inner.window.get()));
    EXPECT_TRUE(top.window->isAncestorOf(inner.window.get()));
    EXPECT_FALSE(inner.window->isAncestorOf(top.window.get()));
    EXPECT_FALSE(top.window->isAncestorOf(m_hostWindow.get()));

    inner.window->setParent(m_hostWindow.get());
    EXPECT_EQ(inner.item()->parentItem(), contentItem());
    EXPECT_EQ(inner.window->parentWindow(), m_hostWindow.get());
    inner.window->setParent(top.window.get());
    EXPECT_EQ(inner.item()->parentItem(), top.item());
    inner.window->setParent(nullptr);
    EXPECT_EQ(inner.item()->parentItem(), nullptr);
    EXPECT_EQ(inner.window->parentWindow(), nullptr);
}

TEST_F(QuickWindowTest, TextColourAndEnabledStateGoToTheItem)
{
    CItemWindow child(contentItem());
    Vivor::scl::CFont font;
    font.setColor(0xFF0000FFu); // opaque red
    child.window->setFont(font);
    EXPECT_EQ(child.item()->property("color").value<QColor>(), QColor(255, 0, 0));

    child.window->enableWindow(false);
    EXPECT_FALSE(child.window->isWindowEnabled());
    EXPECT_FALSE(child.item()->isEnabled());
    child.window->enableWindow(true);
    EXPECT_TRUE(child.window->isWindowEnabled());

    m_hostWindow->setText("Lobby");
    qal::base::CStringUtf8 title;
    m_hostWindow->getText(title);
    EXPECT_EQ(title, qal::base::CStringUtf8("Lobby"));
    qal::base::CStringUtf8 untouched("kept");
    child.window->getText(untouched);
    EXPECT_EQ(untouched, qal::base::CStringUtf8("kept"));
}

TEST_F(QuickWindowTest, AnItemSnapshotFillsANullTargetAtItsOwnSize)
{
    CItemWindow child(contentItem(), "#ff0000", 50, 30);
    child.window->moveWindow(CPosition(10, 10, 50, 30));
    quickfixture::processEvents();

    CImage target;
    ASSERT_TRUE(child.window->grabImage(target));
    EXPECT_EQ(target.width(), 50);
    EXPECT_EQ(target.height(), 30);
    const QImage pixels = target.pixmap().toImage();
    quickfixture::keepGrab(pixels, "quick-window-item-snapshot");
    EXPECT_TRUE(quickfixture::near(pixels.pixelColor(25, 15), QColor(255, 0, 0)));
}

TEST_F(QuickWindowTest, AnItemSnapshotIsCopiedIntoATargetAtThePoint)
{
    CItemWindow child(contentItem(), "#0000ff", 20, 20);
    quickfixture::processEvents();
    CImage target(60, 60, 0xFFFFFFFFu); // opaque white
    ASSERT_TRUE(child.window->grabImage(target, CPoint(30, 10)));
    EXPECT_EQ(target.width(), 60);
    const QImage pixels = target.pixmap().toImage();
    EXPECT_TRUE(quickfixture::near(pixels.pixelColor(40, 20), QColor(0, 0, 255)));
    EXPECT_TRUE(quickfixture::near(pixels.pixelColor(10, 20), QColor(255, 255, 255)));
    EXPECT_TRUE(quickfixture::near(pixels.pixelColor(40, 45), QColor(255, 255, 255)));
}

TEST_F(QuickWindowTest, AnItemOutsideAnyWindowGivesNoSnapshotAndLeavesTheTarget)
{
    QQuickItem* item = makeRectangle("green", 10, 10);
    CQuickWindow window(item, true);
    CImage target;
    EXPECT_FALSE(window.grabImage(target));
    EXPECT_TRUE(target.isNull());
    EXPECT_TRUE(window.grabImage().isNull());
}

TEST_F(QuickWindowTest, AnItemDestroyedWhileItsSnapshotIsAwaitedGivesNone)
{
    QQuickItem* item = makeRectangle("red", 30, 30);
    item->setParentItem(contentItem());
    CQuickWindow window(item, false);
    // Runs in the first round of event processing of the wait.
    QTimer::singleShot(0, m_host.get(), [item] { delete item; });
    QElapsedTimer waited;
    waited.start();
    CImage target;
    EXPECT_FALSE(window.grabImage(target));
    EXPECT_LT(waited.elapsed(), 2000);
    EXPECT_TRUE(target.isNull());
    EXPECT_FALSE(window.isWindow());
}

TEST_F(QuickWindowTest, ATopLevelSnapshotShowsTheWindow)
{
    CItemWindow child(contentItem(), "#00ff00", 400, 300);
    quickfixture::processEvents();
    CImage target;
    ASSERT_TRUE(m_hostWindow->grabImage(target));
    EXPECT_EQ(target.width(), 400);
    EXPECT_EQ(target.height(), 300);
    EXPECT_TRUE(quickfixture::near(target.pixmap().toImage().pixelColor(200, 150), QColor(0, 255, 0)));
}

} // namespace
} // namespace quickwindowtest
