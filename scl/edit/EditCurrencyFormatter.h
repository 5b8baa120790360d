#pragma once

// The money format a money edit follows, supplied by the forms that ask for
// amounts in the player's currency.

#include "base/strings/StringUtf8.h"

namespace Vivor::scl {

class IEditCurrencyFormatter
{
public:
    // The thousands separator of the money format.
    virtual qal::base::CStringUtf8 groupSeparator() = 0;
    virtual qal::base::CStringUtf8 decimalSeparator() = 0;
    // The text without group separators, in plain number form.
    virtual qal::base::CStringUtf8 toNumberText(const qal::base::CStringUtf8& text) = 0;
    // The amount typed in the text formatted for display; empty when the
    // text is no amount.
    virtual qal::base::CStringUtf8 formatAmount(const qal::base::CStringUtf8& text) = 0;

protected:
    // Not owned by the edits that use it.
    ~IEditCurrencyFormatter() = default;
};

} // namespace Vivor::scl
