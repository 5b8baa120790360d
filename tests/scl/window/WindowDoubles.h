#pragma once

// Window objects over real widgets for the window base's tests: the widgets
// back end's contracts, kept to what the tests look at, with the calls of
// interest recorded.

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <vector>

namespace windowdoubles {

using namespace Vivor::scl;

// The tests' QApplication, made once per program.
inline void ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "scl_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

class CTestWindow : public IWindow
{
public:
    CTestWindow() = default;
    CTestWindow(QObject* object, bool owns) : IWindow(object, owns) {}
    ~CTestWindow() override = default;

    using IWindow::clientRect;
    using IWindow::mapFromGlobal;
    using IWindow::mapToGlobal;
    using IWindow::moveWindow;
    using IWindow::setMinimumSize;
    using IWindow::windowRect;

    QWidget* widget() const { return isWindow() ? qobject_cast<QWidget*>(qObject()) : nullptr; }

    WindowingSubsystem windowingSubsystem() const override { return subsystem; }
    bool isWindowEnabled() const override { return widget() != nullptr && widget()->isEnabled(); }
    void enableWindow(bool enable) override { widget()->setEnabled(enable); }
    bool hasFocus() const override { return widget()->hasFocus(); }
    bool isTabStop() const override { return widget()->focusPolicy() & Qt::TabFocus; }
    void setTabStop(bool tabStop) override { widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }
    void setFocus() override { widget()->setFocus(); }
    bool isTopLevel() const override { return widget()->isWindow(); }
    IWindow* parentWindow(bool) const override
    {
        return widget() != nullptr ? fromQObject(widget()->parentWidget()) : nullptr;
    }
    void setParent(IWindow* parent) override
    {
        widget()->setParent(parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr);
    }
    QCursor cursor() const override { return widget()->cursor(); }
    void setCursor(const QCursor& cursor) override { widget()->setCursor(cursor); }
    void unsetCursor() override { widget()->unsetCursor(); }
    bool isVisible() const override { return widget()->isVisible(); }
    bool isHidden() const override { return widget()->isHidden(); }
    bool isModal() const override { return widget()->isModal(); }
    bool isActiveWindow() const override { return widget()->isActiveWindow(); }
    bool isFullScreen() const override { return fullScreen; }
    CPosition clientRect() const override { return CPosition(0, 0, widget()->width(), widget()->height()); }
    CPosition windowRect() const override
    {
        const QRect frame = widget()->isWindow() ? widget()->frameGeometry() : widget()->geometry();
        return CPosition(frame.x(), frame.y(), frame.width() + frameExtra, frame.height() + frameExtra);
    }
    CPosition geometry() const override { return windowRect(); }
    CPoint mapFromGlobal(const CPoint& point) const override
    {
        const QPoint mapped = widget()->mapFromGlobal(QPoint(point.x, point.y));
        return {mapped.x(), mapped.y()};
    }
    CPoint mapToGlobal(const CPoint& point) const override
    {
        const QPoint mapped = widget()->mapToGlobal(QPoint(point.x, point.y));
        return {mapped.x(), mapped.y()};
    }
    QString styleSheet() const override { return widget()->styleSheet(); }
    bool isAncestorOf(const IWindow* window) const override
    {
        return window != nullptr && window->isWindow()
               && widget()->isAncestorOf(qobject_cast<QWidget*>(window->qObject()));
    }
    void close() override { widget()->close(); }
    void update() override { widget()->update(); }
    void setUpdatesLocked(bool locked) override { widget()->setUpdatesEnabled(!locked); }
    QImage grabImage() override { return widget()->grab().toImage(); }
    void setModality(Qt::WindowModality modality, bool applicationModal) override
    {
        widget()->setWindowModality(applicationModal ? Qt::ApplicationModal : modality);
    }
    void moveWindow(const CPosition& position) override
    {
        moves.push_back(position);
        if (isWindow())
            widget()->setGeometry(position.rect());
    }
    void invalidate() override
    {
        ++invalidated;
        widget()->update();
    }
    CSize minimumSize() const override { return {widget()->minimumWidth(), widget()->minimumHeight()}; }
    void setMinimumSize(const CSize& size) override { widget()->setMinimumSize(size.width, size.height); }
    void setVisible(bool visible) override { widget()->setVisible(visible); }
    void applyFont(const QFont& font) override
    {
        appliedFonts.push_back(font);
        widget()->setFont(font);
    }
    void applyText(const qal::base::CStringUtf8& text) override
    {
        widget()->setWindowTitle(QString::fromUtf8(text.c_str()));
    }
    void applyTextStyle() override { ++textStyleApplied; }
    void getText(qal::base::CStringUtf8& text) const override
    {
        text = widget() != nullptr ? qal::base::CStringUtf8(widget()->windowTitle().toUtf8().constData())
                                   : qal::base::CStringUtf8();
    }
    void setText(const qal::base::CStringUtf8& text) override
    {
        widget()->setWindowTitle(QString::fromUtf8(text.c_str()));
    }
    bool isHot() const override { return hot; }
    bool isDown() const override { return down; }
    void repaint() override { invalidate(); }
    void lower() override { widget()->lower(); }
    void raise() override { widget()->raise(); }
    void stackUnder(IWindow* window) override { widget()->stackUnder(qobject_cast<QWidget*>(window->qObject())); }

    std::vector<CPosition> moves;
    WindowingSubsystem subsystem = wsWidgets;
    std::vector<QFont> appliedFonts;
    int textStyleApplied = 0;
    int invalidated = 0;
    bool hot = false;
    bool down = false;
    bool fullScreen = false;
    // Added to the widget's size in windowRect, as a frame would.
    int frameExtra = 0;
};

// A form that records how it was closed; onClose runs inside closeForm.
class CTestForm : public CTestWindow, public IForm
{
public:
    using CTestWindow::CTestWindow;

    void closeForm(int resultCode) override
    {
        closedWith.push_back(resultCode);
        if (onClose)
            onClose();
    }
    CSize designSize() const override { return design; }
    CSize currentScalingSize() const override { return scalingSize; }
    bool isResizedFromDesign() const override { return scalingSize != design; }
    bool isInLayoutUpdate() const override { return inLayoutUpdate; }

    // The kind a back end's creation would have set.
    void setPanelKind(bool panel) { m_isPanel = panel; }

    void setMenuBar(IMenu*) override {}
    void removeMenuBar() override {}
    CPosition frameRect() const override { return windowRect(); }
    QObject* underlyingObject() const override { return nullptr; }
    void checkForScrollable(bool) override {}
    void resetScrollPosition() override {}
    QObject* createUnderlyingObject(IWindow*) override { return nullptr; }
    QtFormEventWatcherBase* createEventWatcher() override { return nullptr; }

    std::vector<int> closedWith;
    std::function<void()> onClose;
    CSize design;
    CSize scalingSize;
    bool inLayoutUpdate = false;
};

} // namespace windowdoubles
