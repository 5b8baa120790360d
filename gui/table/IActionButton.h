#pragma once

// The table's action button as the skin loader sees it: a push button that
// also keeps the names of the action types it stands for. The object is an
// scl::IButton as well.

#include "base/strings/StringUtf8.h"

namespace Vivor::gui {

class IActionButton
{
public:
    virtual ~IActionButton() = default;

    // Empties the list of action type names.
    virtual void clearActionTypes() = 0;
    // Appends the name unless an equal text is already in the list.
    virtual void addActionType(const qal::base::CStringUtf8& type) = 0;
};

} // namespace Vivor::gui
