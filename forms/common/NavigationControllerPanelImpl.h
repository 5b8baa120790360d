#pragma once

// The navigation controller panel over a panel base of either toolkit.

#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "core/app/UiIdiom.h"
#include "forms/common/NavigationControllerPanel.h"
#include "gui/dialogs/DialogSizeRules.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "scl/control/IControl.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/viewstack/ViewStackItemInfo.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Vivor::forms {

template <class PanelBase>
class CNavigationControllerPanelImpl : public PanelBase, public INavigationControllerPanel
{
public:
    static constexpr const char* kPhoneSkinPath = "/navigationcontroller_xphone";
    static constexpr const char* kSkinPath = "/navigationcontroller";
    static constexpr const char* kConnectionTextKey = "dlg.mainlobby.lblconnection";

    CNavigationControllerPanelImpl(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                   gui::IVivorPanel* rootPanel, const scl::CViewStackItemInfo& rootItemInfo,
                                   gui::CVivorDialogsHolder* dialogsHolder)
        : PanelBase(dataModel, pump, dialogsHolder, 1), INavigationControllerPanel(PanelBase::windowingSubsystem())
    {
        this->setAutoDelete(false);
        if (rootPanel != nullptr)
            setRootPanel(rootPanel, rootItemInfo, false);
    }

    ~CNavigationControllerPanelImpl() override
    {
        if (m_stackController)
            m_stackController->removeEventsHandler(this);
        if (this->isWindow())
            this->destroyWindow();
        releaseControls();
    }

    qal::base::CStringUtf8 skinPath() const override { return cc::isPhoneIdiom() ? kPhoneSkinPath : kSkinPath; }

    qal::base::CStringUtf8 dialogId() const override
    {
        qal::base::CStringUtf8 title;
        if (m_stackController)
            if (scl::CViewStackItemInfo* root = m_stackController->itemInfo(0))
                title = root->title();
        qal::base::CStringUtf8 id = skinPath();
        id.append("\t");
        id.append(title);
        return id;
    }

    // The top view's title, which the stack shows in the caption label: the
    // dialog base's caption refresh then keeps it instead of clearing it
    // with the panel window's own (empty) text.
    qal::base::CStringUtf8 windowCaption() const override
    {
        if (m_stackController)
            if (scl::CViewStackItemInfo* top = m_stackController->topItemInfo())
                // The title comes with its "&" doubled for the label; the
                // base doubles them when it shows the caption.
                return fromQString(toQString(top->title()).replace(QStringLiteral("&&"), QStringLiteral("&")));
        return PanelBase::windowCaption();
    }

    void InitDialog() override
    {
        try {
            PanelBase::InitDialog();
        } catch (const std::exception& error) {
            this->HandleInitError(this->getString(error.what()), true, false);
        }
    }

    void LoadSkin() override
    {
        PanelBase::LoadSkin();
        gui::CResLoader& loader = this->resLoader();
        const qal::base::CStringUtf8 path = skinPath();
        loader.loadStatic(this, -1, qal::base::concat(path, "/view-area"), 0, qal::base::CStringUtf8(),
                          m_viewArea.get());
        if (this->checkSkinElement("/navigation-bar", scl::WIN(m_navigationBar.get())))
            loader.loadStatic(this, -1, qal::base::concat(path, "/navigation-bar"), 0, qal::base::CStringUtf8(),
                              m_navigationBar.get());

        const qal::base::CStringUtf8 backPath = qal::base::concat(path, "/btn-back");
        loader.loadButton(this, kBackButtonId, backPath, kBarButtonLoadFlags, qal::base::CStringUtf8(),
                          m_backButton.get(), qal::base::CStringUtf8(), true);
        const qal::base::xml::CXmlElem back = loader.node(backPath);
        const bool useText = !back.hasAttribute("useText") || back.attribute("useText").asBool();
        if (m_stackController)
            m_stackController->setBackButtonUseText(useText);

        scl::IWindow* caption = scl::WIN(this->m_caption.get());
        if (caption != nullptr && caption->isWindow())
            caption->stackUnder(scl::WIN(m_backButton.get()));

        if (this->checkSkinElement("/btn-right", scl::WIN(m_actionButton.get())))
            loader.loadButton(this, kActionButtonId, qal::base::concat(path, "/btn-right"), kBarButtonLoadFlags,
                              qal::base::CStringUtf8(), m_actionButton.get(), qal::base::CStringUtf8(), true);

        const std::vector<scl::IWindow*> views = stackedViews();
        const bool rootLive = !views.empty() && views.front()->isWindow();
        for (std::size_t i = 0; i < views.size(); ++i)
            loadView(loader, views[i], i + 1 == views.size());
        if (!m_stackController)
            return;
        if (rootLive)
            m_stackController->layoutNavigationBar(false);
        else
            m_stackController->showTopView();
    }

