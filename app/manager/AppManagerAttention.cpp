// The application manager's attention frames: whenever the queue of tables
// waiting for the player or the active table changes, every open table
// window is given the frame colour its table calls for.

#include "app/manager/AppManager.h"

#include "app/forms/TableDialogCommon.h"
#include "app/manager/TableFrameColors.h"
#include "gui/dialogs/VivorDialog.h"

namespace Vivor::cc {

void CAppManager::updateTableFrames()
{
    const gui::CTableHotKeysSettings& settings = getTableHotKeysOption();
    const TableWaitingQueue& queue = tablesAwaitingAction();
    const std::uint32_t active = activeTableId();
    std::vector<forms::ITableDialogCommon*> tables;
    for (const auto& entry : vivorDialogs()) {
        if (!gui::IVivorDialog::isVivorDialog(entry.second))
            continue;
        if (auto* table = dynamic_cast<forms::ITableDialogCommon*>(entry.second))
            tables.push_back(table);
    }
    for (forms::ITableDialogCommon* table : tables)
        table->setFrameColor(tableFrameColor(table->shownTableId(), active, queue, settings));
}

} // namespace Vivor::cc
