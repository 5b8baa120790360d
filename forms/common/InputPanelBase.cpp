#include "forms/common/InputPanelBase.h"

#include "base/format/FormatText.h"
#include "forms/common/InputFieldMask.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/resources/ResLoader.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetEdit.h"
#include "scl/widgets/WidgetStatic.h"
#include "scl/window/IForm.h"

#include <exception>
#include <utility>

namespace Vivor::forms {

using qal::base::CStringUtf8;

namespace {

// The image states of the panel's own buttons.
constexpr std::uint32_t kButtonImageStates = 3;

} // namespace

CInputPanelBase::CInputPanelBase(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                 CInputPanelParams params, bool standAlone, gui::CVivorDialogsHolder* dialogsHolder)
    : gui::CWidgetVivorPanel(dataModel, pump, dialogsHolder, 1),
      m_label(std::make_unique<scl::CWidgetStatic>()),
      m_edit(std::make_unique<scl::CWidgetEdit>(this, false, false)),
      m_okButton(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_cancelButton(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_params(std::move(params)),
      m_standAlone(standAlone)
{
    if (m_params.fields.empty())
        m_params.fields.resize(1);
    setAutoDelete(standAlone);
}

CInputPanelBase::~CInputPanelBase()
{
    // The controls' windows go with the panel's, before the bases.
    if (isWindow())
        destroyWindow();
}

bool CInputPanelBase::copyEditValue(int editId, CStringUtf8& value, bool save) const
{
    scl::IWindow* box = childWindowByDlgCtrlID(editId);
    if (box == nullptr)
        return false;
    if (save)
        box->getText(value);
    else
        box->setText(value);
    return true;
}

bool CInputPanelBase::updateData(bool save)
{
    if (!isWindow())
        return false;
    copyEditValue(kEditId, m_params.fields[0].value, save);
    return true;
}

CStringUtf8 CInputPanelBase::requiredValueText(const CStringUtf8& nameKey) const
{
    return qal::base::formatText(getString(m_params.requiredTemplateKey), getString(nameKey));
}

void CInputPanelBase::focusAndSelect(scl::IEdit* edit)
{
    auto* window = scl::WIN(edit);
    if (window == nullptr || !window->isWindow())
        return;
    window->setFocus();
    edit->selectAll();
}

bool CInputPanelBase::checkData()
{
    const CInputFieldParams& field = m_params.fields[0];
    if (field.optional || !field.value.empty())
        return true;
    showWarningBox(requiredValueText(field.nameKey), getString(m_params.captionKey), [](int, bool) {});
    focusAndSelect(m_edit.get());
    return false;
}

void CInputPanelBase::applyFieldParams(scl::IEdit& edit, const CInputFieldParams& field)
{
    applyInputFieldParams(edit, field);
}

CStringUtf8 CInputPanelBase::windowCaption() const
{
    return getString(m_params.captionKey);
}

void CInputPanelBase::InitDialog()
{
    try {
        gui::CWidgetVivorPanel::InitDialog();
        updateData(false);
    } catch (const std::exception& error) {
        HandleInitError(getString(error.what()), true, false);
        return;
    }
    focusAndSelect(m_edit.get());
}

void CInputPanelBase::LoadSkin()
{
    gui::CWidgetVivorPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, qal::base::concat(path, "/lbl-input"), 0, getString(m_params.fields[0].labelKey),
                      m_label.get());
    loader.loadEdit(this, kEditId, qal::base::concat(path, "/e-input"), 0, CStringUtf8(), m_edit.get());
    if (m_standAlone) {
        loader.loadButton(this, kOkId, qal::base::concat(path, "/btn-ok"), kButtonImageStates,
                          getString(m_params.okKey), m_okButton.get(), CStringUtf8(), true);
        loader.loadButton(this, kCancelId, qal::base::concat(path, "/btn-cancel"), kButtonImageStates,
                          getString(m_params.cancelKey), m_cancelButton.get(), CStringUtf8(), true);
    }
    applyFieldParams(*m_edit, m_params.fields[0]);
}

bool CInputPanelBase::canClose(int result)
{
    if (result != kOkId)
        return true;
    updateData(true);
    return checkData();
}

scl::IEditEvents* CInputPanelBase::editListener() const
{
    if (auto* owner = dynamic_cast<scl::IEditEvents*>(dialogsHolder()))
        return owner;
    scl::IWindow* parent = isWindow() ? parentWindow(true) : nullptr;
    return dynamic_cast<scl::IEditEvents*>(parent);
}

void CInputPanelBase::forwardEditEvent(scl::IEdit* edit, void (scl::IEditEvents::*event)(scl::IEdit*))
{
    if (edit != m_edit.get())
        return;
    if (scl::IEditEvents* listener = editListener())
        (listener->*event)(edit);
}

void CInputPanelBase::editTextChanged(scl::IEdit* edit)
{
    forwardEditEvent(edit, &scl::IEditEvents::editTextChanged);
}

void CInputPanelBase::editFocusGained(scl::IEdit* edit)
{
    forwardEditEvent(edit, &scl::IEditEvents::editFocusGained);
}

void CInputPanelBase::editFocusLost(scl::IEdit* edit)
{
    forwardEditEvent(edit, &scl::IEditEvents::editFocusLost);
}

void CInputPanelBase::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    const int id = window != nullptr ? window->dlgCtrlID() : -1;
    if (id != kOkId && id != kCancelId) {
        CStringUtf8 caption;
        if (window != nullptr)
            window->getText(caption);
        messageBox(mbiInformation, "Not handled!", caption, false, false, CStringUtf8(), nullptr, CStringUtf8(),
                   CStringUtf8());
        return;
    }
    if (!m_standAlone)
        return;
    if (canClose(id))
        deactivatePanel(id);
}

} // namespace Vivor::forms
