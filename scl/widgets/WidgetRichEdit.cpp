#include "scl/widgets/WidgetRichEdit.h"

#include "config/common/QtText.h"
#include "scl/fonts/Font.h"
#include "scl/widgets/KineticScrolling.h"
#include "scl/widgets/QtCustomRichEdit.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QVector>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

QUrl resourceUrl(const CStringUtf8& name)
{
    return QUrl(toQString(name));
}

// -1 as needed, 0 off, 1 on.
Qt::ScrollBarPolicy scrollBarPolicy(int policy)
{
    return static_cast<Qt::ScrollBarPolicy>(policy + 1);
}

} // namespace

CWidgetRichEdit::CWidgetRichEdit(IRichEditEvents* eventProcessor) : CRichEditImpl(eventProcessor) {}

CWidgetRichEdit::~CWidgetRichEdit() = default;

QTextBrowser* CWidgetRichEdit::view() const
{
    return qobject_cast<QTextBrowser*>(widget());
}

void CWidgetRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                             std::uint32_t style, int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomRichEdit(this, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    {
        const QSignalBlocker blocker(made);
        made->setAlignment(toQtAlignment(position.hAlign, position.vAlign));
        made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        made->setTabChangesFocus(true);
        made->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        made->setOpenExternalLinks(false);
        made->setOpenLinks(false);
    }
    IRichEdit::create(parent, position, text, font, style, dlgCtrlID);
    if (!text.empty()) {
        const QSignalBlocker blocker(made);
        made->setText(toQString(text));
    }
}

void CWidgetRichEdit::registerImage(const CStringUtf8& name, const CImage& image)
{
    QTextDocument* document = view()->document();
    if (document == nullptr)
        return;
    const QSignalBlocker blocker(document);
    document->addResource(QTextDocument::ImageResource, resourceUrl(name), image.pixmap().toImage());
}

void CWidgetRichEdit::addImageResource(const CStringUtf8& name, const CImage& image)
{
    IRichEdit::addImageResource(name, image);
    registerImage(name, image);
}

void CWidgetRichEdit::toggleBlockHighlight()
{
    if (m_oddBlockColor == 0 && m_evenBlockColor == 0)
        return;
    QTextCursor cursor = view()->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setBackground(QBrush(colorFromValue(m_nextBlockOdd ? m_oddBlockColor : m_evenBlockColor), Qt::SolidPattern));
    cursor.setBlockFormat(format);
    IRichEdit::toggleBlockHighlight();
}

std::uint32_t CWidgetRichEdit::textColor() const
{
    return colorValue(view()->textColor());
}

void CWidgetRichEdit::setTextColor(std::uint32_t color)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->setTextColor(colorFromValue(color));
}

bool CWidgetRichEdit::isFontBold() const
{
    return view()->fontWeight() > 74;
}

void CWidgetRichEdit::setFontBold(bool bold)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QFont font = v->font();
    font.setWeight(bold ? 75 : 50);
    v->setFont(font);
}

bool CWidgetRichEdit::isFontItalic() const
{
    return view()->fontItalic();
}

void CWidgetRichEdit::setFontItalic(bool italic)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QFont font = v->font();
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    v->setFont(font);
}

bool CWidgetRichEdit::isFontUnderline() const
{
    return view()->fontUnderline();
}

void CWidgetRichEdit::setFontUnderline(bool underline)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QFont font = v->font();
    font.setUnderline(underline);
    v->setFont(font);
}

bool CWidgetRichEdit::isReadOnly() const
{
    return view()->isReadOnly();
}

void CWidgetRichEdit::setReadOnly(bool readOnly)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->setReadOnly(readOnly);
}

bool CWidgetRichEdit::openLinks() const
{
    return view()->openLinks();
}

void CWidgetRichEdit::setOpenLinks(bool open)
{
    view()->setOpenLinks(open);
}

int CWidgetRichEdit::cursorPosition() const
{
    return view()->textCursor().position();
}

void CWidgetRichEdit::setCursorPosition(int position)
{
    QTextBrowser* v = view();
    QTextCursor cursor = v->textCursor();
    cursor.setPosition(position);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::formattedText(CStringUtf8& text) const
{
    text = fromQString(view()->toHtml());
}

void CWidgetRichEdit::setFormattedText(const CStringUtf8& html)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->setHtml(toQString(html));
}

void CWidgetRichEdit::setSelectByMouse(bool select)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    Qt::TextInteractionFlags flags = v->textInteractionFlags();
    flags.setFlag(Qt::TextSelectableByMouse, select);
    v->setTextInteractionFlags(flags);
}

void CWidgetRichEdit::setAutoUrl(bool /*autoUrl*/) {}

void CWidgetRichEdit::setVerticalScrollBarPolicy(int policy)
{
    view()->setVerticalScrollBarPolicy(scrollBarPolicy(policy));
}

void CWidgetRichEdit::setHorizontalScrollBarPolicy(int policy)
{
    view()->setHorizontalScrollBarPolicy(scrollBarPolicy(policy));
}

