// The application manager's table window layouts: tiling the open table,
// replay and casino windows over the screens, cascading them on the primary
// screen, and the layouts the player saved under a name. The layout in
// force is remembered in the player's settings and dropped as soon as a
// window leaves the place the layout gave it.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/forms/CasinoGameHTMLDialog.h"
#include "app/manager/TableWindowArrangement.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "cdm/stores/MyPlayerStore.h"
#include "core/settings/SettingsSession.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/resources/ResLoader.h"
#include "gui/table/ITableDialogBase.h"
#include "protocol/records/TableInfoPermanent.h"
#include "scl/geometry/Position.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kLayoutNone = 0;
constexpr std::int32_t kLayoutTile = 1;
constexpr std::int32_t kLayoutCascade = 2;
constexpr std::int32_t kLayoutSaved = 3;
constexpr int kMostSavedWindows = 99;
constexpr char kTileLayoutName[] = "TileLayout";
constexpr char kCascadeLayoutName[] = "CascadeLayout";

QString layoutsGroup(std::uint32_t playerId)
{
    return QStringLiteral("PlayerSpecificOptions/%1/TablesLayouts").arg(playerId);
}

CStringUtf8 currentLayoutKey(std::uint32_t playerId)
{
    return fromQString(layoutsGroup(playerId) + QStringLiteral("/CurrentLayout"));
}

CStringUtf8 savedLayoutGroup(std::uint32_t playerId, const CStringUtf8& name)
{
    return fromQString(layoutsGroup(playerId) + QLatin1Char('/') + toQString(name));
}

CStringUtf8 savedRectKey(std::uint32_t playerId, const CStringUtf8& name, int index, const char* value)
{
    return fromQString(layoutsGroup(playerId) + QLatin1Char('/') + toQString(name) + QStringLiteral("/Table%1/").arg(index) +
                QLatin1String(value));
}

// The windows every layout arranges: table and replay windows and casino
// game windows, in window stacking order.
std::vector<gui::IVivorDialog*> layoutWindows(const gui::CVivorDialogsHolder& holder)
{
    std::vector<gui::IVivorDialog*> windows;
    for (const auto& entry : holder.vivorDialogs()) {
        gui::IVivorDialog* dialog = entry.second;
        if (!gui::IVivorDialog::isVivorDialog(dialog) || !dialog->hasLiveWindow())
            continue;
        if (dynamic_cast<forms::ICasinoGameHTMLDialog*>(dialog) != nullptr ||
            dynamic_cast<gui::ITableDialogBase*>(dialog) != nullptr)
            windows.push_back(dialog);
    }
    gui::CVivorDialogsHolder::sortVivorDialogsByWindowOrder(windows);
    return windows;
}

CLayoutEntry layoutEntryOf(const scl::CPosition& position)
{
    CLayoutEntry entry;
    entry.x = position.x;
    entry.y = position.y;
    entry.width = position.width;
    entry.height = position.height;
    entry.value1 = position.hAlign;
    entry.value2 = position.vAlign;
    entry.value3 = (position.widthGiven ? 1 : 0) | (position.heightGiven ? 2 : 0);
    return entry;
}

CLayoutEntry currentRect(gui::IVivorDialog* window)
{
    scl::CPosition position;
    window->dialogWindow()->windowRect(position);
    return layoutEntryOf(position);
}

// A window sits in a rectangle when it is off by at most one pixel in each
// of its four values.
bool sitsIn(const CLayoutEntry& window, const CLayoutEntry& rect)
{
    return std::abs(window.x - rect.x) <= 1 && std::abs(window.y - rect.y) <= 1 &&
        std::abs(window.width - rect.width) <= 1 && std::abs(window.height - rect.height) <= 1;
}

QWindow* nativeWindowOf(scl::IWindow* window)
{
    QObject* object = window->qObject();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->window()->windowHandle();
    return qobject_cast<QWindow*>(object);
}

void moveToScreen(scl::IWindow* window, QScreen* screen)
{
    if (screen == nullptr)
        return;
    QWindow* native = nativeWindowOf(window);
    if (native != nullptr && native->screen() != screen)
        native->setScreen(screen);
}

// The size of a window's frame around its client area.
scl::CSize frameExtra(gui::IVivorDialog* window)
{
    scl::IWindow* native = window->dialogWindow();
    const scl::CPosition outer = native->windowRect();
    const scl::CPosition inner = native->clientRect();
    return {outer.width - inner.width, outer.height - inner.height};
}

CArrangeRect arrangeRectOf(const CAppManager::CLayoutScreen& screen)
{
    return {screen.x, screen.y, screen.width, screen.height};
}

} // namespace

