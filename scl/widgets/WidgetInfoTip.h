#pragma once

// The widgets back end's info tip: a QtCustomLabel painted as a tool-tip
// panel with a soft shadow at its lower right, its text in the tool-tip
// colour of the application.

#include "scl/hyperlink/InfoTipImpl.h"
#include "scl/widgets/WidgetStatic.h"

#include <cstdint>

namespace Vivor::scl {

class CWidgetInfoTip : public CInfoTipImpl<CWidgetStatic>
{
public:
    CWidgetInfoTip();
    ~CWidgetInfoTip() override;

    // Builds the tip's label with the text in the tool-tip text colour and
    // places it, which shows it.
    void showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                  std::uint32_t style, int dlgCtrlID) override;
};

} // namespace Vivor::scl
