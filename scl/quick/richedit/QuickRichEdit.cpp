#include "scl/quick/richedit/QuickRichEdit.h"

#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/fonts/Font.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/quick/richedit/QtQuickRichEdit.h"
#include "scl/quick/edit/TextEditMenu.h"
#include "scl/widgets/SkinnedText.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <vector>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

void invoke(QObject* object, const char* method)
{
    QMetaObject::invokeMethod(object, method, Qt::DirectConnection);
}

void invoke(QObject* object, const char* method, const QVariant& argument)
{
    QMetaObject::invokeMethod(object, method, Qt::DirectConnection, Q_ARG(QVariant, argument));
}

// Every piece of the document takes the point size, a pixel size of its
// own dropped; the rest of its format stays.
void resizeAllText(QTextDocument& document, double points)
{
    // Collected first: a new format may merge or split the pieces.
    std::vector<std::pair<int, QTextCharFormat>> pieces;
    std::vector<int> ends;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            pieces.emplace_back(fragment.position(), fragment.charFormat());
            ends.push_back(fragment.position() + fragment.length());
        }
    }
    QTextCursor cursor(&document);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QTextCharFormat format = pieces[i].second;
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(points);
        cursor.setPosition(pieces[i].first);
        cursor.setPosition(ends[i], QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

QFont fontOf(const QQuickItem* item)
{
    const QVariant value = item->property("font");
    return value.canConvert<QFont>() ? value.value<QFont>() : QFont();
}

} // namespace

CQuickRichEdit::CQuickRichEdit(IRichEditEvents* eventProcessor) : CRichEditImpl(eventProcessor) {}

CQuickRichEdit::~CQuickRichEdit()
{
    m_contextMenu.reset();
    if (liveTextArea() != nullptr)
        deselect();
    CQuickControl::destroyWindow();
}

QtQuickRichEdit* CQuickRichEdit::wrapper() const
{
    return quickControl<QtQuickRichEdit>();
}

QQuickItem* CQuickRichEdit::textAreaItem() const
{
    QtQuickRichEdit* itemWrapper = wrapper();
    QQuickItem* area = itemWrapper != nullptr ? itemWrapper->textArea() : nullptr;
    if (area == nullptr)
        qt_assert_x("qRichEditItem", "qItem != nullptr", __FILE__, __LINE__);
    return area;
}

QTextDocument* CQuickRichEdit::document() const
{
    QtQuickRichEdit* itemWrapper = wrapper();
    return itemWrapper != nullptr ? itemWrapper->textDocument() : nullptr;
}

QTextCursor CQuickRichEdit::textCursor() const
{
    QtQuickRichEdit* itemWrapper = wrapper();
    return itemWrapper != nullptr ? itemWrapper->textCursor() : QTextCursor();
}

void CQuickRichEdit::refresh()
{
    if (QtQuickRichEdit* itemWrapper = wrapper())
        itemWrapper->updateContentSize();
}

void CQuickRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                            std::uint32_t style, int dlgCtrlID)
{
    if (!createQuickItem(std::make_unique<QtQuickRichEdit>(this), parent, style, dlgCtrlID))
        return;
    QQuickItem* area = textAreaItem();
    m_textColor = colorValue(area->property("color").value<QColor>());
    area->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(position.hAlign)));
    area->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(position.vAlign)));
    setOpenLinks(false);
    setSelectByMouse(true);
    IRichEdit::create(parent, position, text, font, style, dlgCtrlID);
    // The text area leads back to this control too.
    area->setProperty("sclObjAddress", item()->property("sclObjAddress"));
    if (QTextDocument* doc = document())
        doc->setBaseUrl(QUrl());
    if (!text.empty()) {
        if (Qt::mightBeRichText(toQString(text)))
            appendHtml(text);
        else
            appendText(text);
    }
}

void CQuickRichEdit::registerImage(const CStringUtf8& name, const CImage& image)
{
    QTextDocument* doc = document();
    if (doc == nullptr)
        return;
    const QSignalBlocker blocker(doc);
    doc->addResource(QTextDocument::ImageResource, QUrl(toQString(name)), image.pixmap().toImage());
}

void CQuickRichEdit::addImageResource(const CStringUtf8& name, const CImage& image)
{
    IRichEdit::addImageResource(name, image);
    registerImage(name, image);
}

void CQuickRichEdit::reloadImageResources()
{
    for (const auto& entry : m_namedImages)
        registerImage(entry.first, entry.second);
}

