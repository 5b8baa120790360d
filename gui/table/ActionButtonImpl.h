#pragma once

// The action and bet-size buttons over a back end's push button
// (scl::CWidgetButton or scl::CQuickButton): the game interface first, the
// button second. Both back ends behave the same.

#include "gui/table/IActionButton.h"
#include "gui/table/IChangeCashButton.h"
#include "scl/buttons/IButton.h"

#include <type_traits>

namespace Vivor::gui {

template <class Button>
class CActionButtonImpl : public IActionButton, public Button
{
    static_assert(std::is_base_of_v<scl::IButton, Button>, "an action button is a push button");

public:
    explicit CActionButtonImpl(scl::IButtonEvents* eventProcessor) : Button(eventProcessor, false, false) {}
};

template <class Button>
class CChangeCashButtonImpl : public IChangeCashButton, public Button
{
    static_assert(std::is_base_of_v<scl::IButton, Button>, "a bet-size button is a push button");

public:
    explicit CChangeCashButtonImpl(scl::IButtonEvents* eventProcessor) : Button(eventProcessor, false, false) {}
};

} // namespace Vivor::gui
