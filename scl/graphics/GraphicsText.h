#pragma once

// A text with fonts, paddings and a skin position, like a control's, but no
// Qt object: table scenes, list cells and composed images place it by the
// same skin rules, let it size itself to its text and paint it into images.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlPosition.h"
#include "scl/text/ControlText.h"

#include <cstdint>

namespace Vivor::scl {

class CImage;

class CGraphicsText : public CControlText, public CControlPosition<CGraphicsText>
{
public:
    CGraphicsText() = default;
    // The text as given (not upper-cased), then sized to it.
    explicit CGraphicsText(const qal::base::CStringUtf8& text);
    explicit CGraphicsText(const CPosition& position);
    CGraphicsText(const qal::base::CStringUtf8& text, const CPosition& position);
    // Text, flags, line count and looks; the other's current position
    // becomes both positions of the copy.
    CGraphicsText(const CGraphicsText& other);
    CGraphicsText& operator=(const CGraphicsText& other);
    ~CGraphicsText() override = default;

    void setFont(const CFont& font) override;
    bool isElideDisabled() const override { return m_elideDisabled; }
    void setElideDisabled(bool disabled) override { m_elideDisabled = disabled; }
    // Where the measured text block sits in the position's box by its
    // alignments: (0, 0) at the top left.
    CPoint textOffset() const override;
    void getText(qal::base::CStringUtf8& text) const override { text = m_text; }
    // Stores the shown text (upper-cased when upper case is on) and sizes to it.
    void setText(const qal::base::CStringUtf8& text) override;

    // The text's size, wrapped at the position's width when the skin gave
    // one; counts its lines.
    bool getControlSize(CSize& size) override;

    // Lines of the last measurement; -1 while the text or font changed since.
    std::int32_t lineCount() const { return m_lineCount; }

    // Paints the text into the image in the normal font at the current
    // position, laid out as controls lay theirs out. Nothing for an empty
    // text or a null image. A vector image becomes the painted pixmap.
    void drawTo(CImage& image) const;
    // Paints the text with the normal font and its colour in the given
    // position's rectangle, by its alignments.
    void drawText(CImage& image, const CPosition& position) const;

private:
    int measureWidthLimit() const { return m_position.widthGiven ? m_position.width : 0; }
    void copyFrom(const CGraphicsText& other);

    qal::base::CStringUtf8 m_text;
    bool m_elideDisabled = false;
    std::int32_t m_lineCount = -1;
};

} // namespace Vivor::scl
