#include "scl/widgets/menus/WidgetMenu.h"

#include "scl/menus/IMenuItem.h"
#include "scl/widgets/menus/QtMenuEventWatcher.h"
#include "scl/widgets/menus/QtMenuProxyStyles.h"
#include "scl/widgets/menus/WidgetMenuItem.h"

#include "scl/window/WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vivor::scl;

namespace widgetmenutest {
namespace {

struct Selection
{
    IMenu* menu;
    IMenuItem* item;
    int commandId;
};

struct SizeChange
{
    IMenu* menu;
    CSize oldSize;
    CSize newSize;
};

class CRecordingEvents : public IMenuEvents
{
public:
    void menuSizeChanged(IMenu* menu, const CSize& oldSize, const CSize& newSize) override
    {
        sizes.push_back({menu, oldSize, newSize});
    }
    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override
    {
        selections.push_back({menu, item, commandId});
    }
    void popupMenuWillShow(IMenu* menu) override { shown.push_back(menu); }
    void popupMenuWillHide(IMenu* menu) override { hidden.push_back(menu); }

    std::vector<SizeChange> sizes;
    std::vector<Selection> selections;
    std::vector<IMenu*> shown;
    std::vector<IMenu*> hidden;
};

// A form over a real main window that listens to menus, as forms do.
class CMenuForm : public windowdoubles::CTestForm, public CRecordingEvents
{
public:
    CMenuForm()
    {
        mainWindow = new QMainWindow;
        postCreateWindow(mainWindow, -1);
    }
    QMainWindow* mainWindow;
};

QAction* actionOf(const IMenuItem* item)
{
    return qobject_cast<QAction*>(item->qObject());
}

void sendKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Number of pixels in the image close to the colour.
int countColor(const QImage& image, QColor color, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance
                && std::abs(pixel.blue() - color.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Grabs of what the menus draw, kept for a look by eye.
void saveGrab(const QImage& image, const char* name)
{
    const QString dir = QDir::temp().filePath("scl-widget-menus");
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(QString::fromUtf8(name) + ".png"));
}

} // namespace

class WidgetMenuTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        registerWidgetMenus();
    }

    static IMenuItem* command(const char* text, int id) { return IMenuItem::createInstance(wsWidgets, text, id); }
};

} // namespace widgetmenutest

using widgetmenutest::CMenuForm;
using widgetmenutest::CRecordingEvents;
using widgetmenutest::WidgetMenuTest;
using widgetmenutest::actionOf;

TEST_F(WidgetMenuTest, ACommandInASubMenuWithoutListenerIsReportedOnceToTheEnclosingMenu)
{
    CRecordingEvents events;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets, "Top"));
    menu->setEventsHandler(&events);
    IMenu* middle = IMenu::createInstance(wsWidgets, "Middle");
    IMenu* inner = IMenu::createInstance(wsWidgets, "Inner");
    IMenuItem* deep = command("Deep", 42);
    inner->appendMenuItem(deep);
    middle->appendMenuItem(IMenuItem::createInstance(inner));
    menu->appendMenuItem(IMenuItem::createInstance(middle));

    // Triggered in the innermost menu; the Qt menus above it also pass the
    // action on when the user picks it through them.
    actionOf(deep)->trigger();
    emit qobject_cast<QMenu*>(middle->qObject())->triggered(actionOf(deep));
    emit qobject_cast<QMenu*>(menu->qObject())->triggered(actionOf(deep));

    ASSERT_EQ(1u, events.selections.size());
    EXPECT_EQ(menu.get(), events.selections[0].menu);
    EXPECT_EQ(deep, events.selections[0].item);
    EXPECT_EQ(42, events.selections[0].commandId);

    // A listener of its own hears it instead.
    CRecordingEvents innerEvents;
    inner->setEventsHandler(&innerEvents);
    actionOf(deep)->trigger();
    emit qobject_cast<QMenu*>(menu->qObject())->triggered(actionOf(deep));
    EXPECT_EQ(1u, events.selections.size());
    ASSERT_EQ(1u, innerEvents.selections.size());
    EXPECT_EQ(inner, innerEvents.selections[0].menu);
}

