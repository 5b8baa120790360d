#pragma once

// A casino game window as the application manager counts and lists it.

#include "base/strings/StringUtf8.h"

namespace Vivor::forms {

class ICasinoGameHTMLDialog
{
public:
    virtual ~ICasinoGameHTMLDialog() = default;

    // The window's identifier and the second text it keeps.
    virtual qal::base::CStringUtf8 casinoWindowId() const = 0;
    virtual qal::base::CStringUtf8 secondText() const = 0;
    virtual void setFlag(bool flag) = 0;
};

} // namespace Vivor::forms
