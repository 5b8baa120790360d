#pragma once

// What a skinnable message-box dialog shows: the same choices as a message
// box of the toolkit, kept for the dialog that draws them with skin images.

#include "base/strings/StringUtf8.h"
#include "scl/images/ImageMatrix.h"

namespace Vivor::scl {

class CMessageBoxFormData
{
public:
    // A text without a line feed gets one at its end.
    CMessageBoxFormData(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                        bool question, const qal::base::CStringUtf8& checkBoxText, bool checkState,
                        const qal::base::CStringUtf8& positiveText, const qal::base::CStringUtf8& negativeText);
    virtual ~CMessageBoxFormData();
    CMessageBoxFormData(const CMessageBoxFormData&) = default;
    CMessageBoxFormData& operator=(const CMessageBoxFormData&) = default;

    virtual bool checkState() const { return m_checkState; }

    int m_icon;
    qal::base::CStringUtf8 m_text;
    qal::base::CStringUtf8 m_caption;
    bool m_question;
    qal::base::CStringUtf8 m_checkBoxText;
    bool m_checkState;
    qal::base::CStringUtf8 m_positiveText;
    qal::base::CStringUtf8 m_negativeText;
    CImageMatrix m_images;
};

} // namespace Vivor::scl
