#include "scl/graphics/GraphicsText.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/images/Image.h"
#include "scl/widgets/SkinnedText.h"

#include <QFont>
#include <QPainter>

namespace Vivor::scl {

namespace {

// A vector image keeps what was painted on its rendered pixels only once it
// holds them as its pixmap.
void keepPaintedPixels(CImage& image)
{
    if (image.isSvg()) {
        const QPixmap painted = image.pixmap();
        image.setPixmap(painted);
    }
}

} // namespace

CGraphicsText::CGraphicsText(const qal::base::CStringUtf8& text) : m_text(text)
{
    updatePosition();
}

CGraphicsText::CGraphicsText(const CPosition& position)
{
    setPosition(position);
}

CGraphicsText::CGraphicsText(const qal::base::CStringUtf8& text, const CPosition& position) : m_text(text)
{
    setPosition(position);
}

CGraphicsText::CGraphicsText(const CGraphicsText& other) : CControlText(other), CControlPosition()
{
    copyFrom(other);
}

CGraphicsText& CGraphicsText::operator=(const CGraphicsText& other)
{
    if (this != &other) {
        CControlText::operator=(other);
        copyFrom(other);
    }
    return *this;
}

void CGraphicsText::copyFrom(const CGraphicsText& other)
{
    m_text = other.text();
    m_elideDisabled = other.m_elideDisabled;
    m_lineCount = other.m_lineCount;
    setPosition(other.position());
}

void CGraphicsText::setFont(const CFont& font)
{
    CControlText::setFont(font);
    m_lineCount = -1;
    updatePosition();
}

void CGraphicsText::setText(const qal::base::CStringUtf8& text)
{
    m_text = displayText(text);
    m_lineCount = -1;
    updatePosition();
}

bool CGraphicsText::getControlSize(CSize& size)
{
    int lines = 0;
    size = textSize(m_text, measureWidthLimit(), lines);
    m_lineCount = lines;
    return true;
}

CPoint CGraphicsText::textOffset() const
{
    const std::int32_t horizontal = m_position.hAlign;
    const std::int32_t vertical = m_position.vAlign;
    if (horizontal == haLeft && vertical == vaTop)
        return CPoint(0, 0);
    const CSize measured = textSize(m_text, measureWidthLimit());
    const auto offset = [](std::int32_t alignment, std::int32_t box, std::int32_t length) {
        if (alignment == 2)
            return box - length;
        if (alignment == 1)
            return (box - length) / 2;
        return 0;
    };
    return CPoint(offset(horizontal, m_position.width, measured.width),
                  offset(vertical, m_position.height, measured.height));
}

void CGraphicsText::drawTo(CImage& image) const
{
    if (m_text.empty() || image.isNull())
        return;
    {
        QPainter painter(&image.pixmap());
        drawSkinnedText(toQString(m_text), font(), m_position.rect(), m_position.hAlign, m_position.vAlign, *this,
                        &CControlText::textSize, painter, false);
    }
    keepPaintedPixels(image);
}

void CGraphicsText::drawText(CImage& image, const CPosition& position) const
{
    if (m_text.empty() || image.isNull())
        return;
    {
        QPainter painter(&image.pixmap());
        painter.setPen(colorFromValue(font().color()));
        painter.setFont(*font().qFont());
        painter.drawText(position.rect(), int(toQtAlignment(position.hAlign, position.vAlign)), toQString(m_text));
    }
    keepPaintedPixels(image);
}

} // namespace Vivor::scl
