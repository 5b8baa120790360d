#pragma once

// The server names of the change-cash buttons' and the table hot keys'
// fields, shared by the login-time load, the reply handling and the setters.

#include "base/strings/StringUtf8.h"
#include "gui/options/TableHotKeysSettings.h"

#include <array>
#include <cstdint>

namespace Vivor::cc::optionnames {

inline constexpr const char* kPreKeys[4] = {"ChangeCashBtn1PreKey", "ChangeCashBtn2PreKey", "ChangeCashBtn3PreKey",
                                            "ChangeCashBtn4PreKey"};
inline constexpr const char* kPostKeys[4] = {"ChangeCashBtn1PostKey", "ChangeCashBtn2PostKey",
                                             "ChangeCashBtn3PostKey", "ChangeCashBtn4PostKey"};
inline constexpr const char* kPercents[4] = {"ChangeCashPercent1", "ChangeCashPercent2", "ChangeCashPercent3",
                                             "ChangeCashPercent4"};
inline constexpr const char* kBbValues[4] = {"ChangeCashBBValue1", "ChangeCashBBValue2", "ChangeCashBBValue3",
                                             "ChangeCashBBValue4"};
inline constexpr const char* kRatesSliderOptions[3] = {"ActivateWheelEventForRatesSlider",
                                                       "RatesSliderWheelStepEqualBB", "ShowRatesSliderButtons"};

// The button (0 to 3) whose name it is, or -1.
inline int buttonOf(const qal::base::CStringUtf8& name, const char* const (&names)[4])
{
    for (int i = 0; i < 4; ++i) {
        if (name == names[i])
            return i;
    }
    return -1;
}

// One field of the hot-key record, by its server name.
enum class EHotKeyKind { Flag, Sequence, Color };
struct CHotKeyField
{
    const char* name;
    EHotKeyKind kind;
    bool gui::CTableHotKeysSettings::*flag;
    qal::base::CStringUtf8 gui::CTableHotKeysSettings::*sequence;
    std::uint32_t gui::CTableHotKeysSettings::*color;
};

// In the order the record is written to the server.
const std::array<CHotKeyField, 18>& hotKeyFields();
// Null for a name that is no hot-key field.
const CHotKeyField* findHotKeyField(const qal::base::CStringUtf8& name);

} // namespace Vivor::cc::optionnames