void CQuickRichEdit::toggleBlockHighlight()
{
    if (m_oddBlockColor == 0 || m_evenBlockColor == 0)
        return;
    QTextCursor cursor = textCursor();
    QTextBlockFormat format;
    format.setBackground(QBrush(colorFromValue(m_nextBlockOdd ? m_oddBlockColor : m_evenBlockColor), Qt::SolidPattern));
    cursor.mergeBlockFormat(format);
    IRichEdit::toggleBlockHighlight();
}

std::uint32_t CQuickRichEdit::textColor() const
{
    return m_textColor;
}

void CQuickRichEdit::setTextColor(std::uint32_t color)
{
    m_textColor = color;
}

bool CQuickRichEdit::isFontBold() const
{
    return fontOf(textAreaItem()).weight() >= QFont::Bold;
}

void CQuickRichEdit::setFontBold(bool bold)
{
    {
        QQuickItem* area = textAreaItem();
        const QSignalBlocker blocker(area);
        invoke(area, "setFontBold", QVariant(bold));
    }
    refresh();
}

bool CQuickRichEdit::isFontItalic() const
{
    return fontOf(textAreaItem()).style() != QFont::StyleNormal;
}

void CQuickRichEdit::setFontItalic(bool italic)
{
    {
        QQuickItem* area = textAreaItem();
        const QSignalBlocker blocker(area);
        invoke(area, "setFontItalic", QVariant(italic));
    }
    refresh();
}

bool CQuickRichEdit::isFontUnderline() const
{
    return fontOf(textAreaItem()).underline();
}

void CQuickRichEdit::setFontUnderline(bool underline)
{
    {
        QQuickItem* area = textAreaItem();
        const QSignalBlocker blocker(area);
        invoke(area, "setFontUnderline", QVariant(underline));
    }
    refresh();
}

void CQuickRichEdit::setFontSize(bool newTextOnly, double points)
{
    if (points <= 0)
        return;
    {
        QQuickItem* area = textAreaItem();
        const QSignalBlocker blocker(area);
        // A point size: the view's font drops its pixel size with it (the
        // item keeps a pixel size over any point size written into it).
        QFont font = fontOf(area);
        font.setPointSizeF(points);
        area->setProperty("font", font);
        if (!newTextOnly) {
            const std::pair<int, int> kept = selection();
            if (QTextDocument* doc = document())
                resizeAllText(*doc, points);
            select(kept.first, kept.first + kept.second);
        }
    }
    refresh();
}

void CQuickRichEdit::selectTextColor(unsigned index)
{
    if (index < m_textColors.size())
        setTextColor(m_textColors[index]);
}

void CQuickRichEdit::ensureTextVisible()
{
    const QTextCharFormat format = textCursor().charFormat();
    const std::uint32_t background =
        format.hasProperty(QTextFormat::BackgroundBrush) ? colorValue(format.background().color()) : 0xFF000000u;
    if (background != textColor())
        return;
    if (m_textColors.empty())
        setTextColor(font().color());
    else
        selectTextColor(0);
}

bool CQuickRichEdit::isReadOnly() const
{
    return textAreaItem()->property("readOnly").toBool();
}

void CQuickRichEdit::setReadOnly(bool readOnly)
{
    QQuickItem* area = textAreaItem();
    const QSignalBlocker blocker(area);
    area->setProperty("readOnly", readOnly);
}

bool CQuickRichEdit::openLinks() const
{
    const QtQuickRichEdit* itemWrapper = wrapper();
    return itemWrapper != nullptr && itemWrapper->openLinks();
}

void CQuickRichEdit::setOpenLinks(bool open)
{
    if (QtQuickRichEdit* itemWrapper = wrapper())
        itemWrapper->setOpenLinks(open);
}

void CQuickRichEdit::setSelectByMouse(bool select)
{
    QQuickItem* area = textAreaItem();
    const QSignalBlocker blocker(area);
    area->setProperty("selectByMouse", select);
}

void CQuickRichEdit::setAutoUrl(bool /*autoUrl*/) {}

void CQuickRichEdit::setVerticalScrollBarPolicy(int policy)
{
    if (QtQuickRichEdit* itemWrapper = wrapper())
        itemWrapper->showScrollBar(true, policy == 1);
}

void CQuickRichEdit::setHorizontalScrollBarPolicy(int policy)
{
    if (QtQuickRichEdit* itemWrapper = wrapper())
        itemWrapper->showScrollBar(false, policy == 1);
}

void CQuickRichEdit::setDocumentMargin(double margin)
{
    QTextDocument* doc = document();
    if (doc == nullptr)
        return;
    doc->setDocumentMargin(margin);
    refresh();
}

void CQuickRichEdit::setContextMenuEnabled(bool enabled)
{
    m_customContextMenu = enabled;
}

