#include "scl/widgets/WidgetTrackBar.h"

#include "scl/widgets/QtCustomSlider.h"

#include <QSignalBlocker>

namespace Vivor::scl {

CWidgetTrackBar::CWidgetTrackBar(ITrackBarEvents* eventProcessor) : CTrackBarImpl(eventProcessor) {}

CWidgetTrackBar::~CWidgetTrackBar() = default;

QSlider* CWidgetTrackBar::slider() const
{
    return qobject_cast<QSlider*>(widget());
}

void CWidgetTrackBar::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                             bool createFlag)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomSlider(this, widgetOf(parent), createFlag);
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ITrackBar::create(parent, position, style, dlgCtrlID, createFlag);
}

int CWidgetTrackBar::minimum() const
{
    return slider()->minimum();
}

void CWidgetTrackBar::setMinimum(int minimum)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setMinimum(minimum);
}

int CWidgetTrackBar::maximum() const
{
    return slider()->maximum();
}

void CWidgetTrackBar::setMaximum(int maximum)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setMaximum(maximum);
}

int CWidgetTrackBar::singleStep() const
{
    return slider()->singleStep();
}

void CWidgetTrackBar::setSingleStep(int step)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setSingleStep(step);
}

int CWidgetTrackBar::pageStep() const
{
    return slider()->pageStep();
}

void CWidgetTrackBar::setPageStep(int step)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setPageStep(step);
}

int CWidgetTrackBar::value() const
{
    return slider()->value();
}

void CWidgetTrackBar::setValue(int value)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setValue(value);
}

bool CWidgetTrackBar::isSliderDown() const
{
    const QSlider* s = slider();
    return s != nullptr && s->isSliderDown();
}

void CWidgetTrackBar::setSliderDown(bool down)
{
    QSlider* s = slider();
    const QSignalBlocker blocker(s);
    s->setSliderDown(down);
}

QString CWidgetTrackBar::textColorStyleSheet() const
{
    if (m_thumbImages.isEmpty())
        return QString();
    const CTextEdges margins = textPaddings();
    const QString sheet =
        isVertical()
            ? QStringLiteral("QSlider::groove:vertical { border: 1px solid #808080; } QSlider::handle:vertical { "
                             "border: 1px solid #808080; height: %1px; margin-left: %2px; margin-top: %3px; "
                             "margin-right: %4px; margin-bottom: %5px; }")
                  .arg(m_thumbImages.cellHeight())
            : QStringLiteral("QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal "
                             "{  border: 1px solid #808080;  width: %1px;  margin-left: %2px;  margin-top: %3px;  "
                             "margin-right: %4px;  margin-bottom: %5px; }")
                  .arg(m_thumbImages.cellWidth());
    return sheet.arg(margins.left).arg(margins.top).arg(margins.right).arg(margins.bottom);
}

} // namespace Vivor::scl