    void EnableControls() override
    {
        PanelBase::EnableControls();
        scl::IWindow* indicator = scl::WIN(m_connectionState.get());
        if (indicator == nullptr || !indicator->isWindow())
            return;
        const int row = connectionStateRow(this->dataModelPtr()->connectionIndicator().getQualityLevel());
        if (row >= 0)
            m_connectionState->setImageIndex(m_connectionState->imageColumn(), row);
        m_connectionState->refreshImage();
    }

    // The panel's own state first, then one record of every live stacked
    // panel's states.
    void saveVisibility(gui::CVisibilityStates& states) override
    {
        PanelBase::saveVisibility(states);
        CViewStates record;
        for (scl::IWindow* view : stackedViews()) {
            auto* panel = dynamic_cast<gui::IVivorPanel*>(view);
            if (panel == nullptr || !view->isWindow())
                continue;
            gui::CVisibilityStates viewStates;
            panel->saveVisibility(viewStates);
            record.emplace_back(view, std::move(viewStates));
        }
        m_savedViewStates.push_back(std::move(record));
    }

    void restoreVisibility(gui::CVisibilityStates& states) override
    {
        if (!m_savedViewStates.empty()) {
            CViewStates record = std::move(m_savedViewStates.front());
            m_savedViewStates.erase(m_savedViewStates.begin());
            for (scl::IWindow* view : stackedViews()) {
                auto* panel = dynamic_cast<gui::IVivorPanel*>(view);
                if (panel == nullptr || !view->isWindow())
                    continue;
                for (auto& [savedView, viewStates] : record)
                    if (savedView == view)
                        panel->restoreVisibility(viewStates);
            }
        }
        PanelBase::restoreVisibility(states);
    }

    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        PanelBase::formResized(oldSize, newSize);
        const scl::CSize design = this->dialogDesignSize();
        if (oldSize.width < 1 || oldSize.height < 1 || design.width < 1 || design.height < 1 || oldSize == newSize)
            return;
        scl::IWindow* area = scl::WIN(m_viewArea.get());
        scl::IForm* form = this->dialogForm();
        if (area == nullptr || !area->isWindow() || form == nullptr)
            return;
        const scl::CSize content(newSize.width - this->extraWidth(), newSize.height - form->topInset());
        const scl::CSize oldContent(oldSize.width - this->extraWidth(), oldSize.height - form->topInset());
        for (scl::IWindow* child : area->childWindows()) {
            auto* panel = dynamic_cast<gui::IVivorPanel*>(child);
            if (panel == nullptr)
                continue;
            const scl::CPosition placed =
                gui::sizerules::anchoredPosition(panel->position(), panel->anchorFlags(), oldContent, content);
            if (placed != panel->position())
                panel->setPosition(placed);
        }
    }

    void formClosed(int result) override
    {
        PanelBase::formClosed(result);
        for (scl::IWindow* view : stackedViews()) {
            if (!view->isWindow())
                continue;
            if (auto* form = dynamic_cast<scl::IForm*>(view))
                form->closeForm(-1);
            else
                view->destroyWindow();
        }
    }

protected:
    scl::IWindow* ownWindow() override { return this; }
    scl::IStatic* captionControl() override { return this->m_caption.get(); }
    void deactivateSelf() override { this->deactivatePanel(0); }

private:
    using CViewStates = std::vector<std::pair<scl::IWindow*, gui::CVisibilityStates>>;

    // The bar buttons' load flags.
    static constexpr std::uint32_t kBarButtonLoadFlags = 67;

    // The view's panel element applied within the view area, and the
    // connection indicator when the view's element has one.
    void loadView(gui::CResLoader& loader, scl::IWindow* view, bool top)
    {
        auto* panel = dynamic_cast<gui::IVivorPanel*>(view);
        auto* dialog = dynamic_cast<gui::IVivorDialog*>(view);
        if (panel == nullptr || dialog == nullptr)
            return;
        loader.loadControl(scl::WIN(m_viewArea.get()), -1, 0, panel);
        const qal::base::CStringUtf8 viewPath = dialog->skinPath();
        const qal::base::CStringUtf8 statePath = qal::base::concat(viewPath, "/st_connection_state");
        if (loader.hasNode(statePath)) {
            const qal::base::CStringUtf8 text =
                this->hasString(kConnectionTextKey) ? this->getString(kConnectionTextKey) : qal::base::CStringUtf8();
            loader.loadStatic(view, -1, statePath, 0, text, m_connectionState.get());
            if (m_connectionState->m_images.rows() != kConnectionStateRows)
                throw qal::base::xml::EXmlException(connectionStateError(viewPath));
        }
        if (top && view->isWindow() && !view->isVisible())
            view->setVisible(true);
    }

    std::vector<CViewStates> m_savedViewStates;
};

} // namespace Vivor::forms
