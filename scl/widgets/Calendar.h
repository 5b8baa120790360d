#pragma once

// A month calendar control of the widgets back end with a skinnable
// navigation bar: the month buttons may be hidden, the bar given a height of
// its own, hidden, or coloured. Its text is the selected date as a
// date-time text, "yyyy-MM-dd 00:00:00".

#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

#include <cstdint>

class QCalendarWidget;

namespace Vivor::scl {

class QtCustomCalendar;

class CCalendar;

// Hears the player: the month shown, the selection and clicks on dates.
class ICalendarEvents
{
public:
    virtual void pageChanged(CCalendar* /*calendar*/, int /*year*/, int /*month*/) {}
    // The text is the calendar's getText.
    virtual void selectionChanged(CCalendar* /*calendar*/, const qal::base::CStringUtf8& /*dateText*/) {}
    virtual void dateClicked(CCalendar* /*calendar*/) {}

protected:
    ~ICalendarEvents() = default;
};

class CCalendar : public CWidgetControl
{
public:
    // The listener is not owned and may be none.
    CCalendar(ICalendarEvents* listener, bool keepNavigationButtons);
    ~CCalendar() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style, int dlgCtrlID);

    // Positive: the bar shows with that minimum height; zero: the bar is
    // hidden; negative: the bar shows at Qt's height.
    void setNavigationMode(int mode);
    int navigationMode() const { return m_navigationMode; }
    // A colour value; 0 for none.
    void setNavigationBarColour(std::uint32_t colour);

    // "yyyy-MM-dd 00:00:00" of the selection; "1900-01-01 00:00:00" without one.
    void getText(qal::base::CStringUtf8& text) const override;
    // An ISO date, or today for any other text; selected and shown silently.
    void setText(const qal::base::CStringUtf8& text) override;

    int monthShown() const;
    int yearShown() const;
    void setMonthShown(int month);
    void setYearShown(int year);
    // Without the notify flag the listener hears nothing.
    void showNextMonth(bool notify);
    void showPreviousMonth(bool notify);
    void showNextYear(bool notify);
    void showPreviousYear(bool notify);
    void showSelectedDate(bool notify);

    QString textColorStyleSheet() const override;

    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override;
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;
    bool getControlSize(CSize& size) override;

    QCalendarWidget* calendar() const;
    ICalendarEvents* listener() const { return m_listener; }

private:
    template <class Step>
    void runPageStep(bool notify, Step step);

    bool m_keepNavigationButtons;
    int m_navigationMode = -1;
    std::uint32_t m_navigationBarColour = 0;
    ICalendarEvents* m_listener;
    CQtOwnerLink<QtCustomCalendar> m_ownerLink;
};

} // namespace Vivor::scl
