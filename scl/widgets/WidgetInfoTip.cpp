#include "scl/widgets/WidgetInfoTip.h"

#include "scl/widgets/QtCustomLabel.h"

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
    const QColor colour = QToolTip::palette().brush(QPalette::ToolTipText).color();
    tipFont.setColor(static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8
                     | static_cast<std::uint32_t>(colour.blue()) << 16
                     | static_cast<std::uint32_t>(colour.alpha()) << 24);
    create(parent, position, text, tipFont, style, dlgCtrlID);
    if (QtCustomLabel* shown = label())
        shown->setContentsMargins(5, 3, 9, 7);
}

} // namespace Vivor::scl
