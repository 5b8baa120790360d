#include "scl/quick/richedit/QtQuickRichEdit.h"

#include "config/common/QtText.h"
#include "scl/buttons/StateImages.h"
#include "scl/quick/richedit/QuickRichEdit.h"
#include "scl/window/IForm.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// The control key of a key event as the item hands it over.
constexpr int kCutLetterKey = Qt::Key_X;

} // namespace

QtQuickRichEdit::QtQuickRichEdit(CQuickRichEdit* owner) : QtQuickControl(owner), m_richEdit(owner) {}

QtQuickRichEdit::~QtQuickRichEdit()
{
    disconnect(this, nullptr, this, nullptr);
    if (qGuiApp != nullptr)
        disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

bool QtQuickRichEdit::createItem(QObject* parent)
{
    // The item is parented only once the text area is watched.
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(nullptr))
        return false;
    QQuickItem* root = item();
    m_creating = true;
    m_textArea = root->findChild<QQuickItem*>(QStringLiteral("textArea"));
    if (m_textArea != nullptr)
        m_textArea->installEventFilter(this);
    else
        m_textArea = root;
    if (auto* parentItem = qobject_cast<QQuickItem*>(parent))
        root->setParentItem(parentItem);
    else if (auto* window = qobject_cast<QQuickWindow*>(parent))
        root->setParentItem(window->contentItem());
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &QtQuickRichEdit::onClipboardDataChanged);
    m_creating = false;
    return true;
}

bool QtQuickRichEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (m_creating && event->type() == QEvent::FocusIn) {
        event->accept();
        return true;
    }
    return QtQuickControl::eventFilter(watched, event);
}

void QtQuickRichEdit::updateItem()
{
    QQuickItem* root = item();
    if (root == nullptr || m_richEdit->isDefaultDrawing())
        return;
    const bool disabled = (m_richEdit->controlState() & stDisabled) != 0;
    root->setOpacity(disabled ? disabledOpacity / 255.0 : 1.0);
    QQuickItem* background = backgroundItem(m_textArea.data());
    if (background == nullptr)
        return;
    if (m_richEdit->m_images.isEmpty())
        background->setProperty("source", QUrl());
    else
        setItemImage(background, fittedImage(m_richEdit->m_images.imageAt(0, 0)), QByteArrayLiteral("bg"));
}

QTextDocument* QtQuickRichEdit::textDocument() const
{
    if (m_textArea == nullptr)
        return nullptr;
    auto* document = qobject_cast<QQuickTextDocument*>(m_textArea->property("textDocument").value<QObject*>());
    return document != nullptr ? document->textDocument() : nullptr;
}

QTextCursor QtQuickRichEdit::textCursor() const
{
    QTextDocument* document = textDocument();
    if (document == nullptr)
        return QTextCursor();
    QTextCursor cursor(document);
    const int start = m_textArea->property("selectionStart").toInt();
    const int end = m_textArea->property("selectionEnd").toInt();
    if (start == end) {
        cursor.setPosition(m_textArea->property("cursorPosition").toInt());
    } else {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    return cursor;
}

void QtQuickRichEdit::showScrollBar(bool vertical, bool show)
{
    if (QQuickItem* root = item())
        QMetaObject::invokeMethod(root, "showScrollBar", Qt::DirectConnection, Q_ARG(QVariant, QVariant(vertical)),
                                  Q_ARG(QVariant, QVariant(show)));
}

void QtQuickRichEdit::updateContentSize()
{
    if (QQuickItem* root = item())
        QMetaObject::invokeMethod(root, "updateContentSize", Qt::DirectConnection);
}

bool QtQuickRichEdit::isFocusedView() const
{
    return item() != nullptr && m_textArea != nullptr && m_richEdit->hasFocus();
}

void QtQuickRichEdit::onTextChanged()
{
    if (isFocusedView())
        m_richEdit->onTextChanged();
}

bool QtQuickRichEdit::onKeyPressed(QObject* event)
{
    if (!isFocusedView() || event == nullptr)
        return false;
    const int key = event->property("key").toInt();
    const auto modifiers = static_cast<Qt::KeyboardModifiers>(event->property("modifiers").toInt());
    switch (key) {
    case Qt::Key_unknown:
        return false;
    case Qt::Key_Tab:
        // The window moves the focus on; the text area gets no tab.
        if (QQuickWindow* window = item()->window()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, modifiers, QString(), false, 1);
            QCoreApplication::sendEvent(window->contentItem(), &tab);
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return m_richEdit->acceptsReturn();
    case Qt::Key_Delete:
        // Cutting by keyboard is refused.
        return (modifiers & Qt::ShiftModifier) == 0;
    case kCutLetterKey:
        return (modifiers & Qt::ControlModifier) == 0;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Once the text area has moved the cursor.
        QTimer::singleShot(0, this, &QtQuickRichEdit::checkTextColor);
        return true;
    default:
        return true;
    }
}

void QtQuickRichEdit::onLinkActivated(const QVariant& link)
{
    if (!isFocusedView() || !m_openLinks || !link.canConvert<QUrl>())
        return;
    const QUrl url = link.toUrl();
    m_richEdit->onLinkClicked(fromQString(url.toString()));
}

void QtQuickRichEdit::checkTextColor()
{
    if (item() != nullptr && m_textArea != nullptr)
        m_richEdit->ensureTextVisible();
}

void QtQuickRichEdit::onClipboardDataChanged()
{
    if (!isFocusedView())
        return;
    const auto* form = dynamic_cast<const IForm*>(m_richEdit->topLevelParent(false));
    if (form == nullptr || !form->isActive(false))
        return;
    const QTextCursor cursor = textCursor();
    auto* clipboard = qobject_cast<QClipboard*>(sender());
    if (!cursor.hasSelection() || clipboard == nullptr)
        return;
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->formats().contains(QStringLiteral("text/plain")))
        return;
    const CStringUtf8 copied = fromQString(clipboard->text(QClipboard::Clipboard));
    if (copied.empty())
        return;
    const CStringUtf8 own = IRichEdit::plainTextWithImageNames(*m_richEdit, cursor);
    if (own.empty() || own.length() != copied.length() || own == copied)
        return;
    // The selection itself stays out of the log.
    qDebug() << "QtQuickRichEdit: fixing of the Clipboard data";
    auto* plain = new QMimeData;
    plain->setText(toQString(own));
    clipboard->setMimeData(plain, QClipboard::Clipboard);
}

} // namespace Vivor::scl
