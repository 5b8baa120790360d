// The quick rich edit's text: fragments in and out, images, the selection,
// the scroll position and the length limit.

#include "scl/quick/richedit/QuickRichEdit.h"

#include "config/common/QtText.h"
#include "scl/quick/richedit/QtQuickRichEdit.h"
#include "scl/widgets/SkinnedText.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

qreal realProperty(const QObject* object, const char* name)
{
    return object->property(name).toReal();
}

} // namespace

int CQuickRichEdit::textLength() const
{
    return textAreaItem()->property("length").toInt();
}

void CQuickRichEdit::textRange(CStringUtf8& text, int start, int end) const
{
    QString range;
    QMetaObject::invokeMethod(textAreaItem(), "getText", Qt::DirectConnection, Q_RETURN_ARG(QString, range),
                              Q_ARG(int, start), Q_ARG(int, end));
    text = fromQString(range);
}

void CQuickRichEdit::formattedText(CStringUtf8& text) const
{
    QString html;
    QMetaObject::invokeMethod(textAreaItem(), "getFormattedText", Qt::DirectConnection, Q_RETURN_ARG(QString, html),
                              Q_ARG(int, 0), Q_ARG(int, textLength()));
    text = fromQString(html);
}

void CQuickRichEdit::setFormattedText(const CStringUtf8& html)
{
    clear();
    appendHtml(html);
}

void CQuickRichEdit::textWithImageNames(CStringUtf8& text) const
{
    text = plainTextWithImageNames(*this, textCursor());
}

void CQuickRichEdit::insertText(int position, const CStringUtf8& text)
{
    {
        const QSignalBlocker blocker(textAreaItem());
        QTextCursor cursor = textCursor();
        if (cursor.isNull())
            return;
        cursor.clearSelection();
        if (cursor.position() != position)
            cursor.setPosition(position);
        cursor.insertText(toQString(text));
    }
    refresh();
}

QTextCharFormat CQuickRichEdit::appendFormat(const QTextCursor& cursor) const
{
    QTextCharFormat format = cursor.charFormat();
    format.setFont(textAreaItem()->property("font").value<QFont>());
    format.setForeground(QBrush(colorFromValue(m_textColor), Qt::SolidPattern));
    return format;
}

