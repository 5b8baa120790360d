#include "scl/widgets/WidgetTrackBarProxyStyle.h"

namespace Vivor::scl {

CWidgetTrackBarProxyStyle* CWidgetTrackBarProxyStyle::instance()
{
    static CWidgetTrackBarProxyStyle* const shared = new CWidgetTrackBarProxyStyle;
    return shared;
}

int CWidgetTrackBarProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                         QStyleHintReturn* returnData) const
{
    switch (hint) {
    case QStyle::SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    case QStyle::SH_Slider_PageSetButtons:
        return Qt::LeftButton | Qt::MiddleButton;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace Vivor::scl
