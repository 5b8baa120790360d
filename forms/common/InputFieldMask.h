#pragma once

// Sets up an edit box for an input field: its length limit and its input
// mask.

namespace Vivor::scl {
class IEdit;
}

namespace Vivor::forms {

struct CInputFieldParams;

// The maximum length when above 0, then the mask of the field's kind:
// numbers, integers, e-mail addresses and dashed digits in the language of
// the default texts, Latin text always in English; any other kind removes
// whatever validator the box had.
void applyInputFieldParams(scl::IEdit& edit, const CInputFieldParams& field);

} // namespace Vivor::forms
