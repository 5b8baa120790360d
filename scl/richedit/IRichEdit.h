#pragma once

// The rich text control of the control library, whatever the toolkit: a
// scrolling text area with formatted text, images named inside it and links.
// Chat views, notices and informative texts use it; editable ones serve as
// multi-line inputs. This part holds what both back ends share (listener,
// named images, text colours, block colours, length limit, saved scroll
// position) and the logic that is the same for both; the back ends carry out
// the rest on their Qt object. CRichEditImpl binds it to a back end.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/geometry/Point.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/richedit/IRichEditEvents.h"
#include "scl/richedit/RichTextImageNames.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

class QTextCursor;

namespace Vivor::scl {

class CFont;
class IWindow;

class IRichEdit : public CControlBitmap
{
public:
    using Factory = CControlFactory<IRichEdit, IRichEditEvents*>;

    // Image names in byte order.
    struct CNameLess
    {
        bool operator()(const qal::base::CStringUtf8& a, const qal::base::CStringUtf8& b) const
        {
            return std::strcmp(a.c_str(), b.c_str()) < 0;
        }
    };
    using ImageMap = std::map<qal::base::CStringUtf8, CImage, CNameLess>;

    // The listener is not owned and must outlive the control; none is a
    // programming error.
    explicit IRichEdit(IRichEditEvents* eventProcessor);
    ~IRichEdit() override;

    IRichEdit(const IRichEdit&) = delete;
    IRichEdit& operator=(const IRichEdit&) = delete;

    // A widget (0) or Qt Quick (1) rich edit the caller owns; none for any
    // other subsystem.
    static IRichEdit* createInstance(int windowingSubsystem, IRichEditEvents* eventProcessor);

    // The back end builds its view, then calls this shared part: on a live
    // window the font, the text colour of the font and the design position.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const CFont& font, std::uint32_t style, int dlgCtrlID);

    // Keeps a copy under the name, replacing an image of that name.
    virtual void addImageResource(const qal::base::CStringUtf8& name, const CImage& image);
    // Colours the current block with the odd or the even colour, alternately.
    virtual void toggleBlockHighlight();

    // Carried out by the back ends on their view. Positions are character
    // positions of the document.
    virtual std::uint32_t textColor() const = 0;
    virtual void setTextColor(std::uint32_t color) = 0;
    virtual bool isFontBold() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool isFontItalic() const = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual bool isFontUnderline() const = 0;
    virtual void setFontUnderline(bool underline) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Whether the view follows links by itself; created without, so that
    // links come to onLinkClicked.
    virtual bool openLinks() const = 0;
    virtual void setOpenLinks(bool open) = 0;
    virtual int cursorPosition() const = 0;
    // Clears the selection.
    virtual void setCursorPosition(int position) = 0;
    // The whole document as HTML.
    virtual void formattedText(qal::base::CStringUtf8& text) const = 0;
    // Replaces the document without a text-changed notification.
    virtual void setFormattedText(const qal::base::CStringUtf8& html) = 0;
    virtual void setSelectByMouse(bool select) = 0;
    // The skin's "autourl"; neither back end acts on it.
    virtual void setAutoUrl(bool autoUrl) = 0;
    // -1 as needed, 0 always off, 1 always on.
    virtual void setVerticalScrollBarPolicy(int policy) = 0;
    virtual void setHorizontalScrollBarPolicy(int policy) = 0;
    // The palette entry becomes the colour of new text; nothing out of range.
    virtual void selectTextColor(unsigned index) = 0;
    // Nothing for 0 points or less. Otherwise the size of new text and,
    // unless newTextOnly, the control font's size for the whole document.
    virtual void setFontSize(bool newTextOnly, double points) = 0;
    // Registers every image again, after the document was replaced.
    virtual void reloadImageResources() = 0;
    virtual void setDocumentMargin(double margin) = 0;
    // Right clicks go to onContextMenuRequested instead of the toolkit's menu.
    virtual void setContextMenuEnabled(bool enabled) = 0;
    virtual void setBusy(bool busy) = 0;
    // In UTF-16 units.
    virtual int textLength() const = 0;
    // The selection, or the whole document, as plain text with image names.
    virtual void textWithImageNames(qal::base::CStringUtf8& text) const = 0;
    virtual void textRange(qal::base::CStringUtf8& text, int start, int end) const = 0;
    // Plain text; the view's cursor stays where it is.
    virtual void insertText(int position, const qal::base::CStringUtf8& text) = 0;
    // Plain text at the end in the view's font; the cursor goes to the end.
    virtual void appendText(const qal::base::CStringUtf8& text) = 0;
    virtual void appendHtml(const qal::base::CStringUtf8& html) = 0;
    virtual void clear() = 0;
    virtual void clearDocument() = 0;
    // Nothing when the name is neither a document resource nor registered.
    virtual void insertImage(int position, const qal::base::CStringUtf8& name) = 0;
    virtual void appendImage(const qal::base::CStringUtf8& name) = 0;
    virtual bool hasSelection() const = 0;
    // Start and length.
    virtual std::pair<int, int> selection() const = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    // Anchor at start, cursor at end.
    virtual void select(int start, int end) = 0;
    virtual void replaceSelection(const qal::base::CStringUtf8& text) = 0;
    virtual bool isScrolledToBottom() const = 0;
    virtual void saveScrollPosition() = 0;
    virtual void restoreScrollPosition() = 0;
    virtual void scrollToTop() = 0;
    virtual void scrollToBottom() = 0;
    // The table row under a point of the view; -1 outside tables.
    virtual int tableRowAt(const CPoint& point) const = 0;

