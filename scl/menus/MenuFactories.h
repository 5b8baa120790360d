#pragma once

// How the back end makes menus and items: one factory per way of making
// them, filled by the widgets back end's registration.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"

class QObject;

namespace Vivor::scl {

class IMenu;
class IMenuItem;

using CMenuFactory = CControlFactory<IMenu, bool>;
using CTitledMenuFactory = CControlFactory<IMenu, qal::base::CStringUtf8>;
using CWrappedMenuFactory = CControlFactory<IMenu, QObject*, bool>;
using CMenuItemFactory = CControlFactory<IMenuItem, qal::base::CStringUtf8, int, qal::base::CStringUtf8, bool>;
using CSubMenuItemFactory = CControlFactory<IMenuItem, IMenu*, qal::base::CStringUtf8, bool>;
using CWrappedMenuItemFactory = CControlFactory<IMenuItem, QObject*, bool>;

} // namespace Vivor::scl
