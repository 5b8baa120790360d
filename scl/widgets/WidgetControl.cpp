#include "scl/widgets/WidgetControl.h"

#include "config/common/QtText.h"
#include "scl/widgets/SkinnedText.h"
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
    const std::uint32_t value = colorValue(QToolTip::palette().brush(QPalette::ToolTipText).color());
    widget()->setToolTip(QStringLiteral("<font color=\"%1\">%2</font>").arg(colorStyleText(value), toQString(text)));
}

QString CWidgetControl::withTransparentBackground(const QString& openRule)
{
    return openRule + QStringLiteral("background-color: transparent; }");
}

} // namespace Vivor::scl
