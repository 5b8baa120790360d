#pragma once

// What the graphics tests share: the program's widget application with the
// shipped fonts, pixels counted by colour, and PNG grabs of what was drawn
// for a look by eye.

#include "scl/fonts/Font.h"

#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QDir>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

namespace graphicstest {

inline void ensureApplicationWithFonts()
{
    windowdoubles::ensureApplication();
    testsupport::ensureShippedFonts("scl_graphics_tests");
}

inline Vivor::scl::CFont robotoFont(double size, std::uint32_t color)
{
    Vivor::scl::CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

// Pixels of the area (logical = device pixels at ratio 1) that the test
// accepts.
inline int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& accept)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    const QRect inside = area.intersected(argb.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (accept(argb.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

// Mostly of one channel and clearly visible.
inline bool isReddish(QRgb p)
{
    return qAlpha(p) > 100 && qRed(p) > 120 && qGreen(p) < 90 && qBlue(p) < 90;
}
inline bool isBluish(QRgb p)
{
    return qAlpha(p) > 100 && qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 90;
}
inline bool isGreenish(QRgb p)
{
    return qAlpha(p) > 100 && qGreen(p) > 100 && qRed(p) < 90 && qBlue(p) < 90;
}
inline bool isTransparent(QRgb p)
{
    return qAlpha(p) == 0;
}

// Saves the picture as <name>.png in the folder named by SCL_GRABS_DIR, when
// that is set: on light grey, so that transparent parts show, and four
// times enlarged.
inline void saveGrab(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("SCL_GRABS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QImage canvas(image.size(), QImage::Format_ARGB32);
    canvas.fill(QColor(0xd8, 0xd8, 0xd8));
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, image);
    }
    canvas.scaled(canvas.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir(folder).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

} // namespace graphicstest
