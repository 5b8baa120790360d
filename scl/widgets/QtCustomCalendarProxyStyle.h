#pragma once

// The look of month calendars: a faint focus frame and, in a picker's
// pop-up, month arrows drawn as text glyphs in the navigation buttons'
// colours. One shared instance without a picker serves the calendar
// controls; each picker's edit owns one of its own and reaches its picker
// through it.

#include <QProxyStyle>

namespace Vivor::scl {

class QtCustomDateTimePicker;

class QtCustomCalendarProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit QtCustomCalendarProxyStyle(const QtCustomDateTimePicker* edit);
    ~QtCustomCalendarProxyStyle() override;

    // The instance of the calendar controls, made on first use; it lives
    // until the program ends.
    static QtCustomCalendarProxyStyle* shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    bool isInPickerCalendar(const QWidget* widget) const;

    // The edit that owns this style; none for the shared instance.
    const QtCustomDateTimePicker* m_edit;
};

} // namespace Vivor::scl
