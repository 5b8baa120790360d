#include "scl/widgets/WidgetProgressBar.h"

#include "config/common/QtText.h"
#include "scl/widgets/QtCustomProgressBar.h"
#include "scl/widgets/SkinnedText.h"

#include <QPainter>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// How far the value has come through the range, 0 to 1. An empty range, or
// a value Qt has reset below it, fills nothing.
double filledFraction(int minimum, int maximum, int value)
{
    if (maximum <= minimum)
        return 0.0;
    const double fraction = (double(value) - double(minimum)) / (double(maximum) - double(minimum));
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace

CWidgetProgressBar::CWidgetProgressBar(int orientation) : CProgressBarImpl(orientation) {}

CWidgetProgressBar::~CWidgetProgressBar() = default;

QProgressBar* CWidgetProgressBar::bar() const
{
    return qobject_cast<QProgressBar*>(widget());
}

void CWidgetProgressBar::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                                int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomProgressBar(this, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setAlignment(toQtAlignment(position.hAlign, position.vAlign));
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IProgressBar::create(parent, position, font, style, dlgCtrlID);
}

void CWidgetProgressBar::setOrientation(int orientation)
{
    IProgressBar::setOrientation(orientation);
    if (QProgressBar* qtBar = bar())
        qtBar->setOrientation(orientation == pbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

void CWidgetProgressBar::setFormat(const CStringUtf8& format)
{
    IProgressBar::setFormat(format);
    if (QProgressBar* qtBar = bar())
        qtBar->setFormat(toQString(format));
}

int CWidgetProgressBar::minimum() const
{
    return bar()->minimum();
}

void CWidgetProgressBar::setMinimum(int minimum)
{
    bar()->setMinimum(minimum);
    invalidate();
}

int CWidgetProgressBar::maximum() const
{
    return bar()->maximum();
}

void CWidgetProgressBar::setMaximum(int maximum)
{
    bar()->setMaximum(maximum);
    invalidate();
}

int CWidgetProgressBar::value() const
{
    return bar()->value();
}

void CWidgetProgressBar::setValue(int value)
{
    bar()->setValue(value);
    invalidate();
}

bool CWidgetProgressBar::isTextVisible() const
{
    return bar()->isTextVisible();
}

void CWidgetProgressBar::setTextVisible(bool visible)
{
    bar()->setTextVisible(visible);
}

bool CWidgetProgressBar::paintBar(QPainter& painter)
{
    QProgressBar* qtBar = bar();
    if (qtBar == nullptr || isDefaultDrawing() || m_images.isEmpty())
        return false;

    const QRect whole(0, 0, qtBar->width(), qtBar->height());
    int fillRow = 0;
    if (m_images.rows() > 1) {
        painter.drawPixmap(whole, m_images.imageAt(0, 0).pixmap());
        fillRow = 1;
    }

    const double fraction = filledFraction(qtBar->minimum(), qtBar->maximum(), qtBar->value());
    QRect fill = whole;
    if (qtBar->orientation() == Qt::Horizontal)
        fill.setRight(whole.left() + int(fraction * whole.width()) - 1);
    else
        fill.setBottom(whole.top() + int(fraction * whole.height()) - 1);
    // The fill image lies under the whole bar; the filled part shows through.
    if (!fill.isEmpty())
        painter.drawPixmap(fill, m_images.imageAt(0, fillRow).pixmap(), fill);

    if (qtBar->isTextVisible()) {
        const QString text = progressText(toQString(m_format), qtBar->value());
        drawSkinnedText(text, isHot() ? hotFont() : font(), whole, haCenter, vaMiddle, *this, &CControlText::textSize,
                        painter, isElideDisabled());
    }
    return true;
}

} // namespace Vivor::scl
