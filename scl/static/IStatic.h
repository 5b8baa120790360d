#pragma once

// The label of the client: a text or an image (a cell of its state images),
// rich text with links, word wrap, and an optional image font that draws the
// text from character images. CStaticImpl binds it to a back end's control;
// the hyperlink and the info tip are statics too.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/ImageFont.h"
#include "scl/static/ControlBitmap.h"
#include "scl/static/IStaticEvents.h"

#include <cstdint>

namespace Vivor::scl {

class IWindow;

class IStatic : public CControlBitmap
{
public:
    // wsWidgets or wsQuick gives a new static of that back end, owned by the
    // caller; any other value, or a back end not in the program, none.
    static IStatic* createInstance(int subsystem, CImageFont* imageFont = nullptr);

    explicit IStatic(CImageFont* imageFont = nullptr) : m_imageFont(imageFont) {}
    ~IStatic() override = default;

    // The back end builds its Qt label under the parent (saving and restoring
    // the state of a label it replaces), binds it with the style and the
    // control id, then shows the content (setContent).
    virtual void createStatic(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                              const CFont& font, std::uint32_t style, int dlgCtrlID) = 0;

    virtual bool isHelpHint() const = 0;
    virtual void setHelpHint(bool helpHint) = 0;
    virtual bool isRichText() const;
    // Text, cell, font and position in one go; nothing while the window is
    // not live.
    virtual void setContent(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                            const CFont& font) = 0;
    // The cell shown; without state images the text is shown again.
    virtual void setImageIndex(int column, int row) = 0;
    virtual bool isWordWrap() const = 0;
    virtual void setWordWrap(bool wordWrap) = 0;

    // As setContent, with the image (when not null) as the only cell.
    void setContent(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                    const CFont& font, const CImage& image);

    IStaticEvents* listener() const { return m_listener; }
    void setListener(IStaticEvents* listener) { m_listener = listener; }
    // The back ends call it on a click.
    void fireLabelClicked();

    CImageFont* imageFont() const { return m_imageFont; }
    // A live static renders its text again in the new font.
    void setImageFont(CImageFont* imageFont);

    bool isScaleImageToFit() const { return m_scaleImageToFit; }
    void setScaleImageToFit(bool scale);

    int imageColumn() const { return m_imageColumn; }
    int imageRow() const { return m_imageRow; }
    void refreshImage();

    // Where the image is drawn, in the static's own coordinates: the client
    // rectangle, or with fit on the part of it the shown cell fills with its
    // proportions kept, centred. Empty while the window is not live.
    CPosition imageRect() const;
    // The same in the parent's coordinates.
    CPosition imageRectInParent() const;
    // Where the shown cell is drawn without fit: the client rectangle, or
    // past it along an axis where keeping inside the parent cut the static
    // shorter than its cell (uncutImageRect). Empty while the window is not
    // live.
    CPosition cellRect();

    // The text as stored (after displayText).
    const qal::base::CStringUtf8& storedText() const { return m_text; }

protected:
    CImageFont* m_imageFont = nullptr;
    IStaticEvents* m_listener = nullptr;
    qal::base::CStringUtf8 m_text;
    int m_imageColumn = 0;
    int m_imageRow = 0;
    bool m_scaleImageToFit = false;
};

} // namespace Vivor::scl