void CWidgetRichEdit::selectTextColor(unsigned index)
{
    if (index >= m_textColors.size())
        return;
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->setTextColor(colorFromValue(m_textColors[index]));
}

void CWidgetRichEdit::setFontSize(bool newTextOnly, double points)
{
    if (points <= 0)
        return;
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->setFontPointSize(points);
    if (newTextOnly)
        return;
    const std::pair<int, int> kept = selection();
    QTextCursor cursor = v->textCursor();
    cursor.select(QTextCursor::Document);
    if (cursor.hasSelection()) {
        QTextCharFormat format;
        format.setFontPointSize(font().size());
        cursor.mergeCharFormat(format);
    }
    select(kept.first, kept.first + kept.second);
}

void CWidgetRichEdit::reloadImageResources()
{
    for (const auto& entry : m_namedImages)
        registerImage(entry.first, entry.second);
}

void CWidgetRichEdit::setDocumentMargin(double margin)
{
    view()->document()->setDocumentMargin(margin);
}

void CWidgetRichEdit::setContextMenuEnabled(bool enabled)
{
    view()->setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void CWidgetRichEdit::setBusy(bool busy)
{
    view()->viewport()->setEnabled(busy);
}

int CWidgetRichEdit::textLength() const
{
    return view()->toPlainText().length();
}

void CWidgetRichEdit::textWithImageNames(CStringUtf8& text) const
{
    text = plainTextWithImageNames(*this, view()->textCursor());
}

void CWidgetRichEdit::textRange(CStringUtf8& text, int start, int end) const
{
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    text = fromQString(cursor.selectedText());
}

void CWidgetRichEdit::insertText(int position, const CStringUtf8& text)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.setPosition(position);
    cursor.insertText(toQString(text));
}

QTextCharFormat CWidgetRichEdit::appendFormat(const QTextCursor& cursor) const
{
    QTextCharFormat format = cursor.charFormat();
    QFont font = view()->font();
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    format.setFont(font);
    return format;
}

void CWidgetRichEdit::appendText(const CStringUtf8& text)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toQString(text), appendFormat(cursor));
    cursor.movePosition(QTextCursor::End);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::appendHtml(const CStringUtf8& html)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(toQString(html));
    cursor.movePosition(QTextCursor::End);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::clear()
{
    {
        QTextBrowser* v = view();
        const QSignalBlocker blocker(v);
        v->clear();
    }
    setFontSize(true, font().size());
}

void CWidgetRichEdit::clearDocument()
{
    QTextDocument* document = view()->document();
    if (document == nullptr)
        return;
    {
        const QSignalBlocker blocker(document);
        document->setPlainText(QString());
    }
    setFontSize(false, font().size());
}

bool CWidgetRichEdit::ensureImageResource(const CStringUtf8& name)
{
    QTextDocument* document = view()->document();
    if (document->resource(QTextDocument::ImageResource, resourceUrl(name)).canConvert<QImage>())
        return true;
    const auto found = m_namedImages.find(name);
    if (found == m_namedImages.end())
        return false;
    registerImage(name, found->second);
    return true;
}

void CWidgetRichEdit::insertImage(int position, const CStringUtf8& name)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.setPosition(position);
    if (!ensureImageResource(name))
        return;
    QTextImageFormat format;
    format.setName(toQString(name));
    cursor.insertImage(format);
}

void CWidgetRichEdit::appendImage(const CStringUtf8& name)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    if (!ensureImageResource(name))
        return;
    QTextImageFormat format;
    format.setName(toQString(name));
    cursor.insertImage(format);
    cursor.movePosition(QTextCursor::End);
    v->setTextCursor(cursor);
}

bool CWidgetRichEdit::hasSelection() const
{
    return view()->textCursor().hasSelection();
}

std::pair<int, int> CWidgetRichEdit::selection() const
{
    const QTextCursor cursor = view()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void CWidgetRichEdit::selectAll()
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    v->selectAll();
}

void CWidgetRichEdit::deselect()
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::select(int start, int end)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::replaceSelection(const CStringUtf8& text)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.insertText(toQString(text));
}

bool CWidgetRichEdit::isScrolledToBottom() const
{
    const QScrollBar* bar = view()->verticalScrollBar();
    return bar != nullptr && bar->value() >= bar->maximum();
}

void CWidgetRichEdit::saveScrollPosition()
{
    const QTextBrowser* v = view();
    const QScrollBar* horizontal = v->horizontalScrollBar();
    const QScrollBar* vertical = v->verticalScrollBar();
    m_savedScroll = {horizontal != nullptr ? horizontal->value() : 0, vertical != nullptr ? vertical->value() : 0};
}

void CWidgetRichEdit::restoreScrollPosition()
{
    QTextBrowser* v = view();
    if (QScrollBar* horizontal = v->horizontalScrollBar())
        horizontal->setValue(m_savedScroll.first);
    if (QScrollBar* vertical = v->verticalScrollBar())
        vertical->setValue(m_savedScroll.second);
}

