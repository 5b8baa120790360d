#include "scl/quick/QtQuickCheckBox.h"

#include "scl/images/ScreenDensity.h"
#include "scl/quick/QuickCheckBox.h"
#include "scl/quick/QuickEngine.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vivor::scl {

namespace {

QPointer<QObject>& currentButtonGroup()
{
    static QPointer<QObject> s_group;
    return s_group;
}

// The group's component, compiled on first use; none when it does not
// compile (each later group start tries again).
QQmlComponent* buttonGroupComponent()
{
    static QQmlComponent* s_component = nullptr;
    if (s_component == nullptr) {
        s_component = new QQmlComponent(quickEngine());
        s_component->setData(QByteArrayLiteral("import QtQuick 2.12\nimport QtQuick.Controls 2.12\nButtonGroup {\n}"),
                             QUrl());
    }
    if (s_component->status() != QQmlComponent::Ready) {
        qDebug().noquote() << QStringLiteral("QtQuickRadioButton::create ButtonGroup failed: ") +
                                  s_component->errorString();
        s_component->deleteLater();
        s_component = nullptr;
    }
    return s_component;
}

} // namespace

QtQuickCheckControl::QtQuickCheckControl(CQuickCheckBox* owner) : QtQuickControl(owner), m_box(owner) {}

QtQuickCheckControl::~QtQuickCheckControl() = default;

void QtQuickCheckControl::updateItem()
{
    QQuickItem* box = item();
    const CImageMatrix& images = m_box->m_images;
    if (box == nullptr || m_box->isDefaultDrawing() || images.isEmpty())
        return;
    const CStateImage shown = m_box->shownStateImage();
    box->setOpacity(shown.opacity / 255.0);

    auto* indicator = qobject_cast<QQuickItem*>(box->property("indicator").value<QObject*>());
    if (indicator == nullptr)
        return;
    const int row = shown.row < images.rows() ? shown.row : 0;
    const CImage& image = images.imageAt(0, row);
    setItemImage(indicator, image, QByteArray::number(row));
    const bool scaled = m_box->isScaledByForm();
    if (scaled || isHighDensityScreen()) {
        CSize size(image.width(), image.height());
        if (scaled)
            m_box->scaler().scaleSize(size);
        indicator->setSize(QSizeF(size.width, size.height));
    }
}

void QtQuickCheckControl::onClicked()
{
    if (item() != nullptr)
        m_box->itemClicked();
}

void QtQuickCheckControl::onCanceled()
{
    if (item() != nullptr)
        m_box->applyTextStyle();
}

QtQuickCheckBox::QtQuickCheckBox(CQuickCheckBox* owner) : QtQuickCheckControl(owner) {}

QtQuickCheckBox::~QtQuickCheckBox() = default;

bool QtQuickCheckBox::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QtQuickRadioButton::QtQuickRadioButton(CQuickCheckBox* owner, bool startsGroup)
    : QtQuickCheckControl(owner), m_startsGroup(startsGroup)
{
}

QtQuickRadioButton::~QtQuickRadioButton() = default;

QObject* QtQuickRadioButton::currentGroup()
{
    return currentButtonGroup().data();
}

bool QtQuickRadioButton::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    QPointer<QObject>& group = currentButtonGroup();
    // A group ends with the parent it was started under; buttons made under
    // another parent join no group until one starts there.
    if (!group.isNull() && group->parent() != parent)
        group.clear();
    if (m_startsGroup) {
        // A failed group leaves the new set without one: its buttons still
        // work, without exclusivity.
        QObject* made = nullptr;
        if (QQmlComponent* component = buttonGroupComponent()) {
            made = component->create();
            if (made == nullptr) {
                qDebug().noquote() << QStringLiteral("QQmlComponent::create() failed for ButtonGroup !!!");
            } else {
                // The parent window owns the group; the QML engine never
                // deletes it.
                QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
                made->setParent(parent);
            }
        }
        group = made;
    }
    if (!group.isNull())
        QMetaObject::invokeMethod(item(), "addToButtonGroup", Qt::DirectConnection,
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(group.data())));
    return true;
}

} // namespace Vivor::scl
