#pragma once

// Composing the URL of a URL option from the base URL of an endpoint and the
// option's value (a path, possibly with a query), and joining URL parts.

#include "base/strings/StringUtf8.h"

namespace Vivor {

// The value itself when it has a scheme; empty for an empty base. Otherwise
// the value is put where the base holds "%option-path%" (or at its end), the
// rest of the base follows it, and a URL without a scheme gets "http://".
qal::base::CStringUtf8 buildEndpointUrl(const qal::base::CStringUtf8& base, const qal::base::CStringUtf8& value);

// Appends a part to a URL with exactly one "/" between path pieces; a part
// starting with "?" becomes an "&" part when the URL already has a query.
// The part "/" alone changes nothing.
void appendUrlPart(qal::base::CStringUtf8& url, const qal::base::CStringUtf8& part);

} // namespace Vivor