std::vector<CAppManager::CLayoutScreen> CAppManager::layoutScreens() const
{
    std::vector<CLayoutScreen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        screens.push_back({screen, available.x(), available.y(), available.width(), available.height(),
                           screen == primary});
    }
    return screens;
}

void CAppManager::writeCurrentTablesLayout(const CStringUtf8& layout)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    CSettingsSession session = openSettings();
    settingsSetString(session, currentLayoutKey(model->myPlayer().getPlayerId()), layout);
    closeSettings(session);
}

// Tiling and cascading forget the layout in force and, for a logged-in
// player, name themselves as the current one.
void CAppManager::beginArrangement(std::int32_t kind, const CStringUtf8& currentLayout)
{
    m_layoutKind = kind;
    m_layoutRects.clear();
    m_layoutName.clear();
    if (isLoggedIn())
        writeCurrentTablesLayout(currentLayout);
}

void CAppManager::tileTableWindows()
{
    beginArrangement(kLayoutTile, CStringUtf8(kTileLayoutName));

    const std::vector<gui::IVivorDialog*> windows = layoutWindows(*this);
    if (windows.empty())
        return;
    gui::IVivorDialog* first = windows.front();
    const scl::CSize minimum = first->minSize();
    if (minimum.width <= 0 || minimum.height <= 0)
        return;
    const scl::CSize windowMinimum = first->windowMinSize();
    const scl::CSize reference(windowMinimum.width >= 1 ? windowMinimum.width : minimum.width,
                               windowMinimum.height >= 1 ? windowMinimum.height : minimum.height);
    const scl::CSize frame = frameExtra(first);
    scl::IForm* firstForm = first->dialogForm();

    CTileSizes sizes;
    sizes.cellWidth = reference.width + frame.width;
    sizes.cellHeight = reference.height + frame.height;
    sizes.frameWidth = firstForm->leftInset() + frame.width;
    sizes.frameHeight = firstForm->topInset() + frame.height;
    sizes.aspect = static_cast<double>(minimum.width) / minimum.height;

    const std::vector<CLayoutScreen> screens = layoutScreens();
    std::vector<CArrangeRect> areas;
    for (const CLayoutScreen& screen : screens)
        areas.push_back(arrangeRectOf(screen));
    const std::vector<CTilePlacement> placements = tileWindowPlacements(areas, windows.size(), sizes);

    for (std::size_t i = 0; i < placements.size() && i < windows.size(); ++i) {
        gui::IVivorDialog* window = windows[i];
        if (!window->hasLiveWindow())
            continue;
        const CArrangeRect& rect = placements[i].rect;
        window->dialogForm()->showNormal();
        moveToScreen(window->dialogWindow(), screens[placements[i].screen].screen);
        window->dialogForm()->setWindowRect(rect.x, rect.y, rect.width, rect.height);
        window->dialogWindow()->raise();
        m_layoutRects.push_back(currentRect(window));
    }
}

void CAppManager::cascadeTableWindows()
{
    beginArrangement(kLayoutCascade, CStringUtf8(kCascadeLayoutName));

    const std::vector<gui::IVivorDialog*> windows = layoutWindows(*this);
    if (windows.empty())
        return;

    CArrangeRect area;
    const std::vector<CLayoutScreen> screens = layoutScreens();
    const auto primary = std::find_if(screens.begin(), screens.end(), [](const CLayoutScreen& s) { return s.primary; });
    if (primary != screens.end())
        area = arrangeRectOf(*primary);
    else if (!screens.empty())
        area = arrangeRectOf(screens.front());

    gui::IVivorDialog* first = windows.front();
    CCascadeSizes sizes;
    {
        // The table window's skin sizes, read by a window that is never shown.
        std::unique_ptr<gui::IVivorDialog> sample(main::buildForm(main::CFormFactories::instance().pokerTableWindow,
                                                                  "poker table window", dataModel(),
                                                                  notificationPump(), CTableInfoPermanent(), 0u,
                                                                  nullptr));
        if (sample != nullptr) {
            sample->loadSizeLimits();
            sample->loadDefaultSize();
            const gui::CResLoader& loader = sample->resLoader();
            // A loader that does not scale holds no sizes: the design size
            // is then the current size too.
            const scl::CSize design =
                loader.designSize().width > 0 && loader.designSize().height > 0 ? loader.designSize()
                                                                                : sample->originalSize();
            const scl::CSize current =
                loader.currentSize().width > 0 && loader.currentSize().height > 0 ? loader.currentSize() : design;
            sizes.designWidth = design.width;
            sizes.designHeight = design.height;
            sizes.currentWidth = current.width;
            sizes.currentHeight = current.height;
        }
        if (sizes.designWidth <= 0 || sizes.designHeight <= 0) {
            // Without the table window's skin, the first window's own size.
            const scl::CPosition client = first->dialogWindow()->clientRect();
            sizes.designWidth = sizes.currentWidth = client.width;
            sizes.designHeight = sizes.currentHeight = client.height;
        }
    }
    const scl::CSize frame = frameExtra(first);
    sizes.frameWidth = frame.width;
    sizes.frameHeight = frame.height;
    sizes.formFrameWidth = first->dialogForm()->leftInset();
    sizes.formFrameHeight = first->dialogForm()->topInset();

    const CArrangeRect size = cascadeWindowSize(area, windows.size(), sizes);
    const std::vector<CArrangeRect> rects = cascadeWindowRects(area, windows.size(), size.width, size.height);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        gui::IVivorDialog* window = windows[i];
        if (!window->hasLiveWindow())
            continue;
        window->dialogForm()->showNormal();
        window->dialogForm()->setWindowRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        window->dialogForm()->raiseOverParent();
        m_layoutRects.push_back(currentRect(window));
    }
}

