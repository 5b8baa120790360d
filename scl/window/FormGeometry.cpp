// Where a form goes and how its controls follow its size: window rectangle,
// centring, fitting to the design aspect, relayout of the child controls,
// screen sizes with the developer screen emulation, emulated safe-area
// insets and the move of a new window to its owner's screen.

#include "core/app/UiIdiom.h"
#include "core/common/DesktopHelpers.h"
#include "scl/control/IControl.h"
#include "scl/scaling/Scaler.h"
#include "scl/window/FormControlRelayout.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Vivor::scl {

namespace {

// Half away from zero.
int roundToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

QScreen* screenOf(const IWindow* window)
{
    if (window != nullptr && window->isWindow())
        if (QScreen* screen = window->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

bool isLandscapeForm(const IWindow* window)
{
    const auto* form = dynamic_cast<const IForm*>(window);
    return form != nullptr && form->userValue() == 2;
}

} // namespace

CScreenEmulation& screenEmulation()
{
    static CScreenEmulation s_emulation;
    return s_emulation;
}

void IForm::setWindowRect(const CPosition& rect)
{
    IWindow* window = liveWindow();
    if (window == nullptr)
        return;
    const CPosition current = window->windowRect();
    if (rect == current)
        return;
    beginLayoutUpdate();
    CPosition proposed = rect;
    formResizing(current, proposed, 10);
    window->moveWindow(proposed);
    endLayoutUpdate(proposed, proposed.size() != current.size());
}

void IForm::setWindowRect(int x, int y, int width, int height)
{
    setWindowRect(CPosition(x, y, width, height, haLeft, vaTop));
}

void IForm::centerWindow()
{
    IWindow* window = liveWindow();
    if (window == nullptr)
        return;
    IWindow* top = window->topLevelParent(true);
    const CPosition bounds = top != nullptr ? top->windowRect() : availableScreenRect(window);
    CPosition r = window->windowRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    int fw = 0;
    int fh = 0;
    if (!isLivePanel() && !isBorderless()) {
        const CPosition client = window->clientRect();
        fw = r.width - client.width;
        fh = r.height - client.height;
        if (fw < 1)
            fw = 8;
        if (fh < 1)
            fh = 22;
    }
    r.x = (bounds.width - fw - r.width) / 2 + bounds.x;
    r.y = (bounds.height - fh - r.height) / 2 + bounds.y;
    if (top != nullptr)
        centerRect(r, availableScreenRect(top), fw, fh);
    window->moveWindow(r);
}

void IForm::centerRect(CPosition& rect, const CPosition& bounds, int frameWidth, int frameHeight) const
{
    if (bounds.width < rect.width)
        rect.x = (bounds.width - frameWidth - rect.width) / 2 + bounds.x;
    else if (rect.left() < bounds.left())
        rect.x = bounds.left();
    else if (bounds.right() < rect.right())
        rect.x += bounds.right() - rect.right();

    if (bounds.height < rect.height)
        rect.y = (bounds.height - frameHeight - rect.height) / 2 + bounds.y;
    else if (rect.top() < bounds.top())
        rect.y = bounds.top();
    else if (bounds.bottom() < rect.bottom())
        rect.y += bounds.bottom() - rect.bottom();
}

void IForm::fitToDesignAspect(CSize& size, const CSize& reference) const
{
    if (reference.width < 1 || reference.height < 1)
        return;
    const double ratio = static_cast<double>(reference.width) / reference.height;
    const int left = leftInset();
    const int top = topInset();
    const int height = roundToInt((size.width - left) / ratio) + top;
    if (size.height < height)
        size.width = roundToInt(ratio * (size.height - top)) + left;
    else
        size.height = height;
}

void IForm::fitToDesignAspect(CSize& size) const
{
    fitToDesignAspect(size, designSize());
}

void IForm::adjustHeight(int delta)
{
    IWindow* window = liveWindow();
    if (window == nullptr)
        return;
    for (IWindow* child : window->childWindows()) {
        auto* control = dynamic_cast<IControl*>(child);
        if (control == nullptr)
            continue;
        CPosition position = control->position();
        position.y += delta;
        control->setPosition(position);
    }
}

void IForm::menuSizeChanged(const CSize& oldSize, const CSize& newSize)
{
    if (oldSize.height == newSize.height)
        return;
    IWindow* window = liveWindow();
    if (!m_inLayoutUpdate && !isInLayoutUpdate() && window != nullptr) {
        const int width = backgroundWidth();
        const int height = backgroundHeight();
        if (width >= 1 && height >= 1) {
            blockEvents();
            window->setClientSize(width, height);
            unblockEvents();
        }
    }
    adjustHeight(newSize.height - oldSize.height);
}

void IForm::formResized(const CSize& oldSize, const CSize& newSize)
{
    const CSize design = designSize();
    if (oldSize.width < 1 || oldSize.height < 1 || design.width < 1 || design.height < 1 || oldSize == newSize)
        return;
    IWindow* window = liveWindow();
    if (window == nullptr)
        return;
    const CSize content(newSize.width - leftInset(), newSize.height - topInset());
    for (IWindow* child : window->childWindows())
        if (auto* control = dynamic_cast<IControl*>(child))
            relayoutControl(*control, content);
}

void IForm::relayoutControl(IControl& control, const CSize& contentSize)
{
    const CSize design = designSize();
    if (design.width < 1 || design.height < 1)
        return;
    const bool alternate = isInLayoutUpdate();
    CSize target = contentSize;
    if (!alternate) {
        const double aspect = static_cast<double>(design.width) / design.height;
        target = CSize(contentSize.width, roundToInt(contentSize.width / aspect));
        if (contentSize.height < target.height)
            target = CSize(roundToInt(aspect * contentSize.height), contentSize.height);
    }
    const CScaling& rule = alternate ? control.altScaling() : control.scaling();
    const CScaler scaler(design, target, rule);
    CPosition rect = control.designPosition();
    scaler.scalePosition(rect);
    rect.x += (contentSize.width - target.width) / 2;
    rect.y += (contentSize.height - target.height) / 2;

    IWindow* window = WIN(&control);
    if (window == nullptr || !window->isWindow())
        return;
    const CPosition aligned(rect.topLeft(), rect.size(), haLeft, vaTop);
    if (aligned == window->windowRect())
        return;
    window->moveWindow(aligned);
    for (CFont* font : {&window->font(), &window->hotFont(), &window->downFont()}) {
        const CScaling& fontRule = alternate ? font->altScaling() : font->scaling();
        const CScaler fontScaler(design, target, fontRule);
        scaleFont(*font, fontRule, fontScaler);
    }
    window->applyTextStyle();
    control.relayoutContents(design, target, alternate);
}

CPosition IForm::availableScreenRect(const IWindow* window)
{
    QScreen* screen = screenOf(window);
    CPosition rect;
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        rect = CPosition(available.x(), available.y(), available.width(), available.height());
    }
    const CSize emulated = screenEmulation().screenSize;
    if (emulated.width > 0 && emulated.height > 0) {
        rect.size() = emulated;
        if (isLandscapeForm(window) && rect.width < rect.height)
            std::swap(rect.width, rect.height);
    }
    return rect;
}

CSize IForm::availableScreenSize(const IWindow* window)
{
    return availableScreenRect(window).size();
}

CSize IForm::screenSize(const IWindow* window)
{
    CSize size = screenEmulation().screenSize;
    if (size.width <= 0 || size.height <= 0) {
        const QSize screen
            = Vivor::common::ownerScreenSize(window != nullptr && window->isWindow() ? window->qObject() : nullptr);
        size = CSize(screen.width(), screen.height());
    }
    if (isLandscapeForm(window) && size.width < size.height)
        std::swap(size.width, size.height);
    return size;
}

CScreenInsets IForm::emulatedSafeAreaInsets() const
{
    if (!isLiveForm() || m_isPanel)
        return {};
    const CScreenEmulation& emulation = screenEmulation();
    CScreenInsets insets;
    const int orientation = userValue();
    if (!emulation.portraitInsets.isZero() && orientation == 1)
        insets = emulation.portraitInsets;
    else if (!emulation.landscapeInsets.isZero() && orientation == 2)
        insets = emulation.landscapeInsets;
    else
        return {};
    if (Vivor::cc::isScreenOrientationInverted()) {
        if (orientation == 1)
            std::swap(insets.top, insets.bottom);
        else
            std::swap(insets.left, insets.right);
    }
    if (insets.left == 0 && insets.top == 0)
        return {0, 0, insets.right, insets.bottom};
    if (insets.top > 0)
        insets.top = std::max(0, insets.top - 25);
    return insets;
}

void IForm::moveToOwnerScreen(QObject* object)
{
    if (object == nullptr)
        return;
    const QVariant stored = object->property("ownerScreen");
    if (!stored.isValid())
        return;
    auto* screen = stored.value<QScreen*>();
    if (screen == nullptr) {
        object->setProperty("ownerScreen", QVariant());
        return;
    }
    QWindow* native = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        native = widget->windowHandle();
        if (native == nullptr)
            return;
    } else if (auto* window = qobject_cast<QWindow*>(object)) {
        native = window;
    } else {
        return;
    }
    object->setProperty("ownerScreen", QVariant());
    if (native->screen() == screen)
        return;
    native->setScreen(screen);
    if (auto* form = dynamic_cast<IForm*>(IWindow::fromQObject(object)))
        form->centerWindow();
}

} // namespace Vivor::scl
