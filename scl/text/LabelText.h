#pragma once

// Helpers the back ends use on every label: whether a text is rich text, and
// a text cut at the right to fit a width.

#include "base/strings/StringUtf8.h"

#include <QString>

namespace Vivor::scl {

class CFont;

// A "<" together with a closing form: "</", "/>" or "/ >".
bool isRichText(const qal::base::CStringUtf8& text);
bool isRichText(const QString& text);

// The text elided at the right to the width in pixels, measured with the
// font and the Qt text flags given. An empty text comes back unchanged.
qal::base::CStringUtf8 elideText(const qal::base::CStringUtf8& text, const CFont& font, int width, int flags);

} // namespace Vivor::scl
