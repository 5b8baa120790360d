#pragma once

// The Qt Quick back end's window: every window operation carried out on the
// bound Qt object, which is of one of two kinds that decide each operation:
// a QQuickWindow for a top-level window (a form in a window of its own), a
// QQuickItem for an embedded one (every control, every panel inside a form).
// The window holds no state of its own; the kind is fixed by the object that
// is bound.

#include "scl/window/IWindow.h"

class QQuickItem;
class QQuickWindow;

namespace Vivor::scl {

class CImage;

class CQuickWindow : public IWindow
{
public:
    // Unbound: a subclass makes its item or window and binds it with
    // postCreateWindow.
    CQuickWindow() = default;
    // Bound at once to an existing object. Without ownership the object
    // outlives this window, which then serves as a short-lived view of a
    // foreign item through the window operations.
    CQuickWindow(QObject* object, bool ownsWindow);
    ~CQuickWindow() override;

    using IWindow::clientRect;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    using IWindow::moveWindow;
    using IWindow::setMinimumSize;
    using IWindow::windowRect;

    // Typed access; each asserts the kind.
    QQuickWindow* qWindow() const;
    QQuickItem* qItem() const;

    // The window title of a top-level window; an item has none.
    void getText(qal::base::CStringUtf8& text) const override;
    void setText(const qal::base::CStringUtf8& text) override;

    WindowingSubsystem windowingSubsystem() const override { return wsQuick; }
    bool isWindowEnabled() const override;
    // Ends with repaint and applyTextStyle, whatever was set.
    void enableWindow(bool enable) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    // The bound object is a QQuickWindow.
    bool isTopLevel() const override;
    IWindow* parentWindow(bool throughTransientParents = false) const override;
    // A parent of the other back end changes nothing; a top-level window
    // takes only a top-level parent.
    void setParent(IWindow* parent) override;
    QCursor cursor() const override;
    void setCursor(const QCursor& cursor) override;
    void unsetCursor() override;
    bool isVisible() const override;
    // An item is hidden when setVisible hid it, not when only an ancestor is
    // invisible.
    bool isHidden() const override;
    bool isModal() const override;
    bool isActiveWindow() const override;
    bool isFullScreen() const override;
    CPosition clientRect() const override;
    CPosition windowRect() const override;
    CPosition geometry() const override;
    CPoint mapFromGlobal(const CPoint& point) const override;
    CPoint mapToGlobal(const CPoint& point) const override;
    QString styleSheet() const override;
    bool isAncestorOf(const IWindow* window) const override;
    // Closes a top-level window; an item never closes.
    void close() override;
    void update() override;
    void setUpdatesLocked(bool locked) override;
    // The snapshot alone; a null image when it failed.
    QImage grabImage() override;
    // Copies a snapshot into the image at the point (a null image first
    // becomes one of the snapshot's size). Waits for an item's grab at most
    // 250 rounds of event processing and 20 ms sleeps; false, with the image
    // untouched, when no snapshot came.
    bool grabImage(CImage& image, const CPoint& point = CPoint());
    void setModality(Qt::WindowModality modality, bool applicationModal) override;
    // Top level: the position is the outer rectangle; an item takes it as
    // its own rectangle.
    void moveWindow(const CPosition& position) override;
    void invalidate() override;
    CSize minimumSize() const override;
    void setMinimumSize(const CSize& size) override;
    void setVisible(bool visible) override;
    void applyFont(const QFont& font) override;
    void applyText(const qal::base::CStringUtf8& text) override;
    // Writes the active font's colour (hot, else down, else normal) to
    // "color".
    void applyTextStyle() override;
    void repaint() override;
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* window) override;

protected:
    // The item that carries fonts, colours and enabled state: the window's
    // content item or the item itself; none for a window without content.
    QQuickItem* styledItem() const;
};

} // namespace Vivor::scl