void CWidgetRichEdit::scrollToTop()
{
    QTextBrowser* v = view();
    if (QScrollBar* bar = v->verticalScrollBar()) {
        bar->setValue(bar->minimum());
        return;
    }
    QTextCursor cursor = v->textCursor();
    if (cursor.atStart())
        return;
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::scrollToBottom()
{
    QTextBrowser* v = view();
    QScrollBar* bar = v->verticalScrollBar();
    if (bar != nullptr && !bar->isHidden() && bar->minimum() < bar->maximum()) {
        bar->setValue(bar->maximum());
        return;
    }
    QTextCursor cursor = v->textCursor();
    if (cursor.atEnd())
        return;
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    v->setTextCursor(cursor);
}

int CWidgetRichEdit::tableRowAt(const CPoint& point) const
{
    const QTextCursor cursor = view()->cursorForPosition(QPoint(point.x, point.y));
    const QTextTable* table = cursor.currentTable();
    return table != nullptr ? table->cellAt(cursor).row() : -1;
}

void CWidgetRichEdit::onTextChanged()
{
    IRichEdit::onTextChanged();
    if (m_maxLength < 1 || textLength() <= m_maxLength)
        return;
    CStringUtf8 kept;
    textRange(kept, 0, m_maxLength);
    // Reported again, now within the limit. The plain text takes no
    // formatting from the place the cursor was.
    QTextBrowser* v = view();
    v->setCurrentCharFormat(QTextCharFormat());
    v->setPlainText(toQString(kept));
    setCursorPosition(m_maxLength);
}

void CWidgetRichEdit::ensureTextVisible()
{
    QTextBrowser* v = view();
    if (v->textBackgroundColor() != v->textColor())
        return;
    if (m_textColors.empty())
        setTextColor(font().color());
    else
        selectTextColor(0);
}

void CWidgetRichEdit::appendTextAndImages(const CStringUtf8& text, const std::vector<CImageRef>& refs)
{
    QTextBrowser* v = view();
    const QSignalBlocker blocker(v);
    QTextCursor cursor = v->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat format = appendFormat(cursor);
    // Code points, as the references count them.
    const QVector<uint> characters = toQString(text).toUcs4();
    const auto run = [&characters](std::int64_t from, std::int64_t to) {
        return QString::fromUcs4(characters.constData() + from, static_cast<int>(to - from));
    };
    std::int64_t at = 0;
    const std::int64_t size = characters.size();
    for (const CImageRef& ref : refs) {
        const std::int64_t start = std::min(std::max(ref.position, at), size);
        if (start > at)
            cursor.insertText(run(at, start), format);
        // appendImage works at the end of the document, where this cursor is.
        v->setTextCursor(cursor);
        appendImage(ref.name);
        cursor = v->textCursor();
        cursor.movePosition(QTextCursor::End);
        at = std::min(start + ref.length, size);
    }
    if (at < size)
        cursor.insertText(run(at, size), format);
    cursor.movePosition(QTextCursor::End);
    v->setTextCursor(cursor);
}

void CWidgetRichEdit::setFont(const CFont& font)
{
    QTextBrowser* v = view();
    if (v == nullptr) {
        CRichEditImpl::setFont(font);
        return;
    }
    const QSignalBlocker blocker(v);
    CRichEditImpl::setFont(font);
}

void CWidgetRichEdit::getText(CStringUtf8& text) const
{
    const QTextBrowser* v = view();
    text = v != nullptr ? fromQString(v->toPlainText()) : CStringUtf8();
}

void CWidgetRichEdit::setText(const CStringUtf8& text)
{
    QTextBrowser* v = view();
    if (v == nullptr)
        return;
    const QSignalBlocker blocker(v);
    v->setPlainText(toQString(text));
}

QString CWidgetRichEdit::textColorStyleSheet() const
{
    QString sheet = CWidgetWindow::textColorStyleSheet();
    const int brace = sheet.indexOf(QLatin1Char('{'));
    if (brace >= 0)
        sheet.truncate(brace);
    sheet += QStringLiteral("{ ");
    if ((m_backgroundColor >> 24) != 0)
        sheet += QStringLiteral("background-color: %1;").arg(colorStyleText(m_backgroundColor));
    else
        sheet += QStringLiteral("background-color: transparent;");
    sheet += QStringLiteral(" border: none;");
    const CTextEdges paddings = textPaddings();
    sheet += QStringLiteral(" margin-left: %1px; margin-right: %2px; margin-top: %3px; margin-bottom: %4px;")
                 .arg(paddings.left)
                 .arg(paddings.right)
                 .arg(paddings.top)
                 .arg(paddings.bottom);
    sheet += QStringLiteral(" }");
    return sheet;
}

void CWidgetRichEdit::enableTouchScrolling()
{
    setVerticalScrollBarPolicy(0);
    setHorizontalScrollBarPolicy(0);
    enableKineticScrolling(view()->viewport(), false, koOvershootAlways);
}

} // namespace Vivor::scl
