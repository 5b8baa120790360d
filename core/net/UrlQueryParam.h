#pragma once

// Sets one query parameter of a URL, replacing every parameter of the same
// name. The name and the value are percent-encoded as a whole, so "&", "=",
// "+", "#" and "%" in them stay part of the value: the form for values that
// come from outside, where the manager's appendUrlQueryParam writes a value
// as it is.

#include "base/strings/StringUtf8.h"

#include <QUrl>

namespace Vivor::cc {

void setUrlQueryParam(QUrl& url, const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);

} // namespace Vivor::cc
