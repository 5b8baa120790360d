#pragma once

// A form's registry of the child dialogs and panels it has open, by text id.
// A child registers under its dialog id when it is initialised and
// unregisters when it closes or is destroyed; the opener looks its children
// up by id, re-keys one when what it shows changes, and learns in
// unregisterVivorDialog how a child closed. Forms that open other forms
// derive from it. GUI thread only.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::gui {

class IVivorDialog;

class CVivorDialogsHolder
{
public:
    CVivorDialogsHolder() = default;
    // Live children forget this holder; they are not destroyed.
    virtual ~CVivorDialogsHolder();

    CVivorDialogsHolder(const CVivorDialogsHolder&) = delete;
    CVivorDialogsHolder& operator=(const CVivorDialogsHolder&) = delete;

    // The dialog under the id, or none; with bringToFront a found dialog's
    // form is raised over its parent first.
    virtual IVivorDialog* findVivorDialog(const qal::base::CStringUtf8& id, bool bringToFront);
    // Adds the entry. An id that another dialog holds is refused (logged);
    // the same dialog under another id is moved to this one.
    virtual void registerVivorDialog(IVivorDialog* dialog, const qal::base::CStringUtf8& id);
    // Removes the entry of the id, or else the dialog's entry under any id.
    // The result is the one the child closed with; derived holders read it
    // and forget their own pointers to the child before calling this.
    virtual void unregisterVivorDialog(IVivorDialog* dialog, const qal::base::CStringUtf8& id, int result);

    // Moves the dialog of the old id to the new id, replacing what stood
    // there.
    void changeVivorDialogId(const qal::base::CStringUtf8& oldId, const qal::base::CStringUtf8& newId);
    // Orders the dialogs by the stacking list of the application's top-level
    // windows; dialogs without a top-level native window follow.
    static void sortVivorDialogsByWindowOrder(std::vector<IVivorDialog*>& dialogs);

    const std::map<qal::base::CStringUtf8, IVivorDialog*>& vivorDialogs() const { return m_vivorDialogs; }

protected:
    std::map<qal::base::CStringUtf8, IVivorDialog*> m_vivorDialogs;
};

// The decimal text of the value taken as an unsigned 32-bit number.
qal::base::CStringUtf8 intToString(std::int32_t value);
// The same text followed by "_p": the id of a replay window.
qal::base::CStringUtf8 replayWindowId(std::int32_t value);

} // namespace Vivor::gui
