#include "scl/window/MessageBoxFormData.h"

namespace Vivor::scl {

CMessageBoxFormData::CMessageBoxFormData(int icon, const qal::base::CStringUtf8& text,
                                         const qal::base::CStringUtf8& caption, bool question,
                                         const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                         const qal::base::CStringUtf8& positiveText,
                                         const qal::base::CStringUtf8& negativeText)
    : m_icon(icon), m_text(text), m_caption(caption), m_question(question), m_checkBoxText(checkBoxText),
      m_checkState(checkState), m_positiveText(positiveText), m_negativeText(negativeText)
{
    if (m_text.findChar(U'\n') == m_text.end())
        m_text.append("\n");
}

CMessageBoxFormData::~CMessageBoxFormData() = default;

} // namespace Vivor::scl
