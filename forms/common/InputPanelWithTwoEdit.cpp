#include "forms/common/InputPanelWithTwoEdit.h"

#include "gui/resources/ResLoader.h"
#include "scl/widgets/WidgetEdit.h"
#include "scl/widgets/WidgetStatic.h"

#include <utility>

namespace Vivor::forms {

using qal::base::CStringUtf8;

CInputPanelWithTwoEdit::CInputPanelWithTwoEdit(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                               CInputPanelParams params, bool standAlone,
                                               gui::CVivorDialogsHolder* dialogsHolder)
    : CInputPanelBase(dataModel, pump, std::move(params), standAlone, dialogsHolder),
      m_secondLabel(std::make_unique<scl::CWidgetStatic>()),
      m_secondEdit(std::make_unique<scl::CWidgetEdit>(this, false, false))
{
    if (m_params.fields.size() < 2)
        m_params.fields.resize(2);
}

CInputPanelWithTwoEdit::~CInputPanelWithTwoEdit()
{
    if (isWindow())
        destroyWindow();
}

bool CInputPanelWithTwoEdit::updateData(bool save)
{
    if (!isWindow())
        return false;
    copyEditValue(kSecondEditId, m_params.fields[1].value, save);
    copyEditValue(kEditId, m_params.fields[0].value, save);
    return true;
}

bool CInputPanelWithTwoEdit::checkData()
{
    if (!CInputPanelBase::checkData())
        return false;
    const CInputFieldParams& field = m_params.fields[1];
    if (field.optional || !field.value.empty())
        return true;
    showWarningBox(requiredValueText(field.nameKey), getString(m_params.captionKey), [this](int, bool) {
        if (!isVivorDialog(this) || !isWindow())
            return;
        focusAndSelect(m_secondEdit.get());
    });
    return false;
}

void CInputPanelWithTwoEdit::LoadSkin()
{
    CInputPanelBase::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, qal::base::concat(path, "/lbl-input2"), 0, getString(m_params.fields[1].labelKey),
                      m_secondLabel.get());
    loader.loadEdit(this, kSecondEditId, qal::base::concat(path, "/e-input2"), 0, CStringUtf8(), m_secondEdit.get());
    applyFieldParams(*m_secondEdit, m_params.fields[1]);
}

} // namespace Vivor::forms
