#include "scl/widgets/WidgetControl.h"

#include "config/common/QtText.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace Vivor::scl {

CWidgetControl::CWidgetControl(QObject* object, bool ownsWindow) : CControlImpl(object, ownsWindow) {}

CWidgetControl::~CWidgetControl() = default;

qal::base::CStringUtf8 CWidgetControl::toolTip() const
{
    return fromQString(widget()->toolTip());
}

void CWidgetControl::setToolTip(const qal::base::CStringUtf8& text)
{
    if (text.empty()) {
        widget()->setToolTip(QString());
        return;
    }
    const QColor color = QToolTip::palette().brush(QPalette::ToolTipText).color();
    const std::uint32_t value = static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8
                                | static_cast<std::uint32_t>(color.blue()) << 16
                                | static_cast<std::uint32_t>(color.alpha()) << 24;
    widget()->setToolTip(QStringLiteral("<font color=\"%1\">%2</font>").arg(colorStyleText(value), toQString(text)));
}

} // namespace Vivor::scl
