#include "gui/dialogs/VivorDialogsHolder.h"

#include "base/logging/Logger.h"
#include "gui/dialogs/VivorDialog.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("GUI.VivorDialogsHolder");

CStringUtf8 upperHexAddress(const void* address)
{
    return CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(address), 16).toUpper();
}

// The native window of a dialog whose window is top-level; none otherwise.
QWindow* nativeTopLevelWindow(IVivorDialog* dialog)
{
    scl::IWindow* window = dialog != nullptr ? dialog->dialogWindow() : nullptr;
    if (window == nullptr || !window->isWindow() || !window->isTopLevel())
        return nullptr;
    if (window->windowingSubsystem() == scl::wsWidgets) {
        auto* widget = qobject_cast<QWidget*>(window->qObject());
        return widget != nullptr ? widget->windowHandle() : nullptr;
    }
    return qobject_cast<QWindow*>(window->qObject());
}

} // namespace

CVivorDialogsHolder::~CVivorDialogsHolder()
{
    for (const auto& entry : m_vivorDialogs) {
        if (IVivorDialog::isVivorDialog(entry.second))
            entry.second->clearDialogsHolder();
    }
}

IVivorDialog* CVivorDialogsHolder::findVivorDialog(const CStringUtf8& id, bool bringToFront)
{
    const auto found = m_vivorDialogs.find(id);
    if (found == m_vivorDialogs.end())
        return nullptr;
    IVivorDialog* dialog = found->second;
    if (bringToFront && dialog != nullptr) {
        if (scl::IForm* form = dialog->dialogForm())
            form->raiseOverParent();
    }
    return dialog;
}

void CVivorDialogsHolder::registerVivorDialog(IVivorDialog* dialog, const CStringUtf8& id)
{
    const auto found = m_vivorDialogs.find(id);
    if (found != m_vivorDialogs.end()) {
        if (found->second == dialog) {
            QAL_LOG_WARN(s_logger, "duplicate registration attempt!");
        } else {
            QAL_LOG_ERROR(s_logger, "another dialog with the same ID exists!!!");
            // Remembered, so that closing the refused dialog leaves the entry
            // of the dialog that holds the id.
            if (IVivorDialog::isVivorDialog(dialog))
                dialog->setRefusedRegistration(this, id);
        }
        return;
    }
    for (auto it = m_vivorDialogs.begin(); it != m_vivorDialogs.end(); ++it) {
        if (it->second == dialog) {
            QAL_LOG_WARN(s_logger, "duplicate registration attempt - the Ptr already registered with another ID!!!");
            m_vivorDialogs.erase(it);
            break;
        }
    }
    m_vivorDialogs.emplace(id, dialog);
    if (IVivorDialog::isVivorDialog(dialog))
        dialog->clearRefusedRegistration();
}

void CVivorDialogsHolder::unregisterVivorDialog(IVivorDialog* dialog, const CStringUtf8& id, int /*result*/)
{
    const bool refused = IVivorDialog::isVivorDialog(dialog) && dialog->isRefusedRegistration(this, id);
    if (refused)
        dialog->clearRefusedRegistration();
    const auto found = m_vivorDialogs.find(id);
    if (found != m_vivorDialogs.end() && !(refused && found->second != dialog)) {
        m_vivorDialogs.erase(found);
        return;
    }
    for (auto it = m_vivorDialogs.begin(); it != m_vivorDialogs.end(); ++it) {
        if (it->second != dialog)
            continue;
        const char* type = dialog != nullptr ? typeid(*dialog).name() : typeid(IVivorDialog).name();
        CStringUtf8 text("unregisterVivorDialog: ");
        text.append(upperHexAddress(dialog));
        text.append(", ID: ");
        text.append(id);
        text.append(", type: ");
        text.append(type);
        text.append(" - found by Ptr!!!");
        QAL_LOG_WARN(s_logger, text);
        m_vivorDialogs.erase(it);
        return;
    }
}

void CVivorDialogsHolder::changeVivorDialogId(const CStringUtf8& oldId, const CStringUtf8& newId)
{
    const auto found = m_vivorDialogs.find(oldId);
    if (found == m_vivorDialogs.end()) {
        QAL_LOG_WARN(s_logger, qal::base::concat(qal::base::concatenate("changeVivorDialogId: ", oldId),
                                                 " - not found!"));
        return;
    }
    IVivorDialog* dialog = found->second;
    m_vivorDialogs.erase(found);
    m_vivorDialogs[newId] = dialog;
}

void CVivorDialogsHolder::sortVivorDialogsByWindowOrder(std::vector<IVivorDialog*>& dialogs)
{
    if (dialogs.size() < 2)
        return;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    std::unordered_map<IVivorDialog*, int> order;
    for (IVivorDialog* dialog : dialogs) {
        QWindow* native = nativeTopLevelWindow(dialog);
        if (native == nullptr)
            continue;
        const int index = windows.indexOf(native);
        if (index >= 0)
            order[dialog] = index;
    }
    std::sort(dialogs.begin(), dialogs.end(), [&order](IVivorDialog* a, IVivorDialog* b) {
        const auto first = order.find(a);
        const auto second = order.find(b);
        if (first == order.end())
            return false;
        if (second == order.end())
            return true;
        return first->second < second->second;
    });
}

CStringUtf8 intToString(std::int32_t value)
{
    return CStringUtf8::fromUInt32(static_cast<std::uint32_t>(value));
}

CStringUtf8 replayWindowId(std::int32_t value)
{
    return qal::base::concat(intToString(value), "_p");
}

} // namespace Vivor::gui