    // The view's text changed: the listener hears it, then the text is kept
    // readable.
    virtual void onTextChanged();
    // The view asked for a context menu.
    virtual void onContextMenuRequested(const CPoint& globalPos, const CPoint& localPos);
    // When new text would be invisible on its background, it takes palette
    // colour 0, or the font's colour without a palette.
    virtual void ensureTextVisible() = 0;
    // Appends the text with the referenced runs shown as their images.
    virtual void appendTextAndImages(const qal::base::CStringUtf8& text, const std::vector<CImageRef>& refs) = 0;

    // A link the view was clicked on: the listener first, otherwise the
    // browser, for web and mail links only.
    void onLinkClicked(const qal::base::CStringUtf8& url);

    // Below 1: no limit.
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int maxLength() const { return m_maxLength; }
    void setAcceptReturn(bool accept) { m_acceptReturn = accept; }
    bool acceptsReturn() const { return m_acceptReturn; }

    void addTextColor(std::uint32_t color) { m_textColors.push_back(color); }
    void setTextColorAt(unsigned index, std::uint32_t color);
    // 0 out of range.
    std::uint32_t textColorAt(unsigned index) const;
    const std::vector<std::uint32_t>& textColors() const { return m_textColors; }

    void setOddBlockColor(std::uint32_t color) { m_oddBlockColor = color; }
    void setEvenBlockColor(std::uint32_t color) { m_evenBlockColor = color; }
    void setNextBlockOdd(bool odd) { m_nextBlockOdd = odd; }
    bool isNextBlockOdd() const { return m_nextBlockOdd; }

    // Alpha 0 is a transparent background. Restyles the window.
    void setBackgroundColor(std::uint32_t color);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }

    // A non-null image becomes the control's single-cell bitmap first.
    void createWithImage(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                         const CFont& font, const CImage& image, std::uint32_t style, int dlgCtrlID);
    static int imageCellCount(std::uint32_t /*style*/) { return 1; }

    // Appends the text with every registered image name in it shown as the
    // image.
    void appendTextWithImages(const qal::base::CStringUtf8& text);
    // Start and length.
    qal::base::CStringUtf8 textInRange(const std::pair<int, int>& range) const;
    bool hasText() const { return textLength() != 0; }
    qal::base::CStringUtf8 formattedText() const;

    const ImageMap& namedImages() const { return m_namedImages; }
    // The name of the skin element, beside the rich edit's own, whose named
    // images the skin loader registers too; empty for none.
    const qal::base::CStringUtf8& sharedImagesName() const { return m_sharedImagesName; }
    void setSharedImagesName(const qal::base::CStringUtf8& name) { m_sharedImagesName = name; }

    // The cursor's selection, or else the whole document, as plain text in
    // which every image is its registered name: what a copy puts on the
    // clipboard.
    static qal::base::CStringUtf8 plainTextWithImageNames(const IRichEdit& richEdit, const QTextCursor& cursor);

protected:
    std::uint32_t m_backgroundColor = 0;
    std::vector<std::uint32_t> m_textColors;
    std::uint32_t m_oddBlockColor = 0;
    std::uint32_t m_evenBlockColor = 0;
    bool m_nextBlockOdd = true;
    // Horizontal, vertical.
    std::pair<int, int> m_savedScroll{0, 0};
    IRichEditEvents* m_eventProcessor;
    int m_maxLength = -1;
    bool m_acceptReturn = false;
    // The images named in texts; the control bitmap is CControlBitmap::m_images.
    ImageMap m_namedImages;
    qal::base::CStringUtf8 m_sharedImagesName;
};

} // namespace Vivor::scl
