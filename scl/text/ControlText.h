#pragma once

// The root of every window, control and drawn text of the control library:
// what a piece of text looks like (a normal, a hot and a down font, upper
// case, eliding, paddings and a text area) and how big a text is in it. The
// text itself and how it is shown belong to the classes that derive from it.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Point.h"
#include "scl/geometry/Size.h"

#include <cstdint>

namespace Vivor::scl {

// Four edges: the paddings between a control's edges and its text, or a text
// area kept for the owner.
struct CTextEdges
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const CTextEdges& a, const CTextEdges& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const CTextEdges& a, const CTextEdges& b) { return !(a == b); }
};

class CControlText
{
public:
    CControlText() = default;
    CControlText(const CControlText&) = default;
    CControlText& operator=(const CControlText&) = default;
    virtual ~CControlText() = default;

    virtual const CFont& font() const { return m_font; }
    virtual CFont& font() { return m_font; }
    virtual void setFont(const CFont& font) { m_font = font; }

    virtual bool isHot() const { return false; }
    virtual const CFont& hotFont() const { return m_hotFont; }
    virtual CFont& hotFont() { return m_hotFont; }
    virtual void setHotFont(const CFont& font) { m_hotFont = font; }

    virtual bool isDown() const { return false; }
    virtual const CFont& downFont() const { return m_downFont; }
    virtual CFont& downFont() { return m_downFont; }
    virtual void setDownFont(const CFont& font) { m_downFont = font; }

    virtual bool isUpperCase() const { return m_upperCase; }
    virtual void setUpperCase(bool upperCase) { m_upperCase = upperCase; }
    virtual bool isElideDisabled() const { return m_elideDisabled; }
    virtual void setElideDisabled(bool disabled) { m_elideDisabled = disabled; }

    virtual CTextEdges textPaddings() const { return m_textPaddings; }
    virtual void setTextPaddings(const CTextEdges& paddings) { m_textPaddings = paddings; }
    virtual CTextEdges textArea() const { return m_textArea; }
    virtual void setTextArea(const CTextEdges& area) { m_textArea = area; }
    // (left, top) of the paddings.
    virtual CPoint textOffset() const;
    // (right, bottom) of the paddings.
    virtual CPoint textEndPaddings() const;

    virtual void getText(qal::base::CStringUtf8& text) const = 0;
    virtual void setText(const qal::base::CStringUtf8& text) = 0;

    // The size of the text laid out left-aligned with tabs expanded and, for a
    // text of several lines, wrapped at the maximum width (0: no limit). Each
    // line's width is widened by a quarter, up to the limit. Without a font the
    // owner's current one is used: hot, else down, else normal.
    virtual CSize textSize(const qal::base::CStringUtf8& text, int maxWidth, const CFont* font = nullptr) const;
    // As above; lines receives the number of laid-out lines, wrapped ones included.
    virtual CSize textSize(const qal::base::CStringUtf8& text, int maxWidth, int& lines,
                           const CFont* font = nullptr) const;
    // The text as it is shown: upper-cased when upper case is on.
    virtual qal::base::CStringUtf8 displayText(const qal::base::CStringUtf8& text) const;

    qal::base::CStringUtf8 text() const;
    void setTextPaddings(int left, int top, int right, int bottom);
    void setTextArea(int left, int top, int right, int bottom);

private:
    CFont m_font;
    CFont m_hotFont;
    CFont m_downFont;
    bool m_upperCase = false;
    bool m_elideDisabled = false;
    CTextEdges m_textPaddings;
    CTextEdges m_textArea;
};

} // namespace Vivor::scl
