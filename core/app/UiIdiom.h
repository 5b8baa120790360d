#pragma once

// The user-interface idiom (1 desktop, 2 tablet, 3 phone), determined once
// from the "ui_idiom=" argument or the primary screen's size and cached for
// the process, and the primary screen's orientation (1 portrait, 2 landscape).

#include <QStringList>

#include <cstdint>

namespace Vivor::cc {

inline constexpr std::int32_t kIdiomUndetermined = 0;
inline constexpr std::int32_t kIdiomDesktop = 1;
inline constexpr std::int32_t kIdiomTablet = 2;
inline constexpr std::int32_t kIdiomPhone = 3;

// The cached idiom; the first call determines it.
std::int32_t getUiIdiom();
// Replaces the cached idiom (0 lets the next getUiIdiom determine it again).
void setUiIdiom(std::int32_t idiom);
bool isDesktopIdiom();
bool isTabletIdiom();
bool isPhoneIdiom();

// The idiom the first argument that starts with "ui_idiom=" names ("phone" or
// "mobile", "pad" or "tablet", "desktop", any case); 0 when there is no such
// argument or it names none of them.
std::int32_t idiomFromArguments(const QStringList& arguments);
// Phone below a diagonal of 6.99 inches, else tablet.
std::int32_t idiomFromScreen(int widthPixels, int heightPixels, double dotsPerInchX, double dotsPerInchY);

// 1 when the primary screen stands in portrait or inverted portrait, else 2
// (also without a primary screen).
std::int32_t getPrimaryScreenOrientation();
// True when a primary screen exists and stands inverted.
bool isScreenOrientationInverted();

} // namespace Vivor::cc
