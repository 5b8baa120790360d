#include "gui/dialogs/QuickVivorDialog.h"

#include <QQuickItem>

namespace Vivor::gui {

void CQuickVivorDialog::InitDialog()
{
    IVivorDialog::InitDialog();
    scl::IStatic* background = backgroundStatic();
    scl::IWindow* window = scl::WIN(background);
    if (window == nullptr || !window->isWindow())
        return;
    if (auto* item = qobject_cast<QQuickItem*>(window->qObject()))
        item->setZ(-1);
}

} // namespace Vivor::gui
