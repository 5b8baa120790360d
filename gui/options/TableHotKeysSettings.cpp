#include "gui/options/TableHotKeysSettings.h"

#include <tuple>

namespace Vivor::gui {

namespace {

auto fieldsOf(const CTableHotKeysSettings& s)
{
    return std::tie(s.useHotKeys, s.useAutoBet, s.useColoredFrames, s.moveCursorOnActiveTable,
                    s.activateTableOnMouseMove, s.check, s.fold, s.bet, s.call, s.allIn, s.incrementBetAmount,
                    s.decrementBetAmount, s.tableTile, s.tableCascade, s.extraEntry, s.activeFrameColor,
                    s.nextFrameColor, s.insistentFrameColor);
}

} // namespace

bool CTableHotKeysSettings::operator==(const CTableHotKeysSettings& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

} // namespace Vivor::gui
