#include "gui/timebars/TimeBar.h"

#include "base/datetime/DurationText.h"
#include "base/format/FormatText.h"
#include "config/common/CommonHelpers.h"
#include "gui/textsource/SkinLSImpl.h"

#include <QPainter>

#include <algorithm>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kSecondsTextKey = "dlg.table.tablegraphics.player.turn-seconds";

} // namespace

CTimeBar::CTimeBar() = default;

CTimeBar::~CTimeBar() = default;

CStringUtf8 CTimeBar::timeText(CSkinsManagerBase& skin) const
{
    const int seconds = m_timeLeft / 1000;
    if (m_timeLeft < 60000) {
        const CSkinLSImpl strings(skin);
        return qal::base::formatText(strings.getString(kSecondsTextKey), seconds);
    }
    return qal::base::minutesSecondsText(seconds);
}

scl::CPosition CTimeBar::contentRect() const
{
    scl::CPosition rect;
    if (!m_backgroundImage.isNull()) {
        rect = scl::CPosition(m_backgroundPosition.topLeft(), m_backgroundImage.sizeRef(), scl::haLeft, scl::vaTop);
    }
    if (!m_barImages.isEmpty() && m_timeLeft > 0 && m_totalTime > 0) {
        const scl::CImage& bar = m_barImages.imageAt(0, 0);
        const scl::CPoint anchor = m_barPosition.topLeft();
        const int x = std::min(rect.x, anchor.x);
        const int y = std::min(rect.y, anchor.y);
        rect.width = std::max(rect.width, anchor.x + bar.width() - x);
        rect.height = std::max(rect.height, anchor.y + bar.height() - y);
        rect.x = x;
        rect.y = y;
    }
    return rect;
}

void CTimeBar::takeSizesFromImages()
{
    if (!m_backgroundPosition.widthGiven && !m_backgroundImage.isNull())
        m_backgroundPosition.width = m_backgroundImage.width();
    if (!m_barPosition.widthGiven && !m_barImages.isEmpty())
        m_barPosition.width = m_barImages.cellWidth();
    if (!m_textImagePosition.widthGiven && !m_textImage.isNull())
        m_textImagePosition.width = m_textImage.width();
}

void CTimeBar::handOutText(CSkinsManagerBase& skin, scl::CGraphicsText& text, scl::CImageWithPoint& textImage) const
{
    if (!m_textShown) {
        text = scl::CGraphicsText();
        textImage = scl::CImageWithPoint();
        return;
    }
    scl::CGraphicsText shown(m_textPosition);
    shown.setFont(m_textFont);
    shown.setText(timeText(skin));
    text = shown;
    textImage = scl::CImageWithPoint(m_textImagePosition.topLeft(), m_textImage);
}

void CTimeBar::draw(CSkinsManagerBase& skin, scl::CImageWithPoint& image, scl::CGraphicsText& text,
                    scl::CImageWithPoint& textImage)
{
    takeSizesFromImages();
    const scl::CPosition rect = contentRect();
    image = scl::CImageWithPoint(rect.topLeft());
    if (rect.width > 0 && rect.height > 0) {
        image = scl::CImageWithPoint(rect.x, rect.y, rect.width, rect.height);
        QPainter painter(&image.pixmap());
        if (!m_backgroundImage.isNull()) {
            const scl::CPoint at = m_backgroundPosition.topLeft();
            m_backgroundImage.paint(&painter, scl::CPoint(at.x - rect.x, at.y - rect.y));
        }
        if (!m_barImages.isEmpty() && m_timeLeft > 0 && m_totalTime > 0) {
            const scl::CImage& bar = m_barImages.imageAt(0, 0);
            const scl::CPoint anchor = m_barPosition.topLeft();
            const scl::CPoint at(anchor.x - rect.x, anchor.y - rect.y);
            if (m_timeLeft >= m_totalTime) {
                bar.paint(&painter, at);
            } else {
                const int width = common::roundToInt(static_cast<double>(bar.width()) * m_timeLeft / m_totalTime);
                if (width > 0) {
                    scl::CImage part;
                    bar.copyRectTo(scl::CPosition(0, 0, width, bar.height()), part, scl::CPoint(-1, -1));
                    part.paint(&painter, at);
                }
            }
        }
    }
    handOutText(skin, text, textImage);
}

} // namespace Vivor::gui
