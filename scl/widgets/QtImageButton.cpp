#include "scl/widgets/QtImageButton.h"

#include "scl/widgets/WidgetButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPainter>

namespace Vivor::scl {

QtImageButton::QtImageButton(CWidgetButton* owner, const QString& text, int dlgCtrlID, QWidget* parent)
    : QPushButton(text, parent), m_owner(owner)
{
    if (dlgCtrlID == 1 || dlgCtrlID == 5)
        setDefault(true);
    if (auto* dialog = qobject_cast<QDialog*>(parent); dialog != nullptr && (dlgCtrlID == 1 || dlgCtrlID == 0)) {
        if (dlgCtrlID == 1)
            connect(this, &QAbstractButton::clicked, dialog, &QDialog::accept);
        else
            connect(this, &QAbstractButton::clicked, dialog, &QDialog::reject);
        return;
    }
    connect(this, &QAbstractButton::clicked, this, &QtImageButton::onClick);
    if (m_owner->isClickOnPress())
        connect(this, &QAbstractButton::pressed, this, &QtImageButton::onPress);
}

QtImageButton::~QtImageButton()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

void QtImageButton::setTotalOpacity(double opacity)
{
    m_totalOpacity = opacity;
    repaint();
}

void QtImageButton::onClick(bool /*checked*/)
{
    if (m_owner != nullptr)
        m_owner->qtButtonClicked();
}

void QtImageButton::onPress()
{
    if (m_owner != nullptr)
        m_owner->qtButtonPressed();
}

void QtImageButton::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (m_owner == nullptr || !m_owner->paintButton(painter, m_totalOpacity)) {
            painter.end();
            QPushButton::paintEvent(event);
            return;
        }
    }
    QWidget::paintEvent(event);
}

void QtImageButton::mousePressEvent(QMouseEvent* event)
{
    // The press of a click-on-press button shows nothing until it is reported.
    const bool delayed = m_owner != nullptr && m_owner->isClickOnPress();
    if (delayed)
        setUpdatesEnabled(false);
    QPushButton::mousePressEvent(event);
    if (delayed)
        setUpdatesEnabled(true);
    if (QWidget::mouseGrabber() == nullptr) {
        grabMouse();
        m_grabbedMouse = true;
    }
}

void QtImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grabbedMouse) {
        m_grabbedMouse = false;
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
    }
    QPushButton::mouseReleaseEvent(event);
}

bool QtImageButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        // The hot look follows the mouse.
        if (m_owner != nullptr && m_owner->isWindow())
            m_owner->invalidate();
        else if (isVisible() && updatesEnabled())
            update();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return false;
        break;
    }
    default:
        break;
    }
    return QPushButton::event(event);
}

} // namespace Vivor::scl
