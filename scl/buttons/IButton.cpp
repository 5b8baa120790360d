#include "scl/buttons/IButton.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstring>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

bool isOneLine(const CStringUtf8& text)
{
    return std::strchr(text.c_str(), '\n') == nullptr;
}

// The cell's picture widened by extra pixels (narrowed when negative): the
// left and right caps copied as they are, the centre column repeated between
// them. False, the cell untouched, when the picture is too narrow for caps.
bool stretchCell(CImage& cell, int extra)
{
    const QPixmap old = cell.pixmap();
    const int oldWidth = cell.width();
    const int height = cell.height();
    const int newWidth = oldWidth + extra;
    const int narrower = std::min(oldWidth, newWidth);
    int cap = height;
    if (2 * cap + 4 > narrower) {
        if (narrower < 6)
            return false;
        cap = (narrower - 4) / 2;
    }
    const qreal ratio = old.devicePixelRatio();
    QPixmap stretched(qRound(newWidth * ratio), qRound(height * ratio));
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(Qt::transparent);
    {
        QPainter painter(&stretched);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(QRectF(0, 0, cap, height), old, QRectF(0, 0, cap * ratio, height * ratio));
        painter.drawPixmap(QRectF(newWidth - cap, 0, cap, height), old,
                           QRectF((oldWidth - cap) * ratio, 0, cap * ratio, height * ratio));
        painter.drawPixmap(QRectF(cap, 0, newWidth - 2 * cap, height), old,
                           QRectF((oldWidth / 2) * ratio, 0, ratio, height * ratio));
    }
    cell.setPixmap(stretched);
    return true;
}

} // namespace

IButton::IButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth)
    : m_clickOnPress(clickOnPress), m_adjustWidth(adjustWidth), m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("IButton", "m_eventProcessor != nullptr", __FILE__, __LINE__);
}

IButton::~IButton() = default;

IButton* IButton::createInstance(int windowingSubsystem, IButtonEvents* eventProcessor, bool clickOnPress,
                                 bool adjustWidth)
{
    return Factory::create(windowingSubsystem, eventProcessor, clickOnPress, adjustWidth);
}

void IButton::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text, const CFont& font,
                     std::uint32_t /*style*/, int /*dlgCtrlID*/, const CFont* secondFont, const CFont* thirdFont)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    window->setHotFont(secondFont != nullptr ? *secondFont : font);
    window->setDownFont(thirdFont != nullptr ? *thirdFont : font);
    CTRL(this)->setPosition(position);
    // The images fit the text as it is shown.
    const CStringUtf8 shown = window->displayText(text);
    if (m_adjustWidth && isOneLine(shown))
        stretchImagesToText(shown);
}

void IButton::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                              const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont,
                              const CFont* thirdFont, const CImage& image)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, static_cast<unsigned>(stateImageCount(style)));
    create(parent, position, text, font, style, dlgCtrlID, secondFont, thirdFont);
}

void IButton::refreshLook()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->applyTextStyle();
    window->invalidate();
}

void IButton::setPushed(bool pushed)
{
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    refreshLook();
}

void IButton::setHorizontalAlignment(int alignment)
{
    if (m_horizontalAlignment == alignment)
        return;
    m_horizontalAlignment = alignment;
    refreshLook();
}

void IButton::setVerticalAlignment(int alignment)
{
    if (m_verticalAlignment == alignment)
        return;
    m_verticalAlignment = alignment;
    refreshLook();
}

void IButton::setIconScaling(const CScaling& scaling)
{
    m_iconScaling = scaling;
    m_iconAltScaling = scaling;
}

int IButton::stateImageCount(std::uint32_t style)
{
    if ((style & bsSingleImage) != 0)
        return 1;
    int rows = 2;
    if ((style & csHasHot) != 0)
        ++rows;
    if ((style & csHasDisabled) != 0)
        ++rows;
    if ((style & bsHasPressedHot) != 0)
        ++rows;
    return rows;
}

CPosition IButton::textRect(const CPosition& area) const
{
    const IWindow* window = WIN(this);
    CPosition rect = area.isNull() ? window->clientRect() : area;
    const CTextEdges paddings = window->textPaddings();
    if (paddings == CTextEdges()) {
        if (rect.width > 10) {
            rect.x += 5;
            rect.width -= 10;
        }
        return rect;
    }
    return CPosition(rect.left() + paddings.left, rect.top() + paddings.top, rect.width - paddings.right,
                     rect.height - paddings.bottom);
}

void IButton::notifyClicked()
{
    m_eventProcessor->buttonClicked(this);
}

// Every cell becomes as wide as the text plus five quarters of the image
// height, with caps as wide as the image is high, so a pill-shaped button
// keeps its round ends. A skin width, the toolkit's own look and an empty
// text leave the images alone.
void IButton::stretchImagesToText(const CStringUtf8& text)
{
    IControl* control = CTRL(this);
    if (control->position().widthGiven || control->isDefaultDrawing() || text.empty() || m_images.isEmpty())
        return;
    const CSize textSize = WIN(this)->textSize(text, 0);
    const int extra = m_images.cellHeight() * 5 / 4 + textSize.width - m_images.cellWidth();
    if (extra == 0)
        return;
    for (int row = 0; row < m_images.rows(); ++row) {
        for (int column = 0; column < m_images.cols(); ++column) {
            // Too narrow for caps: the cells done so far keep their new width.
            if (!stretchCell(m_images.imageAt(column, row), extra))
                return;
        }
    }
    m_images.updateCellSize();
    control->updatePosition();
}

} // namespace Vivor::scl
