#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "core/settings/SettingsSession.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "scl/geometry/Position.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace appmanagerlayoutstest {
namespace {

using fakeforms::CFakeCasinoWindow;
using fakeforms::CFakeDialog;
using fakeforms::CFakeReplayWindow;
using fakeforms::CFakeTableWindow;
using qal::base::CStringUtf8;
using Screen = Vivor::cc::CAppManager::CLayoutScreen;

// Table windows of 300 by 200 at the smallest.
constexpr char kLayoutSkin[] = R"(<res>
  <fake_dialog><original-size w="300" h="200"/><min-size w="300" h="200"/></fake_dialog>
  <fake_table><original-size w="300" h="200"/><min-size w="300" h="200"/></fake_table>
  <fake_lobby/>
  <fake_screen/>
  <fake_panel/>
</res>)";

// The manager with the screens a test gives it; the application's own
// while none are given.
class CScreensAppManager : public Vivor::cc::CAppManager
{
public:
    using CAppManager::CAppManager;

    std::vector<Screen> layoutScreens() const override
    {
        return screens.empty() ? CAppManager::layoutScreens() : screens;
    }

    std::vector<Screen> screens;
};

Screen area(int x, int y, int width, int height, bool primary = false)
{
    Screen screen;
    screen.x = x;
    screen.y = y;
    screen.width = width;
    screen.height = height;
    screen.primary = primary;
    return screen;
}

using Rect = std::tuple<int, int, int, int>;

Rect rectOf(Vivor::gui::IVivorDialog* window)
{
    const Vivor::scl::CPosition position = window->dialogWindow()->windowRect();
    return Rect{position.x, position.y, position.width, position.height};
}

class AppManagerLayoutsTest : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        auto manager = std::make_unique<CScreensAppManager>(&m_helper, environment);
        m_screensManager = manager.get();
        return manager;
    }

    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        m_skin.write("res.xml", kLayoutSkin);
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(m_skin.path());
        logIn(42);
    }

    void TearDown() override
    {
        for (CFakeTableWindow* window : m_windows)
            delete window;
        m_windows.clear();
        m_others.clear();
        appfixture::CAppFixture::TearDown();
    }

    CFakeTableWindow* openTable(std::uint32_t tableId)
    {
        Vivor::CTableInfoPermanent table;
        table.tableId = tableId;
        auto* window = new CFakeTableWindow(model(), pump(), m_manager.get(), "poker", table, 0, &m_journal);
        m_windows.push_back(window);
        EXPECT_TRUE(window->open());
        window->dialogForm()->setWindowRect(5 * static_cast<int>(tableId), 7, 320, 230);
        appfixture::drainEvents();
        return window;
    }

    void openTables(int count)
    {
        for (int i = 0; i < count; ++i)
            openTable(static_cast<std::uint32_t>(101 + i));
    }

    std::vector<Rect> windowRects() const
    {
        std::vector<Rect> rects;
        for (CFakeTableWindow* window : m_windows)
            rects.push_back(rectOf(window));
        std::sort(rects.begin(), rects.end());
        return rects;
    }

    std::vector<Rect> layoutRects() const
    {
        std::vector<Rect> rects;
        for (const Vivor::cc::CLayoutEntry& entry : m_manager->tablesLayoutRects())
            rects.push_back(Rect{entry.x, entry.y, entry.width, entry.height});
        std::sort(rects.begin(), rects.end());
        return rects;
    }

    // Player 42's saved layout "Three": three 300 by 200 windows at y 50,
    // 100 apart from x 0.
    void storeThreeTableLayout()
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        for (int i = 0; i < 3; ++i) {
            const QString prefix = QStringLiteral("PlayerSpecificOptions/42/TablesLayouts/Three/Table%1/").arg(i);
            session.settings().setValue(prefix + "x", 100 * i);
            session.settings().setValue(prefix + "y", 50);
            session.settings().setValue(prefix + "w", 300);
            session.settings().setValue(prefix + "h", 200);
        }
    }

    // The user settings file as another reader sees it.
    QVariant storedValue(const QString& key) const
    {
        QString file;
        {
            Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
            session.settings().sync();
            file = session.fileName();
        }
        QSettings settings(file, QSettings::IniFormat);
        return settings.value(key);
    }

    // A window of another kind, opened where the table windows are.
    CFakeDialog* openOther(std::unique_ptr<CFakeDialog> window)
    {
        EXPECT_TRUE(window->open());
        window->dialogForm()->setWindowRect(3, 9, 330, 220);
        appfixture::drainEvents();
        m_others.push_back(std::move(window));
        return m_others.back().get();
    }

    CScreensAppManager* m_screensManager = nullptr;
    std::vector<std::unique_ptr<CFakeDialog>> m_others;
    std::vector<CFakeTableWindow*> m_windows;
    fakeforms::Journal m_journal;
};

