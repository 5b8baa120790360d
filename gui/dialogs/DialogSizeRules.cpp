#include "gui/dialogs/DialogSizeRules.h"

#include "config/common/CommonHelpers.h"

#include <QPainter>

#include <algorithm>

namespace Vivor::gui::sizerules {

using scl::CPosition;
using scl::CSize;

CSize scaledSize(const CSize& size, double factor)
{
    return CSize(common::roundToInt(size.width * factor), common::roundToInt(size.height * factor));
}

const char* aspectKey(std::int32_t aspectClass)
{
    static const char* const keys[] = {"13x6", "185x9", "2x1", "16x9", "17x10", "5x3", "16x10", "3x2", "4x3"};
    if (aspectClass < 1 || aspectClass > 9)
        return "4x3";
    return keys[aspectClass - 1];
}

CSize windowFrame(const CSize& measured, bool borderless)
{
    if (borderless)
        return CSize(std::max(measured.width, 0), std::max(measured.height, 0));
    return CSize(measured.width < 1 ? 8 : measured.width, measured.height < 1 ? 22 : measured.height);
}

CSize orientedScreen(const CSize& screen, const qal::base::CStringUtf8& orientation)
{
    const double w = screen.width;
    const double h = screen.height;
    if (orientation == "portrait" && screen.width > screen.height && w > 0)
        return CSize(common::roundToInt(h * h / w), screen.height);
    if (orientation == "landscape" && screen.height > screen.width && h > 0)
        return CSize(screen.width, common::roundToInt(w * w / h));
    return screen;
}

CSize templateArea(const CSizeTemplate& sizeTemplate, const CTemplateScreen& where)
{
    CSize area = orientedScreen(where.screen, sizeTemplate.orientation);
    area.width -= where.frame.width;
    area.height -= where.frame.height;
    if (where.aspectRatio > 0.0) {
        const double ratio = where.aspectRatio;
        if (area.width < area.height) {
            const std::int32_t width = common::roundToInt(area.height / ratio);
            if (width <= where.screen.width)
                area.width = width;
            else
                area.height = common::roundToInt(ratio * area.width);
        } else {
            const std::int32_t height = common::roundToInt(area.width / ratio);
            if (height <= where.screen.height)
                area.height = height;
            else
                area.width = common::roundToInt(ratio * area.height);
        }
    } else if (where.reference.width > 0 && where.reference.height > 0 && area.width > 0 && area.height > 0
               && where.reference != area) {
        const double rw = where.reference.width;
        const double rh = where.reference.height;
        if (rw / area.width > rh / area.height)
            area.height = common::roundToInt(area.width * rh / rw);
        else
            area.width = common::roundToInt(area.height * rw / rh);
    }
    if (sizeTemplate.screenAreaFactor)
        area = scaledSize(area, *sizeTemplate.screenAreaFactor);
    return area;
}

CTemplateSize templateSize(const CSizeTemplate& sizeTemplate, const CTemplateScreen& where, const CSize& designSize,
                           const CSize& minSize, bool hasMinSizeElement)
{
    const CSize area = templateArea(sizeTemplate, where);
    double kx = 1.0;
    double ky = 1.0;
    if (sizeTemplate.designFrame.width > 0 && sizeTemplate.designFrame.height > 0) {
        kx = static_cast<double>(area.width) / sizeTemplate.designFrame.width;
        ky = static_cast<double>(area.height) / sizeTemplate.designFrame.height;
    }
    if (sizeTemplate.saveProportions)
        kx = ky = std::min(kx, ky);

    CTemplateSize result;
    result.size = CSize(common::roundToInt(designSize.width * kx), common::roundToInt(designSize.height * ky));
    result.minSize = minSize;
    if (!sizeTemplate.saveProportions && kx != ky && area.width != 0 && area.height != 0) {
        if (kx > ky)
            result.minSize.height = common::roundToInt(static_cast<double>(result.minSize.width) * area.height / area.width);
        else
            result.minSize.width = common::roundToInt(static_cast<double>(result.minSize.height) * area.width / area.height);
    }
    if (result.minSize.width > result.size.width || result.minSize.height > result.size.height) {
        if (hasMinSizeElement)
            result.size = result.minSize;
        else
            result.minSize = result.size;
    }
    return result;
}

int chooseInitialSize(const std::vector<std::optional<CSize>>& sizes, const CSize& frame, const CSize& screen)
{
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& size = sizes[i];
        if (size && size->width + frame.width <= screen.width && size->height + frame.height <= screen.height)
            return static_cast<int>(i);
    }
    if (!sizes.empty() && sizes.back())
        return static_cast<int>(sizes.size()) - 1;
    return -1;
}

