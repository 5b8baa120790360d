#pragma once

// The toolkit-independent logic of every form of the client: main windows,
// dialogs and panels embedded in other forms. A form is created empty and
// later given its Qt object as a top-level window, a dialog or a panel; the
// back ends (CFormImpl over their window class) supply the Qt object and the
// event watcher, and the watcher turns Qt events into the hooks below.
//
// The modal result lives in the Qt property "sclDlgModalResult" of the form's
// Qt object, the borderless state in "sclBorderlessFlag".

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"
#include "scl/menus/IMenuEvents.h"
#include "scl/window/FormBackground.h"

#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <list>

class QObject;
class QWidget;
class QWindow;

namespace Vivor::scl {

class IControl;
class IMenu;
class IWindow;
class QtFormEventWatcherBase;

// The process-wide screen emulation a developer menu sets: safe-area insets
// for portrait (orientation 1) and landscape (orientation 2) forms, and an
// emulated screen size. All zero unless the menu sets them.
struct CScreenInsets
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend bool operator==(const CScreenInsets& a, const CScreenInsets& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

struct CScreenEmulation
{
    CScreenInsets portraitInsets;
    CScreenInsets landscapeInsets;
    CSize screenSize;
};

CScreenEmulation& screenEmulation();

class IForm : public CFormBackground, public IMenuEvents
{
public:
    // Corners and edges a swipe starts or ends at.
    enum FormCorner : int { fcNone = 0, fcLeft = 1, fcRight = 2, fcTop = 4, fcBottom = 8 };

    // Called by the result of a modal run: (result, the state of its check
    // box).
    using ModalCallback = std::function<void(int, bool)>;

    // Message box kinds, numbered as QMessageBox::Icon.
    enum MessageBoxIcon : int { mbiInformation = 1, mbiWarning = 2, mbiError = 3, mbiQuestion = 4 };

    IForm();
    ~IForm() override;
    IForm(const IForm&) = delete;
    IForm& operator=(const IForm&) = delete;

    // The form's screen orientation in Qt's numbering: 1 portrait, 2
    // landscape, 0 none.
    virtual int userValue() const { return m_userValue; }
    virtual void setUserValue(int value) { m_userValue = value; }
    // Whether the form wants swipe gestures.
    virtual bool isWatcherFlag() const { return m_swipeGestures; }
    virtual void setWatcherFlag(bool enabled);
    // 0 when never set.
    virtual int modalResult() const;
    virtual void setModalResult(int result);
    // 0 for a panel.
    virtual Qt::WindowFlags windowFlags() const;
    virtual void setWindowFlags(Qt::WindowFlags flags);
    // While true, controls use their alternative scaling rule.
    virtual bool isInLayoutUpdate() const { return false; }
    // Asked with the close result before a panel closes.
    virtual bool canClose(int /*result*/) { return true; }
    virtual bool isMinimized() const;
    virtual void setMinimized();
    virtual bool isMaximized() const;
    virtual void setMaximized();
    virtual void activate();
    virtual void showNormal();
    // With true, asks the desktop for the user's attention unless the
    // application is already the active one.
    virtual void requestAttention(bool request);
    // Creation in one of the three kinds; each answers whether the form now
    // has its Qt object. A form created twice, or in another kind than the
    // one set, stops the program.
    virtual bool createTopLevelForm(IForm* parent);
    virtual bool createPanel(IWindow* parentWindow);
    // Sets the modal result and ends the dialog, closes the panel (unless
    // canClose refuses) or closes the window.
    virtual void closeForm(int result);
    // Centres over the outermost owner (clamped to its screen) or on the
    // form's own screen.
    virtual void centerWindow();
    // Moves rect into bounds, axis by axis, with the frame allowance.
    virtual void centerRect(CPosition& rect, const CPosition& bounds, int frameWidth, int frameHeight) const;
    // Shows, restores, activates and raises the nearest form with a window
    // of its own.
    virtual void raiseOverParent();
    virtual void setBorderless();
    // Takes the minimize (unless a plain window), maximize, context help and
    // full-screen buttons away and fixes the size unless borderless.
    virtual void applyFixedWindowFlags();
    // Places the window frame, inside a layout update.
    virtual void setWindowRect(const CPosition& rect);
    virtual void setWindowRect(int x, int y, int width, int height);
    virtual bool areEventsBlocked() const;
    virtual void blockEvents();
    virtual void unblockEvents();
    virtual void setMenuBar(IMenu* menu) = 0;
    virtual void removeMenuBar() = 0;
    virtual void extraHook1() {}
    virtual CPosition frameRect() const = 0;
    virtual QObject* underlyingObject() const = 0;
    virtual void checkForScrollable(bool showScrollBars) = 0;
    virtual void resetScrollPosition() = 0;
    // Ends the dialog's run with the result.
    virtual void endModal(int result);
    // Shows the form's window as a window-modal dialog over its parent, or
    // over the modal window that is up over it. A form without a window
    // deletes itself when it is auto-deleting.
    virtual void showForm();
    // Exchanges values between the form's members and its controls: false
    // into the controls, true out of them; false keeps a dialog open.
    virtual bool updateData(bool /*saveAndValidate*/) { return true; }
    // Focuses the control with the id and tells the user, in a warning box
    // that does not wait, that the value entered there is not correct.
    virtual void reportIncorrectValue(int controlId);
    virtual bool keyPressed(int /*key*/, Qt::KeyboardModifiers /*modifiers*/, const qal::base::CStringUtf8& /*text*/,
                            bool /*autoRepeat*/)
    {
        return false;
    }
    // Offered before keyPressed.
    virtual bool shortcutPressed(int /*key*/, Qt::KeyboardModifiers /*modifiers*/,
                                 const qal::base::CStringUtf8& /*text*/)
    {
        return false;
    }
    virtual void beginLayoutUpdate() { m_inLayoutUpdate = true; }
    virtual void endLayoutUpdate(const CPosition& /*rect*/, bool /*sizeChanged*/) { m_inLayoutUpdate = false; }
    // The form's Qt object closed with the result.
    virtual void formClosed(int result);
    // Fits size in place to the reference's aspect ratio (insets added).
    virtual void fitToDesignAspect(CSize& size, const CSize& reference) const;
    void fitToDesignAspect(CSize& size) const override;
    // Moves every child control down by delta.
    virtual void adjustHeight(int delta);
    // Lays the child controls out again for the new client size.
    virtual void formResized(const CSize& oldSize, const CSize& newSize);
    virtual void formMoved(const CPoint& /*oldPosition*/, const CPoint& /*newPosition*/) {}
    virtual void formActivated(bool /*activated*/, bool /*isFormActive*/) {}
    // kind 10: a resize the library makes itself.
    virtual void formResizing(const CPosition& /*current*/, CPosition& /*proposed*/, int /*kind*/) {}
    virtual void extraHook2() {}
    virtual void extraHook3() {}
    virtual void extraHook4() {}
    virtual void mouseMove(const CPoint& /*point*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseDown(const CPoint& /*point*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseUp(const CPoint& /*point*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseDoubleClick(const CPoint& /*point*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseEnter(const CPoint& /*point*/) {}
    virtual void mouseLeave() {}
    virtual bool hitTestTextInput(const CPoint& /*screenPoint*/, const CPoint& /*point*/, bool /*byMouse*/)
    {
        return false;
    }
    // The phone back request; true when handled.
    virtual bool backRequested() { return false; }
    virtual bool mouseWheel(const CPoint& /*point*/, int /*delta*/) { return false; }
    virtual void swipeGestureDetected(const CPoint& /*start*/, FormCorner /*startCorner*/, const CPoint& /*end*/,
                                      FormCorner /*endCorner*/, double /*horizontal*/, double /*vertical*/)
    {
    }
    virtual void tapAndHoldGestureDetected(const CPoint& /*point*/) {}
    virtual void focusChanged(IWindow* /*oldWindow*/, IWindow* /*newWindow*/) {}
    // A menu bar of the form changed its size.
    virtual void menuSizeChanged(const CSize& oldSize, const CSize& newSize);
    virtual void onCommand(int /*commandId*/) {}
    // The back end's Qt object for the kind already set, under the owner.
    virtual QObject* createUnderlyingObject(IWindow* owner) = 0;
    virtual QtFormEventWatcherBase* createEventWatcher() = 0;
    // The form itself, or for a panel the nearest enclosing form that is not
    // a panel; none when there is none.
    virtual IForm* parentForm() const;
    virtual bool createDialog(IForm* parent);

    // The menu listener side.
    void menuSizeChanged(IMenu* menu, const CSize& oldSize, const CSize& newSize) override;

    void setTapAndHoldEnabled(bool enabled);
    bool isTapAndHoldEnabled() const { return m_tapAndHold; }
    // True only while the application is active and the nearest form with a
    // window of its own is the active window or the active modal widget.
    // With ownBoxesCount, a modal widget that is up makes the form active as
    // well: a message box only when the form opened it, any other always.
    bool isFormActive(bool ownBoxesCount) const;
    bool isBorderless() const;
    bool isDialog() const { return m_isDialog; }
    // Set between beginLayoutUpdate and endLayoutUpdate.
    bool isLayoutUpdateRunning() const { return m_inLayoutUpdate; }
    bool isPanel() const { return m_isPanel; }
    bool hasOwnWindow() const { return m_ownWindow; }
    bool isAutoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    QtFormEventWatcherBase* eventWatcher() const { return m_eventWatcher; }

    // Modal runs. doModal shows the form as a dialog over the parent's
    // window (created when it has no Qt object yet) and waits for its
    // result in a nested event loop; 0 when no dialog could be made.
    int doModal(IForm* parent, bool showWithoutActivating = false);
    // Shows the dialog and returns at once; the callback gets the result and
    // the state of the dialog's check box. Without a dialog the callback
    // gets (0, false) and an auto-delete form deletes itself.
    void doModalAsync(IForm* parent, ModalCallback callback, bool showWithoutActivating = false);

    // Completion of the form's own dialog: runs the completion callback with
    // the result and destroys the dialog's window on the next turn of the
    // event loop. For one of the form's asynchronous message boxes: restores
    // the cursor the box set and hands the result (1 for OK or Yes, else 0)
    // and the state of its check box to the box's callback.
    void onModalDialogFinished(QObject* dialog, int result);
    void setModalCallback(ModalCallback callback) { m_modalCallback = std::move(callback); }
    // A message box's callback with its result; nothing for none.
    static void deliverMessageBoxResult(const ModalCallback& callback, int result, bool checked);

    // Message boxes in the form's window, or application modal for a form
    // without a window. The blocking one answers the QMessageBox button
    // (Ok, Yes, No; No or Cancel when the box went away) and writes the
    // check box's state through checkState only when the positive button
    // was pressed. Empty button texts keep the toolkit's own. Every short
    // form below goes through these two, so a form may add to them.
    virtual int messageBox(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                           bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                           bool* checkState, const qal::base::CStringUtf8& positiveText,
                           const qal::base::CStringUtf8& negativeText);
    // Shows the box and returns; the callback, which must be set, gets 1 for
    // OK or Yes, else 0, and the check box's state.
    virtual void messageBoxAsync(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                                 bool checkState, ModalCallback callback, const qal::base::CStringUtf8& positiveText,
                                 const qal::base::CStringUtf8& negativeText);

    // Short forms of messageBox.
    int informationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                       const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    int informationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                       const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                       const qal::base::CStringUtf8& okText, bool showWithoutActivating = false);
    int warningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                   const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    int warningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                   const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                   const qal::base::CStringUtf8& okText, bool showWithoutActivating = false);
    int errorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                 const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    int errorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                 const qal::base::CStringUtf8& checkBoxText, bool* checkState, const qal::base::CStringUtf8& okText,
                 bool showWithoutActivating = false);
    // True when Yes was pressed.
    bool askQuestion(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                     const qal::base::CStringUtf8& yesText = {}, const qal::base::CStringUtf8& noText = {},
                     bool showWithoutActivating = false);
    bool askQuestion(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                     const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                     const qal::base::CStringUtf8& yesText, const qal::base::CStringUtf8& noText,
                     bool showWithoutActivating = false);

    // Short forms of messageBoxAsync.
    void showInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                            bool showWithoutActivating = false);
    void showInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                            const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    void showWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                        ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                        bool showWithoutActivating = false);
    void showWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                        const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                        const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    void showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                      ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                      bool showWithoutActivating = false);
    void showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                      const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                      const qal::base::CStringUtf8& okText = {}, bool showWithoutActivating = false);
    void showQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                         ModalCallback callback, const qal::base::CStringUtf8& yesText = {},
                         const qal::base::CStringUtf8& noText = {}, bool showWithoutActivating = false);
    void showQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                         const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                         const qal::base::CStringUtf8& yesText = {}, const qal::base::CStringUtf8& noText = {},
                         bool showWithoutActivating = false);

    // Boxes of no form: application modal, on a throw-away widget form that
    // is deleted once the box finished.
    static void showDetachedInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                           ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                           bool showWithoutActivating = false);
    static void showDetachedInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                           const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                           ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                           bool showWithoutActivating = false);
    static void showDetachedWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                       ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                       bool showWithoutActivating = false);
    static void showDetachedWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                       const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                       ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                       bool showWithoutActivating = false);
    static void showDetachedErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                     ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                     bool showWithoutActivating = false);
    static void showDetachedErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                     const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                     ModalCallback callback, const qal::base::CStringUtf8& okText = {},
                                     bool showWithoutActivating = false);
    static void showDetachedQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                        ModalCallback callback, const qal::base::CStringUtf8& yesText = {},
                                        const qal::base::CStringUtf8& noText = {}, bool showWithoutActivating = false);
    static void showDetachedQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                        const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                        ModalCallback callback, const qal::base::CStringUtf8& yesText = {},
                                        const qal::base::CStringUtf8& noText = {}, bool showWithoutActivating = false);

    // The open message boxes and modal dialogs of the form, oldest first.
    void registerModalDialog(QWidget* dialog);
    void unregisterModalDialog(QWidget* dialog);
    bool hasPendingModalDialogs() const { return !m_pendingModals.empty(); }
    // A modal QDialog ends with 0, any other widget is closed.
    static void closeModalDialog(QWidget* dialog);
    // Closes the oldest; a callback the close did not run gets (0, false).
    void closeFirstModalDialog();
    // Closes them all, oldest first, each callback getting (0, false).
    void closeAllModalDialogs();
    // A throw-away form made for a box of no form: the box's watcher
    // deletes it when the box finished.
    bool isMessageBoxForm() const { return m_messageBoxForm; }

    // Geometry.
    void relayoutControl(IControl& control, const CSize& contentSize);
    // (width, height) of the window's screen, or the emulated screen.
    static CSize screenSize(const IWindow* window);
    static CSize availableScreenSize(const IWindow* window);
    // The available rectangle of the window's screen (the primary screen
    // for none), emulated when set.
    static CPosition availableScreenRect(const IWindow* window);
    CScreenInsets emulatedSafeAreaInsets() const;
    // Moves a new window once to the screen in its "ownerScreen" property.
    static void moveToOwnerScreen(QObject* object);

    // The control geometry's view of the form: the content size in design
    // terms and whether it differs from the design size.
    virtual CSize currentScalingSize() const { return contentDesignSize(); }
    virtual bool isResizedFromDesign() const { return isScaledFromDesign(); }
    // Kept for the foreground queue.
    bool isActive(bool ownMessageBoxes) const { return isFormActive(ownMessageBoxes); }

    static IForm* createInstance(int windowingSubsystem);

    // Number texts of edit fields: the user's locale first, then the
    // interface language's, then (for another language) English with at most
    // one decimal point. A text none of them reads throws
    // qal::base::EConversionException.
    static double stringToFloat(const qal::base::CStringUtf8& text);
    static qal::base::CStringUtf8 floatToString(double value);

