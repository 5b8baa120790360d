#pragma once

// The strategy text of a play-now request, read back when its answer comes:
// entries separated by ";", of which "Password=" gives the table password,
// "TemplateTableId=" the template table (base 10) and "GameTypes=" the game
// type keys separated by ",". Other entries are not the answer's business.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor::cc {

struct CPlayNowStrategy
{
    qal::base::CStringUtf8 password;
    // 0 when the text names none or a number that is not one.
    std::uint32_t templateTableId = 0;
    std::vector<qal::base::CStringUtf8> gameTypeKeys;
};

CPlayNowStrategy parsePlayNowStrategy(const qal::base::CStringUtf8& strategy);

} // namespace Vivor::cc
