#include "scl/quick/edit/QuickEdit.h"

#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/edit/KeyCapture.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/quick/edit/QtQuickEdit.h"
#include "scl/quick/edit/TextEditMenu.h"

#include <QKeySequence>
#include <QMetaObject>
#include <QQuickItem>
#include <QValidator>
#include <QVariant>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// The field's echo modes (TextInput.EchoMode).
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

void invoke(QQuickItem* item, const char* method)
{
    if (item != nullptr)
        QMetaObject::invokeMethod(item, method, Qt::DirectConnection);
}

} // namespace

CQuickEdit::CQuickEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag)
    : CEditImpl(eventProcessor, passwordMode, secondCreationFlag)
{
}

CQuickEdit::~CQuickEdit()
{
    m_contextMenu.reset();
    CQuickControl::destroyWindow();
}

QQuickItem* CQuickEdit::textField() const
{
    return isWindow() ? qobject_cast<QQuickItem*>(qObject()) : nullptr;
}

void CQuickEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                        std::uint32_t style, int ctrlId)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickEdit>(this), parent, style, ctrlId))
        return;
    QQuickItem* item = textField();
    if (item == nullptr)
        return;
    item->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(position.hAlign)));
    item->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(position.vAlign)));
    if (isPasswordMode())
        item->setProperty("echoMode", kEchoPassword);
    item->setProperty("selectByMouse", true);
    if (!text.empty())
        applyText(text);
    IEdit::create(parent, position, text, font, style, ctrlId);
    applyTextStyle();
}

void CQuickEdit::setPasswordMode(bool passwordMode)
{
    IEdit::setPasswordMode(passwordMode);
    if (QQuickItem* item = textField())
        item->setProperty("echoMode", passwordMode ? kEchoPassword : kEchoNormal);
}

CStringUtf8 CQuickEdit::placeholderText() const
{
    const QQuickItem* item = textField();
    return item != nullptr ? fromQString(item->property("placeholderText").toString()) : CStringUtf8();
}

void CQuickEdit::setPlaceholderText(const CStringUtf8& text)
{
    if (QQuickItem* item = textField())
        item->setProperty("placeholderText", toQString(text));
}

bool CQuickEdit::isReadOnly() const
{
    const QQuickItem* item = textField();
    return item != nullptr && item->property("readOnly").toBool();
}

void CQuickEdit::setReadOnly(bool readOnly)
{
    if (QQuickItem* item = textField())
        item->setProperty("readOnly", readOnly);
}

void CQuickEdit::setInputMask(const CStringUtf8& mask)
{
    noteInputMask(mask);
    if (QQuickItem* item = textField())
        item->setProperty("inputMask", toQString(mask));
}

int CQuickEdit::maxLength() const
{
    const QQuickItem* item = textField();
    return item != nullptr ? item->property("maximumLength").toInt() : 32767;
}

void CQuickEdit::setMaxLength(int length)
{
    if (QQuickItem* item = textField())
        item->setProperty("maximumLength", length);
}

void CQuickEdit::appendText(const CStringUtf8& text)
{
    QQuickItem* item = textField();
    if (item == nullptr)
        return;
    CStringUtf8 current;
    getText(current);
    item->setProperty("text", toQString(current) + toQString(text));
}

void CQuickEdit::clear()
{
    invoke(textField(), "clear");
}

int CQuickEdit::selectionStart() const
{
    const QQuickItem* item = textField();
    return item != nullptr ? item->property("selectionStart").toInt() : -1;
}

int CQuickEdit::selectionEnd() const
{
    const QQuickItem* item = textField();
    if (item == nullptr)
        return 0;
    const int length = item->property("selectionEnd").toInt() - item->property("selectionStart").toInt();
    return length > 0 ? length : 0;
}

void CQuickEdit::setSelection(int start, int length)
{
    QQuickItem* item = textField();
    if (item == nullptr || start < 0)
        return;
    // The field ignores a selection reaching past its text.
    const int textLength = item->property("length").toInt();
    const int from = std::min(start, textLength);
    const int to = std::min(from + std::max(length, 0), textLength);
    QMetaObject::invokeMethod(item, "select", Qt::DirectConnection, Q_ARG(int, from), Q_ARG(int, to));
}

void CQuickEdit::selectAll()
{
    invoke(textField(), "selectAll");
}

void CQuickEdit::deselect()
{
    invoke(textField(), "deselect");
}