void CQuickRichEdit::setBusy(bool busy)
{
    if (QQuickItem* root = item())
        invoke(root, "toggleBusyStatus", QVariant(busy));
}

void CQuickRichEdit::getText(CStringUtf8& text) const
{
    if (liveTextArea() == nullptr) {
        text = CStringUtf8();
        return;
    }
    textRange(text, 0, textLength());
}

void CQuickRichEdit::setText(const CStringUtf8& text)
{
    if (liveTextArea() == nullptr)
        return;
    clear();
    appendText(text);
}

void CQuickRichEdit::destroyWindow()
{
    m_contextMenu.reset();
    if (liveTextArea() != nullptr)
        deselect();
    CQuickControl::destroyWindow();
}

QQuickItem* CQuickRichEdit::liveTextArea() const
{
    const QtQuickRichEdit* itemWrapper = isWindow() ? wrapper() : nullptr;
    return itemWrapper != nullptr ? itemWrapper->textArea() : nullptr;
}

bool CQuickRichEdit::hasFocus() const
{
    const QQuickItem* area = liveTextArea();
    return area != nullptr && area->hasActiveFocus();
}

bool CQuickRichEdit::isTabStop() const
{
    const QQuickItem* area = liveTextArea();
    return area != nullptr && area->activeFocusOnTab();
}

void CQuickRichEdit::setTabStop(bool tabStop)
{
    if (QQuickItem* area = liveTextArea())
        area->setActiveFocusOnTab(tabStop);
}

void CQuickRichEdit::setFocus()
{
    if (QQuickItem* area = liveTextArea())
        area->forceActiveFocus(Qt::MouseFocusReason);
}

QString CQuickRichEdit::styleSheet() const
{
    return QString();
}

void CQuickRichEdit::applyFont(const QFont& font)
{
    CQuickControl::applyFont(font);
    if (QQuickItem* area = liveTextArea())
        area->setProperty("font", font);
}

void CQuickRichEdit::applyTextStyle()
{
    CQuickControl::applyTextStyle();
    QQuickItem* area = liveTextArea();
    if (area == nullptr)
        return;
    const CTextEdges paddings = textPaddings();
    const CSize space = textSize(" ", 0);
    area->setProperty("leftPadding", static_cast<qreal>(paddings.left != 0 ? paddings.left : space.width / 3));
    area->setProperty("topPadding", static_cast<qreal>(paddings.top != 0 ? paddings.top : space.height / 4));
    area->setProperty("rightPadding", static_cast<qreal>(paddings.right != 0 ? paddings.right : space.width / 3));
    area->setProperty("bottomPadding",
                      static_cast<qreal>(paddings.bottom != 0 ? paddings.bottom : space.height / 4));
    if (area != item())
        area->setProperty("color", item()->property("color"));
    wrapper()->updateItem();
    refresh();
}

void CQuickRichEdit::menuItemSelected(IMenu* menu, IMenuItem* /*item*/, int commandId)
{
    if (menu == nullptr || menu != m_contextMenu.get())
        return;
    const char* method = nullptr;
    switch (commandId) {
    case mcCopy:
        method = "copy";
        break;
    case mcPaste:
        method = "paste";
        break;
    case mcDelete:
        method = "clear";
        break;
    case mcSelectAll:
        method = "selectAll";
        break;
    default:
        return;
    }
    invoke(textAreaItem(), method);
    refresh();
}

bool CQuickRichEdit::showContextMenu(const CPoint& globalPos, const CPoint& localPos)
{
    if (liveTextArea() == nullptr)
        return false;
    CPoint global = globalPos;
    CPoint local = localPos;
    if (!clientRect().contains(localPos)) {
        local = CPoint(0, 0);
        global = mapToGlobal(local);
    }
    if (m_customContextMenu) {
        onContextMenuRequested(global, local);
        return true;
    }
    if (m_contextMenu == nullptr) {
        m_contextMenu = makeTextEditMenu(windowingSubsystem(), this);
        if (m_contextMenu == nullptr)
            return false;
    }
    const int selected = selection().second;
    const int length = textLength();
    const bool readOnly = isReadOnly();
    m_contextMenu->enableMenuItem(mcCopy, selected > 0);
    m_contextMenu->enableMenuItem(mcPaste, !readOnly && textAreaItem()->property("canPaste").toBool());
    m_contextMenu->enableMenuItem(mcDelete, !readOnly && length != 0);
    m_contextMenu->enableMenuItem(mcSelectAll, selected < length);
    m_contextMenu->popup(global);
    return true;
}

} // namespace Vivor::scl
