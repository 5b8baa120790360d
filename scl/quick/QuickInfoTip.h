#pragma once

// The Qt Quick back end's info tip: a quick label shown as a balloon (its
// coloured background), its text in the tool-tip colour of the application,
// inset 9 pixels on the left and 5 on the other sides.

#include "scl/hyperlink/InfoTipImpl.h"
#include "scl/quick/QuickStatic.h"

#include <cstdint>

namespace Vivor::scl {

class CQuickInfoTip : public CInfoTipImpl<CQuickStatic>
{
public:
    CQuickInfoTip();
    ~CQuickInfoTip() override;

    // Builds the tip's label with the text in the tool-tip text colour and
    // places it, which shows it.
    void showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                  std::uint32_t style, int dlgCtrlID) override;
};

} // namespace Vivor::scl
