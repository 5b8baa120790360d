#pragma once

// The base of every quick control: the control interface over the quick
// window, owning the wrapper (a QtQuickControl subclass) that builds and
// drives the control's QML item. See QtQuickControl.h for how a control
// class is made.

#include "scl/control/ControlImpl.h"
#include "scl/quick/QtQuickControl.h"
#include "scl/quick/QuickWindow.h"

#include <memory>

namespace Vivor::scl {

class CQuickControl : public CControlImpl<CQuickWindow>
{
public:
    CQuickControl();
    ~CQuickControl() override;

    // The item's tool tip as set, font wrapper included; empty without an
    // item.
    qal::base::CStringUtf8 toolTip() const override;
    // A text is wrapped in a font element of the tool-tip palette's text
    // colour; an empty one clears the item's "toolTip".
    void setToolTip(const qal::base::CStringUtf8& text) override;
    // Binds the item and restores the saved values, then puts the item at z 0.
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;
    // Deletes the item, then the wrapper.
    void destroyWindow() override;
    // The wrapper's updateItem, while the window lives.
    void repaint() override;

    QtQuickControl* quickControl() const { return m_quickControl.get(); }
    template <class Wrapper>
    Wrapper* quickControl() const
    {
        return static_cast<Wrapper*>(m_quickControl.get());
    }
    // The wrapper's item; none without one.
    QQuickItem* item() const;

protected:
    // (Re)creates the control's item: the values of an older window are
    // saved and it goes, the wrapper becomes the control's own and builds its
    // item under the parent window's Qt object, and the saved values are put
    // back on it. False when the control is left without a window (the
    // wrapper is then deleted).
    bool createQuickItem(std::unique_ptr<QtQuickControl> wrapper, IWindow* parent, std::uint32_t style,
                         int dlgCtrlID);
    // Deletes the wrapper (and the item it still holds).
    void releaseQuickControl() { m_quickControl.reset(); }

private:
    std::unique_ptr<QtQuickControl> m_quickControl;
};

} // namespace Vivor::scl
