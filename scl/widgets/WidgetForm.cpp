#include "scl/widgets/WidgetForm.h"

#include "scl/control/ControlFactory.h"
#include "scl/menus/IMenu.h"
#include "scl/widgets/KineticScrolling.h"
#include "scl/widgets/QtFormEventWatcher.h"
#include "scl/widgets/WidgetStatic.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace Vivor::scl {

namespace {

const char* const ownerWindowProperty = "ownerWindow";
const char* const ownerScreenProperty = "ownerScreen";

// Hidden by an explicit hide, not only because a parent is not shown yet.
bool isExplicitlyHidden(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
}

QScreen* nativeScreenOf(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    const QWindow* handle = widget->window()->windowHandle();
    return handle != nullptr ? handle->screen() : nullptr;
}

QScreen* focusScreen()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus != nullptr ? focus->screen() : nullptr;
}

void setOwnerScreen(QObject* object, QScreen* screen)
{
    if (screen != nullptr)
        object->setProperty(ownerScreenProperty, QVariant::fromValue(screen));
}

} // namespace

CWidgetForm::~CWidgetForm()
{
    // Cleared first: deleting the area deletes the panel in it, whose watcher
    // tells this form it closed, and the form must not reach the half-deleted
    // area then.
    QScrollArea* area = m_scrollArea.data();
    m_scrollArea.clear();
    delete area;
}

QMainWindow* CWidgetForm::qForm() const
{
    if (!(m_isDialog == false && m_isPanel == false))
        qt_assert("m_isDialog == false && m_isPanel == false", __FILE__, __LINE__);
    return qobject_cast<QMainWindow*>(widget());
}

QDialog* CWidgetForm::qDialog() const
{
    if (!(m_isDialog == true && m_isPanel == false))
        qt_assert("m_isDialog == true && m_isPanel == false", __FILE__, __LINE__);
    return qobject_cast<QDialog*>(widget());
}

QGroupBox* CWidgetForm::qPanel() const
{
    if (!(m_isDialog == false && m_isPanel == true))
        qt_assert("m_isDialog == false && m_isPanel == true", __FILE__, __LINE__);
    return qobject_cast<QGroupBox*>(widget());
}

QObject* CWidgetForm::createUnderlyingObject(IWindow* owner)
{
    IWindow* resolved = owner;
    if (owner != nullptr) {
        const auto* ownerForm = dynamic_cast<const IForm*>(owner);
        const bool ownerIsWindowForm = ownerForm != nullptr && !ownerForm->isPanel();
        if (!ownerIsWindowForm && !m_isPanel)
            if (IWindow* top = owner->topLevelParent(true))
                resolved = top;
    }

    QWidget* qOwnerWidget = nullptr;
    QWindow* ownerWindow = nullptr;
    if (resolved != nullptr && resolved->isWindow()) {
        if (resolved->windowingSubsystem() == wsWidgets)
            qOwnerWidget = qobject_cast<QWidget*>(resolved->qObject());
        else if (resolved->windowingSubsystem() == wsQuick)
            ownerWindow = qobject_cast<QWindow*>(resolved->qObject());
    }

    if (m_isPanel) {
        if (qOwnerWidget == nullptr)
            qt_assert_x("createUnderlyingObject", "qOwnerWidget != nullptr", __FILE__, __LINE__);
        return new QGroupBox(qOwnerWidget);
    }
    if (m_isDialog)
        return new QtCustomDialog(qOwnerWidget, ownerWindow, this);

    auto* mainWindow = new QMainWindow(qOwnerWidget, Qt::WindowFlags());
    if (qOwnerWidget == nullptr && ownerWindow != nullptr)
        mainWindow->setProperty(ownerWindowProperty, QVariant::fromValue(ownerWindow));
    if (QGuiApplication::screens().size() >= 2) {
        QScreen* screen = ownerWindow != nullptr ? ownerWindow->screen() : nullptr;
        if (screen == nullptr)
            screen = nativeScreenOf(qOwnerWidget);
        if (screen == nullptr)
            screen = focusScreen();
        setOwnerScreen(mainWindow, screen);
    }
    return mainWindow;
}

QtFormEventWatcherBase* CWidgetForm::createEventWatcher()
{
    return new QtFormEventWatcher(this);
}

void CWidgetForm::postCreateWindow(QObject* object, int dlgCtrlID)
{
    CFormImpl::postCreateWindow(object, dlgCtrlID);
    if (!isWindow() || m_isDialog)
        return;
    if (m_isPanel) {
        if (QGroupBox* box = qPanel())
            box->setFlat(true);
        return;
    }
    QMainWindow* mainWindow = qForm();
    if (mainWindow == nullptr)
        return;
    // The central label under the form's controls: it fills the client
    // area and lets the mouse through.
    CWidgetStatic central;
    central.create(this, CPosition(clientRect().topLeft(), clientRect().size(), haLeft, vaTop),
                   qal::base::CStringUtf8(), font(), csNoTabStop, -10);
    QWidget* label = central.widget();
    if (label == nullptr)
        return;
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    mainWindow->setCentralWidget(label);
    label->lower();
    central.detach();
}

