#include "scl/quick/QuickTrackBar.h"

#include "scl/images/ScreenDensity.h"

#include <QQuickItem>

#include <cmath>

namespace Vivor::scl {

namespace {

constexpr double kDisabledOpacity = 144.0 / 255.0;
// Qt::Vertical as the slider's "orientation".
constexpr int kVerticalOrientation = 2;

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

QtQuickSlider::QtQuickSlider(CQuickTrackBar* owner) : QtQuickControl(owner), m_trackBar(owner) {}

QtQuickSlider::~QtQuickSlider() = default;

bool QtQuickSlider::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickSlider::handleItem() const
{
    if (item() == nullptr)
        return nullptr;
    return qobject_cast<QQuickItem*>(item()->property("handle").value<QObject*>());
}

void QtQuickSlider::updateItem()
{
    QQuickItem* slider = item();
    const CImageMatrix& track = m_trackBar->m_images;
    if (slider == nullptr || m_trackBar->isDefaultDrawing() || track.isEmpty())
        return;
    const int state = m_trackBar->controlState();
    slider->setOpacity((state & stDisabled) != 0 ? kDisabledOpacity : 1.0);

    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    QQuickItem* handle = handleItem();
    CImage shown = track.imageAt(0, 0);
    const CImageMatrix& fill = m_trackBar->progressImages();
    if (slider->property("position").toReal() > 0 && handle != nullptr && !fill.isEmpty()) {
        CPosition covered(0, 0, shown.width(), shown.height());
        if (m_trackBar->isVertical()) {
            const int top = roundHalfAway(handle->y() + handle->height() / 2);
            covered.y = top;
            covered.height -= top;
        } else {
            covered.width = roundHalfAway(handle->x() + handle->width() / 2);
        }
        if (covered.width > 0 && covered.height > 0)
            fill.imageAt(0, 0).copyRectTo(covered, shown, CPoint(covered.x, covered.y));
    }
    setItemImage(background, shown, "0");

    if (handle == nullptr)
        return;
    const CImageMatrix& thumbs = m_trackBar->thumbImages();
    const int row = (state & stHot) != 0 && (m_trackBar->style() & csHasHot) != 0 ? 1 : 0;
    if (thumbs.isEmpty() || row >= thumbs.rows())
        return;
    const CImage& thumb = thumbs.imageAt(0, row);
    setItemImage(handle, thumb, QByteArray("10") + QByteArray::number(row));
    if (isHighDensityScreen())
        handle->setSize(QSizeF(thumb.width(), thumb.height()));
}

void QtQuickSlider::onMoved()
{
    if (item() == nullptr)
        return;
    m_trackBar->notifyMoved(m_trackBar->value());
    updateItem();
}

CQuickTrackBar::CQuickTrackBar(ITrackBarEvents* eventProcessor) : CTrackBarImpl(eventProcessor) {}

CQuickTrackBar::~CQuickTrackBar()
{
    // The item goes while the track bar's own parts still exist.
    if (isWindow())
        destroyWindow();
}

void CQuickTrackBar::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                            bool createFlag)
{
    setDefaultDrawing(m_images.isEmpty() || m_thumbImages.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickSlider>(this), parent, style, dlgCtrlID))
        return;
    ITrackBar::create(parent, position, style, dlgCtrlID, createFlag);
    if (isVertical())
        item()->setProperty("orientation", kVerticalOrientation);
    item()->setProperty("hasButtons", createFlag);
    applyTextStyle();
}

int CQuickTrackBar::readRounded(const char* property) const
{
    return roundHalfAway(qItem()->property(property).toReal());
}

void CQuickTrackBar::writeReal(const char* property, int value)
{
    qItem()->setProperty(property, static_cast<double>(value));
    repaint();
}

int CQuickTrackBar::minimum() const
{
    return readRounded("from");
}

void CQuickTrackBar::setMinimum(int minimum)
{
    writeReal("from", minimum);
}

int CQuickTrackBar::maximum() const
{
    return readRounded("to");
}

void CQuickTrackBar::setMaximum(int maximum)
{
    writeReal("to", maximum);
}

int CQuickTrackBar::singleStep() const
{
    return readRounded("stepSize");
}

void CQuickTrackBar::setSingleStep(int step)
{
    writeReal("stepSize", step);
}

int CQuickTrackBar::pageStep() const
{
    return singleStep();
}

void CQuickTrackBar::setPageStep(int step)
{
    setSingleStep(step);
}

int CQuickTrackBar::value() const
{
    return readRounded("value");
}

void CQuickTrackBar::setValue(int value)
{
    writeReal("value", value);
}

bool CQuickTrackBar::isSliderDown() const
{
    return qItem()->property("pressed").toBool();
}

void CQuickTrackBar::setSliderDown(bool down)
{
    qItem()->setProperty("pressed", down);
    repaint();
}

void CQuickTrackBar::applyTextStyle()
{
    QQuickItem* slider = item();
    if (slider == nullptr)
        return;
    const CTextEdges paddings = textPaddings();
    slider->setProperty("leftPadding", paddings.left);
    slider->setProperty("topPadding", paddings.top);
    slider->setProperty("rightPadding", paddings.right);
    slider->setProperty("bottomPadding", paddings.bottom);
    repaint();
}

} // namespace Vivor::scl
