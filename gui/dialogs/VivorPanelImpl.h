#pragma once

// Joins the panel side (IVivorPanel) to a dialog base of either toolkit
// (CWidgetVivorDialog or CQuickVivorDialog) and changes what differs for a
// form that lives inside another form's window: the panel is not re-laid
// out by a reload, takes its minimum size from nothing, keeps its position
// when it is moved, animates its activation and deactivation through a view
// stack controller of its own, and closes once its hide transition is done.

#include "gui/dialogs/VivorPanel.h"
#include "scl/banner/IBanner.h"
#include "scl/control/IControl.h"
#include "scl/images/ImageMatrix.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

template <class DialogBase>
class CVivorPanelImpl : public DialogBase, public IVivorPanel
{
public:
    CVivorPanelImpl(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                    CVivorDialogsHolder* dialogsHolder, int sinkOption)
        : DialogBase(dataModel, pump, dialogsHolder, sinkOption)
    {
    }
    ~CVivorPanelImpl() override { dropTransition(); }

    // The dialog's operations of these names, not the panel's.
    using DialogBase::createPanel;
    using DialogBase::isWindow;
    using DialogBase::qObject;

    // ---- The panel side ----

    void activatePanel() override
    {
        dropTransition();
        this->PostWillShowHide(true);
        this->reportScreenView(this->skinPath());
        m_deactivated = false;
        runTransition();
    }

    void deactivatePanel(int result) override
    {
        if (m_deactivated)
            return;
        dropTransition();
        m_deactivated = true;
        this->PostWillShowHide(false);
        this->setModalResult(result);
        runTransition();
    }

    // Stores the position as current and design position, places the panel
    // and then the statics and banners directly inside it.
    void setPosition(const scl::CPosition& position) override
    {
        IVivorPanel::setPosition(position);
        if (!this->isWindow())
            return;
        for (scl::IWindow* child : this->childWindows()) {
            if (dynamic_cast<scl::IStatic*>(child) == nullptr && dynamic_cast<scl::IBanner*>(child) == nullptr)
                continue;
            if (auto* control = dynamic_cast<scl::IControl*>(child))
                control->updatePosition();
        }
    }

    // What a panel's owner tells it; nothing by default.
    virtual void onPanelEvent(int /*event*/) {}

    // ---- The dialog side ----

    // A panel is laid out by its owner, never by a reload of its own.
    void ReinitDialog(bool /*rescale*/) override {}

    void LoadBackground() override
    {
        if (scl::IStatic* background = this->backgroundStatic())
            background->m_images.clear();
        DialogBase::LoadBackground();
        this->m_minSize = scl::CSize(10, 10);
    }

    void paintBackground(bool collapsed) override
    {
        DialogBase::paintBackground(collapsed);
        setDesignPosition(position());
    }

    // ---- The form and window sides ----

    // A panel made again under another parent gives up its old window first.
    bool createPanel(scl::IWindow* parentWindow) override
    {
        if (this->isWindow())
            this->destroyWindow();
        return DialogBase::createPanel(parentWindow);
    }

    // A transition still running ends before the window goes.
    void destroyWindow() override
    {
        dropTransition();
        DialogBase::destroyWindow();
    }

    bool isInLayoutUpdate() const override { return this->isLayoutUpdateRunning(); }

    using DialogBase::moveWindow;
    void moveWindow(const scl::CPosition& position) override
    {
        DialogBase::moveWindow(position);
        m_position = position;
    }

    void formClosed(int result) override
    {
        if (m_deactivated) {
            this->PostWillShowHide(false);
            m_deactivated = false;
        }
        DialogBase::formClosed(result);
    }

    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view, bool animated) override
    {
        DialogBase::viewStackDidHideView(controller, view, animated);
        if (controller != nullptr && controller == this->m_viewStackController
            && view == static_cast<scl::IWindow*>(this))
            this->closeDialog(this->modalResult());
    }

private:
    // The controller of the previous transition goes. One still animating
    // is brought to its end first, unheard: an animator must not be
    // destroyed while it runs.
    void dropTransition()
    {
        scl::CViewStackController* controller = this->m_viewStackController;
        if (controller == nullptr)
            return;
        this->m_viewStackController = nullptr;
        controller->removeEventsHandler(this);
        if (scl::QtViewStackAnimatorBase* animator = controller->animator()) {
            const scl::CPosition kept = m_position;
            animator->finishNow();
            m_position = kept;
        }
        delete controller;
    }

    void runTransition()
    {
        auto* controller = new scl::CViewStackController();
        this->m_viewStackController = controller;
        controller->addEventsHandler(this);
        scl::IWindow* view = this;
        const bool show = !m_deactivated;
        int kind = m_animationKind;
        if (kind == 0) {
            if (m_position.vAlign == scl::vaMiddle)
                kind = 3;
            else
                kind = m_position.vAlign == scl::vaBottom ? kDirectionBottom : kDirectionTop;
        }
        // The animator moves the window to where the transition starts (and,
        // over Qt Quick, on to where it ends) through moveWindow; the panel
        // still stands at its own position, which must not become the
        // transition's start place with start alignments.
        const scl::CPosition kept = m_position;
        if (kind == 3 || kind == 12 || kind == 15)
            controller->setViewVisibleAnimated(view, show);
        else if (show)
            controller->slideInView(view, kind);
        else
            controller->slideOutView(view, kind);
        m_position = kept;
    }
};

} // namespace Vivor::gui
