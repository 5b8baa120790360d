#pragma once

// Colour values of the control library (0xAABBGGRR: red in the lowest
// byte) as the text document's colours and back.

#include <QColor>

#include <cstdint>

namespace Vivor::scl {

inline QColor colorOfValue(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu), static_cast<int>((value >> 24) & 0xFFu));
}

inline std::uint32_t colorValueOf(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8)
           | (static_cast<std::uint32_t>(color.blue()) << 16) | (static_cast<std::uint32_t>(color.alpha()) << 24);
}

} // namespace Vivor::scl