QString CWidgetForm::textColorStyleSheet() const
{
    QString text = CWidgetWindow::textColorStyleSheet();
    if (m_isPanel)
        text += QStringLiteral("background-color: transparent; border: none; }");
    else if (widget() != nullptr && widget()->property("sclBorderlessFlag").toBool())
        text += QStringLiteral("background-color: transparent; }");
    else
        text += QStringLiteral("background-color: black; }");
    return text;
}

void CWidgetForm::setVisible(bool visible)
{
    CWidgetWindow::setVisible(visible);
    if (!m_isDialog && !m_isPanel && visible && isWindow() && widget()->isVisible())
        applyOwnerWindow(widget());
}

void CWidgetForm::formActivated(bool activated, bool isFormActive)
{
    CFormImpl::formActivated(activated, isFormActive);
    if (!activated || !isWindow())
        return;
    QWindow* handle = widget()->windowHandle();
    if (handle != nullptr && !handle->property("sclObjAddress").isValid())
        handle->setProperty("sclObjAddress", QVariant::fromValue(static_cast<void*>(static_cast<IWindow*>(this))));
}

IWindow* CWidgetForm::parentWindow(bool throughTransientParents) const
{
    if (!m_scrollArea.isNull())
        return fromQObject(m_scrollArea->parent());
    return CWidgetWindow::parentWindow(throughTransientParents);
}

CPosition CWidgetForm::frameRect() const
{
    if (!m_scrollArea.isNull()) {
        const QRect frame = m_scrollArea->frameGeometry();
        return CPosition(frame.x(), frame.y(), frame.width(), frame.height());
    }
    return windowRect();
}

QObject* CWidgetForm::underlyingObject() const
{
    return m_scrollArea.data();
}

QScrollArea* CWidgetForm::scrollArea() const
{
    return m_scrollArea.data();
}

void CWidgetForm::moveWindow(const CPosition& position)
{
    if (m_scrollArea.isNull()) {
        CWidgetWindow::moveWindow(position);
        return;
    }
    QWidget* panel = widget();
    const QRect frame = panel->frameGeometry();
    const int dw = position.width - frame.width();
    const int dh = position.height - frame.height();
    if (dw != 0 || dh != 0) {
        panel->resize(panel->width() + dw, panel->height() + dh);
        m_scrollArea->resize(m_scrollArea->width() + dw, m_scrollArea->height() + dh);
    }
    const CPoint corner = position.topLeft();
    m_scrollArea->move(corner.x, corner.y);
}

void CWidgetForm::checkForScrollable(bool showScrollBars)
{
    if (!m_isPanel || !isWindow())
        return;
    IWindow* parent = parentWindow(true);
    if (parent == nullptr || !parent->isWindow())
        return;
    QWidget* panel = widget();
    const QRect frame = panel->frameGeometry();
    int x = frame.x();
    int y = frame.y();
    if (!m_scrollArea.isNull()) {
        x = m_scrollArea->x();
        y = m_scrollArea->y();
    }
    const CPosition client = parent->clientRect();
    const int parentWidth = client.width;
    const int parentHeight = client.height;
    const bool fits = x >= parentWidth || y >= parentHeight
                      || (x + frame.width() <= parentWidth + 2 && y + frame.height() <= parentHeight + 2);
    if (fits) {
        if (!m_scrollArea.isNull())
            removeScrollArea(!isExplicitlyHidden(m_scrollArea.data()));
        return;
    }
    if (!m_scrollArea.isNull())
        return;

    const bool panelHidden = isExplicitlyHidden(panel);
    auto* area = new QScrollArea(panel->parentWidget());
    m_scrollArea = area;
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(Qt::transparent, Qt::SolidPattern));
    area->setPalette(palette);
    area->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    if (!showScrollBars) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    area->resize(parentWidth - x, parentHeight - y);
    area->move(panel->pos());
    area->setWidget(panel);
    if (!panelHidden) {
        area->show();
        panel->show();
    }
    if (!showScrollBars)
        enableKineticScrolling(area->viewport(), false, 2);
}

