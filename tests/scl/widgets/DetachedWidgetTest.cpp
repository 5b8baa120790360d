#include "scl/widgets/Calendar.h"
#include "scl/widgets/ListBox.h"
#include "scl/widgets/SelectionArea.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetComboBox.h"
#include "scl/widgets/WidgetDateTimePicker.h"
#include "scl/widgets/WidgetEdit.h"
#include "scl/widgets/WidgetProgressBar.h"
#include "scl/widgets/WidgetRichEdit.h"
#include "scl/widgets/WidgetStatic.h"
#include "scl/widgets/WidgetTrackBar.h"

#include "WidgetFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSlider>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace detachedwidgettest {

using widgetfixture::CWidgetFixture;

// Counts every call any control makes to its listener.
class CListener : public IListBoxEvents,
                  public ICalendarEvents,
                  public IDateTimePickerEvents,
                  public IRichEditEvents,
                  public ITrackBarEvents,
                  public IComboBoxEvents,
                  public IButtonEvents,
                  public ICheckBoxEvents,
                  public ISelectionAreaEvents,
                  public IEditEvents
{
public:
    void listBoxCurrentRowChanged(CListBox* /*listBox*/, int /*row*/) override { ++calls; }
    void pageChanged(CCalendar* /*calendar*/, int /*year*/, int /*month*/) override { ++calls; }
    void selectionChanged(CCalendar* /*calendar*/, const CStringUtf8& /*dateText*/) override { ++calls; }
    void dateTimeChanged(IDateTimePicker* /*picker*/) override { ++calls; }
    void dateChanged(IDateTimePicker* /*picker*/) override { ++calls; }
    void richEditTextChanged(IRichEdit* /*richEdit*/) override { ++calls; }
    void editTextChanged(IEdit* /*edit*/) override { ++calls; }
    void trackBarValueChanged(ITrackBar* /*trackBar*/, int /*value*/) override { ++calls; }
    void comboSelectionChanged(IComboBox* /*comboBox*/, int /*index*/) override { ++calls; }
    void buttonClicked(IButton* /*button*/) override { ++calls; }
    void checkBoxChecked(ICheckBox* /*checkBox*/) override { ++calls; }
    void selectionAreaChanged(CSelectionArea* /*area*/, const CPosition& /*selection*/) override { ++calls; }

    int calls = 0;
};

struct CRow
{
    const char* name;
    // Makes the control on the parent, hearing the listener.
    std::function<std::unique_ptr<IWindow>(IWindow* parent, CListener& listener)> make;
    // Works the Qt widget the way the player or the program would, so that
    // it signals its owner.
    std::function<void(QWidget* widget)> drive;
};

