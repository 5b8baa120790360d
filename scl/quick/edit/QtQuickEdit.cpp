#include "scl/quick/edit/QtQuickEdit.h"

#include "scl/buttons/StateImages.h"
#include "scl/quick/edit/QuickEdit.h"

#include <QQuickItem>
#include <QUrl>

namespace Vivor::scl {

QtQuickEdit::QtQuickEdit(CQuickEdit* owner) : QtQuickControl(owner), m_edit(owner) {}

QtQuickEdit::~QtQuickEdit() = default;

bool QtQuickEdit::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

void QtQuickEdit::updateItem()
{
    QQuickItem* field = item();
    if (field == nullptr || m_edit->isDefaultDrawing())
        return;
    const bool disabled = (m_edit->controlState() & stDisabled) != 0;
    field->setOpacity(disabled ? disabledOpacity / 255.0 : 1.0);
    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    if (m_edit->m_images.isEmpty())
        background->setProperty("source", QUrl());
    else
        setItemImage(background, fittedImage(m_edit->m_images.imageAt(0, 0)), QByteArrayLiteral("bg"));
}

void QtQuickEdit::onFocusChanged(bool activeFocus)
{
    if (item() == nullptr)
        return;
    if (activeFocus)
        m_edit->focusGained();
    else
        m_edit->focusLost();
}

void QtQuickEdit::onTextChanged()
{
    if (item() == nullptr)
        return;
    m_edit->notifyTextChanged();
}

bool QtQuickEdit::onKeyPressed(QObject* event)
{
    if (item() == nullptr || event == nullptr)
        return false;
    const int key = event->property("key").toInt();
    const auto modifiers = static_cast<Qt::KeyboardModifiers>(event->property("modifiers").toInt());
    return m_edit->captureKey(key, modifiers);
}

} // namespace Vivor::scl
