#pragma once

// The position part of controls and drawn texts: where the object is now,
// where the skin put it, and the scaling rules ("resize", and "resize-alt"
// for the owning form's alternative layout). T is the class that derives
// from it.

#include "scl/geometry/Position.h"
#include "scl/scaling/Scaling.h"
#include "scl/window/IWindow.h"

#include <QMainWindow>
#include <QWidget>

namespace Vivor::scl {

template <class T>
class CControlPosition
{
public:
    CControlPosition() = default;
    CControlPosition(const CControlPosition&) = default;
    CControlPosition& operator=(const CControlPosition&) = default;

    // Current and design position take the value, then updatePosition.
    virtual void setPosition(const CPosition& position)
    {
        m_position = position;
        m_designPosition = position;
        updatePosition();
    }
    virtual void setDesignPosition(const CPosition& position) { m_designPosition = position; }
    // Both rules.
    virtual void setScaling(const CScaling& scaling)
    {
        m_scaling = scaling;
        m_altScaling = scaling;
    }
    virtual void setAltScaling(const CScaling& scaling) { m_altScaling = scaling; }

    // Takes the content's preferred size where the skin gave none, then
    // moves a live window to the aligned rectangle.
    virtual void updatePosition()
    {
        if (!(m_position.widthGiven && m_position.heightGiven)) {
            CSize preferred;
            if (getControlSize(preferred)) {
                if (!m_position.widthGiven)
                    m_position.width = preferred.width;
                if (!m_position.heightGiven)
                    m_position.height = preferred.height;
                positionChanged();
                if (!isDesignSizeKept())
                    m_designPosition.size() = m_position.size();
            }
        }
        placeWindow();
    }

    // Moves the position down by the height of a visible menu bar of the
    // window's main window.
    virtual void adjustForMenuBar(IWindow* window)
    {
        if (window == nullptr || !window->isWindow())
            return;
        const auto* mainWindow = qobject_cast<QMainWindow*>(window->qObject());
        const QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
        if (menu == nullptr || menu->isHidden())
            return;
        CPosition moved = m_position;
        moved.y += menu->height();
        setPosition(moved);
    }

    // The content's preferred size; false when it has no preference.
    virtual bool getControlSize(CSize& /*size*/) { return false; }
    virtual void positionChanged() {}

    const CPosition& position() const { return m_position; }
    const CPosition& designPosition() const { return m_designPosition; }
    const CScaling& scaling() const { return m_scaling; }
    const CScaling& altScaling() const { return m_altScaling; }

protected:
    ~CControlPosition() = default;

    // True when the design size must stay as the skin gave it (a control
    // that its form scales).
    virtual bool isDesignSizeKept() const { return false; }

    // An owner that is a live window shows the aligned rectangle; controls
    // replace this so that their logical position stays as it is.
    virtual void placeWindow()
    {
        auto* window = dynamic_cast<IWindow*>(this);
        if (window != nullptr && window->isWindow())
            window->moveWindow(CPosition(m_position.topLeft(), m_position.size(), haLeft, vaTop));
    }

    CPosition m_position;
    CPosition m_designPosition;
    CScaling m_scaling;
    CScaling m_altScaling;
};

} // namespace Vivor::scl
