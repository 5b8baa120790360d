#include "scl/widgets/QtCustomProgressBar.h"

#include "scl/widgets/WidgetProgressBar.h"

#include <QPainter>

namespace Vivor::scl {

QtCustomProgressBar::QtCustomProgressBar(CWidgetProgressBar* owner, QWidget* parent)
    : QProgressBar(parent), m_owner(owner)
{
}

QtCustomProgressBar::~QtCustomProgressBar() = default;

void QtCustomProgressBar::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (m_owner != nullptr && m_owner->paintBar(painter))
            return;
    }
    QProgressBar::paintEvent(event);
}

} // namespace Vivor::scl
