#pragma once

// The wait cursor while a dialog reloads or rescales its skin; the previous
// cursor comes back when the object goes.

#include <QApplication>
#include <QCursor>

namespace Vivor::gui {

class CWaitCursor
{
public:
    CWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

} // namespace Vivor::gui
