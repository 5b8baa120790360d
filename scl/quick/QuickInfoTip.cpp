#include "scl/quick/QuickInfoTip.h"

#include "scl/widgets/SkinnedText.h"

#include <QPalette>
#include <QToolTip>

namespace Vivor::scl {

CQuickInfoTip::CQuickInfoTip() = default;

CQuickInfoTip::~CQuickInfoTip() = default;

void CQuickInfoTip::showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                             const CFont& font, std::uint32_t style, int dlgCtrlID)
{
    CFont tipFont(font);
    tipFont.setColor(colorValue(QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText)));
    createStatic(parent, position, text, tipFont, style, dlgCtrlID);
    if (isWindow())
        setTextPaddings(CTextEdges{9, 5, 5, 5});
}

} // namespace Vivor::scl
