// Putting images on screen and into bytes: painting with layers, rendering
// vector images, drawing with brightness and opacity, opaque regions and
// encoding.

#include "scl/images/Image.h"

#include <QBitmap>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace Vivor::scl {

namespace {

const QPainter::RenderHints kSmoothHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// The colour of the darkening overlay for a brightness level.
QColor overlayColor(int brightness)
{
    return QColor(64, 64, 64, 255 - brightness);
}

const QPixmap* targetPixmap(QPainter* painter)
{
    QPaintDevice* device = painter->device();
    if (device == nullptr || device->devType() != QInternal::Pixmap)
        return nullptr;
    return static_cast<const QPixmap*>(device);
}

// Fills the target with the overlay over the opaque pixels of the pixmap the
// painter draws on; nothing on other devices.
void drawDarkening(QPainter* painter, const QRect& target, int brightness)
{
    const QPixmap* device = targetPixmap(painter);
    if (device == nullptr)
        return;
    const QRegion opaque = pixmapOpaqueRegion(*device);
    painter->save();
    painter->resetTransform();
    painter->setClipRegion(opaque, Qt::IntersectClip);
    painter->setPen(Qt::NoPen);
    painter->fillRect(target, overlayColor(brightness));
    painter->restore();
}

} // namespace

QRegion pixmapOpaqueRegion(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QRegion();
    QImage pixels = pixmap.toImage();
    if (pixmap.devicePixelRatio() > 1.0) {
        const int width = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
        const int height = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
        pixels = pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        pixels.setDevicePixelRatio(1.0);
    }
    // Pixels without an alpha channel are all opaque.
    if (!pixels.hasAlphaChannel())
        return QRegion(pixels.rect());
    return QRegion(QBitmap::fromImage(pixels.createAlphaMask()));
}

void CImage::drawPixmapWithEffects(const QPixmap& pixmap, QPainter* painter, const CPosition& source,
                                   const CPosition& target, int brightness, int opacity)
{
    if (opacity != 255)
        painter->setOpacity(opacity / 255.0);
    const CPosition device = source.scaled(pixmap.devicePixelRatio(), false);
    QRect from(device.left(), device.top(), device.width, device.height);
    if (from.width() == 0)
        from.setWidth(pixmap.width());
    if (from.height() == 0)
        from.setHeight(pixmap.height());
    const QRect to = target.rect();
    painter->drawPixmap(to, pixmap, from);
    if (brightness != 255)
        drawDarkening(painter, to, brightness);
}

void CImage::drawPixmapTo(const QPixmap& pixmap, QPaintDevice* device, const CPosition& source,
                          const CPosition& target, int brightness, int opacity)
{
    QPainter painter(device);
    drawPixmapWithEffects(pixmap, &painter, source, target, brightness, opacity);
}

void CImage::renderSvg(QPainter* painter, const CPoint& point, const CImage& image, const CSize& size)
{
    if (image.m_svg == nullptr)
        return;
    if (image.m_opacity != 255)
        painter->setOpacity(image.m_opacity / 255.0);
    const CSize shown = size.width < 1 || size.height < 1 ? image.m_size : size;
    const QRect target(point.x, point.y, shown.width, shown.height);
    painter->setClipRect(target, Qt::ReplaceClip);
    QSvgRenderer& renderer = *image.m_svg;
    const QRect previous = renderer.viewBox();
    const QRect wanted = image.m_sourceRect.rect();
    if (wanted != previous)
        renderer.setViewBox(wanted);
    renderer.render(painter, QRectF(target));
    if (wanted != previous)
        renderer.setViewBox(previous);
    if (image.m_brightness != 255)
        drawDarkening(painter, target, image.m_brightness);
}

void CImage::renderSvgTo(QPaintDevice* device, const CPoint& point, const CImage& image, const CSize& size)
{
    QPainter painter(device);
    painter.setRenderHints(kSmoothHints);
    renderSvg(&painter, point, image, size);
}

void CImage::drawLayer(QPainter* painter, CImageLayer& layer, const CPoint& origin) const
{
    CImage& image = layer.image;
    const CPoint at(origin.x + layer.offset.x, origin.y + layer.offset.y);
    if (image.m_svg != nullptr) {
        painter->save();
        renderSvg(painter, at, image, image.m_size);
        painter->restore();
        return;
    }
    if (image.m_unloaded)
        image.reload();
    if (image.m_unloaded || image.isNull())
        return;
    painter->save();
    drawPixmapWithEffects(image.pixmap(), painter, CPosition(), CPosition(at.x, at.y, image.width(), image.height()),
                          image.m_brightness, image.m_opacity);
    painter->restore();
}

void CImage::drawLayers()
{
    if (m_layers.empty() || m_pixmap.isNull())
        return;
    QPainter painter(&m_pixmap);
    painter.setRenderHints(kSmoothHints);
    for (CImageLayer& layer : m_layers)
        drawLayer(&painter, layer, CPoint(0, 0));
}

void CImage::paint(QPainter* painter) const
{
    paint(painter, CPosition(0, 0, m_size.width, m_size.height));
}

void CImage::paint(QPainter* painter, const CPoint& point) const
{
    paint(painter, CPosition(point.x, point.y, m_size.width, m_size.height));
}

void CImage::paint(QPainter* painter, const CPosition& position) const
{
    if (isNull())
        return;
    painter->save();
    const bool ownSize = position.width <= 0 || position.height <= 0;
    const CSize size = ownSize ? m_size : position.size();
    const CPoint at = position.topLeft();
    if (m_svg != nullptr) {
        renderSvg(painter, at, *this, size);
    } else {
        CImage& self = const_cast<CImage&>(*this);
        if (m_unloaded)
            self.reload();
        if ((m_animated || !m_pixmap.isNull()) && !m_unloaded)
            drawPixmapWithEffects(pixmap(), painter, CPosition(), CPosition(at.x, at.y, size.width, size.height),
                                  m_brightness, m_opacity);
    }
    for (CImageLayer& layer : m_layers)
        drawLayer(painter, layer, at);
    painter->restore();
}

QRegion CImage::opaqueRegion() const
{
    if (isNull() || m_unloaded)
        return QRegion();
    return pixmapOpaqueRegion(pixmap());
}

int CImage::saveToMemory(std::uint8_t** out, bool png) const
{
    if (isNull() || m_unloaded)
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = png ? pixmap().save(&buffer, "PNG") : pixmap().save(&buffer, "JPEG", 75);
    if (!saved || bytes.isEmpty())
        return 0;
    if (out != nullptr) {
        *out = new std::uint8_t[static_cast<std::size_t>(bytes.size())];
        std::memcpy(*out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return bytes.size();
}

} // namespace Vivor::scl
