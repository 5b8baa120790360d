#pragma once

// The looks a skin gives menus that a style sheet cannot: a text shadow under
// the titles of a menu bar, and the colour of menu check marks. Colours are
// the library's colour values (red in the low byte, then green, blue, alpha).

#include "scl/geometry/Point.h"

#include <QProxyStyle>

#include <cstdint>

namespace Vivor::scl {

class QtMenuBarProxyStyle : public QProxyStyle
{
public:
    QtMenuBarProxyStyle(std::uint32_t shadowColor, const CPoint& shadowOffset);

    // Menu-bar titles are drawn twice: in the shadow colour, moved by the
    // offset, then as usual.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    std::uint32_t m_shadowColor;
    CPoint m_shadowOffset;
};

class QtMenuProxyStyle : public QProxyStyle
{
public:
    explicit QtMenuProxyStyle(std::uint32_t checkMarkColor);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    std::uint32_t m_checkMarkColor;
};

} // namespace Vivor::scl
