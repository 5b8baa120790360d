// Making new images out of existing ones: scaling back to the best pixels at
// hand, copying parts (as layers when the target has content), masking and
// recolouring.

#include "scl/images/Image.h"

#include "config/common/CommonHelpers.h"
#include "scl/images/ScreenDensity.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace Vivor::scl {

namespace {

// Both sides of a scaled-to target are at least this many logical pixels for
// a large image, which is not enlarged beyond its own density.
constexpr int kLargeImageSide = 320;

// A quotient that is 1 when there is nothing to divide by.
double ratioOrOne(double numerator, double denominator)
{
    return denominator != 0.0 ? numerator / denominator : 1.0;
}

} // namespace

void CImage::scaled(int width, int height, CImage& output) const
{
    output = *this;
    if (CSize(width, height) == m_size)
        return;
    output.m_pixmap = QPixmap();
    output.m_size = CSize(width, height);

    if (!m_layers.empty() && !output.m_layers.empty()) {
        const double rx = ratioOrOne(width, m_size.width);
        const double ry = ratioOrOne(height, m_size.height);
        for (CImageLayer& layer : output.m_layers) {
            layer.offset = CPoint(static_cast<int>(layer.offset.x * rx), static_cast<int>(layer.offset.y * ry));
            CImage resized;
            layer.image.scaled(static_cast<int>(layer.image.width() * rx),
                               static_cast<int>(layer.image.height() * ry), resized);
            layer.image = resized;
        }
    }

    if (m_svg != nullptr) {
        if (output.m_keepRendered)
            output.renderSvgPixmap();
        return;
    }
    if (output.m_animated || width < 1 || height < 1 || isNull() || m_unloaded)
        return;

    const double ratio = screenPixelRatio();
    if (ratio <= 1.9 && m_size.width > 0 && m_size.height > 0 && !m_fileName.empty() && !m_pixmap.isNull()) {
        const double own = m_pixmap.devicePixelRatio();
        const double f = std::min(height * ratio / (own * m_size.height), width * ratio / (own * m_size.width));
        if (f > 1.5) {
            qal::base::CStringUtf8 variantName = m_fileName;
            const int density = findScaledVariant(variantName, common::roundToInt(f));
            if (density >= 2) {
                CImage variant;
                variant.m_fileName = variantName;
                variant.m_sourceRect = m_sourceRect.scaled(density, false);
                variant.m_size = variant.m_sourceRect.size();
                variant.m_unloaded = true;
                variant.reload();
                if (!variant.m_unloaded && !variant.m_pixmap.isNull()) {
                    output.m_pixmap = variant.m_pixmap.scaled(width, height, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
                    output.m_pixmap.setDevicePixelRatio(1.0);
                }
            }
        }
    }

    if (output.m_pixmap.isNull()) {
        QPixmap start;
        if (m_sourceRect.size() != m_size && !m_fileName.empty()) {
            CImage fresh;
            if (fresh.load(m_fileName) && !fresh.m_pixmap.isNull()) {
                const CPosition device = m_sourceRect.scaled(fresh.m_pixmap.devicePixelRatio(), false);
                start = fresh.m_pixmap.copy(QRect(device.left(), device.top(), device.width, device.height));
            }
        }
        if (start.isNull())
            start = m_pixmap;
        double target = ratio;
        if (width >= kLargeImageSide && height >= kLargeImageSide && ratio >= 1.9 && start.devicePixelRatio() < ratio)
            target = start.devicePixelRatio();
        output.m_pixmap = start.scaled(static_cast<int>(width * target), static_cast<int>(height * target),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        output.m_pixmap.setDevicePixelRatio(target);
    }

    if (m_brightness != 255) {
        CImage adjusted;
        output.copyTo(output.rect(), 0, 0, adjusted, m_brightness, true);
        output = adjusted;
    }
    if (m_opacity != 255) {
        CImage adjusted;
        output.copyTo(output.rect(), 0, 0, adjusted, m_opacity, false);
        output = adjusted;
    }
    output.drawLayers();
}

void CImage::scaledToFit(const CImage& other, CImage& output) const
{
    const int w = m_size.width;
    const int h = m_size.height;
    // An image with a side of zero has no proportions to keep: it is copied
    // at its own size.
    float k = 1.0f;
    if (w < h)
        k = h != 0 ? static_cast<float>(other.height()) / h : 1.0f;
    else
        k = w != 0 ? static_cast<float>(other.width()) / w : 1.0f;
    scaled(static_cast<int>(w * k), static_cast<int>(h * k), output);
}

void CImage::copyTo(const CPosition& rect, int x, int y, CImage& destination, int level, bool brightnessMode) const
{
    if (isNull())
        return;
    const int w = rect.width + std::min(x, 0);
    const int h = rect.height + std::min(y, 0);
    if (w <= 0 || h <= 0)
        return;
    const CPoint at(std::max(x, 0), std::max(y, 0));

    CImage* adjusted = nullptr;
    if (destination.hasContent() || x > 0 || y > 0) {
        if (!destination.hasContent())
            destination = CImage(w, h);
        destination.m_layers.push_back(CImageLayer{at, *this});
        adjusted = &destination.m_layers.back().image;
    } else {
        destination = *this;
        adjusted = &destination;
        if (!m_unloaded && (destination.m_svg == nullptr || destination.m_keepRendered))
            destination.m_pixmap = CImage(w, h).m_pixmap;
    }

    if (brightnessMode)
        adjusted->m_brightness = static_cast<std::uint8_t>(level);
    else
        adjusted->m_opacity = static_cast<std::uint8_t>(level);

    // An image shown at no width or height has no scale of its own to its
    // source: its source part is taken as the rectangle itself.
    const double fx = ratioOrOne(m_sourceRect.width, m_size.width);
    const double fy = ratioOrOne(m_sourceRect.height, m_size.height);
    const CPosition horizontal = rect.scaled(fx, true);
    const CPosition vertical = rect.scaled(fy, true);
    adjusted->m_sourceRect.x += horizontal.x;
    adjusted->m_sourceRect.width = horizontal.width;
    adjusted->m_sourceRect.y += vertical.y;
    adjusted->m_sourceRect.height = vertical.height;
    adjusted->m_size = CSize(w, h);

    if (destination.m_svg != nullptr && !destination.m_keepRendered && !destination.m_pixmap.isNull())
        destination.m_pixmap = QPixmap();

    if (!m_unloaded && !destination.m_pixmap.isNull()) {
        QPainter painter(&destination.m_pixmap);
        drawPixmapWithEffects(pixmap(), &painter, rect, CPosition(at.x, at.y, w, h), brightnessMode ? level : 255,
                              brightnessMode ? 255 : level);
    }

    if (adjusted->m_svg != nullptr && !adjusted->m_keepRendered && !adjusted->m_pixmap.isNull())
        adjusted->m_pixmap = QPixmap();
}

void CImage::copyRectTo(const CPosition& rect, CImage& destination, const CPoint& point) const
{
    if (isNull() || rect.isNull())
        return;
    CPoint at = point;
    if (point.x == -1 && point.y == -1) {
        destination.clear();
        at = CPoint(0, 0);
    }
    if (rect.left() == 0 && rect.top() == 0 && rect.size() == m_size && destination.isNull() && at == CPoint(0, 0)) {
        destination = *this;
        return;
    }
    copyTo(rect, at.x, at.y, destination, 255, false);
}

void CImage::copyToWithBrightness(int x, int y, CImage& destination, int level) const
{
    copyTo(rect(), x, y, destination, level, true);
}

void CImage::copyToWithOpacity(int x, int y, CImage& destination, int level) const
{
    copyTo(rect(), x, y, destination, level, false);
}

void CImage::extended(int x, int canvasWidth, int y, int canvasHeight, CImage& output) const
{
    CImage canvas(canvasWidth, canvasHeight);
    CImage source = *this;
    if (source.m_unloaded)
        source.reload();
    {
        QPainter painter(&canvas.m_pixmap);
        painter.drawPixmap(x, y, source.pixmap());
    }
    output.setPixmap(canvas.m_pixmap);
}

void CImage::drawTo(const CImage& mask, CImage& output) const
{
    CImage source = *this;
    if (source.m_unloaded)
        source.reload();
    if (source.m_size != mask.m_size) {
        CImage sized;
        source.scaled(mask.width(), mask.height(), sized);
        source = sized;
    }
    QImage pixels = source.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawPixmap(QRect(0, 0, mask.width(), mask.height()), mask.pixmap());
    }
    output.setPixmap(QPixmap::fromImage(pixels));
}

void CImage::setAlphaMask(const CImage& mask)
{
    if (isNull() || mask.isNull() || mask.m_unloaded)
        return;
    if (m_unloaded)
        reload();
    CImage shaped = mask;
    if (shaped.m_size != m_size) {
        CImage sized;
        mask.scaled(m_size.width, m_size.height, sized);
        shaped = sized;
    }
    const QImage alpha = shaped.pixmap().toImage().createAlphaMask();
    pixmap().setMask(QBitmap::fromImage(alpha));
}

CImage CImage::recolored(std::uint32_t fromColor, std::uint32_t toColor, bool exactOnly) const
{
    CImage result;
    if (isNull())
        return result;
    CImage source = *this;
    if (source.m_unloaded)
        source.reload();
    QImage pixels = source.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);

    const int from[3] = {int(fromColor & 0xFF), int((fromColor >> 8) & 0xFF), int((fromColor >> 16) & 0xFF)};
    const int to[3] = {int(toColor & 0xFF), int((toColor >> 8) & 0xFF), int((toColor >> 16) & 0xFF)};
    constexpr double kTiny = 0.000001;
    auto orTiny = [](double value) { return value == 0.0 ? kTiny : value; };

    bool changed = false;
    for (int row = 0; row < pixels.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(row));
        for (int column = 0; column < pixels.width(); ++column) {
            const QRgb pixel = line[column];
            const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            const int alpha = qAlpha(pixel);
            if (channels[0] == from[0] && channels[1] == from[1] && channels[2] == from[2]) {
                line[column] = qRgba(to[0], to[1], to[2], alpha);
                changed = true;
                continue;
            }
            if (exactOnly)
                continue;
            double k = 1.0;
            for (int c = 0; c < 3; ++c) {
                if (from[c] != 0) {
                    k = (orTiny(channels[c]) / 255.0) / (from[c] / 255.0);
                    break;
                }
            }
            if (k < 0.5 || k > 2.0)
                continue;
            bool close = true;
            for (int c = 0; c < 3 && close; ++c) {
                const double normalised = orTiny(k != 1.0 ? channels[c] / k : channels[c]);
                close = from[c] / normalised < 1.2;
            }
            if (!close)
                continue;
            int out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = k == 1.0 ? to[c] : std::min(255, common::roundToInt(to[c] * k));
            line[column] = qRgba(out[0], out[1], out[2], alpha);
            changed = true;
        }
    }
    if (changed)
        result.setPixmap(QPixmap::fromImage(pixels));
    else
        result = source;
    return result;
}

} // namespace Vivor::scl
