#pragma once

// The widgets back end's window: every window operation carried out on one
// QWidget, the window's bound Qt object, which is looked up afresh each time.
// Each widget window styles itself with a rule of its own, addressed by its
// unique object name, that sets its text colour; subclasses add their
// declarations to that rule.

#include "scl/window/IWindow.h"

#include <QPoint>

class QWidget;

namespace Vivor::scl {

class CImage;

// The window's bound Qt object as a widget; none for no window, an unbound
// one, or one bound to something other than a widget.
QWidget* widgetOf(const IWindow* window);

class CWidgetWindow : public IWindow
{
public:
    // Unbound: a subclass makes its widget and binds it with postCreateWindow.
    CWidgetWindow() = default;
    // Bound at once to an existing object (none leaves it unbound). Without
    // ownership the object outlives this window, which may then serve as a
    // short-lived wrapper to run window operations on a foreign widget.
    CWidgetWindow(QObject* object, bool ownsWindow);
    ~CWidgetWindow() override;

    using IWindow::clientRect;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    using IWindow::moveWindow;
    using IWindow::setMinimumSize;
    using IWindow::windowRect;

    // The bound object as a widget; none when unbound or not a widget.
    QWidget* widget() const;

    // The window title.
    void getText(qal::base::CStringUtf8& text) const override;
    void setText(const qal::base::CStringUtf8& text) override;

    void postCreateWindow(QObject* object, int dlgCtrlID) override;

    WindowingSubsystem windowingSubsystem() const override { return wsWidgets; }
    bool isWindowEnabled() const override;
    void enableWindow(bool enable) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    bool isTopLevel() const override;
    IWindow* parentWindow(bool throughTransientParents = false) const override;
    void setParent(IWindow* parent) override;
    QCursor cursor() const override;
    void setCursor(const QCursor& cursor) override;
    void unsetCursor() override;
    // A top-level window: really shown. A child: not hidden itself, whatever
    // its parents are.
    bool isVisible() const override;
    bool isHidden() const override;
    bool isModal() const override;
    bool isActiveWindow() const override;
    bool isFullScreen() const override;
    CPosition clientRect() const override;
    // The frame rectangle.
    CPosition windowRect() const override;
    CPosition geometry() const override;
    CPoint mapFromGlobal(const CPoint& point) const override;
    CPoint mapToGlobal(const CPoint& point) const override;
    QString styleSheet() const override;
    bool isAncestorOf(const IWindow* window) const override;
    void close() override;
    // Nothing while hidden or while updates are locked.
    void update() override;
    void setUpdatesLocked(bool locked) override;
    // The whole widget, with its background and children, at the frame's size.
    QImage grabImage() override;
    void setModality(Qt::WindowModality modality, bool applicationModal) override;
    // The position is the frame rectangle wanted.
    void moveWindow(const CPosition& position) override;
    void invalidate() override;
    CSize minimumSize() const override;
    void setMinimumSize(const CSize& size) override;
    // Shows or hides only when the widget is not so already.
    void setVisible(bool visible) override;
    void applyFont(const QFont& font) override;
    void applyText(const qal::base::CStringUtf8& text) override;
    void applyTextStyle() override;
    void repaint() override;
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* window) override;

    // The open rule "*#<object name> { color: <text colour>;" in the colour
    // of the font in use (hot, else down, else normal). Subclasses append
    // their declarations; applyStyleSheet closes the rule.
    virtual QString textColorStyleSheet() const;

    // Renders the widget into the image at the offset; a null image becomes
    // a transparent one of the frame's size first.
    bool grabImage(CImage& image, const QPoint& offset = QPoint());

    // Sets textColorStyleSheet, trimmed and closed, as the widget's style
    // sheet; an empty text leaves the widget's style sheet alone.
    void applyStyleSheet();
};

} // namespace Vivor::scl
