#include "scl/quick/form/QuickTextInputMenu.h"

#include <utility>

namespace Vivor::scl {

namespace {

TextInputMenuShower& shower()
{
    static TextInputMenuShower s_shower;
    return s_shower;
}

} // namespace

void setTextInputMenuShower(TextInputMenuShower menuShower)
{
    shower() = std::move(menuShower);
}

TextInputMenuShower textInputMenuShower()
{
    return shower();
}

bool showTextInputMenu(IWindow& window, const CPoint& globalPoint, const CPoint& localPoint)
{
    const TextInputMenuShower& current = shower();
    return current ? current(window, globalPoint, localPoint) : false;
}

} // namespace Vivor::scl
