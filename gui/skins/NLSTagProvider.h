#pragma once

// The language variant of a skin XML element name: the resource loader tries
// "btn-ok.ru" before "btn-ok" while the texts are Russian. The language is
// the default bundle's at the moment of the call.

#include "base/strings/StringUtf8.h"

namespace Vivor::gui {

class INLSTagProvider
{
public:
    virtual ~INLSTagProvider() = default;
    virtual qal::base::CStringUtf8 nlsTag(const qal::base::CStringUtf8& tag) const = 0;
};

class CNLSTagProvider : public INLSTagProvider
{
public:
    // The tag, "." and the language code; the tag itself without a language.
    qal::base::CStringUtf8 nlsTag(const qal::base::CStringUtf8& tag) const override;
};

} // namespace Vivor::gui
