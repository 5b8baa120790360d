#pragma once

// Qt text of the project's UTF-8 strings and back.

#include "base/strings/StringUtf8.h"

#include <QString>

namespace Vivor {

QString toQString(const qal::base::CStringUtf8& text);
// A QString holds no invalid UTF-8, so this never throws.
qal::base::CStringUtf8 fromQString(const QString& text);

} // namespace Vivor
