#pragma once

// The input panel with a second label and a second edit box, driven by the
// second field of its parameters.

#include "forms/common/InputPanelBase.h"

namespace Vivor::forms {

class CInputPanelWithTwoEdit : public CInputPanelBase
{
public:
    static constexpr int kSecondEditId = 10602;

    // The parameters get at least two fields.
    CInputPanelWithTwoEdit(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                           CInputPanelParams params, bool standAlone, gui::CVivorDialogsHolder* dialogsHolder);
    ~CInputPanelWithTwoEdit() override;

    // Both fields, the second first.
    bool updateData(bool save) override;
    // The first field is reported first; the second box gets the focus once
    // its warning has been answered.
    bool checkData() override;
    void LoadSkin() override;

    scl::CWidgetEdit* secondEdit() const { return m_secondEdit.get(); }
    scl::CWidgetStatic* secondLabel() const { return m_secondLabel.get(); }

private:
    std::unique_ptr<scl::CWidgetStatic> m_secondLabel;
    std::unique_ptr<scl::CWidgetEdit> m_secondEdit;
};

} // namespace Vivor::forms
