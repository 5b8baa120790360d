#pragma once

// The widgets back end's base of every control: the control interface joined
// to a widget window, with tool tips in the tool-tip palette's text colour.

#include "scl/control/ControlImpl.h"
#include "scl/widgets/WidgetWindow.h"

namespace Vivor::scl {

class CWidgetControl : public CControlImpl<CWidgetWindow>
{
public:
    CWidgetControl() = default;
    CWidgetControl(QObject* object, bool ownsWindow);
    ~CWidgetControl() override;

    // As stored on the widget, font wrapper included.
    qal::base::CStringUtf8 toolTip() const override;
    // A text is wrapped in a font tag of the tool-tip palette's text colour;
    // an empty one is set as it is.
    void setToolTip(const qal::base::CStringUtf8& text) override;

protected:
    // The open text-colour rule with a transparent background, closed.
    static QString withTransparentBackground(const QString& openRule);
};

} // namespace Vivor::scl
