#pragma once

// The toolkit message box of the forms' message boxes: it opens on the
// screen of its owner, and a box owned by a quick window is tied to that
// window when first shown.

#include <QMessageBox>

class QWindow;

namespace Vivor::scl {

class QtCustomMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    QtCustomMessageBox(QWidget* parent, QWindow* ownerWindow);
    ~QtCustomMessageBox() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Vivor::scl
