#pragma once

// The Qt Quick form: a QQuickWindow for a top-level form or a dialog, a
// QtCustomQuickItem inside its owner form's item for a panel. A panel that
// does not fit its parent is wrapped in a Flickable scroll view, which then
// stands for the panel inside the parent (its underlying object); the text
// inputs of the form show their context menus through its hit test.

#include "scl/quick/QuickWindow.h"
#include "scl/window/FormImpl.h"

#include <QPointer>

class QQuickItem;

namespace Vivor::scl {

class CQuickForm : public CFormImpl<CQuickWindow>
{
public:
    CQuickForm();
    ~CQuickForm() override;

    // The window side.
    // Wrapped, the parent is the scroll view's.
    IWindow* parentWindow(bool throughTransientParents = false) const override;
    using CQuickWindow::moveWindow;
    // Wrapped, a new size resizes the panel and its scroll view alike, and
    // the scroll view takes the new place.
    void moveWindow(const CPosition& position) override;
    // Panels draw nothing of their own; other forms clear to black, or to
    // transparent when borderless.
    void applyTextStyle() override;
    void repaint() override;

    // The form side.
    // Wrapped, the scroll view's rectangle.
    CPosition frameRect() const override;
    // The scroll view while the panel is wrapped, else none.
    QObject* underlyingObject() const override;
    // Wraps a panel that reaches past its parent's client area (two pixels
    // allowed) in a scroll view, or unwraps one that fits again; the scroll
    // bars of each axis the panel overflows are always on.
    void checkForScrollable(bool showScrollBars) override;
    void resetScrollPosition() override {}
    void setMenuBar(IMenu* /*menu*/) override {}
    void removeMenuBar() override {}
    // Finds the text input at the point (deep) or the focused one, and asks
    // it for its context menu; true when a menu showed.
    bool hitTestTextInput(const CPoint& screenPoint, const CPoint& point, bool deep) override;
    void formClosed(int result) override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcherBase* createEventWatcher() override;

    QQuickItem* scrollView() const { return m_scrollView.data(); }

private:
    // The form's own item: the panel's item, or the window's content item.
    QQuickItem* formItem() const;
    // Puts the panel back where the scroll view stood and drops the scroll
    // view.
    void unwrap();
    void wrap(const CPosition& rect, int parentWidth, int parentHeight);
    // The Qt Quick window that owns the current focus object, when it is an
    // enabled window of this form.
    IWindow* focusedWindowOfForm() const;

    QPointer<QQuickItem> m_scrollView;
};

} // namespace Vivor::scl
