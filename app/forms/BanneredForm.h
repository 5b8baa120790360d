#pragma once

// What the application layer hands a form that shows a web page in its
// banner: the page's parameters, name and value pairs in order, which the
// banner passes to the page.

#include "core/app/WebPageUrl.h"

namespace Vivor::forms {

class IBanneredFormBase
{
public:
    virtual ~IBanneredFormBase() = default;
    virtual void setBannerParams(const cc::TUrlParams& params) = 0;
};

} // namespace Vivor::forms