TEST_F(WidgetMenuTest, NothingIsReportedForSeparatorsForeignActionsOrMenusWithoutAnyListener)
{
    CRecordingEvents events;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->setEventsHandler(&events);
    menu->appendSeparator();
    QAction* separator = actionOf(menu->itemAt(0));
    emit qobject_cast<QMenu*>(menu->qObject())->triggered(separator);
    // An action the library did not make.
    QAction* foreign = qobject_cast<QMenu*>(menu->qObject())->addAction("Foreign");
    foreign->trigger();
    EXPECT_TRUE(events.selections.empty());

    std::unique_ptr<IMenu> orphan(IMenu::createInstance(wsWidgets));
    orphan->appendMenuItem(command("Lost", 1));
    actionOf(orphan->itemAt(0))->trigger();
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(WidgetMenuTest, ExecReturnsTheChosenCommandOrZeroWhenDismissed)
{
    CRecordingEvents events;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->setEventsHandler(&events);
    menu->appendMenuItem(command("First", 11));
    menu->appendMenuItem(command("Second", 22));

    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    EXPECT_EQ(0, menu->exec(CPoint(100, 100)));

    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            widgetmenutest::sendKey(popup, Qt::Key_Down);
            widgetmenutest::sendKey(popup, Qt::Key_Down);
            widgetmenutest::sendKey(popup, Qt::Key_Return);
        }
    });
    const int chosen = menu->exec(CPoint(100, 100));
    EXPECT_EQ(22, chosen);
    ASSERT_EQ(1u, events.selections.size());
    EXPECT_EQ(22, events.selections[0].commandId);
    // Both runs opened and closed the popup.
    EXPECT_EQ(2u, events.shown.size());
    EXPECT_EQ(2u, events.hidden.size());
}

TEST_F(WidgetMenuTest, PopupShowsWithoutWaiting)
{
    CRecordingEvents events;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->setEventsHandler(&events);
    menu->appendMenuItem(command("Only", 1));
    menu->popup(CPoint(50, 60));
    auto* qMenu = qobject_cast<QMenu*>(menu->qObject());
    EXPECT_TRUE(qMenu->isVisible());
    ASSERT_EQ(1u, events.shown.size());
    EXPECT_EQ(menu.get(), events.shown[0]);
    qMenu->close();
    ASSERT_EQ(1u, events.hidden.size());
}

TEST_F(WidgetMenuTest, AMenuBarReportsRealSizeChangesAgainstTheLastKnownSize)
{
    QWidget host;
    host.resize(400, 200);
    std::unique_ptr<IMenu> bar(IMenu::createInstance(wsWidgets, true));
    auto* qBar = qobject_cast<QMenuBar*>(bar->qObject());
    qBar->setParent(&host);
    bar->appendMenuItem(command("File", 1));
    qBar->setGeometry(0, 0, 300, 25);
    host.show();

    CRecordingEvents events;
    bar->setEventsHandler(&events);
    auto* watcher = static_cast<CWidgetMenu*>(bar.get())->eventWatcher();
    EXPECT_EQ(CSize(300, 25), watcher->lastSize());

    // The same size again says nothing.
    QResizeEvent same(QSize(300, 25), QSize(300, 25));
    QApplication::sendEvent(qBar, &same);
    EXPECT_TRUE(events.sizes.empty());

    qBar->resize(320, 25);
    ASSERT_EQ(1u, events.sizes.size());
    EXPECT_EQ(bar.get(), events.sizes[0].menu);
    EXPECT_EQ(CSize(300, 25), events.sizes[0].oldSize);
    EXPECT_EQ(CSize(320, 25), events.sizes[0].newSize);

    // Hidden by the program: a listener set now starts from the size known
    // before, not from the hidden bar's geometry.
    qBar->hide();
    qBar->resize(360, 30);
    bar->setEventsHandler(nullptr);
    EXPECT_EQ(CSize(0, 0), watcher->lastSize());
    watcher->setLastSize(CSize(320, 25));
    bar->setEventsHandler(&events);
    EXPECT_EQ(CSize(320, 25), watcher->lastSize());
    qBar->show();
    ASSERT_EQ(2u, events.sizes.size());
    EXPECT_EQ(CSize(320, 25), events.sizes[1].oldSize);
    EXPECT_EQ(CSize(360, 30), events.sizes[1].newSize);
}

