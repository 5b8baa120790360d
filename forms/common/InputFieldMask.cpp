#include "forms/common/InputFieldMask.h"

#include "forms/common/InputPanelParams.h"
#include "game/text/StringBundle.h"
#include "scl/edit/IEdit.h"

namespace Vivor::forms {

void applyInputFieldParams(scl::IEdit& edit, const CInputFieldParams& field)
{
    if (field.maxLength > 0)
        edit.setMaxLength(field.maxLength);
    switch (field.maskKind) {
    case imkDecimalNumber:
        edit.setFloatNumberMask(true, defaultStringBundle().languageCode(), field.decimals < 0 ? 2 : field.decimals);
        break;
    case imkInteger:
        edit.setIntegerNumberMask(true, defaultStringBundle().languageCode(), field.minimum, field.maximum);
        break;
    case imkEmail:
        edit.setEmailMask(true, defaultStringBundle().languageCode());
        break;
    case imkDashedDigits:
        edit.setDashedDigitsMask(true, defaultStringBundle().languageCode());
        break;
    case imkLatinText:
        edit.setLatinTextMask(true, "en");
        break;
    default:
        edit.setLatinTextMask(false);
        break;
    }
}

} // namespace Vivor::forms
