#include "scl/widgets/Calendar.h"

#include "config/common/QtText.h"
#include "scl/widgets/QtCustomCalendar.h"
#include "scl/widgets/QtCustomCalendarProxyStyle.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QSignalBlocker>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

const QString navigationBarName = QStringLiteral("qt_calendar_navigationbar");

} // namespace

CCalendar::CCalendar(ICalendarEvents* listener, bool keepNavigationButtons)
    : m_keepNavigationButtons(keepNavigationButtons), m_listener(listener)
{
}

CCalendar::~CCalendar() = default;

QCalendarWidget* CCalendar::calendar() const
{
    return qobject_cast<QCalendarWidget*>(widget());
}

void CCalendar::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                       int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomCalendar(this, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    made->setMinimumSize(50, 50);
    made->setMaximumSize(65535, 65535);
    if (!m_keepNavigationButtons) {
        if (QWidget* bar = made->findChild<QWidget*>(navigationBarName)) {
            for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                child->hide();
        }
        made->setStyle(QtCustomCalendarProxyStyle::shared());
    }
    setNavigationMode(m_navigationMode);
    setFont(font);
    setPosition(position);
}

void CCalendar::setNavigationMode(int mode)
{
    m_navigationMode = mode;
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    QWidget* bar = qtCalendar->findChild<QWidget*>(navigationBarName);
    if (mode == 0) {
        qtCalendar->setNavigationBarVisible(false);
        return;
    }
    qtCalendar->setNavigationBarVisible(true);
    if (bar != nullptr)
        bar->setMinimumHeight(mode > 0 ? mode : 0);
}

void CCalendar::setNavigationBarColour(std::uint32_t colour)
{
    m_navigationBarColour = colour;
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    // Qt keeps the navigation bar's old look when a sheet is replaced by one
    // that adds a rule for it; a sheet set afresh takes.
    qtCalendar->setStyleSheet(QString());
    applyStyleSheet();
}

void CCalendar::getText(CStringUtf8& text) const
{
    const QCalendarWidget* qtCalendar = calendar();
    QString iso = qtCalendar != nullptr ? qtCalendar->selectedDate().toString(Qt::ISODate) : QString();
    if (iso.isEmpty()) {
        text = CStringUtf8("1900-01-01 00:00:00");
        return;
    }
    if (!iso.contains(QLatin1Char(' ')) && !iso.contains(QLatin1Char('T')))
        iso = QStringLiteral("%1 00:00:00").arg(iso);
    text = fromQString(iso);
}

void CCalendar::setText(const CStringUtf8& text)
{
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    QDate date = QDate::fromString(toQString(text), Qt::ISODate);
    if (!date.isValid())
        date = QDate::currentDate();
    const QSignalBlocker blocker(qtCalendar);
    qtCalendar->setSelectedDate(date);
    qtCalendar->showSelectedDate();
}

int CCalendar::monthShown() const
{
    const QCalendarWidget* qtCalendar = calendar();
    return qtCalendar != nullptr ? qtCalendar->monthShown() : 0;
}

int CCalendar::yearShown() const
{
    const QCalendarWidget* qtCalendar = calendar();
    return qtCalendar != nullptr ? qtCalendar->yearShown() : 0;
}

void CCalendar::setMonthShown(int month)
{
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    const QSignalBlocker blocker(qtCalendar);
    qtCalendar->setCurrentPage(qtCalendar->yearShown(), month);
}

void CCalendar::setYearShown(int year)
{
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    const QSignalBlocker blocker(qtCalendar);
    qtCalendar->setCurrentPage(year, qtCalendar->monthShown());
}

template <class Step>
void CCalendar::runPageStep(bool notify, Step step)
{
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar == nullptr)
        return;
    const QSignalBlocker blocker(notify ? nullptr : qtCalendar);
    (qtCalendar->*step)();
}

void CCalendar::showNextMonth(bool notify)
{
    runPageStep(notify, &QCalendarWidget::showNextMonth);
}

void CCalendar::showPreviousMonth(bool notify)
{
    runPageStep(notify, &QCalendarWidget::showPreviousMonth);
}

void CCalendar::showNextYear(bool notify)
{
    runPageStep(notify, &QCalendarWidget::showNextYear);
}

void CCalendar::showPreviousYear(bool notify)
{
    runPageStep(notify, &QCalendarWidget::showPreviousYear);
}

void CCalendar::showSelectedDate(bool notify)
{
    runPageStep(notify, &QCalendarWidget::showSelectedDate);
}

QString CCalendar::textColorStyleSheet() const
{
    QString sheet = CWidgetControl::textColorStyleSheet() + QStringLiteral("}");
    if (m_navigationBarColour != 0)
        sheet += QStringLiteral(" QWidget#qt_calendar_navigationbar { background-color: %1; }")
                     .arg(colorStyleText(m_navigationBarColour));
    return sheet;
}

bool CCalendar::getControlSize(CSize& size)
{
    const QCalendarWidget* qtCalendar = calendar();
    const QSize frame = qtCalendar != nullptr ? qtCalendar->frameSize() : QSize();
    size = CSize(m_position.widthGiven ? m_position.width : frame.width(),
                 m_position.heightGiven ? m_position.height : frame.height());
    return true;
}

SavedParams CCalendar::destroyAndSaveParams(std::uint32_t newStyle)
{
    const QCalendarWidget* qtCalendar = calendar();
    const QDate selected = qtCalendar != nullptr ? qtCalendar->selectedDate() : QDate();
    SavedParams saved = CWidgetControl::destroyAndSaveParams(newStyle);
    if (!saved.empty())
        saved.push_front(selected);
    return saved;
}

void CCalendar::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    QDate selected;
    if (!savedParams.empty())
        selected = IControl::takeFrontSavedParam<QDate>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    QCalendarWidget* qtCalendar = calendar();
    if (qtCalendar != nullptr && selected.isValid() && selected != qtCalendar->selectedDate()) {
        const QSignalBlocker blocker(qtCalendar);
        qtCalendar->setSelectedDate(selected);
    }
}

} // namespace Vivor::scl
