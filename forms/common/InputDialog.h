#pragma once

// A dialog that embeds an input panel and carries the OK and Cancel buttons
// itself. The club and union dialogs derive from it: they fill the
// parameters, may make a panel of their own, decide what the buttons do and
// read the values back once the dialog has closed with 1. Qt Widgets only.

#include "forms/common/InputPanelParams.h"
#include "gui/dialogs/WidgetVivorDialog.h"
#include "scl/buttons/IButton.h"

#include <memory>

namespace Vivor::scl {
class CWidgetButton;
}

namespace Vivor::forms {

class CInputPanelBase;

class CInputDialog : public gui::CWidgetVivorDialog, public scl::IButtonEvents
{
public:
    static constexpr const char* kPanelElement = "/input_panel";

    CInputDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump, qal::base::CStringUtf8 skinPath,
                 CInputPanelParams params);
    ~CInputDialog() override;

    // A plain one-field panel, not stand-alone, without owner.
    virtual CInputPanelBase* createInputPanel();

    qal::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    qal::base::CStringUtf8 dialogId() const override { return m_skinPath; }
    // An empty panel skin path becomes the dialog's followed by
    // "/input_panel".
    void InitDialog() override;
    void LoadSkin() override;
    // The panel decides while it lives.
    bool canClose(int result) override;
    // The derived dialogs decide.
    void buttonClicked(scl::IButton* button) override;
    // A live panel is closed with the result first; the dialog closes when
    // it is gone.
    void formClosed(int result) override;

    // The panel's parameters while it exists, else the dialog's own.
    const CInputPanelParams& inputParams() const;
    CInputPanelBase* inputPanel() const { return m_inputPanel.get(); }
    scl::CWidgetButton* okButton() const { return m_okButton.get(); }
    scl::CWidgetButton* cancelButton() const { return m_cancelButton.get(); }

protected:
    qal::base::CStringUtf8 m_skinPath;
    CInputPanelParams m_params;
    std::unique_ptr<CInputPanelBase> m_inputPanel;
    std::unique_ptr<scl::CWidgetButton> m_okButton;
    std::unique_ptr<scl::CWidgetButton> m_cancelButton;
};

} // namespace Vivor::forms
