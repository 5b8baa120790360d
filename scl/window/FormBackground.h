#pragma once

// The background part of every form: the static that shows the skin's
// background image behind the form's controls, the form's natural size taken
// from that image, and the design size the skin laid the form out in, which
// the controls are scaled against. The insets are the room the form's own
// chrome takes above and beside the content (a widget form's menu bar).

#include "scl/geometry/Size.h"

#include <memory>

namespace Vivor::scl {

class CImage;
class IForm;
class IStatic;

class CFormBackground
{
public:
    // The form owns this part; it is not owned here.
    explicit CFormBackground(IForm* form);
    virtual ~CFormBackground();

    CFormBackground(const CFormBackground&) = delete;
    CFormBackground& operator=(const CFormBackground&) = delete;

    // 0 without a background image, else the image's width plus leftInset.
    virtual int backgroundWidth() const;
    // 0 without a background image, else the image's height plus topInset.
    virtual int backgroundHeight() const;
    virtual int leftInset() const { return 0; }
    virtual int topInset() const { return 0; }
    // Gives the form's client area the background's size; nothing without
    // an image.
    virtual void updateBackground();

    // The largest size of the design aspect (insets added) that fits in the
    // given one; the form supplies it.
    virtual void fitToDesignAspect(CSize& size) const = 0;

    // The background static, made for the form's windowing subsystem when
    // missing; none when that subsystem has no statics.
    IStatic* backgroundStatic() const;
    // Called once the form has its Qt object: the static's window is made
    // under the form's window, transparent for the mouse, and the form takes
    // the background's size.
    void createBackgroundStatic();
    void setBackgroundImage(const CImage& image);
    // The cell the static shows; a null image when it shows none.
    CImage backgroundImage() const;

    // The form's content size in design terms: its client size fitted to the
    // design aspect, without the insets; the design size itself when scaling
    // is off or no design size is set. Both go through designSize, which a
    // form may answer from its own skin.
    CSize contentDesignSize() const;
    bool isScaledFromDesign() const { return contentDesignSize() != designSize(); }

    virtual CSize designSize() const { return m_designSize; }
    void setDesignSize(const CSize& size) { m_designSize = size; }
    // While set, a resized top-level form is fitted back to the design aspect.
    bool keepsDesignAspect() const { return m_keepDesignAspect; }
    void setKeepDesignAspect(bool keep) { m_keepDesignAspect = keep; }
    // While set, the form reports its design size as its content size.
    bool isNoScaling() const { return m_noScaling; }
    void setNoScaling(bool noScaling) { m_noScaling = noScaling; }
    // Set from the skin: the form lays its background out by hand.
    bool isManualResize() const { return m_manualResize; }
    void setManualResize(bool manual) { m_manualResize = manual; }
    // The size the skin's background image was designed at.
    const CSize& backgroundDesignSize() const { return m_backgroundDesignSize; }
    void setBackgroundDesignSize(const CSize& size) { m_backgroundDesignSize = size; }

protected:
    // The current cell of the static, or none.
    const CImage* currentImage() const;

    IForm* m_form = nullptr;
    mutable std::unique_ptr<IStatic> m_backgroundStatic;
    bool m_keepDesignAspect = false;
    CSize m_designSize;
    bool m_noScaling = false;
    bool m_manualResize = false;
    CSize m_backgroundDesignSize;
};

} // namespace Vivor::scl
