#pragma once

// The table hot keys: the switches, the key sequences as Qt's portable text
// ("Ctrl+C") and the colours of the table frames (red in the lowest byte,
// then green, blue and alpha).

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::gui {

struct CTableHotKeysSettings
{
    bool useHotKeys = false;
    bool useAutoBet = false;
    bool useColoredFrames = false;
    bool moveCursorOnActiveTable = false;
    bool activateTableOnMouseMove = false;
    qal::base::CStringUtf8 check{"Ctrl+C"};
    qal::base::CStringUtf8 fold{"Ctrl+F"};
    qal::base::CStringUtf8 bet{"Ctrl+R"};
    qal::base::CStringUtf8 call{"Ctrl+K"};
    qal::base::CStringUtf8 allIn{"Ctrl+A"};
    qal::base::CStringUtf8 incrementBetAmount{"Up"};
    qal::base::CStringUtf8 decrementBetAmount{"Down"};
    qal::base::CStringUtf8 tableTile{"T"};
    qal::base::CStringUtf8 tableCascade{"Q"};
    qal::base::CStringUtf8 extraEntry{"Ctrl+S"};
    std::uint32_t activeFrameColor = 0xFFD3D3D3;
    std::uint32_t nextFrameColor = 0xFFD3D3D3;
    std::uint32_t insistentFrameColor = 0xFFD3D3D3;

    bool operator==(const CTableHotKeysSettings& other) const;
    bool operator!=(const CTableHotKeysSettings& other) const { return !(*this == other); }
};

} // namespace Vivor::gui
