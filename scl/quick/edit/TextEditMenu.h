#pragma once

// The context menu of the quick text inputs (edit box and rich edit): Copy,
// Paste, Delete, a separator and Select All, in the default strings
// bundle's texts (English when it has none). Each input enables the items
// by its own rules before it shows the menu.

#include <memory>

namespace Vivor::scl {

class IMenu;
class IMenuEvents;

enum TextEditMenuCommand : int { mcCopy = 1, mcPaste = 2, mcDelete = 3, mcSelectAll = 4 };

// The menu of the windowing subsystem, reporting to the handler; null when
// that subsystem makes no menus.
std::unique_ptr<IMenu> makeTextEditMenu(int windowingSubsystem, IMenuEvents* handler);

} // namespace Vivor::scl
