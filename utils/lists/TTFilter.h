#pragma once

// The criteria of a tables or tournaments list as far as the application
// manager touches them: the money type the list shows ('_' for none) and
// whether the player chose it. The lists own their filters and save them in
// the user settings.

#include <cstdint>

namespace Vivor::utils {

class ITTFilter
{
public:
    virtual ~ITTFilter() = default;

    virtual std::int32_t moneyType() const = 0;
    virtual void setMoneyType(std::int32_t moneyType) = 0;
    virtual bool isMoneyTypeSelected() const = 0;
    virtual void setMoneyTypeSelected(bool selected) = 0;
    // Writes the criteria to the user settings.
    virtual void saveSettings() = 0;
};

} // namespace Vivor::utils