void CQuickEdit::setValidator()
{
    QQuickItem* item = textField();
    if (item == nullptr)
        return;
    item->setProperty("validator", validator() != nullptr ? QVariant::fromValue(validator()) : QVariant());
    const int fromDesign = static_cast<int>(toQtHorizontalAlignment(designPosition().hAlign));
    switch (maskKind()) {
    case emkFloatNumber:
        item->setProperty("inputMethodHints", static_cast<int>(Qt::ImhFormattedNumbersOnly));
        break;
    case emkIntegerNumber:
        item->setProperty("inputMethodHints", static_cast<int>(Qt::ImhPreferNumbers));
        break;
    case emkCurrency:
        // Amounts line up on the right.
        if (designPosition().hAlign == haCenter)
            item->setProperty("horizontalAlignment", static_cast<int>(Qt::AlignRight));
        item->setProperty("inputMethodHints", static_cast<int>(Qt::ImhNone));
        break;
    default:
        if (item->property("horizontalAlignment").toInt() != fromDesign)
            item->setProperty("horizontalAlignment", fromDesign);
        item->setProperty("inputMethodHints", static_cast<int>(Qt::ImhNone));
        break;
    }
}

void CQuickEdit::getText(CStringUtf8& text) const
{
    const QQuickItem* item = textField();
    text = item != nullptr ? fromQString(item->property("text").toString()) : CStringUtf8();
}

void CQuickEdit::destroyWindow()
{
    m_contextMenu.reset();
    CQuickControl::destroyWindow();
}

QString CQuickEdit::styleSheet() const
{
    return QString();
}

void CQuickEdit::applyText(const CStringUtf8& text)
{
    if (QQuickItem* item = textField())
        item->setProperty("text", toQString(text));
}

void CQuickEdit::applyTextStyle()
{
    CQuickControl::applyTextStyle();
    QQuickItem* item = textField();
    if (item == nullptr)
        return;
    const CTextEdges paddings = textPaddings();
    item->setProperty("leftPadding", static_cast<qreal>(paddings.left));
    item->setProperty("topPadding", static_cast<qreal>(paddings.top));
    item->setProperty("rightPadding", static_cast<qreal>(paddings.right));
    item->setProperty("bottomPadding", static_cast<qreal>(paddings.bottom));
    if (QtQuickControl* wrapper = quickControl())
        wrapper->updateItem();
}

void CQuickEdit::menuItemSelected(IMenu* menu, IMenuItem* /*item*/, int commandId)
{
    if (menu == nullptr || menu != m_contextMenu.get())
        return;
    switch (commandId) {
    case mcCopy:
        invoke(textField(), "copy");
        break;
    case mcPaste:
        invoke(textField(), "paste");
        break;
    case mcDelete:
        invoke(textField(), "clear");
        break;
    case mcSelectAll:
        invoke(textField(), "selectAll");
        break;
    default:
        break;
    }
}

bool CQuickEdit::showContextMenu(const CPoint& globalPos, const CPoint& localPos)
{
    QQuickItem* item = textField();
    if (item == nullptr)
        return false;
    CPoint global = globalPos;
    if (!clientRect().contains(localPos))
        global = mapToGlobal(CPoint(0, 0));
    if (m_contextMenu == nullptr) {
        m_contextMenu = makeTextEditMenu(windowingSubsystem(), this);
        if (m_contextMenu == nullptr)
            return false;
    }
    const int selected = selectionEnd();
    const int length = item->property("length").toInt();
    m_contextMenu->enableMenuItem(mcCopy, selected > 0);
    m_contextMenu->enableMenuItem(mcPaste, item->property("canPaste").toBool());
    m_contextMenu->enableMenuItem(mcDelete, length > 0);
    m_contextMenu->enableMenuItem(mcSelectAll, selected < length);
    m_contextMenu->popup(global);
    return true;
}

bool CQuickEdit::clearForKey()
{
    applyText(CStringUtf8());
    return true;
}

bool CQuickEdit::captureKey(int key, Qt::KeyboardModifiers modifiers)
{
    QQuickItem* item = textField();
    const int allowed = hotKeyKeys();
    if (item == nullptr || !isHotKeyMode() || allowed == 0 || key == Qt::Key_unknown)
        return false;
    if ((allowed & ckAnyKey) == 0
        && (isRefusedCaptureKey(key, allowed) || key == Qt::Key_Backspace || key == Qt::Key_Escape))
        return clearForKey();
    if (isModifierKey(key)) {
        if ((allowed & ckModifiers) == 0)
            return clearForKey();
        applyText(fromQString(modifierKeyText(key)));
        return true;
    }
    if ((allowed & ckModifiers) == 0 && modifiers != Qt::NoModifier && (modifiers & Qt::KeypadModifier) == 0)
        return clearForKey();
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    applyText(fromQString(QKeySequence(key | static_cast<int>(held)).toString(QKeySequence::NativeText)));
    if (!isAcceptableShortcut(validator(), key, held, item->property("acceptableInput").toBool()))
        applyText(CStringUtf8());
    // The key became the text: the field must not type it as well.
    return true;
}

} // namespace Vivor::scl
