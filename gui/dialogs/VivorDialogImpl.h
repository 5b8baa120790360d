#pragma once

// Binds the dialog logic of IVivorDialog to a form class of the control
// library (CWidgetForm or CQuickForm): it starts the dialog when its native
// window exists, unregisters and releases it when it closes, runs its
// deferred calls from a zero-delay timer, keeps its sizes while the window
// is resized, handles the Control+F12, Control+F5 and Escape shortcuts,
// plays the click sound before message boxes and refreshes the controls when
// the window is activated.
//
// Every form is released after it closes, unless it ran as a modal dialog:
// whoever ran the modal loop owns it then.

#include "gui/dialogs/VivorDialog.h"
#include "scl/static/IStatic.h"
#include "scl/timers/Timer.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QString>

namespace Vivor::gui {

// The click before a message box, when the Sound option is on.
void playMessageBoxSound();

template <class FormClass>
class CVivorDialogImpl : public FormClass, public IVivorDialog
{
public:
    CVivorDialogImpl(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                     CVivorDialogsHolder* dialogsHolder, int sinkOption)
        : FormClass(), IVivorDialog(dataModel, pump, dialogsHolder, sinkOption)
    {
        m_logo.reset(scl::IStatic::createInstance(this->windowingSubsystem()));
        m_caption.reset(scl::IStatic::createInstance(this->windowingSubsystem()));
        this->setAutoDelete(true);
    }

    ~CVivorDialogImpl() override
    {
        m_inDestruction = true;
        destroyWindow();
        dropDeferredCalls();
    }

    // Both sides have these names; the window's are meant.
    using FormClass::isWindow;
    using FormClass::qObject;
    using FormClass::showErrorBox;
    using IVivorDialog::showErrorBox;
    using FormClass::createPanel;
    using IVivorDialog::createPanel;

    void destroyWindow() override
    {
        prepareWindowDestruction();
        FormClass::destroyWindow();
    }

    void postCreateWindow(QObject* object, int dlgCtrlID) override
    {
        FormClass::postCreateWindow(object, dlgCtrlID);
        InitDialog();
    }

    void formActivated(bool activated, bool isFormActive) override
    {
        FormClass::formActivated(activated, isFormActive);
        dialogActivated(activated);
    }

    void formClosed(int result) override
    {
        unregisterOnClose(result);
        FormClass::formClosed(result);
        finishClose();
    }

    void onTimerFired(scl::CTimer& timer) override
    {
        // The batch may have deleted the dialog: nothing more is touched.
        if (runDeferredBatch(timer))
            return;
        FormClass::onTimerFired(timer);
    }

    scl::CSize designSize() const override { return m_originalSize; }

    void formResizing(const scl::CPosition& current, scl::CPosition& proposed, int edges) override
    {
        resizeKeepingAspect(current, proposed, edges);
    }

    void endLayoutUpdate(const scl::CPosition& rect, bool reload) override
    {
        FormClass::endLayoutUpdate(rect, reload);
        rescaleAfterLayoutUpdate(rect, reload);
    }

    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        FormClass::formResized(oldSize, newSize);
        relayoutChildPanels(oldSize, newSize);
    }

    bool shortcutPressed(int key, Qt::KeyboardModifiers modifiers, const qal::base::CStringUtf8& text) override
    {
        if (handleShortcut(key, modifiers))
            return true;
        return FormClass::shortcutPressed(key, modifiers, text);
    }

    void adjustHeight(int delta) override
    {
        FormClass::adjustHeight(delta);
        moveChildPanels(delta);
    }

    void centerRect(scl::CPosition& rect, const scl::CPosition& bounds, int frameWidth,
                    int frameHeight) const override
    {
        centerRectKeepingExpansion(
            rect, [&](scl::CPosition& placed) { FormClass::centerRect(placed, bounds, frameWidth, frameHeight); });
    }

    using FormClass::menuSizeChanged;
    void menuSizeChanged(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        FormClass::menuSizeChanged(oldSize, newSize);
        menuHeightChanged(oldSize, newSize);
    }

    // The form's message boxes, after the click sound.
    int messageBox(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                   bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                   bool* checkState, const qal::base::CStringUtf8& positiveText,
                   const qal::base::CStringUtf8& negativeText) override
    {
        playMessageBoxSound();
        return FormClass::messageBox(icon, text, caption, question, showWithoutActivating, checkBoxText, checkState,
                                     positiveText, negativeText);
    }

    void messageBoxAsync(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                         bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                         bool checkState, scl::IForm::ModalCallback callback,
                         const qal::base::CStringUtf8& positiveText, const qal::base::CStringUtf8& negativeText) override
    {
        playMessageBoxSound();
        FormClass::messageBoxAsync(icon, text, caption, question, showWithoutActivating, checkBoxText, checkState,
                                   std::move(callback), positiveText, negativeText);
    }
};

} // namespace Vivor::gui
