#include "gui/dialogs/MessageBoxDialog.h"

#include "base/errors/Exception.h"
#include "core/app/UiIdiom.h"
#include "gui/resources/ResLoader.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetStatic.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QPushButton>

#include <exception>
#include <string>

using qal::base::CStringUtf8;

namespace Vivor::gui {

namespace {

// The style of the box's buttons: their state images.
constexpr std::uint32_t kButtonStyle = 11;

} // namespace

CMessageBoxDialog::CMessageBoxDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump, int kind,
                                     const CStringUtf8& text, const CStringUtf8& caption, bool question,
                                     const CStringUtf8& checkBoxText, bool checkState,
                                     const CStringUtf8& positiveText, const CStringUtf8& negativeText)
    : CWidgetVivorDialog(dataModel, pump, nullptr, 1),
      CMessageBoxFormData(kind, text, caption, question, checkBoxText, checkState, positiveText, negativeText),
      m_top(std::make_unique<scl::CWidgetStatic>()),
      m_bottom(std::make_unique<scl::CWidgetStatic>()),
      m_textStatic(std::make_unique<scl::CWidgetStatic>()),
      m_checkBox(std::make_unique<scl::CWidgetCheckBox>(this)),
      m_ok(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_yes(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_no(std::make_unique<scl::CWidgetButton>(this, false, false)),
      m_iconStatic(std::make_unique<scl::CWidgetStatic>())
{
}

// The controls go before the window they live in.
CMessageBoxDialog::~CMessageBoxDialog()
{
    m_expandingControls.clear();
    m_expandingAnchor = nullptr;
}

CStringUtf8 CMessageBoxDialog::skinPath() const
{
    return cc::isPhoneIdiom() ? CStringUtf8("/message_box_xphone") : CStringUtf8("/message_box");
}

CStringUtf8 CMessageBoxDialog::dialogId() const
{
    return skinPath();
}

int CMessageBoxDialog::firstUnneededLine(int textHeight, int lineHeight)
{
    if (lineHeight <= 0 || textHeight <= 0)
        return 0;
    return (textHeight + lineHeight - 1) / lineHeight;
}

scl::IButton* CMessageBoxDialog::okButton() const
{
    return m_ok.get();
}

scl::IButton* CMessageBoxDialog::yesButton() const
{
    return m_yes.get();
}

scl::IButton* CMessageBoxDialog::noButton() const
{
    return m_no.get();
}

scl::ICheckBox* CMessageBoxDialog::checkBox() const
{
    return m_checkBox.get();
}

scl::IStatic* CMessageBoxDialog::textStatic() const
{
    return m_textStatic.get();
}

scl::IStatic* CMessageBoxDialog::iconStatic() const
{
    return m_iconStatic.get();
}

scl::IStatic* CMessageBoxDialog::bottomStatic() const
{
    return m_bottom.get();
}

void CMessageBoxDialog::LoadSkin()
{
    CWidgetVivorDialog::LoadSkin();
    CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    scl::IWindow* window = dialogWindow();

    loadFormCaption(dialogForm(), CMessageBoxFormData::m_caption);
    m_images.clear();
    loader.loadImageMatrix(path, m_images, "icons", CStringUtf8());

    loadLines();

    loader.loadStatic(window, -1, qal::base::concat(path, "/st_top"), 0, CStringUtf8(), m_top.get());
    loader.loadStatic(window, -1, qal::base::concat(path, "/st_bottom"), 0, CStringUtf8(), m_bottom.get());
    loader.loadStatic(window, -1, qal::base::concat(path, "/st_text"), 0, m_text, m_textStatic.get());
    if (IVivorDialog::m_caption && scl::WIN(IVivorDialog::m_caption.get())->isWindow())
        scl::WIN(IVivorDialog::m_caption.get())->stackUnder(m_textStatic.get());

    loader.loadCheckBox(window, -1, qal::base::concat(path, "/chk_checkbox"), 0, m_checkBoxText, m_checkBox.get());
    m_checkBox->setChecked(m_checkState, false);

    loadMessageBoxButton(m_ok.get());
    loadMessageBoxButton(m_yes.get());
    loadMessageBoxButton(m_no.get());
    QPushButton* positive = m_question ? m_yes->button() : m_ok->button();
    if (positive != nullptr)
        positive->setDefault(true);

    loader.loadStatic(window, -1, qal::base::concat(path, "/st_icon"), 0, CStringUtf8(), m_iconStatic.get());
    loadIcon();
}

void CMessageBoxDialog::loadLines()
{
    CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (int n = 1; n <= kMaxLines; ++n) {
        const CStringUtf8 linePath = qal::base::concat(path, ("/st_line" + std::to_string(n)).c_str());
        // A reload applies the skin to the lines it has; the list of
        // expanding controls holds them.
        const bool known = static_cast<std::size_t>(n) <= m_lines.size();
        std::unique_ptr<scl::CWidgetStatic> made;
        scl::CWidgetStatic* line = known ? m_lines[static_cast<std::size_t>(n - 1)].get() : nullptr;
        if (line == nullptr) {
            made = std::make_unique<scl::CWidgetStatic>();
            line = made.get();
        }
        try {
            loader.loadStatic(dialogWindow(), -1, linePath, 0, CStringUtf8(), line);
        } catch (const qal::base::xml::EXmlException&) {
            break;
        }
        if (made)
            m_lines.push_back(std::move(made));
    }
}

void CMessageBoxDialog::loadIcon()
{
    // A kind without a row in the icons shows no icon.
    if (m_images.isEmpty() || m_icon < 0 || m_icon >= m_images.rows())
        return;
    m_iconStatic->setSingleImage(m_images.imageAt(0, m_icon));
}

void CMessageBoxDialog::loadMessageBoxButton(scl::IButton* button)
{
    const char* element = nullptr;
    CStringUtf8 text;
    bool hidden = false;
    if (button == m_ok.get()) {
        element = "/btn_ok";
        text = m_positiveText.empty() ? getString("common-string.button.ok") : m_positiveText;
        hidden = m_question;
    } else if (button == m_yes.get()) {
        element = "/btn_yes";
        text = m_positiveText.empty() ? getString("common-string.button.yes") : m_positiveText;
        hidden = !m_question;
    } else if (button == m_no.get()) {
        element = "/btn_no";
        text = m_negativeText.empty() ? getString("common-string.button.no") : m_negativeText;
        hidden = !m_question;
    } else {
        return;
    }
    const std::uint32_t style = kButtonStyle | (hidden ? scl::csHidden : 0u);
    resLoader().loadButton(dialogWindow(), -1, qal::base::concat(skinPath(), element), style, text, button, CStringUtf8(),
                           true);
}

void CMessageBoxDialog::InitDialog()
{
    try {
        CWidgetVivorDialog::InitDialog();
        scl::IWindow* focus = m_question ? scl::WIN(m_yes.get()) : scl::WIN(m_ok.get());
        if (focus->isWindow())
            focus->setFocus();
        foldUnneededLines();
    } catch (const std::exception&) {
        closeDialog(0);
    }
}

void CMessageBoxDialog::foldUnneededLines()
{
    if (m_lines.empty())
        return;
    const int lineHeight = m_lines.front()->windowRect().height;
    if (lineHeight == 0)
        return;
    const scl::CPosition& textPosition = m_textStatic->position();
    const int maxWidth = textPosition.widthGiven ? textPosition.width : 0;
    const scl::CFont font = m_textStatic->font();
    const int textHeight = m_textStatic->textSize(m_text, maxWidth, &font).height;
    const auto first = static_cast<std::size_t>(firstUnneededLine(textHeight, lineHeight));
    for (std::size_t i = first; i < m_lines.size(); ++i)
        AddExpandingControl(m_lines[i].get());
    const bool hasCheckBoxText = !m_checkBoxText.empty();
    if (!hasCheckBoxText)
        AddExpandingControl(m_checkBox.get());
    setExpandingAnchor(hasCheckBoxText ? static_cast<scl::IWindow*>(m_checkBox.get())
                                       : static_cast<scl::IWindow*>(m_bottom.get()));
    layoutExpandingControls();
    dialogForm()->centerWindow();
}

void CMessageBoxDialog::buttonClicked(scl::IButton* button)
{
    int result = 0;
    if (button == m_ok.get() || button == m_yes.get())
        result = m_question ? kResultYes : kResultOk;
    else if (button == m_no.get())
        result = kResultNo;
    else
        return;
    dialogForm()->closeForm(result);
}

void CMessageBoxDialog::checkBoxChecked(scl::ICheckBox* checkBox)
{
    if (checkBox == m_checkBox.get())
        m_checkState = m_checkBox->isChecked();
}

} // namespace Vivor::gui
