#pragma once

// What the resource loader and the control column ask of the dialogs and
// panels they place. A skin dialog names its skin element and keeps the size
// its layout was designed for; a skin panel is a form created inside another
// form, placed by its position base (setting the position moves the panel's
// window) and anchored to its parent's edges. The dialog and panel bases
// implement them.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlPosition.h"
#include "scl/geometry/Size.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::gui {

class ISkinDialog
{
public:
    virtual ~ISkinDialog() = default;

    // The path of the dialog's element in the skin layout.
    virtual qal::base::CStringUtf8 skinPath() const = 0;
    virtual scl::CSize dialogDesignSize() const = 0;
    virtual void setDialogDesignSize(const scl::CSize& size) = 0;
};

// The shown state of windows, kept across a reload of a panel.
using CVisibilityStates = std::vector<std::pair<scl::IWindow*, bool>>;

class ISkinPanel : public scl::CControlPosition<ISkinPanel>
{
public:
    // Anchor bits: horizontal 1 left, 2 right, 3 centre; vertical 4 top, 8
    // bottom, 12 middle.
    enum AnchorFlags : std::int32_t {
        afLeft = 1,
        afRight = 2,
        afHCenter = 3,
        afTop = 4,
        afBottom = 8,
        afVCenter = 12,
    };

    virtual ~ISkinPanel() = default;

    // The panel covers its whole parent: the safe-area margins are not
    // applied to the panel itself, its own controls are shifted instead.
    virtual bool ignoreSafeArea() const = 0;
    virtual void setIgnoreSafeArea(bool ignore) = 0;
    virtual std::int32_t anchorFlags() const = 0;
    virtual void setAnchorFlags(std::int32_t flags) = 0;
    // Around a reload of the panel's skin: what was shown stays shown. A save
    // puts an entry at the front, the matching restore takes it off again.
    virtual void saveVisibility(CVisibilityStates& states) = 0;
    virtual void restoreVisibility(CVisibilityStates& states) = 0;
    // Called once the panel's skin has been applied.
    virtual void onPanelChanged() = 0;
};

} // namespace Vivor::gui