void CWidgetForm::resetScrollPosition()
{
    if (m_scrollArea.isNull())
        return;
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    disableKineticScrolling(m_scrollArea->viewport());
    for (QScrollBar* bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
        if (bar->maximum() > bar->minimum())
            bar->setValue((bar->maximum() - bar->minimum()) / 2);
}

void CWidgetForm::removeScrollArea(bool show)
{
    if (m_scrollArea.isNull())
        return;
    QWidget* parent = m_scrollArea->parentWidget();
    if (QWidget* panel = m_scrollArea->takeWidget()) {
        panel->setParent(parent);
        if (show)
            panel->show();
    }
    QScrollArea* area = m_scrollArea.data();
    m_scrollArea.clear();
    delete area;
}

void CWidgetForm::closeForm(int result)
{
    CFormImpl::closeForm(result);
}

void CWidgetForm::formClosed(int result)
{
    CFormImpl::formClosed(result);
    removeScrollArea(false);
}

int CWidgetForm::topInset() const
{
    if (m_isDialog || m_isPanel || !isWindow())
        return 0;
    const QMainWindow* mainWindow = qForm();
    const QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
    return menu != nullptr ? menu->frameGeometry().height() : 0;
}

void CWidgetForm::setMenuBar(IMenu* menu)
{
    QMainWindow* mainWindow = qForm();
    if (menu == nullptr || mainWindow == nullptr || !menu->hasQObject())
        return;
    auto* menuBar = qobject_cast<QMenuBar*>(menu->qObject());
    if (menuBar == nullptr)
        return;
    mainWindow->setMenuBar(menuBar);
    menu->setOwnsQObject(false);
    menu->setEventsHandler(this);
    QWidget* menuWidget = mainWindow->menuWidget();
    const int height = menuWidget != nullptr ? menuWidget->frameGeometry().height() : 0;
    if (menuWidget != nullptr && !isExplicitlyHidden(menuWidget) && height > 0)
        adjustHeight(height);
}

void CWidgetForm::removeMenuBar()
{
    QMainWindow* mainWindow = qForm();
    QWidget* menuWidget = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
    if (menuWidget == nullptr)
        return;
    const int height = isExplicitlyHidden(menuWidget) ? 0 : menuWidget->frameGeometry().height();
    if (IMenu* menu = IMenu::fromQObject(menuWidget)) {
        menuWidget->setParent(nullptr);
        menu->setOwnsQObject(true);
        menu->setEventsHandler(nullptr);
    }
    // Cleared through the layout: the main window's own setter would delete
    // the widget the menu owns again.
    mainWindow->layout()->setMenuBar(nullptr);
    if (height != 0)
        menuWidget->setMinimumHeight(std::max(0, menuWidget->minimumHeight() - height));
    // A form without a background keeps its size rather than collapsing.
    const int width = backgroundWidth();
    const int backgroundHeightNow = backgroundHeight();
    if (width >= 1 && backgroundHeightNow >= 1) {
        blockEvents();
        setClientSize(width, backgroundHeightNow);
        unblockEvents();
    }
    if (height != 0)
        adjustHeight(-height);
}

void applyOwnerWindow(QWidget* widget)
{
    if (widget == nullptr)
        return;
    QWindow* owner = nullptr;
    const QVariant stored = widget->property(ownerWindowProperty);
    if (stored.isValid()) {
        widget->setProperty(ownerWindowProperty, QVariant());
        owner = stored.value<QWindow*>();
    }
    QWindow* handle = widget->windowHandle();
    if (owner == nullptr || handle == nullptr)
        return;
    handle->setTransientParent(owner);
    if (auto* form = dynamic_cast<IForm*>(IWindow::fromQObject(widget)))
        form->centerWindow();
    if (widget->isVisible()) {
        widget->hide();
        widget->show();
    }
}

void setDialogOwner(QWidget* dialog, QWidget* parent, QWindow* ownerWindow)
{
    if (parent == nullptr && ownerWindow != nullptr)
        dialog->setProperty(ownerWindowProperty, QVariant::fromValue(ownerWindow));
    if (QGuiApplication::screens().size() >= 2) {
        QScreen* screen = nativeScreenOf(parent);
        if (screen == nullptr && ownerWindow != nullptr)
            screen = ownerWindow->screen();
        if (screen == nullptr)
            screen = focusScreen();
        setOwnerScreen(dialog, screen);
    }
}

QtCustomDialog::QtCustomDialog(QWidget* parent, QWindow* ownerWindow, IForm* form)
    : QDialog(parent, Qt::WindowFlags()), m_form(form)
{
    setDialogOwner(this, parent, ownerWindow);
}

void QtCustomDialog::done(int result)
{
    if (m_form != nullptr && m_form->isDialog()) {
        if (result == QDialog::Accepted && !m_form->updateData(true))
            return;
        if (!m_form->canClose(result))
            return;
        m_form->formClosed(result);
    }
    QPointer<QtCustomDialog> self(this);
    QDialog::done(result);
    if (!self.isNull() && m_form != nullptr)
        m_form->onModalDialogFinished(this, result);
}

void QtCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (isVisible())
        applyOwnerWindow(this);
}

void QtCustomDialog::resizeEvent(QResizeEvent* event)
{
    IForm::moveToOwnerScreen(this);
    QDialog::resizeEvent(event);
}

} // namespace Vivor::scl
