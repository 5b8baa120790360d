#include "scl/widgets/WidgetInfoTip.h"

#include "scl/widgets/QtCustomLabel.h"
#include "scl/widgets/SkinnedText.h"

#include <QColor>
#include <QPalette>
#include <QToolTip>

namespace Vivor::scl {

CWidgetInfoTip::CWidgetInfoTip() = default;

CWidgetInfoTip::~CWidgetInfoTip() = default;

void CWidgetInfoTip::showInfo(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                              const CFont& font, std::uint32_t style, int dlgCtrlID)
{
    CFont tipFont(font);
    tipFont.setColor(colorValue(QToolTip::palette().brush(QPalette::ToolTipText).color()));
    create(parent, position, text, tipFont, style, dlgCtrlID);
    if (QtCustomLabel* shown = label())
        shown->setContentsMargins(5, 3, 9, 7);
}

} // namespace Vivor::scl