TEST_F(WidgetMenuTest, AFormHearsOfItsOwnMenuBarOnly)
{
    CMenuForm form;
    std::unique_ptr<IMenu> bar(IMenu::createInstance(wsWidgets, true));
    auto* qBar = qobject_cast<QMenuBar*>(bar->qObject());
    bar->appendMenuItem(command("Game", 1));
    bar->setEventsHandler(static_cast<CRecordingEvents*>(&form));
    form.mainWindow->resize(500, 300);
    form.mainWindow->show();

    // Not yet the main window's menu bar.
    qBar->resize(210, 22);
    qBar->show();
    EXPECT_TRUE(form.sizes.empty());

    // Handed to the main window, which owns it from now on.
    bar->releaseQObject();
    form.mainWindow->setMenuBar(qBar);
    // The main window shows its new menu bar from the event loop.
    QCoreApplication::processEvents();
    qBar->resize(qBar->width() + 10, 40);
    ASSERT_FALSE(form.sizes.empty());
    EXPECT_EQ(bar.get(), form.sizes.back().menu);
    EXPECT_EQ(40, form.sizes.back().newSize.height);
}

TEST_F(WidgetMenuTest, ToolTipsOfTheActiveActionShowOnlyWhenTheMenuShowsThem)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    IMenuItem* item = command("Tipped", 1);
    menu->appendMenuItem(item);
    actionOf(item)->setToolTip("The tip");
    auto* qMenu = qobject_cast<QMenu*>(menu->qObject());
    menu->popup(CPoint(10, 10));
    qMenu->setActiveAction(actionOf(item));

    const QPoint at = qMenu->actionGeometry(actionOf(item)).center();
    QHelpEvent shown(QEvent::ToolTip, at, qMenu->mapToGlobal(at));
    QApplication::sendEvent(qMenu, &shown);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QString("The tip"), QToolTip::text());

    menu->setToolTipsVisible(false);
    QHelpEvent hidden(QEvent::ToolTip, at, qMenu->mapToGlobal(at));
    QApplication::sendEvent(qMenu, &hidden);
    // The tip goes after Qt's short hiding delay.
    QElapsedTimer waited;
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QToolTip::isVisible());
    qMenu->close();
}

TEST_F(WidgetMenuTest, ApplyStyleInstallsProxyStylesOnlyForColoursAndKeepsAnEarlierStyleSheet)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    auto* qMenu = qobject_cast<QMenu*>(menu->qObject());
    QStyle* before = qMenu->style();
    menu->applyStyle("QMenu { color: red; }", 0xff0000ffu, CPoint(1, 1), 0);
    EXPECT_EQ(QString("QMenu { color: red; }"), qMenu->styleSheet());
    EXPECT_EQ(nullptr, dynamic_cast<QtMenuProxyStyle*>(qMenu->style()));
    EXPECT_EQ(nullptr, dynamic_cast<QtMenuProxyStyle*>(before));

    menu->applyStyle("", 0, CPoint(), 0xff00ff00u);
    EXPECT_EQ(QString("QMenu { color: red; }"), qMenu->styleSheet());
    EXPECT_NE(nullptr, qMenu->findChild<QtMenuProxyStyle*>());

    std::unique_ptr<IMenu> bar(IMenu::createInstance(wsWidgets, true));
    auto* qBar = qobject_cast<QMenuBar*>(bar->qObject());
    bar->applyStyle("", 0, CPoint(1, 1), 0xff00ff00u);
    EXPECT_EQ(nullptr, qBar->findChild<QtMenuBarProxyStyle*>());
    EXPECT_TRUE(qBar->styleSheet().isEmpty());
    bar->applyStyle("", 0xff0000ffu, CPoint(1, 1), 0);
    EXPECT_NE(nullptr, qBar->findChild<QtMenuBarProxyStyle*>());
}

