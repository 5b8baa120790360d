#pragma once

// The logic base of every window, dialog and panel of the client. It joins a
// notification sink (the data model's notifications on the GUI thread), the
// client skin's text source and the listener of the view-stack animations,
// and it owns the skin-driven life of a form: loading its skin element and the
// controls every form shares, sizing the window from the skin's size rules,
// keeping the caption up to date and registering the form with the dialogs
// holder of the form that opened it.
//
// IVivorDialog is never bound to a window by itself: CVivorDialogImpl
// (VivorDialogImpl.h) joins it to the widget or the quick form class, and the
// form and window spoken of here are the IForm and IWindow sides of that same
// object, reached by a checked cross-cast.
//
// Every live dialog is in a process-wide registry: a dialog pointer kept
// across an event, a deferred call or a notification is tested with
// isVivorDialog before it is used. GUI thread only.
//
// The operations are defined by topic, each topic in a file of its own:
// VivorDialog.cpp (life, skin load and reloads), VivorDialogNotifications.cpp
// (notifications, show and hide notices, orientation, pending action),
// VivorDialogDeferred.cpp (deferred calls and closing), VivorDialogSizing.cpp
// (size rules and scaling), VivorDialogExpanding.cpp (expanding controls and
// the stretched background), VivorDialogPanels.cpp (child panels, the
// disconnect panel, initialisation errors and menus).

#include "base/strings/StringUtf8.h"
#include "core/notifications/NotificationSink.h"
#include "core/notifications/QueuedNotificationSink.h"
#include "gui/resources/SkinPanel.h"
#include "gui/textsource/SkinLS.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"
#include "scl/viewstack/IViewStackControllerEvents.h"

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QObject;

namespace Vivor::cdm {
class CClientDataModel;
class CNotification;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::scl {
class CImage;
class CTimer;
class CViewStackController;
class IForm;
class IMenu;
class IStatic;
class IWindow;
}

namespace Vivor::gui {

class CResLoader;
class CVivorDialogsHolder;
class IVivorPanel;

// Safe-area margins of a form: left, top, right, bottom.
struct CDialogMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend bool operator==(const CDialogMargins& a, const CDialogMargins& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

class IVivorDialog : public cc::IQueuedNotificationSink,
                     public CSkinLS,
                     public scl::IViewStackControllerEvents,
                     public ISkinDialog,
                     public cc::ISinkOwnerWindow,
                     public cc::ISinkOwnerForm
{
public:
    using DeferredCall = std::function<void()>;
    using PanelFactory = std::function<IVivorPanel*()>;

    // The notification group every dialog belongs to.
    static constexpr std::uint32_t kDialogNotificationGroup = 1024;
    // The caption of the dialog base's error boxes.
    static constexpr const char* kProductTitle = "Kestrav Vivor Clubs Edition";
    // Notification types of the client's own: a dialog was shown, hidden;
    // the screen orientation changed.
    static constexpr int kNtDialogShown = 67;
    static constexpr int kNtDialogHidden = 68;
    static constexpr int kNtOrientationChanged = 69;

    // The data model and the pump go to the dialog's notification sink with
    // the sink option (forms pass 1); the holder is the opener's, or none.
    IVivorDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                 CVivorDialogsHolder* dialogsHolder, int sinkOption);
    ~IVivorDialog() override;

    IVivorDialog(const IVivorDialog&) = delete;
    IVivorDialog& operator=(const IVivorDialog&) = delete;

    // ---- Registry and life (VivorDialog.cpp) ----

    // Whether a live dialog stands at the address; false for none.
    static bool isVivorDialog(const IVivorDialog* dialog);
    // The program-wide window type of the form factories: 0 Qt Widgets, 1 Qt
    // Quick.
    static void setDefaultWindowType(int windowType);
    static int defaultWindowType();
    // The window type the skin asks for a form: the element's "windowType"
    // attribute, lower-cased, true (quick) when it contains "quick", false
    // when it contains "widget"; otherwise, or without the element, the
    // given default.
    static bool isQuickWindow(const CResLoader& loader, const qal::base::CStringUtf8& elementPath,
                              bool defaultValue);

    // The notification side.
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override;
    void updateCaption(bool requestsPending) override;
    bool hasPendingAction() override;
    void runPendingAction() override;
    void clearPendingAction() override;

    // The client skin's texts.
    CStringBundle& getSkinStrings() const override;

    // The sink owner's window and form.
    bool isWindow() const override;
    QObject* qObject() const override;
    void showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption) override;

