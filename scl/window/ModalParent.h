#pragma once

// The window a dialog or message box is shown over: the window asked for,
// unless a modal window of the same family is already up, in which case
// the new one goes over that so that it is not hidden behind it.

#include "scl/window/IWindow.h"

#include <memory>

class QObject;

namespace Vivor::scl {

// A window chosen among the toolkit's modal windows may have no window
// object of its own; the temporary one made for it is kept in `keep` and
// must outlive the use of the result. When one is chosen, `shown` (when
// given) is re-parented under it. Null for no candidate.
IWindow* chooseModalParent(IWindow* candidate, QObject* shown, int windowingSubsystem,
                           std::unique_ptr<IWindow>& keep);

} // namespace Vivor::scl
