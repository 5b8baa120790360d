#pragma once

// What the widget tests share: a form window to put widgets on, state image
// strips with one colour per row, a way to tell which row a grab shows,
// pixels compared and counted by colour, and mouse events.

#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QColor>
#include <QCursor>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace widgetfixture {

// One colour per row of a state image strip.
inline const QColor rowColors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                                   QColor(255, 0, 255)};

// A strip of `rows` cells of `width` x `height`, each filled with its row's colour.
inline Vivor::scl::CImage stateStrip(int rows, int width, int height)
{
    QPixmap pixmap(width, height * rows);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int row = 0; row < rows; ++row)
        painter.fillRect(0, height * row, width, height, rowColors[row]);
    painter.end();
    Vivor::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

inline Vivor::scl::CFont roboto(double size, std::uint32_t color = 0xFF000000u)
{
    Vivor::scl::CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

// The row a grab shows at the sampled point, and the alpha there; -1 for a
// colour of none of the first `rows` rows.
struct CShown
{
    int row = -1;
    int alpha = 0;
};

inline CShown shownAt(const QImage& image, int x, int y, int rows)
{
    const QColor c = image.pixelColor(x, y);
    CShown shown;
    shown.alpha = c.alpha();
    if (c.alpha() == 0)
        return shown;
    // Undo the premultiplied look of a dimmed pixel.
    const QColor opaque(qRound(c.redF() * 255), qRound(c.greenF() * 255), qRound(c.blueF() * 255));
    for (int row = 0; row < rows; ++row) {
        const QColor& want = rowColors[row];
        if (std::abs(opaque.red() - want.red()) < 8 && std::abs(opaque.green() - want.green()) < 8
            && std::abs(opaque.blue() - want.blue()) < 8)
            shown.row = row;
    }
    return shown;
}

// Red, green and blue each within the tolerance; alpha is not compared.
inline bool near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the rectangle pass the test.
inline int countPixels(const QImage& image, const QRect& rect, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

// Sends a mouse event at the point (in the target's coordinates); the button
// is held for every event but its release.
inline void mouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A 300 x 200 form window with the widget back end and shipped fonts in place.
class CWidgetFixture : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_widgets_tests");
        Vivor::scl::registerWidgetBackEnd();
    }

    void SetUp() override
    {
        QCursor::setPos(-500, -500);
        m_form.resize(300, 200);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
    }

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
};

} // namespace widgetfixture