std::pair<int, int> CQuickRichEdit::beginAppend(QTextCursor& cursor)
{
    std::pair<int, int> kept{0, 0};
    if (cursor.hasSelection()) {
        kept = {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        cursor.clearSelection();
    }
    if (!cursor.atEnd())
        cursor.movePosition(QTextCursor::End);
    return kept;
}

void CQuickRichEdit::endAppend(const std::pair<int, int>& kept)
{
    if (kept.second <= 0) {
        textAreaItem()->setProperty("cursorPosition", textLength());
        return;
    }
    // Once the text area has taken the change in: the player's selection
    // again, the view where it was.
    QPointer<QQuickItem> root = item();
    QTimer::singleShot(0, wrapper(), [this, root, kept]() {
        if (root == nullptr)
            return;
        const QVariant contentY = root->property("contentY");
        select(kept.first, kept.first + kept.second);
        root->setProperty("contentY", contentY);
    });
}

void CQuickRichEdit::insertFragment(const QString& text, bool isHtml, QTextCursor& cursor,
                                    const QTextCharFormat& format)
{
    if (text.isEmpty())
        return;
    if (isHtml) {
        const int before = cursor.position();
        cursor.insertHtml(text);
        if (cursor.position() <= before)
            cursor.movePosition(QTextCursor::End);
    } else {
        // As text: every character shows as given, in the view's font and
        // the colour of new text.
        cursor.insertText(text, format);
    }
    refresh();
    scrollToBottom();
}

void CQuickRichEdit::appendText(const CStringUtf8& text)
{
    const QSignalBlocker blocker(textAreaItem());
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    const std::pair<int, int> kept = beginAppend(cursor);
    insertFragment(toQString(text), false, cursor, appendFormat(cursor));
    endAppend(kept);
}

void CQuickRichEdit::appendHtml(const CStringUtf8& html)
{
    const QSignalBlocker blocker(textAreaItem());
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    const std::pair<int, int> kept = beginAppend(cursor);
    insertFragment(toQString(html), true, cursor, appendFormat(cursor));
    endAppend(kept);
}

void CQuickRichEdit::appendTextAndImages(const CStringUtf8& text, const std::vector<CImageRef>& refs)
{
    {
        const QSignalBlocker blocker(textAreaItem());
        QTextCursor cursor = textCursor();
        if (cursor.isNull())
            return;
        const std::pair<int, int> kept = beginAppend(cursor);
        const QTextCharFormat format = appendFormat(cursor);
        // Code points, as the references count them.
        const QVector<uint> characters = toQString(text).toUcs4();
        const auto run = [&characters](std::int64_t from, std::int64_t to) {
            return QString::fromUcs4(characters.constData() + from, static_cast<int>(to - from));
        };
        const std::int64_t size = characters.size();
        std::int64_t at = 0;
        for (const CImageRef& ref : refs) {
            const std::int64_t start = std::min(std::max(ref.position, at), size);
            if (start > at)
                insertFragment(run(at, start), false, cursor, format);
            insertImageAtCursor(ref.name, cursor);
            at = std::min(start + std::max<std::int64_t>(ref.length, 0), size);
        }
        if (at < size)
            insertFragment(run(at, size), false, cursor, format);
        endAppend(kept);
    }
    refresh();
}

void CQuickRichEdit::clear()
{
    {
        QQuickItem* area = textAreaItem();
        const QSignalBlocker blocker(area);
        QMetaObject::invokeMethod(area, "clear", Qt::DirectConnection);
    }
    setFontSize(true, font().size());
    refresh();
}

void CQuickRichEdit::clearDocument()
{
    clear();
}

bool CQuickRichEdit::ensureImageResource(const CStringUtf8& name)
{
    QTextDocument* doc = document();
    if (doc == nullptr)
        return false;
    const auto found = m_namedImages.find(name);
    if (found != m_namedImages.end()) {
        if (doc->resource(QTextDocument::ImageResource, QUrl(toQString(name))).isNull())
            registerImage(name, found->second);
        return true;
    }
    return !doc->resource(QTextDocument::ImageResource, QUrl(toQString(name))).isNull();
}

void CQuickRichEdit::insertImageAtCursor(const CStringUtf8& name, QTextCursor& cursor)
{
    if (document() == nullptr)
        return;
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    if (!ensureImageResource(name))
        return;
    QTextImageFormat format;
    format.setName(toQString(name));
    cursor.insertImage(format);
    cursor.movePosition(QTextCursor::End);
    refresh();
    scrollToBottom();
}

int CQuickRichEdit::padWithSpaces(int position)
{
    const auto isSpaceAt = [this](int at) {
        CStringUtf8 character;
        textRange(character, at, at + 1);
        return character == CStringUtf8(" ");
    };
    const bool before = position >= 1 && !isSpaceAt(position - 1);
    const bool after = position < textLength() && !isSpaceAt(position);
    int padded = position;
    if (before) {
        insertText(position, " ");
        padded = position + 1;
    }
    if (after)
        insertText(padded, " ");
    return padded;
}

void CQuickRichEdit::insertImage(int position, const CStringUtf8& name)
{
    const int at = padWithSpaces(position);
    if (document() == nullptr)
        return;
    {
        const QSignalBlocker blocker(textAreaItem());
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        cursor.setPosition(at);
        if (!ensureImageResource(name))
            return;
        QTextImageFormat format;
        format.setName(toQString(name));
        cursor.insertImage(format);
    }
    refresh();
}

void CQuickRichEdit::appendImage(const CStringUtf8& name)
{
    padWithSpaces(textLength());
    const QSignalBlocker blocker(textAreaItem());
    QTextCursor cursor = textCursor();
    insertImageAtCursor(name, cursor);
}

int CQuickRichEdit::cursorPosition() const
{
    return textAreaItem()->property("cursorPosition").toInt();
}

void CQuickRichEdit::setCursorPosition(int position)
{
    textAreaItem()->setProperty("cursorPosition", position);
}

bool CQuickRichEdit::hasSelection() const
{
    return selection().second > 0;
}

std::pair<int, int> CQuickRichEdit::selection() const
{
    const QQuickItem* area = textAreaItem();
    const int start = area->property("selectionStart").toInt();
    return {start, area->property("selectionEnd").toInt() - start};
}

void CQuickRichEdit::selectAll()
{
    QMetaObject::invokeMethod(textAreaItem(), "selectAll", Qt::DirectConnection);
}

void CQuickRichEdit::deselect()
{
    QMetaObject::invokeMethod(textAreaItem(), "deselect", Qt::DirectConnection);
}

void CQuickRichEdit::select(int start, int end)
{
    QMetaObject::invokeMethod(textAreaItem(), "select", Qt::DirectConnection, Q_ARG(int, start), Q_ARG(int, end));
}

void CQuickRichEdit::replaceSelection(const CStringUtf8& text)
{
    QQuickItem* area = textAreaItem();
    const QSignalBlocker blocker(area);
    const std::pair<int, int> selected = selection();
    QMetaObject::invokeMethod(area, "remove", Qt::DirectConnection, Q_ARG(int, selected.first),
                              Q_ARG(int, selected.first + selected.second));
    insertText(selected.first, text);
}

bool CQuickRichEdit::isScrolledToBottom() const
{
    const QQuickItem* root = item();
    if (root == nullptr)
        return false;
    return realProperty(root, "contentHeight") - root->height() <= realProperty(root, "contentY") + 5;
}

void CQuickRichEdit::saveScrollPosition()
{
    if (const QQuickItem* root = item())
        m_savedScroll = {static_cast<int>(realProperty(root, "contentX")),
                         static_cast<int>(realProperty(root, "contentY"))};
}

void CQuickRichEdit::restoreScrollPosition()
{
    QQuickItem* root = item();
    if (root == nullptr)
        return;
    const qreal maxY = std::max<qreal>(0, realProperty(root, "contentHeight") - root->height());
    const qreal maxX = std::max<qreal>(0, realProperty(root, "contentWidth") - root->width());
    m_savedScroll.second = static_cast<int>(std::min<qreal>(m_savedScroll.second, maxY));
    m_savedScroll.first = static_cast<int>(std::min<qreal>(m_savedScroll.first, maxX));
    root->setProperty("contentX", static_cast<qreal>(m_savedScroll.first));
    root->setProperty("contentY", static_cast<qreal>(m_savedScroll.second));
}

void CQuickRichEdit::scrollToTop()
{
    if (QQuickItem* root = item())
        root->setProperty("contentY", 0.0);
}

void CQuickRichEdit::scrollToBottom()
{
    QQuickItem* root = item();
    if (root == nullptr)
        return;
    const qreal bottom = realProperty(root, "contentHeight") - root->height();
    if (bottom > 0)
        root->setProperty("contentY", bottom);
}

int CQuickRichEdit::tableRowAt(const CPoint& point) const
{
    int position = -1;
    if (!QMetaObject::invokeMethod(textAreaItem(), "positionAt", Qt::DirectConnection, Q_RETURN_ARG(int, position),
                                   Q_ARG(qreal, point.x), Q_ARG(qreal, point.y))
        || position < 0)
        return -1;
    QTextDocument* doc = document();
    if (doc == nullptr)
        return -1;
    QTextCursor cursor(doc);
    cursor.setPosition(std::min(position, doc->characterCount() - 1));
    const QTextTable* table = cursor.currentTable();
    return table != nullptr ? table->cellAt(cursor).row() : -1;
}

void CQuickRichEdit::onTextChanged()
{
    IRichEdit::onTextChanged();
    if (m_maxLength <= 0 || textLength() <= m_maxLength)
        return;
    // Cut where it is, so that what stays keeps its formatting and images;
    // the listener hears the cut text as well.
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    cursor.setPosition(m_maxLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setCursorPosition(m_maxLength);
}

} // namespace Vivor::scl
