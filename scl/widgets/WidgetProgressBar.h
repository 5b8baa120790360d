#pragma once

// The widgets back end's progress bar: a QProgressBar that keeps range,
// value and text, painted from the skin's background and fill images with
// the value text over them, or in the toolkit's look without images.

#include "scl/progress/ProgressBarImpl.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QPainter;
class QProgressBar;

namespace Vivor::scl {

class QtCustomProgressBar;

class CWidgetProgressBar : public CProgressBarImpl<CWidgetControl>
{
public:
    explicit CWidgetProgressBar(int orientation);
    ~CWidgetProgressBar() override;

    void setOrientation(int orientation) override;
    // Qt draws a bar without images with its own placeholders ("%p", "%v",
    // "%m"); the skinned bar writes the library's.
    void setFormat(const qal::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    int minimum() const override;
    void setMinimum(int minimum) override;
    int maximum() const override;
    void setMaximum(int maximum) override;
    int value() const override;
    void setValue(int value) override;
    bool isTextVisible() const override;
    void setTextVisible(bool visible) override;

    QProgressBar* bar() const;

    // For the Qt bar: paints the skinned look; false when the Qt bar is to
    // draw itself.
    bool paintBar(QPainter& painter);

private:
    CQtOwnerLink<QtCustomProgressBar> m_ownerLink;
};

} // namespace Vivor::scl
