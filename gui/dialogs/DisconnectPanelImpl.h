#pragma once

// The disconnect panel over a panel base of either toolkit.

#include "game/text/StringBundle.h"
#include "gui/dialogs/DisconnectPanel.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "scl/static/IStatic.h"

namespace Vivor::forms {

template <class PanelBase>
class CDisconnectPanelImpl : public PanelBase, public IDisconnectPanel
{
public:
    CDisconnectPanelImpl(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                         const qal::base::CStringUtf8& skinPath)
        : PanelBase(dataModel, pump, nullptr, 1), IDisconnectPanel(PanelBase::windowingSubsystem(), skinPath)
    {
        this->setAutoDelete(false);
    }
    ~CDisconnectPanelImpl() override
    {
        // The label's window goes with the panel's, before the bases.
        m_connectionLost.reset();
    }

    qal::base::CStringUtf8 skinPath() const override { return panelSkinPath(); }
    qal::base::CStringUtf8 dialogId() const override { return panelSkinPath(); }

    void LoadSkin() override
    {
        PanelBase::LoadSkin();
        gui::CResLoader& loader = resLoader();
        const qal::base::CStringUtf8 labelPath = qal::base::concat(panelSkinPath(), kLabelElement);
        if (loader.hasNode(labelPath))
            loader.loadStatic(this, -1, labelPath, 0, this->getString(kLabelTextKey), m_connectionLost.get());
    }

    // The opener's loader and texts when the opener is a poker dialog.
    gui::CResLoader& resLoader() const override
    {
        if (const gui::IVivorDialog* opener = openerDialog())
            return opener->resLoader();
        return PanelBase::resLoader();
    }
    CStringBundle& skinsData() const override
    {
        if (const gui::IVivorDialog* opener = openerDialog())
            return opener->skinsData();
        return PanelBase::skinsData();
    }
    CStringBundle& getSkinStrings() const override { return skinsData(); }

private:
    const gui::IVivorDialog* openerDialog() const
    {
        return dynamic_cast<const gui::IVivorDialog*>(this->m_dialogsHolder);
    }
};

} // namespace Vivor::forms
