#pragma once

// A panel that asks for one short text value: the field's label, one edit
// box and, when it stands alone, its own OK and Cancel buttons. It sets the
// edit box up from the field (length limit and input mask), copies the
// text between the box and the field, and refuses to close with OK while a
// required value is empty. Qt Widgets only.

#include "forms/common/InputPanelParams.h"
#include "gui/dialogs/WidgetVivorDialog.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "scl/buttons/IButton.h"
#include "scl/edit/EditEvents.h"

#include <memory>

namespace Vivor::scl {
class CWidgetButton;
class CWidgetEdit;
class CWidgetStatic;
class IEdit;
}

namespace Vivor::forms {

class CInputPanelBase : public gui::CWidgetVivorPanel, public scl::IEditEvents, public scl::IButtonEvents
{
public:
    static constexpr int kEditId = 10601;
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 0;

    // A stand-alone panel has its own buttons and deletes itself once it
    // has closed; inside an input dialog the panel is not stand-alone. The
    // parameters get at least one field.
    CInputPanelBase(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump, CInputPanelParams params,
                    bool standAlone, gui::CVivorDialogsHolder* dialogsHolder);
    ~CInputPanelBase() override;

    // Between the first edit box and the first field's value: into the
    // value when saving, into the box otherwise. False while the panel has
    // no window.
    bool updateData(bool save) override;
    // A required empty value shows the warning, selects the box and fails.
    virtual bool checkData();
    virtual void applyFieldParams(scl::IEdit& edit, const CInputFieldParams& field);

    qal::base::CStringUtf8 windowCaption() const override;
    qal::base::CStringUtf8 skinPath() const override { return m_params.skinPath; }
    qal::base::CStringUtf8 dialogId() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    // OK saves and checks first; every other result may close.
    bool canClose(int result) override;

    // Events of the panel's own edit box go to the form that owns the
    // panel, when it listens to them.
    void editTextChanged(scl::IEdit* edit) override;
    void editFocusGained(scl::IEdit* edit) override;
    void editFocusLost(scl::IEdit* edit) override;
    // OK and Cancel close a stand-alone panel (OK only after the check);
    // any other button says it is not handled.
    void buttonClicked(scl::IButton* button) override;

    const CInputPanelParams& params() const { return m_params; }
    bool isStandAlone() const { return m_standAlone; }
    scl::CWidgetEdit* edit() const { return m_edit.get(); }
    scl::CWidgetStatic* label() const { return m_label.get(); }
    scl::CWidgetButton* okButton() const { return m_okButton.get(); }
    scl::CWidgetButton* cancelButton() const { return m_cancelButton.get(); }

protected:
    // The form that hears the panel's edit events; none when none listens.
    scl::IEditEvents* editListener() const;
    // The required-value message for the field's name key.
    qal::base::CStringUtf8 requiredValueText(const qal::base::CStringUtf8& nameKey) const;
    // Between the child edit box of the id and the value.
    bool copyEditValue(int editId, qal::base::CStringUtf8& value, bool save) const;
    void focusAndSelect(scl::IEdit* edit);

    std::unique_ptr<scl::CWidgetStatic> m_label;
    std::unique_ptr<scl::CWidgetEdit> m_edit;
    std::unique_ptr<scl::CWidgetButton> m_okButton;
    std::unique_ptr<scl::CWidgetButton> m_cancelButton;
    CInputPanelParams m_params;
    bool m_standAlone;

private:
    // Hands an event of the panel's own edit box on to the listener.
    void forwardEditEvent(scl::IEdit* edit, void (scl::IEditEvents::*event)(scl::IEdit*));
};

} // namespace Vivor::forms
