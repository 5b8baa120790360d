#pragma once

// The Qt Quick back end's rich text control: the scrolling, optionally
// editable text view of chats, notes and notices, over the Flickable of
// "QtQuickRichEdit.qml" whose content is a rich-text TextArea. The control
// drives the text area by properties and invoked methods and edits its
// document through text cursors; programmatic changes run with the text
// area's signals blocked, so only the player's edits are reported. Plain
// text is inserted as text in the view's font and colour, HTML fragments
// keep their own formatting, images are named resources of the document.

#include "scl/menus/IMenuEvents.h"
#include "scl/quick/edit/TextEditMenu.h"
#include "scl/quick/QuickControl.h"
#include "scl/richedit/RichEditImpl.h"

#include <memory>

class QQuickItem;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace Vivor::scl {

class IMenu;
class QtQuickRichEdit;

class CQuickRichEdit : public CRichEditImpl<CQuickControl>, public IMenuEvents
{
public:
    // The commands of the built-in context menu.

    explicit CQuickRichEdit(IRichEditEvents* eventProcessor);
    ~CQuickRichEdit() override;

    using IRichEdit::formattedText;

    // The initial text is shown as the widget back end shows it: as HTML
    // when it looks like rich text, else as plain text.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID) override;

    void addImageResource(const qal::base::CStringUtf8& name, const CImage& image) override;
    // Only with both block colours set.
    void toggleBlockHighlight() override;
    // The colour of text appended from now on; text in place keeps its own.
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
    // 1 shows the bar always; any other policy as needed.
    void setVerticalScrollBarPolicy(int policy) override;
    void setHorizontalScrollBarPolicy(int policy) override;
    void selectTextColor(unsigned index) override;
    void setFontSize(bool newTextOnly, double points) override;
    void reloadImageResources() override;
    void setDocumentMargin(double margin) override;
    void setContextMenuEnabled(bool enabled) override;
    // Shows or hides the busy indicator over the view.
    void setBusy(bool busy) override;
    int textLength() const override;
    void textWithImageNames(qal::base::CStringUtf8& text) const override;
    void textRange(qal::base::CStringUtf8& text, int start, int end) const override;
    void insertText(int position, const qal::base::CStringUtf8& text) override;
    // At the end, scrolled to the bottom; a selection of the player's is
    // selected again one event-loop turn later, the view kept where it was.
    void appendText(const qal::base::CStringUtf8& text) override;
    void appendHtml(const qal::base::CStringUtf8& html) override;
    void clear() override;
    void clearDocument() override;
    // Between spaces: one is added on each side that has none.
    void insertImage(int position, const qal::base::CStringUtf8& name) override;
    void appendImage(const qal::base::CStringUtf8& name) override;
    bool hasSelection() const override;
    std::pair<int, int> selection() const override;
    void selectAll() override;
    void deselect() override;
    void select(int start, int end) override;
    void replaceSelection(const qal::base::CStringUtf8& text) override;
    // Up to 5 units above the end counts as the bottom.
    bool isScrolledToBottom() const override;
    void saveScrollPosition() override;
    // Clamped to the content as it is now; the clamped position is kept.
    void restoreScrollPosition() override;
    void scrollToTop() override;
    void scrollToBottom() override;
    int tableRowAt(const CPoint& point) const override;
    // Past the length limit the text is cut back to it, formatting and
    // images kept, and the cursor goes after the last character kept.
    void onTextChanged() override;
    void ensureTextVisible() override;
    void appendTextAndImages(const qal::base::CStringUtf8& text, const std::vector<CImageRef>& refs) override;

    // The window text is the text area's plain text.
    void getText(qal::base::CStringUtf8& text) const override;
    // Replaces the document by the plain text.
    void setText(const qal::base::CStringUtf8& text) override;
    void destroyWindow() override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    QString styleSheet() const override;
    void applyFont(const QFont& font) override;
    // The colour of the view and its text area, the text paddings (a third
    // of a space's width and a quarter of its height where none is set),
    // then the item's looks.
    void applyTextStyle() override;

    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override;

    // The listener's menu when the form asked for its own, else the built-in
    // one, at the global point (the view's top-left corner when the local
    // point lies outside it); false when no menu could be made.
    bool showContextMenu(const CPoint& globalPos, const CPoint& localPos);
    IMenu* contextMenu() const { return m_contextMenu.get(); }

    // The view's text area; a programming error without one.
    QQuickItem* textAreaItem() const;
    QTextDocument* document() const;

private:
    QtQuickRichEdit* wrapper() const;
    // The text area while the window lives; none otherwise.
    QQuickItem* liveTextArea() const;
    // Invokes the root item's updateContentSize.
    void refresh();
    // The text cursor of the view's selection or cursor position.
    QTextCursor textCursor() const;
    // The character format of appended plain text: the view's font and the
    // colour of new text.
    QTextCharFormat appendFormat(const QTextCursor& cursor) const;
    // Starts an append: the cursor at the end, a selection of the player's
    // noted and dropped. Returns the selection as (start, length).
    std::pair<int, int> beginAppend(QTextCursor& cursor);
    // Ends an append: the noted selection back one turn later, else the
    // view's cursor at the end.
    void endAppend(const std::pair<int, int>& kept);
    // Inserts a plain or HTML fragment at the cursor and scrolls to the
    // bottom.
    void insertFragment(const QString& text, bool isHtml, QTextCursor& cursor, const QTextCharFormat& format);
    // The named image at the cursor's end; nothing for an unknown name.
    void insertImageAtCursor(const qal::base::CStringUtf8& name, QTextCursor& cursor);
    // Registers a known image the document lacks; false for an unknown name.
    bool ensureImageResource(const qal::base::CStringUtf8& name);
    void registerImage(const qal::base::CStringUtf8& name, const CImage& image);
    // A space before and after the position where there is none; the new
    // position.
    int padWithSpaces(int position);

    std::uint32_t m_textColor = 0;
    bool m_customContextMenu = false;
    std::unique_ptr<IMenu> m_contextMenu;
};

} // namespace Vivor::scl