    // The design size the loader lays the dialog out against.
    scl::CSize dialogDesignSize() const override { return m_originalSize; }
    void setDialogDesignSize(const scl::CSize& size) override { m_originalSize = size; }

    virtual CResLoader& resLoader() const;
    virtual CStringBundle& skinsData() const;
    virtual qal::base::CStringUtf8 captionControlPath() const;
    virtual qal::base::CStringUtf8 windowCaption() const;
    virtual qal::base::CStringUtf8 controlSkinPath() const;
    virtual qal::base::CStringUtf8 backgroundImageAttribute() const;
    // skinPath (the form's skin element) comes from ISkinDialog.
    // The text under which the dialogs holder keeps the form.
    virtual qal::base::CStringUtf8 dialogId() const = 0;
    virtual int tableValue() const;
    virtual void InitDialog();
    virtual void ReinitDialog(bool rescale);
    virtual void reloadSkin();
    virtual void LoadSkin();
    virtual void LoadBackground();
    virtual void LoadCommonControls();
    virtual void refreshForm(bool loading);
    virtual bool isBorderless();
    virtual void EnableControls();

    // True when the skin has the element of the skin path and the element
    // path; a missing element destroys the given control's live window.
    bool checkSkinElement(const qal::base::CStringUtf8& elementPath, scl::IWindow* control) const;
    // Runs EnableControls unthrottled.
    void resetActivationTime();
    std::uint32_t msSinceControlsRefresh() const;
    void stampControlsRefresh();

    // Every "&" doubled, so that the text shows literally in a label.
    virtual qal::base::CStringUtf8 escapeAmpersands(const qal::base::CStringUtf8& text) const;

    CVivorDialogsHolder* dialogsHolder() const { return m_dialogsHolder; }
    // The holder went away first.
    void clearDialogsHolder() { m_dialogsHolder = nullptr; }
    // A registration the holder refused because another dialog holds the
    // id: closing this dialog must leave that dialog's entry alone.
    void setRefusedRegistration(const CVivorDialogsHolder* holder, const qal::base::CStringUtf8& id);
    void clearRefusedRegistration();
    bool isRefusedRegistration(const CVivorDialogsHolder* holder, const qal::base::CStringUtf8& id) const;
    cdm::CClientDataModel* dataModelPtr() const;
    cc::CNotificationPumpBase* pumpPtr() const;

    // The dialog's window and form sides; none while the object is being
    // built or torn down.
    scl::IWindow* dialogWindow() const;
    scl::IForm* dialogForm() const;
    // The window is bound to a live Qt object.
    bool hasLiveWindow() const;

    // The loading state of the form: set while its skin is being applied.
    bool isFormLoading() const { return m_formLoading; }
    void setFormLoading(bool loading) { m_formLoading = loading; }
    // The size the form's content had when it was last laid out; it stays
    // as it is while the form is loading.
    const scl::CSize& storedContentSize() const { return m_storedContentSize; }
    void setStoredContentSize(const scl::CSize& size);
    void clearStoredContentSize() { m_storedContentSize = scl::CSize(); }
    // The form's safe-area insets for its orientation.
    CDialogMargins formSafeAreaInsets() const;
    const CDialogMargins& safeAreaMargins() const { return m_safeAreaMargins; }
    // The width of the window frame that the content does not use.
    virtual int extraWidth() const { return 0; }
    // An embedded panel whose skin element does not ignore the safe area.
    bool isPanelKeepingSafeArea() const;

    // ---- Notifications, reloads, show and hide (VivorDialogNotifications.cpp) ----

    // Reloads with rescaling under a wait cursor; errors go to an error box.
    void ReloadDialog();
    // Announces this dialog's visibility to all dialogs.
    void PostWillShowHide(bool visible);
    virtual void WillShowHide(bool shown, bool topLevel, IVivorDialog* parent, IVivorDialog* shownDialog);
    virtual void setChildrenFlag(bool flag);
    virtual bool ApplyDeviceOrientation(int orientation);
    virtual void applyOrientation(int orientation);
    virtual bool hasThemeBackground(const cdm::CNotification* notification);
    void setPendingAction(DeferredCall action);
    // True when the two overlap on the screen.
    static bool intersectsWindow(IVivorDialog* dialog, scl::IWindow* window);

