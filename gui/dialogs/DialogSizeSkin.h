#pragma once

// The size rules a dialog's skin states: its design size, its minimum size,
// and the size its window gets on a screen (a shared size template, a size
// per screen aspect, or the first of its candidate sizes that fits). They
// read through the resource loader and leave the chosen size in it.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Size.h"

namespace Vivor::scl {
class IWindow;
}

namespace Vivor::gui {
class CResLoader;
}

namespace Vivor::gui::sizeskin {

// The design size of the dialog's element: its "original-size", else its
// "pos", else the image size of its background element ("<path>/img"),
// each only when it has a size; designSize stays as it is when none has.
// Read unscaled: the loader's sizes and margins are set aside meanwhile and
// restored (the scale mode re-chosen for the window when it had margins),
// also when reading throws.
void readDesignSize(CResLoader& loader, const qal::base::CStringUtf8& skinPath, const scl::IWindow* window,
                    scl::CSize& designSize);

// The "w" and "h" of "<path>/min-size" (decimal; malformed numbers throw),
// else the design size.
scl::CSize readMinSize(const CResLoader& loader, const qal::base::CStringUtf8& skinPath,
                       const scl::CSize& designSize);

// The screen a default size is chosen for.
struct CDefaultSizeScreen
{
    // The available screen size of the window.
    scl::CSize screen;
    // The frame allowance (sizerules::windowFrame).
    scl::CSize frame;
    // The reference screen size of the window.
    scl::CSize reference;
};

// Chooses the window's size from the skin's rules and, when it differs from
// the design size, sets the loader's sizes to (designSize, chosen size).
// minSize may change with it. A template id that no template has throws
// EElementNotFound; malformed numbers throw the conversion exceptions.
void chooseDefaultSize(CResLoader& loader, const qal::base::CStringUtf8& skinPath, const CDefaultSizeScreen& where,
                       const scl::CSize& designSize, scl::CSize& minSize);

} // namespace Vivor::gui::sizeskin
