#include "core/app/PlayerOptionNames.h"

namespace Vivor::cc::optionnames {

using HK = gui::CTableHotKeysSettings;

const std::array<CHotKeyField, 18>& hotKeyFields()
{
    static const std::array<CHotKeyField, 18> fields = {{
        {"TableHotKeys_UseHotKeys", EHotKeyKind::Flag, &HK::useHotKeys, nullptr, nullptr},
        {"TableHotKeys_UseAutoBet", EHotKeyKind::Flag, &HK::useAutoBet, nullptr, nullptr},
        {"TableHotKeys_UseMoveCursorOnActiveTable", EHotKeyKind::Flag, &HK::moveCursorOnActiveTable, nullptr,
         nullptr},
        {"TableHotKeys_UseColoredFrames", EHotKeyKind::Flag, &HK::useColoredFrames, nullptr, nullptr},
        {"TableHotKeys_ActivateTableOnMouseMove", EHotKeyKind::Flag, &HK::activateTableOnMouseMove, nullptr, nullptr},
        {"TableHotKeys_CheckHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::check, nullptr},
        {"TableHotKeys_FoldHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::fold, nullptr},
        {"TableHotKeys_BetHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::bet, nullptr},
        {"TableHotKeys_CallHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::call, nullptr},
        {"TableHotKeys_AllInHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::allIn, nullptr},
        {"TableHotKeys_IncrementBetAmountHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::incrementBetAmount,
         nullptr},
        {"TableHotKeys_DecrementBetAmountHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::decrementBetAmount,
         nullptr},
        {"TableHotKeys_TableTileHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::tableTile, nullptr},
        {"TableHotKeys_TableCascadeHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::tableCascade, nullptr},
        {"TableHotKeys_ActiveFrameColor", EHotKeyKind::Color, nullptr, nullptr, &HK::activeFrameColor},
        {"TableHotKeys_NextFrameColor", EHotKeyKind::Color, nullptr, nullptr, &HK::nextFrameColor},
        {"TableHotKeys_InsistentFrameColor", EHotKeyKind::Color, nullptr, nullptr, &HK::insistentFrameColor},
        {"TableHotKeys_ExtraEntryHotKeySequence", EHotKeyKind::Sequence, nullptr, &HK::extraEntry, nullptr},
    }};
    return fields;
}

const CHotKeyField* findHotKeyField(const qal::base::CStringUtf8& name)
{
    for (const CHotKeyField& field : hotKeyFields()) {
        if (name == field.name)
            return &field;
    }
    return nullptr;
}

} // namespace Vivor::cc::optionnames