int chooseDefaultSize(const std::vector<CSize>& candidates, const CSize& screen)
{
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].width <= screen.width && candidates[i].height <= screen.height)
            return static_cast<int>(i);
    }
    return static_cast<int>(candidates.size()) - 1;
}

CPosition keepDesignAspect(const CPosition& proposed, int edges, const CSize& frame, const CSize& designSize,
                           const CSize& windowMinSize)
{
    const bool left = (edges & reLeft) != 0;
    const bool right = (edges & reRight) != 0;
    const bool top = (edges & reTop) != 0;
    const bool bottom = (edges & reBottom) != 0;
    const bool side = edges == reLeft || edges == reRight || edges == reTop || edges == reBottom;
    const bool corner = edges == (reLeft | reTop) || edges == (reRight | reTop) || edges == (reLeft | reBottom)
                        || edges == (reRight | reBottom);
    if (!side && !corner)
        return proposed;

    const std::int32_t rightEdge = proposed.x + proposed.width;
    const std::int32_t bottomEdge = proposed.y + proposed.height;
    const std::int32_t extraWidth = proposed.width - frame.width - windowMinSize.width;
    const std::int32_t extraHeight = proposed.height - frame.height - windowMinSize.height;

    CPosition result(proposed.x, proposed.y, proposed.width, proposed.height);
    const auto heightFollowsWidth = [&] {
        const double ratio = designSize.width != 0 ? static_cast<double>(designSize.height) / designSize.width : 0.0;
        result.height = common::roundToInt(ratio * extraWidth) + windowMinSize.height + frame.height;
    };
    const auto widthFollowsHeight = [&] {
        const double ratio = designSize.height != 0 ? static_cast<double>(designSize.width) / designSize.height : 0.0;
        result.width = common::roundToInt(ratio * extraHeight) + windowMinSize.width + frame.width;
    };

    if (edges == reLeft || edges == reRight) {
        heightFollowsWidth();
        if (left)
            result.y = bottomEdge - result.height;
    } else if (edges == reTop || edges == reBottom) {
        widthFollowsHeight();
        if (top)
            result.x = rightEdge - result.width;
    } else {
        if (extraWidth > extraHeight)
            heightFollowsWidth();
        else
            widthFollowsHeight();
        // The corner opposite the dragged one stays.
        if (left)
            result.x = rightEdge - result.width;
        if (top)
            result.y = bottomEdge - result.height;
    }

    const std::int32_t minWidth = frame.width + windowMinSize.width;
    if (result.width < minWidth) {
        const std::int32_t keptRight = result.x + result.width;
        result.width = minWidth;
        const bool keepLeft = right || (bottom && !left);
        if (!keepLeft)
            result.x = keptRight - result.width;
    }
    const std::int32_t minHeight = frame.height + windowMinSize.height;
    if (result.height < minHeight) {
        const std::int32_t keptBottom = result.y + result.height;
        result.height = minHeight;
        if (top || (left && !bottom))
            result.y = keptBottom - result.height;
    }
    return result;
}

CPosition anchoredPosition(const CPosition& position, std::int32_t anchors, const CSize& from, const CSize& to)
{
    const auto shift = [](std::int32_t bits, std::int32_t start, std::int32_t end, std::int32_t change) {
        const std::int32_t both = start | end;
        if ((bits & both) == both)
            return common::roundToInt(change / 2.0);
        if ((bits & both) == end)
            return change;
        return 0;
    };
    CPosition moved = position;
    moved.x += shift(anchors, 1, 2, to.width - from.width);
    moved.y += shift(anchors, 4, 8, to.height - from.height);
    return moved;
}

QImage collapsedBackground(const QImage& full, int anchorLine, int offset)
{
    const int width = full.width();
    const int height = full.height();
    QImage picture(width, 2 * height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int bandTop = std::clamp(anchorLine - offset, 0, height);
    const int below = std::clamp(anchorLine, 0, height);
    if (bandTop > 0)
        painter.drawImage(QPoint(0, 0), full, QRect(0, 0, width, bandTop));
    if (below < height)
        painter.drawImage(QPoint(0, bandTop), full, QRect(0, below, width, height - below));
    painter.drawImage(QPoint(0, height), full);
    painter.end();
    return picture;
}

} // namespace Vivor::gui::sizerules
