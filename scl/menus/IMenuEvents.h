#pragma once

// What a menu tells its listener: its size changed (menu bars), a command was
// chosen, a popup is about to open or close. Forms are menu listeners; the
// listener hears only what the user did.

#include "scl/geometry/Size.h"

namespace Vivor::scl {

class IMenu;
class IMenuItem;

class IMenuEvents
{
public:
    virtual ~IMenuEvents() = default;

    virtual void menuSizeChanged(IMenu* /*menu*/, const CSize& /*oldSize*/, const CSize& /*newSize*/) {}
    virtual void menuItemSelected(IMenu* /*menu*/, IMenuItem* /*item*/, int /*commandId*/) {}
    virtual void popupMenuWillShow(IMenu* /*menu*/) {}
    virtual void popupMenuWillHide(IMenu* /*menu*/) {}
};

} // namespace Vivor::scl
