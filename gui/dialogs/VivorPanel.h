#pragma once

// The panel side of a form that lives inside another form's window: its
// position inside the parent (the skin panel's position base), an animated
// activation and deactivation, and the saved visibility around a reload.

#include "gui/resources/SkinPanel.h"

#include <cstdint>

namespace Vivor::gui {

class IVivorPanel : public ISkinPanel
{
public:
    ~IVivorPanel() override = default;

    // Shows the panel with its transition and marks it active.
    virtual void activatePanel() = 0;
    // Hides the panel with its transition; the panel closes with the result
    // once the transition has hidden it.
    virtual void deactivatePanel(int result) = 0;

    bool ignoreSafeArea() const override { return m_ignoreSafeArea; }
    void setIgnoreSafeArea(bool ignore) override { m_ignoreSafeArea = ignore; }
    std::int32_t anchorFlags() const override { return m_anchorFlags; }
    void setAnchorFlags(std::int32_t flags) override { m_anchorFlags = flags; }
    void onPanelChanged() override {}

    bool isDeactivated() const { return m_deactivated; }
    int animationKind() const { return m_animationKind; }

protected:
    bool m_deactivated = false;
    int m_animationKind = 0;
    bool m_ignoreSafeArea = false;
    std::int32_t m_anchorFlags = 0;
};

} // namespace Vivor::gui
