#pragma once

// The Qt bar under the widgets back end's progress bar: it lets the control
// paint the skin's background, fill and value text, or paints itself in the
// toolkit's look when the control draws by default or has let go of it.

#include <QProgressBar>

namespace Vivor::scl {

class CWidgetProgressBar;

class QtCustomProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    QtCustomProgressBar(CWidgetProgressBar* owner, QWidget* parent);
    ~QtCustomProgressBar() override;

    // The control let go of the bar: it paints itself from now on.
    void forgetOwner() { m_owner = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CWidgetProgressBar* m_owner;
};

} // namespace Vivor::scl
