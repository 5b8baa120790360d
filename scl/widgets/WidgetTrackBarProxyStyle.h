#pragma once

// The style every track bar of the program shares: a press with the left,
// right or middle button puts the handle straight at the pressed point.

#include <QProxyStyle>

namespace Vivor::scl {

class CWidgetTrackBarProxyStyle : public QProxyStyle
{
public:
    // Made on first use; it lives until the program ends.
    static CWidgetTrackBarProxyStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    CWidgetTrackBarProxyStyle() = default;
};

} // namespace Vivor::scl
