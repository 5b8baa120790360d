#pragma once

// Binds a rich edit to a back end's control base (the widgets or the Qt Quick
// control); both instances behave the same. A new font reaches all the text
// without losing the selection, and re-creation with another style keeps the
// text, cursor, read-only and link switches, font styles and scroll position.

#include "scl/control/IControl.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/richedit/IRichEdit.h"

#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CRichEditImpl : public IRichEdit, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a rich edit's back end is a control window");

public:
    explicit CRichEditImpl(IRichEditEvents* eventProcessor) : IRichEdit(eventProcessor) {}
    ~CRichEditImpl() override = default;

    // Images are loaded anew and the whole document takes the control's
    // (already scaled) font size.
    void relayoutContents(const CSize& /*design*/, const CSize& /*target*/, bool /*alternate*/) override
    {
        reloadImageResources();
        setFontSize(false, WIN(this)->font().size());
    }

    // The whole text takes the font; the selection stays.
    void setFont(const CFont& font) override
    {
        if (!this->isWindow()) {
            Base::setFont(font);
            return;
        }
        const std::pair<int, int> kept = selection();
        selectAll();
        Base::setFont(font);
        select(kept.first, kept.first + kept.second);
    }

    // Travel in front of the control's own values: text, cursor position,
    // read-only, open links, underline, italic, bold. A read-only control
    // keeps only its plain text, which the control's own values carry.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        if (!this->isWindow())
            return Base::destroyAndSaveParams(newStyle);
        const bool bold = isFontBold();
        const bool italic = isFontItalic();
        const bool underline = isFontUnderline();
        const bool links = openLinks();
        const bool readOnly = isReadOnly();
        const int cursor = cursorPosition();
        saveScrollPosition();
        qal::base::CStringUtf8 html;
        if (!readOnly)
            formattedText(html);
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        const std::any front[] = {html, cursor, readOnly, links, underline, italic, bold};
        saved.insert(saved.begin(), std::begin(front), std::end(front));
        return saved;
    }

    // Without saved values everything is switched off and the cursor goes to
    // the start.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        qal::base::CStringUtf8 html;
        int cursor = 0;
        bool readOnly = false;
        bool links = false;
        bool underline = false;
        bool italic = false;
        bool bold = false;
        if (!savedParams.empty()) {
            html = IControl::takeFrontSavedParam<qal::base::CStringUtf8>(savedParams);
            cursor = IControl::takeFrontSavedParam<int>(savedParams);
            readOnly = IControl::takeFrontSavedParam<bool>(savedParams);
            links = IControl::takeFrontSavedParam<bool>(savedParams);
            underline = IControl::takeFrontSavedParam<bool>(savedParams);
            italic = IControl::takeFrontSavedParam<bool>(savedParams);
            bold = IControl::takeFrontSavedParam<bool>(savedParams);
        }
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (!this->isWindow())
            return;
        if (isReadOnly() != readOnly)
            setReadOnly(readOnly);
        if (openLinks() != links)
            setOpenLinks(links);
        if (!html.empty()) {
            setFormattedText(html);
            selectAll();
        }
        if (cursorPosition() != cursor)
            setCursorPosition(cursor);
        if (isFontUnderline() != underline)
            setFontUnderline(underline);
        if (isFontItalic() != italic)
            setFontItalic(italic);
        if (isFontBold() != bold)
            setFontBold(bold);
        restoreScrollPosition();
    }

    // The bitmap's cell, scaled with the form; the skin's size without
    // images.
    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty()) {
            size = CSize(this->m_position.width, this->m_position.height);
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        this->scaleByForm(size);
        return true;
    }

    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, this->m_position);
    }
};

} // namespace Vivor::scl
