#pragma once

// The items list header over a panel base of either toolkit.

#include "core/app/UiIdiom.h"
#include "forms/lobby/ItemsListHeaderPanel.h"
#include "forms/lobby/ItemsListHeaderPanelDataProcessor.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "scl/combo/IComboBox.h"
#include "scl/edit/IEdit.h"
#include "scl/static/IStatic.h"
#include "scl/window/IWindow.h"

#include <utility>

namespace Vivor::forms {

template <class PanelBase>
class CItemsListHeaderPanelImpl : public PanelBase, public IItemsListHeaderPanel
{
public:
    CItemsListHeaderPanelImpl(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                              IItemsListHeaderPanelDataProcessor* dataProcessor, qal::base::CStringUtf8 skinPath)
        : PanelBase(dataModel, pump, nullptr, 1),
          IItemsListHeaderPanel(PanelBase::windowingSubsystem(), dataProcessor, std::move(skinPath))
    {
        this->setAutoDelete(false);
    }

    ~CItemsListHeaderPanelImpl() override
    {
        // The controls' windows go with the panel's, before the bases.
        if (this->isWindow())
            this->destroyWindow();
        m_sortList.reset();
        m_sortLabel.reset();
        m_searchBox.reset();
    }

    qal::base::CStringUtf8 skinPath() const override
    {
        if (!m_skinPath.empty() && this->resLoader().hasNode(m_skinPath))
            return m_skinPath;
        return cc::isPhoneIdiom() ? kPhoneSkinPath : kSkinPath;
    }
    qal::base::CStringUtf8 dialogId() const override { return skinPath(); }

    void InitDialog() override
    {
        restoreSortState();
        PanelBase::InitDialog();
    }

    void LoadSkin() override
    {
        PanelBase::LoadSkin();
        gui::CResLoader& loader = this->resLoader();
        const qal::base::CStringUtf8 path = skinPath();
        loader.loadEdit(this, -1, qal::base::concat(path, "/e-search"), 0, qal::base::CStringUtf8(),
                        m_searchBox.get());
        if (this->checkSkinElement("/st-sort-by", scl::WIN(m_sortLabel.get())))
            loader.loadStatic(this, -1, qal::base::concat(path, "/st-sort-by"), 0, this->getString(kSortByKey),
                              m_sortLabel.get());
        if (this->checkSkinElement("/cmb-columns", scl::WIN(m_sortList.get())))
            loader.loadComboBox(this, -1, qal::base::concat(path, "/cmb-columns"), 0, m_sortList.get());
        fillSortCombo();
        if (!m_filterText.empty())
            m_dataProcessor->filterItems(m_filterText);
    }

    void EnableControls() override { PanelBase::EnableControls(); }

protected:
    qal::base::CStringUtf8 headerText(const qal::base::CStringUtf8& key) const override
    {
        return this->getString(key);
    }
    qal::base::CStringUtf8 headerDialogId() const override { return dialogId(); }
};

} // namespace Vivor::forms