TEST_F(WidgetMenuTest, MenuBarTitlesCarryTheirShadow)
{
    QWidget host;
    host.resize(240, 40);
    host.setStyleSheet("background: white;");
    std::unique_ptr<IMenu> bar(IMenu::createInstance(wsWidgets, true));
    auto* qBar = qobject_cast<QMenuBar*>(bar->qObject());
    qBar->setParent(&host);
    bar->appendMenuItem(IMenuItem::createInstance(IMenu::createInstance(wsWidgets, "Lobby")));
    bar->appendMenuItem(IMenuItem::createInstance(IMenu::createInstance(wsWidgets, "Tables")));
    QFont font = qBar->font();
    font.setPixelSize(18);
    font.setBold(true);
    qBar->setFont(font);
    qBar->setGeometry(0, 0, 240, 36);
    host.show();

    const QColor red(255, 0, 0);
    const QImage plain = qBar->grab().toImage();
    EXPECT_EQ(0, widgetmenutest::countColor(plain, red));

    // Opaque red, two pixels right and down.
    bar->applyStyle("", 0xff0000ffu, CPoint(2, 2), 0);
    const QImage shadowed = qBar->grab().toImage();
    widgetmenutest::saveGrab(shadowed, "menubar-shadow");
    EXPECT_GT(widgetmenutest::countColor(shadowed, red), 20);
}

TEST_F(WidgetMenuTest, CheckMarksTakeTheirColour)
{
    // The check mark drawn as the menu's style draws it.
    QtMenuProxyStyle style(0xff00ff00u);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOption option;
    option.rect = QRect(4, 4, 24, 24);
    option.state = QStyle::State_On | QStyle::State_Enabled;
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::HighlightedText, Qt::black);
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, &painter);
    }
    EXPECT_GT(widgetmenutest::countColor(image, QColor(0, 255, 0)), 5);
    EXPECT_EQ(0, widgetmenutest::countColor(image, QColor(0, 0, 0), 60));

    // And in a real menu: a checked item of a shown menu, over a style that
    // draws menu check marks as such (Fusion draws a check box instead).
    std::unique_ptr<IMenu> menu(IMenu::createInstance(wsWidgets));
    menu->appendMenuItem(command("Sound", 1));
    menu->appendMenuItem(command("Animations", 2));
    menu->checkMenuItem(1, true);
    menu->applyStyle("", 0, CPoint(), 0xff00ff00u);
    auto* qMenu = qobject_cast<QMenu*>(menu->qObject());
    auto* proxy = qMenu->findChild<QtMenuProxyStyle*>();
    ASSERT_NE(nullptr, proxy);
    proxy->setBaseStyle(QStyleFactory::create("Windows"));
    menu->popup(CPoint(20, 20));
    const QImage grab = qMenu->grab().toImage();
    widgetmenutest::saveGrab(grab, "menu-check-mark");
    qMenu->close();
    EXPECT_GT(widgetmenutest::countColor(grab, QColor(0, 255, 0)), 5);
}

TEST_F(WidgetMenuTest, DeletingAMenuStopsItsWatcherFirst)
{
    CRecordingEvents events;
    auto* menu = new CWidgetMenu(false);
    menu->setEventsHandler(&events);
    menu->appendMenuItem(command("A", 1));
    menu->popup(CPoint(10, 10));
    // Deleting the shown Qt menu hides it; the listener must not hear of it
    // from a menu that is going away.
    delete menu;
    EXPECT_TRUE(events.hidden.empty());
}
