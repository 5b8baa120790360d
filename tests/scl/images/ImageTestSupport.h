#pragma once

// What the image tests share: a temporary folder per test on the program's
// GUI application, pixels read back from pixmaps, images made from QImages,
// and a screen ratio set for the time of a scope.

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/images/ScreenDensity.h"

#include "support/GuiApplication.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace imagetest {

inline qal::base::CStringUtf8 utf8(const QString& text)
{
    return Vivor::fromQString(text);
}

inline QRgb pixelAt(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

inline Vivor::scl::CImage fromImage(const QImage& image)
{
    Vivor::scl::CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

struct ScreenRatio
{
    explicit ScreenRatio(double ratio) { Vivor::scl::overrideScreenPixelRatio(ratio); }
    ~ScreenRatio() { Vivor::scl::overrideScreenPixelRatio(0.0); }
    ScreenRatio(const ScreenRatio&) = delete;
    ScreenRatio& operator=(const ScreenRatio&) = delete;
};

class CImageFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureGuiApplication("scl_tests");
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace imagetest
