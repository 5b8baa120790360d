#pragma once

// The toolkit-independent base of every form, panel and control: binds one
// window object to one Qt object (a widget, a quick item or a quick window)
// through a guarded pointer, marks the Qt object so that the window object
// can be found back from it, and declares the window operations that the
// widgets and Qt Quick back ends implement.
//
// Qt objects can be deleted under a window object (closed by the user,
// deleted with their parent): isWindow() tells, and every caller tests it
// before touching the window.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Position.h"
#include "scl/text/ControlText.h"
#include "scl/timers/Timer.h"
#include "scl/timers/TimersHolder.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <type_traits>
#include <vector>

class QScreen;

namespace Vivor::scl {

enum WindowingSubsystem : int { wsWidgets = 0, wsQuick = 1 };

class IWindow : public CControlText, public CTimersHolder
{
public:
    IWindow() = default;
    IWindow(QObject* object, bool ownsWindow);
    ~IWindow() override;

    // The text looks: stored, and pushed to a live Qt object. A hot or down
    // font is pushed only while the window is in that state, the normal one
    // only while it is in neither.
    void setFont(const CFont& font) override;
    void setHotFont(const CFont& font) override;
    void setDownFont(const CFont& font) override;
    void setElideDisabled(bool disabled) override;
    using CControlText::setTextPaddings;
    void setTextPaddings(const CTextEdges& paddings) override;

    // Binding.
    virtual void attach(QObject* object, bool ownsWindow = false);
    // Kills the timers and unbinds; the Qt object lives on.
    virtual void detach();
    // Kills the timers; destroys the child windows, then deletes the Qt
    // object (hidden first when it is a window of its own).
    virtual void destroyWindow();
    virtual void showWindow(bool show);
    // Binds a freshly created Qt object that this window owns. A window
    // already bound to a live object, or no object, is a programming error.
    virtual void postCreateWindow(QObject* object, int dlgCtrlID);
    void attachTo(const IWindow& other);

    // Implemented by the back ends.
    virtual WindowingSubsystem windowingSubsystem() const = 0;
    virtual bool isWindowEnabled() const = 0;
    virtual void enableWindow(bool enable) = 0;
    virtual bool hasFocus() const = 0;
    virtual bool isTabStop() const = 0;
    virtual void setTabStop(bool tabStop) = 0;
    virtual void setFocus() = 0;
    virtual bool isTopLevel() const = 0;
    virtual IWindow* parentWindow(bool throughTransientParents = false) const = 0;
    virtual void setParent(IWindow* parent) = 0;
    virtual QCursor cursor() const = 0;
    virtual void setCursor(const QCursor& cursor) = 0;
    virtual void unsetCursor() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isModal() const = 0;
    virtual bool isActiveWindow() const = 0;
    virtual bool isFullScreen() const = 0;
    // (0, 0, width, height).
    virtual CPosition clientRect() const = 0;
    // In the parent's coordinates; the frame for top-level widgets.
    virtual CPosition windowRect() const = 0;
    virtual CPosition geometry() const = 0;
    virtual CPoint mapFromGlobal(const CPoint& point) const = 0;
    virtual CPoint mapToGlobal(const CPoint& point) const = 0;
    virtual QString styleSheet() const = 0;
    virtual bool isAncestorOf(const IWindow* window) const = 0;
    virtual void close() = 0;
    virtual void update() = 0;
    virtual void setUpdatesLocked(bool locked) = 0;
    virtual QImage grabImage() = 0;
    virtual void setModality(Qt::WindowModality modality, bool applicationModal) = 0;
    // Moves and resizes to the aligned rectangle, in parent coordinates.
    virtual void moveWindow(const CPosition& position) = 0;
    virtual void invalidate() = 0;
    virtual CSize minimumSize() const = 0;
    virtual void setMinimumSize(const CSize& size) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void applyFont(const QFont& font) = 0;
    virtual void applyText(const qal::base::CStringUtf8& text) = 0;
    virtual void applyTextStyle() = 0;
    virtual void repaint() = 0;
    virtual void lower() = 0;
    virtual void raise() = 0;
    virtual void stackUnder(IWindow* window) = 0;

    // Validity and lookups.
    bool isWindow() const { return !m_window.isNull(); }
    // The bound Qt object; callers test isWindow() first.
    QObject* qObject() const;
    static IWindow* fromQObject(const QObject* object);
    // -1 when unbound or unset.
    int dlgCtrlID() const;
    void setDlgCtrlID(int id);
    qal::base::CStringUtf8 ctrlTag() const;
    void setCtrlTag(const qal::base::CStringUtf8& tag);
    // The windows of the direct children, in child order; requires a live
    // window.
    std::vector<IWindow*> childWindows() const;
    IWindow* childWindowByDlgCtrlID(int id) const;
    void destroyChildWindows();
    IWindow* topLevelParent(bool throughTransientParents = false) const;
    IWindow* parentTopLevelWindow(bool throughTransientParents = false) const;
    IWindow* parentFormWindow() const;
    QScreen* screen() const;

    // Geometry helpers; each ends in moveWindow.
    void move(int x, int y);
    void move(const CPoint& point);
    void moveWindow(int x, int y, int width, int height);
    void resize(const CSize& size);
    void resize(int width, int height);
    void setClientSize(const CSize& size);
    void setClientSize(int width, int height);
    void setMinimumSize(int width, int height);
    void clientRect(CPosition& position) const;
    void windowRect(CPosition& position) const;
    void mapFromGlobal(CPosition& position) const;
    void mapToGlobal(CPosition& position) const;

    // The application's windows.
    static std::vector<IWindow*> topLevelWindows();
    static void showTopLevelWindows();
    static IWindow* focusWindow();
    static CPoint cursorPos();
    static void setCursorPos(const CPoint& point);
    static void setCursorPos(int x, int y);

    // "QAL" and the object's address in upper-case hexadecimal.
    static QString objectNameFor(const QObject* object);

private:
    void markObject();

    QPointer<QObject> m_window;
    bool m_ownsWindow = false;
};

// Scroll-bar style sheets of the widgets back end: %1 the Qt object name,
// %2 the background colour and, in the vertical one, %3 the top margin.
extern const char* const verticalScrollBarStyleSheet;
extern const char* const horizontalScrollBarStyleSheet;

// The window of the same object as a control or form interface; none for
// none. An object without a window is a programming error.
template <class T>
auto WIN(T* obj)
{
    using Target = std::conditional_t<std::is_const_v<T>, const IWindow, IWindow>;
    Target* ptr = dynamic_cast<Target*>(obj);
    if (!(obj == nullptr || ptr != nullptr))
        qt_assert_x("WIN", "obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    return ptr;
}

} // namespace Vivor::scl
