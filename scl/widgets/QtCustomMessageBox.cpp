#include "scl/widgets/QtCustomMessageBox.h"

#include "scl/widgets/WidgetForm.h"
#include "scl/window/IForm.h"

namespace Vivor::scl {

QtCustomMessageBox::QtCustomMessageBox(QWidget* parent, QWindow* ownerWindow) : QMessageBox(parent)
{
    setDialogOwner(this, parent, ownerWindow);
}

QtCustomMessageBox::~QtCustomMessageBox() = default;

void QtCustomMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (isVisible())
        applyOwnerWindow(this);
}

void QtCustomMessageBox::resizeEvent(QResizeEvent* event)
{
    IForm::moveToOwnerScreen(this);
    QMessageBox::resizeEvent(event);
}

} // namespace Vivor::scl
