#include "scl/widgets/QtCustomCheckBox.h"

#include "scl/widgets/WidgetCheckBox.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace Vivor::scl {

namespace {

// The group that the next radio button joins; used only while widgets are built.
QPointer<QButtonGroup>& currentRadioGroup()
{
    static QPointer<QButtonGroup> group;
    return group;
}

bool isUpOrDownKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

// Leaves room for the image in Qt's own layout.
void showFirstImageAsIcon(QAbstractButton* button, CWidgetCheckBox* owner)
{
    if (owner->isDefaultDrawing() || owner->m_images.isEmpty())
        return;
    const CImageMatrix& images = owner->m_images;
    button->setIcon(QIcon(images.imageAt(0, 0).pixmap()));
    button->setIconSize(QSize(images.cellWidth(), images.cellHeight()));
}

// True when the owner painted the control from its images.
bool paintedByOwner(QWidget* widget, CWidgetCheckBox* owner)
{
    if (owner == nullptr)
        return false;
    QPainter painter(widget);
    return owner->paintCheckBox(painter, widget->height());
}

} // namespace

template <class TQtButton>
QtSkinnedToggle<TQtButton>::QtSkinnedToggle(CWidgetCheckBox* owner, QWidget* parent)
    : TQtButton(parent), m_owner(owner)
{
    showFirstImageAsIcon(this, owner);
}

template <class TQtButton>
void QtSkinnedToggle<TQtButton>::paintEvent(QPaintEvent* event)
{
    if (paintedByOwner(this, m_owner))
        QWidget::paintEvent(event);
    else
        TQtButton::paintEvent(event);
}

template <class TQtButton>
void QtSkinnedToggle<TQtButton>::mousePressEvent(QMouseEvent* event)
{
    TQtButton::mousePressEvent(event);
    this->grabMouse();
    m_grabbedMouse = true;
}

template <class TQtButton>
void QtSkinnedToggle<TQtButton>::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grabbedMouse) {
        m_grabbedMouse = false;
        this->releaseMouse();
    }
    TQtButton::mouseReleaseEvent(event);
}

template <class TQtButton>
bool QtSkinnedToggle<TQtButton>::event(QEvent* event)
{
    if (isUpOrDownKey(event))
        return false;
    return TQtButton::event(event);
}

template class QtSkinnedToggle<QCheckBox>;
template class QtSkinnedToggle<QRadioButton>;

QtCustomCheckBox::QtCustomCheckBox(CWidgetCheckBox* owner, QWidget* parent) : QtSkinnedToggle(owner, parent)
{
    connect(this, &QCheckBox::stateChanged, this, &QtCustomCheckBox::onStateChanged);
}

QtCustomCheckBox::~QtCustomCheckBox() = default;

void QtCustomCheckBox::onStateChanged(int /*state*/)
{
    if (m_owner != nullptr)
        m_owner->qtToggled();
}

QtCustomRadioButton::QtCustomRadioButton(CWidgetCheckBox* owner, QWidget* parent, bool newGroup)
    : QtSkinnedToggle(owner, parent)
{
    connect(this, &QAbstractButton::toggled, this, &QtCustomRadioButton::onStateChanged);

    QPointer<QButtonGroup>& group = currentRadioGroup();
    if (!group.isNull() && group->parent() != parent)
        group.clear();
    if (newGroup) {
        group = new QButtonGroup(parent);
        group->setExclusive(true);
    }
    if (!group.isNull())
        group->addButton(this, -1);
}

QtCustomRadioButton::~QtCustomRadioButton() = default;

void QtCustomRadioButton::onStateChanged(bool checked)
{
    if (checked && m_owner != nullptr)
        m_owner->qtToggled();
}

} // namespace Vivor::scl
