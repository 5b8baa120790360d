#pragma once

// The Qt Quick back end's static label: the QML item QtQuickLabel showing
// the control's text (elided to its width unless wrapped, rich or set not to
// elide) or a cell of its images, still or animated. Upper case is shown by
// the item's font, never written into the text.

#include "scl/quick/QuickControl.h"
#include "scl/static/StaticImpl.h"

#include <cstdint>

namespace Vivor::scl {

class CQuickStatic : public CStaticImpl<CQuickControl>
{
public:
    explicit CQuickStatic(CImageFont* imageFont = nullptr);
    ~CQuickStatic() override;

    // Builds the item under the parent in place of any earlier one, then
    // shows the text or image in the font at the position.
    void createStatic(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                      const CFont& font, std::uint32_t style, int dlgCtrlID) override;

    bool isHelpHint() const override;
    void setHelpHint(bool helpHint) override;
    // Rich text when the item says so, else when the text looks like markup.
    bool isRichText() const override;
    bool isWordWrap() const override;
    void setWordWrap(bool wordWrap) override;

    // The wrapper lets go of the item, which stays where it is.
    void detach() override;
    void applyText(const qal::base::CStringUtf8& text) override;
    // Font colour, paddings, the skin's alignments and upper case.
    void applyTextStyle() override;
    // The text is elided again for the new width.
    using CStaticImpl::moveWindow;
    void moveWindow(const CPosition& position) override;
    qal::base::CStringUtf8 displayText(const qal::base::CStringUtf8& text) const override { return text; }

    // The text as the item shows it.
    QString shownText() const;

protected:
    // Saves the old item's state, builds the item and restores the state;
    // true when the control then has a live item.
    bool buildItem(IWindow* parent, std::uint32_t style, int dlgCtrlID);
};

} // namespace Vivor::scl