TEST_F(AppManagerLayoutsTest, TilingEightWindowsOnAThreeByThreeScreenGrowsTheGridForTheLastTwo)
{
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(8);

    m_manager->tileTableWindows();

    const std::vector<Rect> expected{{0, 0, 300, 200},   {0, 200, 300, 200},   {0, 400, 300, 200},
                                     {300, 0, 300, 200}, {300, 200, 300, 200}, {300, 400, 300, 200},
                                     {600, 0, 300, 200}, {600, 200, 300, 200}};
    EXPECT_EQ(windowRects(), expected);
    EXPECT_EQ(layoutRects(), expected);
    EXPECT_EQ(m_manager->tablesLayoutKind(), 1);
    EXPECT_EQ(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").toString(), "TileLayout");
}

TEST_F(AppManagerLayoutsTest, TilingOverOneOrTwoScreens)
{
    struct Row
    {
        const char* name;
        std::vector<Screen> screens;
        std::vector<Rect> rects;
    };
    const Row rows[] = {
        // Four fit, the fifth grows the grid by a column; the cells are then
        // too small and the windows overlap.
        {"one screen",
         {area(0, 0, 600, 400, true)},
         {{0, 0, 300, 200}, {0, 200, 300, 200}, {150, 0, 300, 200}, {150, 200, 300, 200}, {300, 0, 300, 200}}},
        // The second screen takes the fifth, alone and centred.
        {"two screens",
         {area(0, 0, 600, 400, true), area(600, 0, 600, 400)},
         {{0, 0, 300, 200}, {0, 200, 300, 200}, {300, 0, 300, 200}, {300, 200, 300, 200}, {600, 0, 600, 400}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_screensManager->screens = row.screens;
        if (m_windows.empty())
            openTables(5);
        m_manager->tileTableWindows();
        EXPECT_EQ(windowRects(), row.rects);
        EXPECT_EQ(layoutRects(), row.rects);
    }
}

TEST_F(AppManagerLayoutsTest, TilingOnTheApplicationsOwnScreen)
{
    m_screensManager->screens.clear();
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    openTables(2);

    m_manager->tileTableWindows();

    const int width = available.width() / 2;
    const int height = static_cast<int>(std::lround(width / 1.5));
    const std::vector<Rect> expected{{available.x(), available.y(), width, height},
                                     {available.x() + width, available.y(), width, height}};
    EXPECT_EQ(windowRects(), expected);
}

TEST_F(AppManagerLayoutsTest, CascadeStepsFortyFromThePrimaryScreensCorner)
{
    m_screensManager->screens = {area(0, 0, 500, 600), area(500, 50, 1000, 700, true)};
    openTables(3);

    m_manager->cascadeTableWindows();

    // No table window form yet to read the skin's sizes from: the first
    // window's own size (320 by 230 became 345 by 230, the skin's aspect).
    const std::vector<Rect> expected{{500, 50, 345, 230}, {540, 90, 345, 230}, {580, 130, 345, 230}};
    EXPECT_EQ(windowRects(), expected);
    EXPECT_EQ(layoutRects(), expected);
    EXPECT_EQ(m_manager->tablesLayoutKind(), 2);
    EXPECT_EQ(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").toString(), "CascadeLayout");
}

TEST_F(AppManagerLayoutsTest, CascadeTakesItsSizeFromATableWindowThatIsNeverShown)
{
    int built = 0;
    Vivor::main::CFormFactories::instance().pokerTableWindow =
        [this, &built](Vivor::main::FormModel model, Vivor::main::FormPump pump,
                       const Vivor::CTableInfoPermanent& table, std::uint32_t entry,
                       Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        ++built;
        EXPECT_EQ(table.tableId, 0u);
        return new CFakeTableWindow(model, pump, owner, "poker", table, entry, &m_journal);
    };
    m_screensManager->screens = {area(0, 0, 1000, 700, true)};
    openTables(2);

    m_manager->cascadeTableWindows();

    EXPECT_EQ(built, 1);
    EXPECT_EQ(m_manager->vivorDialogs().size(), 2u);
    const std::vector<Rect> expected{{0, 0, 300, 200}, {40, 40, 300, 200}};
    EXPECT_EQ(windowRects(), expected);
}

TEST_F(AppManagerLayoutsTest, SavedLayoutIsWrittenToTheSettingsAndAppliedBack)
{
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(3);
    m_windows[0]->dialogForm()->setWindowRect(10, 20, 300, 200);
    m_windows[1]->dialogForm()->setWindowRect(400, 20, 310, 210);
    m_windows[2]->dialogForm()->setWindowRect(10, 300, 320, 220);
    const std::vector<Rect> saved = windowRects();

    m_manager->saveTablesLayout("Evening");

    EXPECT_EQ(m_manager->tablesLayoutKind(), 3);
    EXPECT_EQ(m_manager->tablesLayoutName(), "Evening");
    EXPECT_EQ(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").toString(), "Evening");
    std::vector<Rect> stored;
    for (int i = 0; i < 3; ++i) {
        const QString prefix = QStringLiteral("PlayerSpecificOptions/42/TablesLayouts/Evening/Table%1/").arg(i);
        stored.push_back(Rect{storedValue(prefix + "x").toInt(), storedValue(prefix + "y").toInt(),
                              storedValue(prefix + "w").toInt(), storedValue(prefix + "h").toInt()});
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, saved);
    EXPECT_FALSE(storedValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table3/x").isValid());

    m_manager->tileTableWindows();
    ASSERT_NE(windowRects(), saved);
    m_manager->applyTablesLayout("Evening");

    EXPECT_EQ(windowRects(), saved);
    EXPECT_EQ(layoutRects(), saved);
    EXPECT_EQ(m_manager->tablesLayoutKind(), 3);
    EXPECT_EQ(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").toString(), "Evening");
}

TEST_F(AppManagerLayoutsTest, SavingAgainReplacesTheWholeLayout)
{
    openTables(3);
    m_manager->saveTablesLayout("Evening");
    delete m_windows.back();
    m_windows.pop_back();
    appfixture::drainEvents();

    m_manager->saveTablesLayout("Evening");

    EXPECT_TRUE(storedValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table1/x").isValid());
    EXPECT_FALSE(storedValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table2/x").isValid());
}

TEST_F(AppManagerLayoutsTest, AShorterSavedLayoutPlacesOnlyTheWindowsItHas)
{
    storeThreeTableLayout();
    openTables(5);

    m_manager->applyTablesLayout("Three");

    const std::vector<Rect> placed{{0, 50, 300, 200}, {100, 50, 300, 200}, {200, 50, 300, 200}};
    EXPECT_EQ(layoutRects(), placed);
    int untouched = 0;
    for (CFakeTableWindow* window : m_windows) {
        const Rect rect = rectOf(window);
        if (std::find(placed.begin(), placed.end(), rect) == placed.end()) {
            ++untouched;
            EXPECT_EQ(std::get<1>(rect), 7);
            EXPECT_EQ(std::get<2>(rect), 345);
        }
    }
    EXPECT_EQ(untouched, 2);
}

TEST_F(AppManagerLayoutsTest, ApplyingPlacesAtMostNinetyNineWindows)
{
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        for (int i = 0; i < 100; ++i) {
            const QString prefix = QStringLiteral("PlayerSpecificOptions/42/TablesLayouts/Many/Table%1/").arg(i);
            session.settings().setValue(prefix + "x", 2 * i);
            session.settings().setValue(prefix + "y", 3 * i);
            session.settings().setValue(prefix + "w", 300);
            session.settings().setValue(prefix + "h", 200);
        }
    }
    openTables(100);

    m_manager->applyTablesLayout("Many");

    EXPECT_EQ(m_manager->tablesLayoutRects().size(), 99u);
    int placed = 0;
    for (CFakeTableWindow* window : m_windows)
        placed += std::get<2>(rectOf(window)) == 300 ? 1 : 0;
    EXPECT_EQ(placed, 99);
}

TEST_F(AppManagerLayoutsTest, SavedLayoutNamesOfThePlayer)
{
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        QSettings& settings = session.settings();
        settings.setValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout", "Work");
        settings.setValue("PlayerSpecificOptions/42/TablesLayouts/Work/Table0/x", 1);
        settings.setValue("PlayerSpecificOptions/42/TablesLayouts/Work/Table1/x", 1);
        settings.setValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table0/x", 1);
        settings.setValue("PlayerSpecificOptions/43/TablesLayouts/Other/Table0/x", 1);
        settings.setValue("PlayerSpecificOptions/42/RunItTwice", true);
    }

    EXPECT_EQ(m_manager->savedLayoutNames(), (std::vector<CStringUtf8>{"Evening", "Work"}));
    logOut();
    EXPECT_TRUE(m_manager->savedLayoutNames().empty());
}

TEST_F(AppManagerLayoutsTest, LoggedOutTheSavedLayoutsAreLeftAlone)
{
    openTables(2);
    logOut();

    m_manager->saveTablesLayout("Evening");
    m_manager->applyTablesLayout("Evening");

    EXPECT_EQ(m_manager->tablesLayoutKind(), 0);
    EXPECT_FALSE(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").isValid());
    EXPECT_FALSE(storedValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table0/x").isValid());
}

TEST_F(AppManagerLayoutsTest, AnEmptyNameSavesNothingAndKeepsTheOtherLayouts)
{
    openTables(2);
    m_manager->saveTablesLayout("Evening");

    m_manager->saveTablesLayout("");

    EXPECT_EQ(m_manager->tablesLayoutName(), "Evening");
    EXPECT_EQ(storedValue("PlayerSpecificOptions/42/TablesLayouts/CurrentLayout").toString(), "Evening");
    EXPECT_TRUE(storedValue("PlayerSpecificOptions/42/TablesLayouts/Evening/Table0/x").isValid());
}

TEST_F(AppManagerLayoutsTest, AWindowMovedByMoreThanOnePixelDropsTheLayout)
{
    struct Row
    {
        const char* name;
        int dx;
        int dy;
        int dw;
        bool ignoreMoved;
        bool kept;
    };
    const Row rows[] = {
        {"one pixel across", 1, 0, 0, false, true},
        {"one pixel in each value", 1, -1, 1, false, true},
        {"two pixels across", 2, 0, 0, false, false},
        {"two pixels down", 0, -2, 0, false, false},
        {"two pixels wider", 0, 0, 2, false, false},
        {"the moved window is ignored", 2, 0, 0, true, true},
    };
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_manager->tileTableWindows();
        ASSERT_EQ(m_manager->tablesLayoutRects().size(), 3u);
        CFakeTableWindow* moved = m_windows[1];
        const Rect rect = rectOf(moved);
        moved->dialogForm()->setWindowRect(std::get<0>(rect) + row.dx, std::get<1>(rect) + row.dy,
                                           std::get<2>(rect) + row.dw, std::get<3>(rect));

        m_manager->checkTablesLayout(row.ignoreMoved ? moved : nullptr);

        EXPECT_EQ(m_manager->tablesLayoutKind(), row.kept ? 1 : 0);
        EXPECT_EQ(m_manager->tablesLayoutRects().size(), row.kept ? 3u : 0u);
    }
}

TEST_F(AppManagerLayoutsTest, ReplayAndCasinoWindowsAreLaidOutWithTheTables)
{
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(2);
    Vivor::CTableInfoPermanent replayed;
    replayed.tableId = 300;
    CFakeDialog* replay = openOther(
        std::make_unique<CFakeReplayWindow>(model(), pump(), m_manager.get(), replayed, 0, &m_journal));
    CFakeDialog* casino = openOther(
        std::make_unique<CFakeCasinoWindow>(model(), pump(), m_manager.get(), "slots", "data", &m_journal));
    // A dialog of another kind stays where it is.
    CFakeDialog* other = openOther(std::make_unique<CFakeDialog>(model(), pump(), m_manager.get(), "/fake_dialog",
                                                                 "other", &m_journal));

    m_manager->tileTableWindows();

    std::vector<Rect> rects = windowRects();
    rects.push_back(rectOf(replay));
    rects.push_back(rectOf(casino));
    std::sort(rects.begin(), rects.end());
    EXPECT_EQ(rects, (std::vector<Rect>{{0, 0, 450, 300}, {0, 300, 450, 300}, {450, 0, 450, 300},
                                        {450, 300, 450, 300}}));
    EXPECT_EQ(rectOf(other), (Rect{3, 9, 330, 220}));
}

TEST_F(AppManagerLayoutsTest, ANewWindowOfATiledLayoutTilesAgain)
{
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(2);
    m_manager->tileTableWindows();
    CFakeTableWindow* added = openTable(150);

    m_manager->fitWindowIntoLayout(added);

    EXPECT_EQ(m_manager->tablesLayoutKind(), 1);
    EXPECT_EQ(windowRects(), (std::vector<Rect>{{0, 0, 450, 300}, {0, 300, 450, 300}, {450, 0, 450, 300}}));
    EXPECT_EQ(layoutRects(), windowRects());
}

TEST_F(AppManagerLayoutsTest, AWindowMovedTwoPixelsDropsTheLayoutWhenTheNextWindowOpens)
{
    m_screensManager->screens = {area(0, 0, 900, 600, true)};
    openTables(3);
    m_manager->tileTableWindows();
    const Rect moved = rectOf(m_windows[0]);
    m_windows[0]->dialogForm()->setWindowRect(std::get<0>(moved) + 2, std::get<1>(moved), std::get<2>(moved),
                                              std::get<3>(moved));
    CFakeTableWindow* added = openTable(150);
    const Rect before = rectOf(added);

    m_manager->fitWindowIntoLayout(added);

    EXPECT_EQ(m_manager->tablesLayoutKind(), 0);
    EXPECT_TRUE(m_manager->tablesLayoutRects().empty());
    EXPECT_EQ(rectOf(added), before);
}

TEST_F(AppManagerLayoutsTest, AWindowOpenedAfterAShortSavedLayoutIsNotPlaced)
{
    storeThreeTableLayout();
    openTables(5);
    m_manager->applyTablesLayout("Three");
    CFakeTableWindow* added = openTable(150);
    const Rect before = rectOf(added);

    m_manager->fitWindowIntoLayout(added);

    // The two windows the layout did not place sit in none of its
    // rectangles, so the layout is no longer in force.
    EXPECT_EQ(m_manager->tablesLayoutKind(), 0);
    EXPECT_EQ(rectOf(added), before);
}

TEST_F(AppManagerLayoutsTest, AWindowBeyondASavedLayoutIsLeftWhereItOpened)
{
    openTables(3);
    m_windows[0]->dialogForm()->setWindowRect(10, 20, 300, 200);
    m_windows[1]->dialogForm()->setWindowRect(400, 20, 300, 200);
    m_windows[2]->dialogForm()->setWindowRect(10, 300, 300, 200);
    m_manager->saveTablesLayout("Evening");
    m_manager->applyTablesLayout("Evening");
    CFakeTableWindow* added = openTable(150);
    const Rect before = rectOf(added);

    m_manager->fitWindowIntoLayout(added);

    EXPECT_EQ(m_manager->tablesLayoutKind(), 3);
    EXPECT_EQ(m_manager->tablesLayoutName(), "Evening");
    EXPECT_EQ(m_manager->tablesLayoutRects().size(), 3u);
    EXPECT_EQ(rectOf(added), before);
}

} // namespace
} // namespace appmanagerlayoutstest
