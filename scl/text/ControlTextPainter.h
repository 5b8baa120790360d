#pragma once

// Paints a control's text into any painter: plain text laid out by Qt, rich
// text through a text document, both placed in a rectangle by the library's
// alignments. The text block's height comes from the owner's own measuring,
// so a text drawn in the box it was sized to fills it the same way.

#include "base/strings/StringUtf8.h"
#include "scl/text/ControlText.h"

#include <QRect>

#include <cstdint>

class QColor;
class QPainter;

namespace Vivor::scl {

// One of CControlText's measuring operations: text, width limit (0: none),
// font (none: the owner's current one).
using TextMeasure = CSize (CControlText::*)(const qal::base::CStringUtf8&, int, const CFont*) const;

// Nothing for an empty text or an empty rectangle. Line feeds break lines in
// both kinds of text; plain text wraps at the rectangle's width and is
// clipped to it.
void paintControlText(QPainter& painter, const qal::base::CStringUtf8& text, const QRect& rect, const CFont& font,
                      int horizontalAlignment, int verticalAlignment, const CControlText& measurer,
                      TextMeasure measure = &CControlText::textSize);

// A colour value (0xAABBGGRR) as a Qt colour.
QColor colorFromValue(std::uint32_t color);

} // namespace Vivor::scl
