#include "forms/common/InputDialog.h"

#include "forms/common/InputPanelBase.h"
#include "gui/resources/ResLoader.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/window/IForm.h"

#include <exception>
#include <utility>

namespace Vivor::forms {

using qal::base::CStringUtf8;

namespace {

// The image states of the dialog's buttons.
constexpr std::uint32_t kButtonImageStates = 9;

bool isLive(const CInputPanelBase* panel)
{
    return panel != nullptr && panel->isWindow();
}

} // namespace

CInputDialog::CInputDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump, CStringUtf8 skinPath,
                           CInputPanelParams params)
    : gui::CWidgetVivorDialog(dataModel, pump, nullptr, 1),
      m_skinPath(std::move(skinPath)),
      m_params(std::move(params)),
      m_okButton(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_cancelButton(std::make_unique<scl::CWidgetButton>(this, false, false))
{
}

CInputDialog::~CInputDialog()
{
    // The panel and the buttons before the dialog's window.
    m_inputPanel.reset();
    if (isWindow())
        destroyWindow();
}

CInputPanelBase* CInputDialog::createInputPanel()
{
    m_inputPanel = std::make_unique<CInputPanelBase>(dataModelPtr(), pumpPtr(), m_params, false, nullptr);
    return m_inputPanel.get();
}

void CInputDialog::InitDialog()
{
    if (m_params.skinPath.empty())
        m_params.skinPath = qal::base::concat(skinPath(), kPanelElement);
    try {
        gui::CWidgetVivorDialog::InitDialog();
    } catch (const std::exception& error) {
        HandleInitError(getString(error.what()), true, false);
    }
}

void CInputDialog::LoadSkin()
{
    gui::CWidgetVivorDialog::LoadSkin();
    dialogWindow()->setText(getString(m_params.captionKey));
    if (!m_inputPanel)
        createInputPanel();
    gui::CResLoader& loader = resLoader();
    loader.loadControl(this, -1, 0, m_inputPanel.get());
    if (!isLive(m_inputPanel.get())) {
        closeForm(-1);
        return;
    }
    m_inputPanel->setVisible(true);
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, CInputPanelBase::kOkId, qal::base::concat(path, "/btn-ok"), kButtonImageStates,
                      getString(m_params.okKey), m_okButton.get(), CStringUtf8(), true);
    loader.loadButton(this, CInputPanelBase::kCancelId, qal::base::concat(path, "/btn-cancel"), kButtonImageStates,
                      getString(m_params.cancelKey), m_cancelButton.get(), CStringUtf8(), true);
}

bool CInputDialog::canClose(int result)
{
    if (isLive(m_inputPanel.get()))
        return m_inputPanel->canClose(result);
    return true;
}

void CInputDialog::buttonClicked(scl::IButton* /*button*/) {}

void CInputDialog::formClosed(int result)
{
    if (isLive(m_inputPanel.get())) {
        m_inputPanel->closeForm(result);
        return;
    }
    gui::CWidgetVivorDialog::formClosed(result);
}

const CInputPanelParams& CInputDialog::inputParams() const
{
    return m_inputPanel ? m_inputPanel->params() : m_params;
}

} // namespace Vivor::forms