    // ---- Deferred calls and closing (VivorDialogDeferred.cpp) ----

    // Queues the call; it runs later from the event loop, never inside this
    // call. A call that needs the window is dropped once the window is gone.
    void postDeferredCall(DeferredCall call, bool needsWindow);
    // Closes the form with the result from the event loop, once no message
    // box or modal child of the form is on screen.
    void closeDialog(int result);
    // Deletes the dialog when its form deletes itself on close.
    void releaseIfAutoDelete();
    bool hasDeferredCalls() const { return !m_deferredCalls.empty(); }

    // ---- Sizing and scaling (VivorDialogSizing.cpp) ----

    virtual void loadSizeLimits();
    virtual void loadDefaultSize();
    virtual void applyMinimumSize();
    virtual void beforeLayout();
    virtual void afterLayout();
    virtual void beginScaling(CResLoader& loader, scl::IWindow* window);
    virtual void endScaling(CResLoader& loader, scl::IWindow* window);
    // The loader's margins from the safe-area insets of the dialog's form
    // (or its top-level parent's).
    void applySafeAreaMargins();
    const scl::CSize& minSize() const { return m_minSize; }
    const scl::CSize& windowMinSize() const { return m_windowMinSize; }
    const scl::CSize& originalSize() const { return m_originalSize; }
    // The form events of the binding: the aspect-keeping resize while an
    // edge or corner is dragged (edges: 1 left, 2 right, 4 top, 8 bottom),
    // the content re-scale after a layout update, the child panels after a
    // resize, a height change and a menu bar size change. The binding has
    // run the form class's own handling first (not for the resize).
    void resizeKeepingAspect(const scl::CPosition& current, scl::CPosition& proposed, int edges);
    void rescaleAfterLayoutUpdate(const scl::CPosition& rect, bool reload);
    void relayoutChildPanels(const scl::CSize& oldSize, const scl::CSize& newSize);
    void moveChildPanels(int delta);
    void menuHeightChanged(const scl::CSize& oldSize, const scl::CSize& newSize);

    // ---- Expanding controls and stretched background (VivorDialogExpanding.cpp) ----

    // Registers a control of the block that is shown and hidden as a whole.
    void AddExpandingControl(scl::IWindow* controlPtr);
    // The control below the block; none allowed.
    void setExpandingAnchor(scl::IWindow* anchor);
    virtual void layoutExpandingControls();
    virtual void paintBackground(bool collapsed);
    void viewStackDidRemoveView(scl::CViewStackController* controller, scl::IWindow* view, bool animated) override;
    // The binding's placing of a rectangle inside a bounding one: a collapsed
    // block is placed where it still fits once it expands; place runs the
    // form class's own placing.
    void centerRectKeepingExpansion(scl::CPosition& rect,
                                    const std::function<void(scl::CPosition&)>& place) const;
    const std::vector<scl::IWindow*>& expandingControls() const { return m_expandingControls; }
    scl::IWindow* expandingAnchor() const { return m_expandingAnchor; }
    int expandingOffset() const { return m_expandingOffset; }
    bool resizesWithExpanding() const { return m_resizeWithExpanding; }
    void setResizeWithExpanding(bool resize) { m_resizeWithExpanding = resize; }

    // ---- Child panels, disconnect panel, errors and menus (VivorDialogPanels.cpp) ----

