#include "gui/dialogs/VivorDialog.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "cdm/core/Notification.h"
#include "core/app/CoreAppManager.h"
#include "gui/dialogs/DisconnectPanel.h"
#include "gui/dialogs/TopLevelWindow.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "gui/resources/SkinColor.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <optional>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

const char* const kLobbyTag = "lobby";
const char* const kDisconnectPanelElement = "/disconnect_panel";

// Ends the scaling a child panel's load began, however the load ends.
class CPanelScaling
{
public:
    CPanelScaling(IVivorDialog& dialog, CResLoader& loader, scl::IWindow* window, bool begin)
        : m_dialog(dialog), m_loader(loader), m_window(window), m_active(begin)
    {
        if (m_active)
            m_dialog.beginScaling(m_loader, m_window);
    }
    ~CPanelScaling()
    {
        if (m_active)
            m_dialog.endScaling(m_loader, m_window);
    }
    CPanelScaling(const CPanelScaling&) = delete;
    CPanelScaling& operator=(const CPanelScaling&) = delete;

private:
    IVivorDialog& m_dialog;
    CResLoader& m_loader;
    scl::IWindow* m_window;
    bool m_active;
};

bool isLiveWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The widget main window of a top-level window whose menu bar shows.
const QWidget* shownMenuBar(scl::IWindow* topLevel)
{
    if (!isLiveWindow(topLevel))
        return nullptr;
    const auto* mainWindow = qobject_cast<QMainWindow*>(topLevel->qObject());
    const QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
    return menu != nullptr && !menu->isHidden() ? menu : nullptr;
}

struct CMenuLook
{
    CStringUtf8 styleSheet;
    std::uint32_t shadowColor = parseColor(CStringUtf8());
    scl::CPoint shadowOffset;
    std::uint32_t checkMarkColor = parseColor(CStringUtf8());
};

// The look of the dialog's "/menubar" or "/menu" element; none without it.
std::optional<CMenuLook> readMenuLook(const CResLoader& loader, const CStringUtf8& path)
{
    if (!loader.hasNode(path))
        return std::nullopt;
    const qal::base::xml::CXmlElem element = loader.node(path);
    CMenuLook look;
    if (element.hasChild("style-sheet"))
        look.styleSheet = element.child("style-sheet").text();
    if (element.hasChild("params")) {
        const qal::base::xml::CXmlElem params = element.child("params");
        if (const auto color = params.findAttribute("shadow-color"))
            look.shadowColor = parseColor(color.asString());
        if (const auto x = params.findAttribute("shadow-offset-x"))
            look.shadowOffset.x = x.asInt();
        if (const auto y = params.findAttribute("shadow-offset-y"))
            look.shadowOffset.y = y.asInt();
        if (const auto color = params.findAttribute("check-mark-color"))
            look.checkMarkColor = parseColor(color.asString());
    }
    return look;
}

void styleMenuTree(scl::IMenu* menu, const CMenuLook& look)
{
    if (!menu->isMenuBar())
        menu->applyStyle(look.styleSheet, 0, scl::CPoint(), look.checkMarkColor);
    for (std::size_t i = 0; i < menu->itemCount(); ++i) {
        if (scl::IMenu* subMenu = menu->itemAt(i)->subMenu())
            styleMenuTree(subMenu, look);
    }
}

} // namespace

// ---- Child panels ----

IVivorPanel* IVivorDialog::createPanel(scl::IWindow* parentWindow, const PanelFactory& factory, bool scaled,
                                       bool reportErrors)
{
    CResLoader& loader = resLoader();
    IVivorPanel* panel = nullptr;
    {
        CPanelScaling scaling(*this, loader, parentWindow, scaled && !loader.isScaled());
        panel = factory();
        if (panel != nullptr) {
            try {
                loader.loadControl(parentWindow, -1, 0, panel);
                if (scaled)
                    panel->adjustForMenuBar(topLevelWindowOf(parentWindow));
            } catch (const qal::base::xml::EXmlException& error) {
                auto* dialog = dynamic_cast<IVivorDialog*>(panel);
                if (reportErrors && dialog != nullptr) {
                    dialog->HandleInitError(dialog->getString(error.message()), true, false);
                } else {
                    scl::IWindow* window = scl::WIN(panel);
                    if (isLiveWindow(window))
                        scl::FORM(panel)->closeForm(-1);
                }
            }
        }
    }
    if (panel == nullptr)
        return nullptr;
    if (isLiveWindow(scl::WIN(panel)))
        return panel;
    delete panel;
    return nullptr;
}

void IVivorDialog::deletePanel(IVivorPanel*& holder)
{
    IVivorPanel* panel = holder;
    if (panel == nullptr)
        return;
    holder = nullptr;
    if (isLiveWindow(scl::WIN(panel)))
        scl::FORM(panel)->closeForm(-1);
    delete panel;
}

