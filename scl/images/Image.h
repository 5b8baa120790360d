#pragma once

// The one image type of the control library: a pixmap, a shared SVG renderer
// or the name of an animated file, with the recipe to rebuild its pixels at
// any size and density: the file, the part of it shown, the size shown at,
// images composed over it, a brightness and an opacity level. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Position.h"

#include <QPixmap>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QSvgRenderer;

namespace Vivor::scl {

struct CImageLayer;

class CImage
{
public:
    CImage();
    // A transparent image of that logical size at the screen's density.
    CImage(int width, int height);
    // width x height pixels at ratio 1 filled with a colour value (0xAABBGGRR).
    CImage(int width, int height, std::uint32_t color);
    CImage(const CImage& other);
    CImage& operator=(const CImage& other);
    virtual ~CImage();

    // Back to the defaults; keep rendered stays.
    void clear();

    bool load(const qal::base::CStringUtf8& fileName, const CPosition& sourceRect = CPosition());
    bool loadFromData(const std::uint8_t* data, std::size_t length);
    void setPixmap(const QPixmap& pixmap);

    // Renders a vector image and reads the first frame of an animated one on
    // demand; an unloaded image answers a null pixmap.
    QPixmap& pixmap();
    const QPixmap& pixmap() const;

    bool isNull() const;
    bool isSvg() const { return m_svg != nullptr; }
    bool isDeferred() const { return m_animated; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    CSize& sizeRef() { return m_size; }
    const CSize& sizeRef() const { return m_size; }
    CPosition rect() const { return CPosition(0, 0, m_size.width, m_size.height); }
    CPosition& sourceRect() { return m_sourceRect; }
    const CPosition& sourceRect() const { return m_sourceRect; }
    bool isScaled() const;
    double scaleX() const;
    double scaleY() const;
    int scale() const { return m_scale; }
    const CSize& naturalSize() const { return m_naturalSize; }
    const qal::base::CStringUtf8& fileName() const { return m_fileName; }
    const std::vector<CImageLayer>& layers() const { return m_layers; }
    std::uint8_t brightness() const { return m_brightness; }
    std::uint8_t opacity() const { return m_opacity; }
    bool isUnloaded() const { return m_unloaded; }
    bool keepRendered() const { return m_keepRendered; }

    qal::base::CStringUtf8 resolvedFileName() const;
    qal::base::CStringUtf8 resolvedFileName();

    void setSourceRect(const CPosition& rect);
    void unload();
    void reload();
    void setKeepRendered(bool keep);

    // The key of a rendered vector image in the pixmap cache.
    qal::base::CStringUtf8 renderCacheKey() const;

    // Composition and effects.
    void scaled(int width, int height, CImage& output) const;
    void scaledToFit(const CImage& other, CImage& output) const;
    void copyTo(const CPosition& rect, int x, int y, CImage& destination, int level, bool brightnessMode) const;
    void copyRectTo(const CPosition& rect, CImage& destination, const CPoint& point) const;
    void copyToWithBrightness(int x, int y, CImage& destination, int level) const;
    void copyToWithOpacity(int x, int y, CImage& destination, int level) const;
    void extended(int x, int canvasWidth, int y, int canvasHeight, CImage& output) const;
    void drawTo(const CImage& mask, CImage& output) const;
    void setAlphaMask(const CImage& mask);
    CImage recolored(std::uint32_t fromColor, std::uint32_t toColor, bool exactOnly) const;
    void drawLayers();
    QRegion opaqueRegion() const;
    // The pixmap encoded as JPEG (quality 75) or PNG; the length, 0 on
    // failure. A non-null out receives a new[] buffer the caller deletes[].
    int saveToMemory(std::uint8_t** out, bool png) const;

    // Drawing.
    void paint(QPainter* painter) const;
    void paint(QPainter* painter, const CPoint& point) const;
    void paint(QPainter* painter, const CPosition& position) const;
    static void renderSvg(QPainter* painter, const CPoint& point, const CImage& image, const CSize& size);
    static void renderSvgTo(QPaintDevice* device, const CPoint& point, const CImage& image, const CSize& size);
    static void drawPixmapWithEffects(const QPixmap& pixmap, QPainter* painter, const CPosition& source,
                                      const CPosition& target, int brightness, int opacity);
    static void drawPixmapTo(const QPixmap& pixmap, QPaintDevice* device, const CPosition& source,
                             const CPosition& target, int brightness, int opacity);

    // Files and caches.
    static qal::base::CStringUtf8 resolveFileName(const qal::base::CStringUtf8& fileName, int* scale = nullptr);
    // Looks for stem@Nx.ext down to density 2; the density found (the name
    // replaced), else 1 (N itself when N is below 2).
    static int findScaledVariant(qal::base::CStringUtf8& fileName, int density);
    static bool isSvgFile(const qal::base::CStringUtf8& fileName);
    static bool isAnimatedFile(const qal::base::CStringUtf8& fileName);
    // Device pixels, without decoding the image; (0, 0) when unreadable.
    static CSize imageFileSize(const qal::base::CStringUtf8& fileName);
    static void clearImageCaches();
    static void removeCachedImages(const qal::base::CStringUtf8& prefix);

private:
    static bool loadPixmapFile(CImage& image, const qal::base::CStringUtf8& resolvedName);
    static CSize readImageSize(const qal::base::CStringUtf8& fileName, const char* format, bool detect);
    void renderSvgPixmap() const;
    void drawLayer(QPainter* painter, CImageLayer& layer, const CPoint& origin) const;
    bool hasContent() const;

    mutable QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_svg;
    bool m_animated = false;
    qal::base::CStringUtf8 m_fileName;
    int m_scale = 1;
    CPosition m_sourceRect;
    CSize m_naturalSize;
    CSize m_size;
    mutable std::vector<CImageLayer> m_layers;
    std::uint8_t m_brightness = 255;
    std::uint8_t m_opacity = 255;
    bool m_unloaded = false;
    bool m_keepRendered = true;
};

struct CImageLayer
{
    CPoint offset;
    CImage image;
};

// The opaque pixels of a pixmap in its logical coordinates.
QRegion pixmapOpaqueRegion(const QPixmap& pixmap);

} // namespace Vivor::scl