void CAppManager::saveTablesLayout(const CStringUtf8& name)
{
    // An empty name would stand for the group of every layout of the player.
    if (!isLoggedIn() || name.empty())
        return;
    const std::uint32_t playerId = dataModel()->myPlayer().getPlayerId();
    m_layoutKind = kLayoutSaved;
    m_layoutRects.clear();
    m_layoutName = name;

    CSettingsSession session = openSettings();
    settingsSetString(session, currentLayoutKey(playerId), name);
    const std::vector<gui::IVivorDialog*> windows = layoutWindows(*this);
    if (windows.empty())
        return;
    settingsRemove(session, savedLayoutGroup(playerId, name));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const CLayoutEntry rect = currentRect(windows[i]);
        const int index = static_cast<int>(i);
        settingsSetInt(session, savedRectKey(playerId, name, index, "x"), rect.x);
        settingsSetInt(session, savedRectKey(playerId, name, index, "y"), rect.y);
        settingsSetInt(session, savedRectKey(playerId, name, index, "w"), rect.width);
        settingsSetInt(session, savedRectKey(playerId, name, index, "h"), rect.height);
        m_layoutRects.push_back(rect);
    }
}

void CAppManager::applyTablesLayout(const CStringUtf8& name)
{
    if (!isLoggedIn())
        return;
    const std::uint32_t playerId = dataModel()->myPlayer().getPlayerId();
    m_layoutKind = kLayoutSaved;
    m_layoutRects.clear();
    m_layoutName = name;

    CSettingsSession session = openSettings();
    settingsSetString(session, currentLayoutKey(playerId), name);
    const std::vector<gui::IVivorDialog*> windows = layoutWindows(*this);
    for (int i = 0; i < kMostSavedWindows && static_cast<std::size_t>(i) < windows.size(); ++i) {
        const std::int32_t x = settingsGetInt(session, savedRectKey(playerId, name, i, "x"));
        const std::int32_t y = settingsGetInt(session, savedRectKey(playerId, name, i, "y"));
        const std::int32_t width = settingsGetInt(session, savedRectKey(playerId, name, i, "w"));
        const std::int32_t height = settingsGetInt(session, savedRectKey(playerId, name, i, "h"));
        if (width <= 0 || height <= 0)
            break;
        gui::IVivorDialog* window = windows[static_cast<std::size_t>(i)];
        window->dialogForm()->showNormal();
        window->dialogForm()->setWindowRect(x, y, width, height);
        window->dialogForm()->raiseOverParent();
        m_layoutRects.push_back(currentRect(window));
    }
}

std::vector<CStringUtf8> CAppManager::savedLayoutNames()
{
    std::vector<CStringUtf8> names;
    if (!isLoggedIn())
        return names;
    const QString playerId = QString::number(dataModel()->myPlayer().getPlayerId());
    CSettingsSession session = openSettings();
    for (const QString& key : session.settings().allKeys()) {
        const QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() <= 3 || parts[0] != QLatin1String("PlayerSpecificOptions") || parts[1] != playerId ||
            parts[2] != QLatin1String("TablesLayouts") || parts[3] == QLatin1String("CurrentLayout"))
            continue;
        const CStringUtf8 name = fromQString(parts[3]);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void CAppManager::checkTablesLayout(gui::IVivorDialog* ignored)
{
    if (m_layoutRects.empty())
        return;
    for (gui::IVivorDialog* window : layoutWindows(*this)) {
        if (window == ignored)
            continue;
        const CLayoutEntry position = currentRect(window);
        const bool placed = std::any_of(m_layoutRects.begin(), m_layoutRects.end(),
                                        [&position](const CLayoutEntry& rect) { return sitsIn(position, rect); });
        if (!placed) {
            m_layoutKind = kLayoutNone;
            m_layoutRects.clear();
            m_layoutName.clear();
            return;
        }
    }
}

} // namespace Vivor::cc