protected:
    // The form's window when the form has a live Qt object.
    IWindow* liveWindow() const;
    bool isLivePanel() const;
    // The window that owns a new top-level window or dialog of this form's
    // parent.
    static IWindow* ownerFor(IForm* parent);
    // The steps the back ends' window overrides run.
    void postCreateForm();
    void deleteEventWatcher();
    // Deletes the event watcher and destroys the background static's window.
    void destroyFormParts();
    bool isLiveForm() const { return liveWindow() != nullptr; }

    bool m_isDialog = false;
    bool m_isPanel = false;
    bool m_autoDelete = false;
    int m_userValue = 0;
    bool m_inLayoutUpdate = false;
    bool m_ownWindow = true;
    QtFormEventWatcherBase* m_eventWatcher = nullptr;
    ModalCallback m_modalCallback;
    bool m_swipeGestures = false;
    bool m_tapAndHold = false;

private:
    struct CPendingModal
    {
        // Compared, never dereferenced: the guard tells whether it lives.
        QWidget* dialog = nullptr;
        QPointer<QWidget> guard;
        bool question = false;
        ModalCallback callback;
    };

    // The box of both message box operations, parented to the form's
    // window (or to the modal widget over it).
    QWidget* createMessageBox(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                              bool question, const qal::base::CStringUtf8& checkBoxText, bool checked,
                              const qal::base::CStringUtf8& positiveText, const qal::base::CStringUtf8& negativeText,
                              IWindow*& parentWindow);
    bool removePendingModal(const QWidget* dialog, ModalCallback* callback = nullptr);
    void onMessageBoxFinished(QObject* dialog, int result);
    static void showDetachedBox(int icon, bool question, const qal::base::CStringUtf8& text,
                                const qal::base::CStringUtf8& caption, const qal::base::CStringUtf8& checkBoxText,
                                bool checkState, ModalCallback callback, const qal::base::CStringUtf8& positiveText,
                                const qal::base::CStringUtf8& negativeText, bool showWithoutActivating);

    std::list<CPendingModal> m_pendingModals;
    bool m_messageBoxForm = false;
};

// The form of the same object as a window or control interface; none for
// none. An object without a form is a programming error.
template <class T>
auto FORM(T* obj)
{
    using Target = std::conditional_t<std::is_const_v<T>, const IForm, IForm>;
    Target* ptr = dynamic_cast<Target*>(obj);
    if (!(obj == nullptr || ptr != nullptr))
        qt_assert_x("FORM", "obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    return ptr;
}

} // namespace Vivor::scl
