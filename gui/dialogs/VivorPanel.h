#pragma once

// The panel side of a form that lives inside another form's window: its
// position inside the parent (the skin panel's position base), which follows
// the parent's scaling, an animated activation and deactivation, and the
// saved visibility around a reload.
//
// The panel's window, form and dialog are the other sides of the same object
// (CVivorPanelImpl, VivorPanelImpl.h), reached by checked cross-casts.

#include "gui/resources/SkinPanel.h"
#include "scl/scaling/Scaler.h"

#include <cstdint>

namespace Vivor::scl {
class IForm;
class IWindow;
}

namespace Vivor::gui {

class IVivorPanel : public ISkinPanel
{
public:
    // Transition directions of an animation kind of 0: the edge the panel
    // comes in from or leaves to.
    static constexpr int kDirectionTop = 4;
    static constexpr int kDirectionBottom = 8;

    ~IVivorPanel() override = default;

    // Shows the panel with its transition and marks it active.
    virtual void activatePanel() = 0;
    // Hides the panel with its transition; the panel closes with the result
    // once the transition has hidden it. Ignored while deactivated.
    virtual void deactivatePanel(int result) = 0;

    bool ignoreSafeArea() const override { return m_ignoreSafeArea; }
    void setIgnoreSafeArea(bool ignore) override { m_ignoreSafeArea = ignore; }
    std::int32_t anchorFlags() const override { return m_anchorFlags; }
    void setAnchorFlags(std::int32_t flags) override { m_anchorFlags = flags; }
    // A hook for derived panels.
    void onPanelChanged() override {}

    // Pushes the window's hidden state at the front (hidden when the window
    // is gone); restoreVisibility takes the front entry off again and puts
    // the window back in that state (nothing on an empty list). Callers keep
    // the two balanced.
    void saveVisibility(CVisibilityStates& states) override;
    void restoreVisibility(CVisibilityStates& states) override;

    // The size the panel takes where its position gives none: the form
    // background's size with the insets, scaled like the parent form when
    // that is scaled. Always answers.
    virtual bool frameSize(scl::CSize& size);
    bool getControlSize(scl::CSize& size) override { return frameSize(size); }

    // Moves and resizes the window with start alignments; the stored current
    // position stays as it was.
    void setPanelRect(int x, int y, int width, int height);
    // The parent form (through transient parents) shows at another size
    // than its design size.
    bool isParentFormScaled() const;
    // From the parent form's design size to its current size in design
    // terms, with the panel's rules; without a parent form, the panel's
    // rules alone.
    scl::CScaler parentFormScaler() const;

    bool isDeactivated() const { return m_deactivated; }
    int animationKind() const { return m_animationKind; }

protected:
    // The parent form keeps the design size while it is scaled.
    bool isDesignSizeKept() const override { return isParentFormScaled(); }
    // The aligned rectangle, through setPanelRect.
    void placeWindow() override;

    scl::IWindow* panelWindow() const;
    scl::IForm* panelForm() const;
    // The panel's parent window as a form; none when it is not one.
    scl::IForm* parentForm() const;

    bool m_deactivated = false;
    // Selects the transition: 0 slides from the edge the panel is aligned to
    // (or fades in place when centred), 3, 12 and 15 fade in place, any other
    // value is the edge itself.
    int m_animationKind = 0;
    bool m_ignoreSafeArea = false;
    std::int32_t m_anchorFlags = 0;
};

} // namespace Vivor::gui