void IVivorDialog::togglePanel(bool animated, IVivorPanel*& holder, const PanelFactory& factory)
{
    // A panel that closed after an animated take-away is made anew.
    if (holder != nullptr && !isLiveWindow(scl::WIN(holder)))
        deletePanel(holder);
    if (holder != nullptr) {
        if (animated)
            holder->deactivatePanel(0);
        else
            deletePanel(holder);
        return;
    }
    scl::IWindow* window = dialogWindow();
    holder = createPanel(window, factory, true, true);
    if (holder == nullptr)
        return;
    if (const QWidget* menu = shownMenuBar(topLevelWindowOf(window))) {
        scl::CPosition moved = holder->position();
        moved.y += menu->height();
        holder->setPosition(moved);
    }
    if (animated)
        holder->activatePanel();
    else
        scl::WIN(holder)->setVisible(true);
}

// ---- The disconnect panel ----

bool IVivorDialog::acceptsDisconnectNotification(const cdm::CNotification* notification)
{
    const scl::IWindow* window = dialogWindow();
    return notification->getTag() == kLobbyTag && isLiveWindow(window) && window->isTopLevel()
           && resLoader().hasNode(qal::base::concat(skinPath(), kDisconnectPanelElement));
}

void IVivorDialog::onNTDisconnected(const cdm::CNotification* notification)
{
    if (notification->getIntParam("firstDisconnect") == 0 || !acceptsDisconnectNotification(notification))
        return;
    if (m_disconnectPanel == nullptr) {
        scl::IWindow* window = dialogWindow();
        const auto factory = [this, window]() -> IVivorPanel* {
            return forms::IDisconnectPanel::createInstance(window->windowingSubsystem(), dataModelPtr(), pumpPtr(),
                                                           qal::base::concat(skinPath(), kDisconnectPanelElement));
        };
        m_disconnectPanel = createPanel(window, factory, true, true);
        if (m_disconnectPanel == nullptr)
            return;
    }
    m_disconnectPanel->activatePanel();
}

void IVivorDialog::onNTConnected(const cdm::CNotification* notification)
{
    const scl::IWindow* window = dialogWindow();
    if (notification->getTag() == kLobbyTag && isLiveWindow(window) && window->isTopLevel()
        && m_disconnectPanel != nullptr)
        deletePanel(m_disconnectPanel);
}

// ---- Initialisation errors ----

void IVivorDialog::HandleInitError(const CStringUtf8& text, bool closeNow, bool viaCloseDialog)
{
    scl::IWindow* window = dialogWindow();
    scl::IForm* ownForm = dialogForm();
    const bool live = isLiveWindow(window);

    scl::IForm* boxForm = nullptr;
    if (live) {
        if (scl::IWindow* topLevel = window->parentTopLevelWindow()) {
            boxForm = dynamic_cast<scl::IForm*>(topLevel);
        } else if (closeNow) {
            scl::IWindow* focus = topLevelWindowOf(scl::IWindow::focusWindow());
            if (focus != nullptr && focus != window)
                boxForm = dynamic_cast<scl::IForm*>(focus);
        } else if (window->isTopLevel()) {
            boxForm = ownForm;
        }
    }

    std::optional<Qt::CursorShape> cursor;
    if (const QCursor* overrideCursor = QGuiApplication::overrideCursor()) {
        cursor = overrideCursor->shape();
        QGuiApplication::restoreOverrideCursor();
    }

    if (boxForm != nullptr) {
        const bool overOwnForm = boxForm == ownForm;
        boxForm->showErrorBox(text, kProductTitle, [this, overOwnForm](int, bool) {
            if (!isVivorDialog(this) || !overOwnForm || !isLiveWindow(dialogWindow()))
                return;
            closeDialog(-1);
        });
    } else if (auto* manager = dynamic_cast<cc::CCoreAppManager*>(cc::simpleAppManager())) {
        manager->showErrorAlertMessage(text, kProductTitle, nullptr, false);
    }

    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(*cursor));

    if (closeNow && isLiveWindow(dialogWindow())) {
        if (viaCloseDialog)
            closeDialog(-1);
        else
            dialogForm()->closeForm(-1);
    }
}

// ---- Menus ----

void IVivorDialog::customizeMenuBar(scl::IMenu* menu)
{
    const std::optional<CMenuLook> look = readMenuLook(resLoader(), qal::base::concat(skinPath(), "/menubar"));
    if (!look || menu == nullptr)
        return;
    menu->applyStyle(look->styleSheet, look->shadowColor, look->shadowOffset, 0);
}

void IVivorDialog::CustomizeMenuItems(scl::IMenu* menu)
{
    const std::optional<CMenuLook> look = readMenuLook(resLoader(), qal::base::concat(skinPath(), "/menu"));
    if (!look || menu == nullptr)
        return;
    styleMenuTree(menu, *look);
}

} // namespace Vivor::gui
