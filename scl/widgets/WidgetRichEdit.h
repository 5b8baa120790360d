#pragma once

// The widgets back end's rich text control: a text browser that shows
// formatted text with named images and links, optionally editable, with a
// length limit, alternating block colours and the control's bitmap behind
// the text.

#include "scl/richedit/RichEditImpl.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QTextBrowser;
class QTextCharFormat;
class QTextCursor;

namespace Vivor::scl {

class QtCustomRichEdit;

class CWidgetRichEdit : public CRichEditImpl<CWidgetControl>
{
public:
    explicit CWidgetRichEdit(IRichEditEvents* eventProcessor);
    ~CWidgetRichEdit() override;

    using IRichEdit::formattedText;

    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID) override;

    void addImageResource(const qal::base::CStringUtf8& name, const CImage& image) override;
    void toggleBlockHighlight() override;
    std::uint32_t textColor() const override;
    void setTextColor(std::uint32_t color) override;
    bool isFontBold() const override;
    void setFontBold(bool bold) override;
    bool isFontItalic() const override;
    void setFontItalic(bool italic) override;
    bool isFontUnderline() const override;
    void setFontUnderline(bool underline) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    bool openLinks() const override;
    void setOpenLinks(bool open) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void formattedText(qal::base::CStringUtf8& text) const override;
    void setFormattedText(const qal::base::CStringUtf8& html) override;
    void setSelectByMouse(bool select) override;
    void setAutoUrl(bool autoUrl) override;
    void setVerticalScrollBarPolicy(int policy) override;
    void setHorizontalScrollBarPolicy(int policy) override;
    void selectTextColor(unsigned index) override;
    void setFontSize(bool newTextOnly, double points) override;
    void reloadImageResources() override;
    void setDocumentMargin(double margin) override;
    void setContextMenuEnabled(bool enabled) override;
    // The text area takes the mouse and keys only while busy is true.
    void setBusy(bool busy) override;
    int textLength() const override;
    void textWithImageNames(qal::base::CStringUtf8& text) const override;
    // Paragraph ends come as U+2029.
    void textRange(qal::base::CStringUtf8& text, int start, int end) const override;
    void insertText(int position, const qal::base::CStringUtf8& text) override;
    void appendText(const qal::base::CStringUtf8& text) override;
    void appendHtml(const qal::base::CStringUtf8& html) override;
    void clear() override;
    void clearDocument() override;
    void insertImage(int position, const qal::base::CStringUtf8& name) override;
    void appendImage(const qal::base::CStringUtf8& name) override;
    bool hasSelection() const override;
    std::pair<int, int> selection() const override;
    void selectAll() override;
    void deselect() override;
    void select(int start, int end) override;
    void replaceSelection(const qal::base::CStringUtf8& text) override;
    bool isScrolledToBottom() const override;
    void saveScrollPosition() override;
    void restoreScrollPosition() override;
    void scrollToTop() override;
    void scrollToBottom() override;
    int tableRowAt(const CPoint& point) const override;
    // Past the length limit the text is cut back to it, as plain text, and
    // the cursor goes after the last character kept.
    void onTextChanged() override;
    void ensureTextVisible() override;
    void appendTextAndImages(const qal::base::CStringUtf8& text, const std::vector<CImageRef>& refs) override;

    // Runs with the view's signals blocked.
    void setFont(const CFont& font) override;

    // The window text is the plain text.
    void getText(qal::base::CStringUtf8& text) const override;
    void setText(const qal::base::CStringUtf8& text) override;
    // The window's rule without its text colour, with the background colour,
    // no border and the text paddings as margins.
    QString textColorStyleSheet() const override;

    // For views that scroll by dragging: scroll bars off, kinetic scrolling
    // on the viewport.
    void enableTouchScrolling();

    QTextBrowser* view() const;

private:
    // Registers the image with the view's document.
    void registerImage(const qal::base::CStringUtf8& name, const CImage& image);
    // Registers a named image the document lacks; false when it is unknown.
    bool ensureImageResource(const qal::base::CStringUtf8& name);
    // The widget's font for text appended at the cursor, in points.
    QTextCharFormat appendFormat(const QTextCursor& cursor) const;
    CQtOwnerLink<QtCustomRichEdit> m_ownerLink;
};

} // namespace Vivor::scl
