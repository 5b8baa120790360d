#pragma once

// The top-level windows the application shows, as the tests find them: its
// message boxes, and dialogs that no registry holds.

#include "app/support/AppFixture.h"

#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace appfixture {

// The visible message boxes, newest last.
inline std::vector<QMessageBox*> visibleBoxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box != nullptr && box->isVisible())
            boxes.push_back(box);
    }
    return boxes;
}

// Dismisses every visible box with `result` and lets the answers run.
inline void closeBoxes(int result = QMessageBox::Ok)
{
    for (QMessageBox* box : visibleBoxes())
        box->done(result);
    drainEvents();
}

// A visible dialog of the id that no registry holds (the small dialogs of
// opening a table, the waiting-list confirmation), else none.
inline Vivor::gui::IVivorDialog* findTopDialog(const char* id)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<Vivor::gui::IVivorDialog*>(Vivor::scl::IWindow::fromQObject(top));
        if (dialog != nullptr && top->isVisible() && dialog->dialogId() == CStringUtf8(id))
            return dialog;
    }
    return nullptr;
}

} // namespace appfixture
