#pragma once

// The four bet-size buttons of a table: for each a pre-flop and a post-flop
// button type ("cbt.min", "cbt.bb", ...), a percentage and a big-blind value.

#include "base/strings/StringUtf8.h"

#include <array>

namespace Vivor::gui {

struct CChangeCashButtonsSettings
{
    static constexpr int kButtons = 4;

    // Indexed by button (0 to 3).
    std::array<qal::base::CStringUtf8, kButtons> preFlopKeys{"cbt.min", "cbt.bb", "cbt.bank", "cbt.allin"};
    std::array<qal::base::CStringUtf8, kButtons> postFlopKeys{"cbt.min", "cbt.12", "cbt.bank", "cbt.allin"};
    std::array<int, kButtons> percents{15, 15, 15, 15};
    std::array<double, kButtons> bbValues{2.5, 2.5, 2.5, 2.5};

    // The defaults above, each group replaced by the configuration's list of
    // it when that list holds exactly four entries.
    static CChangeCashButtonsSettings fromConfiguration();

    bool operator==(const CChangeCashButtonsSettings& other) const;
    bool operator!=(const CChangeCashButtonsSettings& other) const { return !(*this == other); }
};

} // namespace Vivor::gui