    // A new panel from the factory, its skin element applied under the
    // parent window; none when it cannot be loaded.
    IVivorPanel* createPanel(scl::IWindow* parentWindow, const PanelFactory& factory, bool scaled,
                             bool reportErrors);
    // Closes and deletes the holder's panel and clears the holder.
    void deletePanel(IVivorPanel*& holder);
    // Shows the holder's panel (made when needed) or takes it away.
    void togglePanel(bool animated, IVivorPanel*& holder, const PanelFactory& factory);
    void onNTConnected(const cdm::CNotification* notification);
    void onNTDisconnected(const cdm::CNotification* notification);
    virtual bool acceptsDisconnectNotification(const cdm::CNotification* notification);
    // Reports a form that cannot be built or loaded; never throws.
    void HandleInitError(const qal::base::CStringUtf8& text, bool closeNow, bool viaCloseDialog);
    virtual void customizeMenuBar(scl::IMenu* menu);
    virtual void CustomizeMenuItems(scl::IMenu* menu);
    IVivorPanel* disconnectPanel() const { return m_disconnectPanel; }

protected:
    // ---- Life steps (VivorDialog.cpp) ----
    void onNTSkinChanged(const cdm::CNotification* notification);
    void onNTWillShowHide(const cdm::CNotification* notification);
    void onNTOrientationChanged(const cdm::CNotification* notification);
    // The icon step of InitDialog and reloadSkin: the skin's "/icon" image
    // goes to the icon hook.
    void applyWindowIcon();
    // What the form does with its icon; nothing in this client.
    virtual void setFormIcon(const scl::CImage& image);
    // Lowers the form's background static when it has a live window.
    void lowerBackgroundStatic();
    // The screen view of a form or panel that opened: "dlg_" and the skin
    // path without its slashes, when the configuration asks for analytics.
    static void reportScreenView(const qal::base::CStringUtf8& skinPath);

    // ---- Deferred calls (VivorDialogDeferred.cpp) ----
    // The binding's timer event: true when the timer was the deferred timer
    // (its batch has then run).
    bool runDeferredBatch(scl::CTimer& timer);
    // The binding's window destruction steps before the form class's own.
    // Queued calls that need the window are dropped; the deferred timer
    // stays while calls without that need remain.
    void prepareWindowDestruction();
    // The binding's close steps before the form class's own.
    void unregisterOnClose(int result);
    // The binding's close steps after the form class's own.
    void finishClose();
    // Drops every queued call and the timer without running them.
    void dropDeferredCalls();
    // The binding's activation steps after the form class's own.
    void dialogActivated(bool activated);
    // Control+F12, Control+F5 and Escape; true when handled.
    bool handleShortcut(int key, Qt::KeyboardModifiers modifiers);
    // The id the holder is told when the dialog unregisters.
    qal::base::CStringUtf8 holderId() const;

    // Members, in the order of their construction.
    CVivorDialogsHolder* m_dialogsHolder;
    bool m_loadSkinFlag = false;
    bool m_closeOnEscape = false;
    bool m_showHideNotifications = true;
    bool m_lastPostedVisible = false;
    std::unordered_map<IVivorDialog*, int> m_shownDialogs;
    scl::CSize m_minSize;
    scl::CSize m_originalSize;
    scl::CSize m_windowMinSize;
    scl::CViewStackController* m_viewStackController = nullptr;
    std::vector<scl::IWindow*> m_expandingControls;
    scl::IWindow* m_expandingAnchor = nullptr;
    int m_expandingOffset = 0;
    bool m_resizeWithExpanding = true;
    // The event blocks a toggle left for its background repaint to end; a
    // repaint posted by anything else unblocks nothing.
    int m_backgroundEventBlocks = 0;
    std::unique_ptr<scl::IStatic> m_logo;
    std::unique_ptr<scl::IStatic> m_caption;
    IVivorPanel* m_disconnectPanel = nullptr;
    std::unique_ptr<scl::CTimer> m_deferredTimer;
    std::list<std::pair<DeferredCall, bool>> m_deferredCalls;
    DeferredCall m_pendingAction;
    std::chrono::steady_clock::time_point m_lastControlsRefresh;
    CDialogMargins m_safeAreaMargins;
    bool m_formLoading = false;
    scl::CSize m_storedContentSize;
    // Set by the binding's destructor: the form's own overrides are gone.
    bool m_inDestruction = false;
    // The id the dialog registered under.
    qal::base::CStringUtf8 m_registeredId;
    const CVivorDialogsHolder* m_refusedBy = nullptr;
    qal::base::CStringUtf8 m_refusedId;
    cc::CNotificationPumpBase* m_pump;
    cc::CNotificationSink m_notificationSink;

private:
    // ---- Expanding controls: helpers (VivorDialogExpanding.cpp) ----
    // The block's height: the anchor's top less the highest control's top;
    // 0 without an anchor or a control.
    void updateExpandingOffset();

    static std::unordered_set<const IVivorDialog*> sm_vivorDialogs;
    static int sm_defaultWindowType;
};

} // namespace Vivor::gui
