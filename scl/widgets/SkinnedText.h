#pragma once

// The one routine that draws a control's caption for every skinned widget,
// list cell and graphics text: the text placed in a rectangle by the
// library's alignment codes, line feeds as line breaks or as a hint that a
// line may wrap, rich text through a text document, the font shrunk to fit
// when the control asks for it, single lines elided at the right, and the
// font's drop shadow blurred under it.

#include "base/strings/StringUtf8.h"
#include "scl/text/ControlText.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QColor;
class QPainter;

namespace Vivor::scl {

// One of CControlText's measuring operations: text, width limit (0: none),
// font (none: the owner's current one).
using TextMeasure = CSize (CControlText::*)(const qal::base::CStringUtf8&, int, const CFont*) const;

// Draws the text into the rectangle (right and bottom inclusive) with the
// horizontal (0 left, 1 centre, 2 right) and vertical (0 top, 1 centre,
// 2 bottom) codes, measuring a wrapped text's height with the measurer's
// operation. adjustFont shrinks a copy of the font (never below 6 pixels)
// until the text fits. The painter's clip and transform come back as they
// were; plain text leaves its opacity at 0.95 of what it was, with the pen
// and font of the text. An empty text, or one that is a single line feed,
// draws nothing.
void drawSkinnedText(const QString& text, const CFont& font, const QRect& rect, int horizontalAlignment,
                     int verticalAlignment, const CControlText& measurer, TextMeasure measure, QPainter& painter,
                     bool adjustFont);

// A colour value (0xAABBGGRR) as a Qt colour.
QColor colorFromValue(std::uint32_t color);
// A Qt colour as a colour value (0xAABBGGRR).
std::uint32_t colorValue(const QColor& color);

} // namespace Vivor::scl
