#pragma once

// The widgets back end's static label: a QtCustomLabel that shows the
// control's text (elided to its width unless wrapped, rich or set to adjust
// its font), its skin image cell, plain, fitted or filled, and animated
// images as movies.

#include "scl/static/StaticImpl.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

#include <cstdint>

namespace Vivor::scl {

class QtCustomLabel;

class CWidgetStatic : public CStaticImpl<CWidgetControl>
{
public:
    explicit CWidgetStatic(CImageFont* imageFont = nullptr);
    ~CWidgetStatic() override;

    // Builds the label under the parent's widget (none when the parent is
    // not a widget window) in place of any earlier one, then shows the text
    // or image in the font at the position.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID);
    void createStatic(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                      const CFont& font, std::uint32_t style, int dlgCtrlID) override
    {
        CWidgetStatic::create(parent, position, text, font, style, dlgCtrlID);
    }

    bool isHelpHint() const override { return m_helpHint; }
    void setHelpHint(bool helpHint) override { m_helpHint = helpHint; }
    bool isRichText() const override;
    void setImageIndex(int column, int row) override;
    bool isWordWrap() const override;
    void setWordWrap(bool wordWrap) override;

    void detach() override;
    void applyText(const qal::base::CStringUtf8& text) override;
    QString textColorStyleSheet() const override;

    QtCustomLabel* label() const;
    // The text as the label shows it: elided to the label's width with the
    // normal font unless word wrap, rich text or font adjusting is on.
    QString shownText() const;

protected:
    // Makes and binds the label; the pre-creation step has run.
    void createLabel(IWindow* parent, int dlgCtrlID, SavedParams& saved);

private:
    bool m_helpHint = false;
    CQtOwnerLink<QtCustomLabel> m_ownerLink;
};

} // namespace Vivor::scl