class DetachedWidgetTest : public CWidgetFixture
{
protected:
    std::vector<CRow> rows()
    {
        const CPosition box(10, 10, 160, 120);
        return {
            {"list box",
             [box](IWindow* parent, CListener& listener) {
                 auto list = std::make_unique<CListBox>(&listener);
                 list->create(parent, box, widgetfixture::roboto(10), 0, 1);
                 list->addItem(CStringUtf8("One"), 1);
                 list->addItem(CStringUtf8("Two"), 2);
                 return std::unique_ptr<IWindow>(std::move(list));
             },
             [](QWidget* widget) { qobject_cast<QListWidget*>(widget)->setCurrentRow(1); }},
            {"calendar",
             [box](IWindow* parent, CListener& listener) {
                 auto calendar = std::make_unique<CCalendar>(&listener, true);
                 calendar->create(parent, box, widgetfixture::roboto(10), 0, 2);
                 return std::unique_ptr<IWindow>(std::move(calendar));
             },
             [](QWidget* widget) {
                 auto* calendar = qobject_cast<QCalendarWidget*>(widget);
                 calendar->setSelectedDate(calendar->selectedDate().addMonths(1));
             }},
            {"date-time picker",
             [box](IWindow* parent, CListener& listener) {
                 auto picker = std::make_unique<CWidgetDateTimePicker>(&listener, dtmDateTime);
                 picker->create(parent, box, widgetfixture::roboto(10), 0, 3);
                 return std::unique_ptr<IWindow>(std::move(picker));
             },
             [](QWidget* widget) {
                 auto* edit = qobject_cast<QDateTimeEdit*>(widget);
                 edit->setDateTime(edit->dateTime().addDays(3));
             }},
            {"rich edit",
             [box](IWindow* parent, CListener& listener) {
                 auto edit = std::make_unique<CWidgetRichEdit>(&listener);
                 edit->create(parent, box, "", widgetfixture::roboto(10), 0, 4);
                 return std::unique_ptr<IWindow>(std::move(edit));
             },
             [](QWidget* widget) { qobject_cast<QTextBrowser*>(widget)->setPlainText(QStringLiteral("changed")); }},
            {"line edit",
             [box](IWindow* parent, CListener& listener) {
                 auto edit = std::make_unique<CWidgetEdit>(&listener, false, false);
                 edit->create(parent, box, "", widgetfixture::roboto(10), 0, 13);
                 return std::unique_ptr<IWindow>(std::move(edit));
             },
             [](QWidget* widget) { qobject_cast<QLineEdit*>(widget)->setText(QStringLiteral("changed")); }},
            {"track bar",
             [box](IWindow* parent, CListener& listener) {
                 auto bar = std::make_unique<CWidgetTrackBar>(&listener);
                 bar->create(parent, box, 0, 5, false);
                 return std::unique_ptr<IWindow>(std::move(bar));
             },
             [](QWidget* widget) {
                 auto* slider = qobject_cast<QSlider*>(widget);
                 slider->setRange(0, 10);
                 slider->setValue(slider->value() == 7 ? 3 : 7);
             }},
            {"combo box",
             [box](IWindow* parent, CListener& listener) {
                 auto combo = std::make_unique<CWidgetComboBox>(&listener);
                 combo->create(parent, box, widgetfixture::roboto(10), 0, 6);
                 return std::unique_ptr<IWindow>(std::move(combo));
             },
             [](QWidget* widget) {
                 auto* combo = qobject_cast<QComboBox*>(widget);
                 combo->addItem(QStringLiteral("One"));
                 combo->addItem(QStringLiteral("Two"));
                 combo->setCurrentIndex(1);
             }},
            {"progress bar",
             [box](IWindow* parent, CListener& /*listener*/) {
                 auto bar = std::make_unique<CWidgetProgressBar>(pbHorizontal);
                 bar->create(parent, box, widgetfixture::roboto(10), 0, 7);
                 return std::unique_ptr<IWindow>(std::move(bar));
             },
             [](QWidget* /*widget*/) {}},
            {"button",
             [box](IWindow* parent, CListener& listener) {
                 auto button = std::make_unique<CWidgetButton>(&listener, false, false);
                 button->create(parent, box, CStringUtf8("OK"), widgetfixture::roboto(10), 0, 8, nullptr, nullptr);
                 return std::unique_ptr<IWindow>(std::move(button));
             },
             [](QWidget* widget) { qobject_cast<QAbstractButton*>(widget)->click(); }},
            {"check box",
             [box](IWindow* parent, CListener& listener) {
                 auto check = std::make_unique<CWidgetCheckBox>(&listener);
                 check->create(parent, box, CStringUtf8("Auto"), widgetfixture::roboto(10), 0, 9, nullptr);
                 return std::unique_ptr<IWindow>(std::move(check));
             },
             [](QWidget* widget) { qobject_cast<QAbstractButton*>(widget)->click(); }},
            {"label",
             [box](IWindow* parent, CListener& /*listener*/) {
                 auto label = std::make_unique<CWidgetStatic>();
                 label->create(parent, box, CStringUtf8("Pot"), widgetfixture::roboto(10), 0, 10);
                 return std::unique_ptr<IWindow>(std::move(label));
             },
             [](QWidget* /*widget*/) {}},
            {"selection area",
             [this, box](IWindow* parent, CListener& listener) {
                 m_target = std::make_unique<CWidgetStatic>();
                 m_target->create(parent, box, CStringUtf8(""), widgetfixture::roboto(10), 0, 11);
                 auto area = std::make_unique<CSelectionArea>(m_target.get(), &listener);
                 area->create(parent, CStringUtf8(""), widgetfixture::roboto(10), 0, 12);
                 return std::unique_ptr<IWindow>(std::move(area));
             },
             [](QWidget* widget) {
                 widgetfixture::mouse(widget, QEvent::MouseButtonPress, QPoint(20, 20));
                 widgetfixture::mouse(widget, QEvent::MouseMove, QPoint(60, 50));
                 widgetfixture::mouse(widget, QEvent::MouseButtonRelease, QPoint(60, 50));
             }},
        };
    }

    std::unique_ptr<CWidgetStatic> m_target;
};

} // namespace detachedwidgettest

using namespace detachedwidgettest;

// A detached Qt widget lives on after its control is gone; working it and
// painting it afterwards must not reach back into the deleted control.
TEST_F(DetachedWidgetTest, WidgetOutlivingItsDetachedControlNoLongerCallsIt)
{
    m_form.show();
    for (const CRow& row : rows()) {
        SCOPED_TRACE(row.name);
        CListener listener;
        std::unique_ptr<IWindow> control = row.make(m_formWindow.get(), listener);
        ASSERT_TRUE(control->isWindow());
        QPointer<QWidget> widget = qobject_cast<QWidget*>(control->qObject());
        ASSERT_FALSE(widget.isNull());

        control->detach();
        control.reset();
        ASSERT_FALSE(widget.isNull());
        const int callsBefore = listener.calls;

        row.drive(widget);
        widget->grab();
        widget->update();
        QApplication::processEvents();

        EXPECT_EQ(listener.calls, callsBefore);
        delete widget.data();
        m_target.reset();
    }
}

// A control made twice: the first Qt widget, detached and left behind, no
// longer calls the control that has made another.
TEST_F(DetachedWidgetTest, ControlMadeAgainLeavesTheOldWidgetUnowned)
{
    CListener listener;
    CListBox list(&listener);
    list.create(m_formWindow.get(), CPosition(0, 0, 100, 80), widgetfixture::roboto(10), 0, 1);
    list.addItem(CStringUtf8("One"), 1);
    list.addItem(CStringUtf8("Two"), 2);
    QPointer<QListWidget> first = list.listWidget();
    list.detach();
    list.create(m_formWindow.get(), CPosition(0, 0, 100, 80), widgetfixture::roboto(10), 0, 1);
    ASSERT_NE(list.listWidget(), first.data());

    const int callsBefore = listener.calls;
    first->setCurrentRow(1);
    EXPECT_EQ(listener.calls, callsBefore);
    delete first.data();
}
