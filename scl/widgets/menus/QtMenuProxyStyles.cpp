#include "scl/widgets/menus/QtMenuProxyStyles.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace Vivor::scl {

namespace {

QColor menuColor(std::uint32_t color)
{
    return QColor::fromRgba64(static_cast<quint16>((color & 0xFFu) * 257), static_cast<quint16>(((color >> 8) & 0xFFu) * 257),
                              static_cast<quint16>(((color >> 16) & 0xFFu) * 257),
                              static_cast<quint16>(((color >> 24) & 0xFFu) * 257));
}

} // namespace

QtMenuBarProxyStyle::QtMenuBarProxyStyle(std::uint32_t shadowColor, const CPoint& shadowOffset)
    : m_shadowColor(shadowColor), m_shadowOffset(shadowOffset)
{
}

void QtMenuBarProxyStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                       bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const auto* device = painter != nullptr ? dynamic_cast<QWidget*>(painter->device()) : nullptr;
    if (textRole == QPalette::ButtonText && qobject_cast<const QMenuBar*>(device) != nullptr) {
        QPalette shadow = palette;
        shadow.setBrush(QPalette::ButtonText, menuColor(m_shadowColor));
        QProxyStyle::drawItemText(painter, rect.translated(m_shadowOffset.x, m_shadowOffset.y), flags, shadow, enabled,
                                  text, textRole);
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QtMenuProxyStyle::QtMenuProxyStyle(std::uint32_t checkMarkColor) : m_checkMarkColor(checkMarkColor) {}

void QtMenuProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element == QStyle::PE_IndicatorMenuCheckMark && option != nullptr) {
        QStyleOption copy(*option);
        const QColor color = menuColor(m_checkMarkColor);
        copy.palette.setBrush(QPalette::Text, color);
        copy.palette.setBrush(QPalette::HighlightedText, color);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Vivor::scl
