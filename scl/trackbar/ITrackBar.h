#pragma once

// The slider of the control library over an integer range, as every form
// sees it whatever the toolkit: a track image, a thumb and an optional
// progress image, with a listener that hears the player move and let go of
// the thumb. The back ends bind it to their slider through CTrackBarImpl.

#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>

namespace Vivor::scl {

class ITrackBar;
class IWindow;

// Hears the player's moves, not the setters of range, steps and value.
class ITrackBarEvents
{
public:
    virtual void trackBarValueChanged(ITrackBar* trackBar, int value) = 0;
    virtual void trackBarReleased(ITrackBar* /*trackBar*/) {}

protected:
    ~ITrackBarEvents() = default;
};

class ITrackBar : public CControlBitmap
{
public:
    using Factory = CControlFactory<ITrackBar, ITrackBarEvents*>;

    // The listener is not owned and must outlive the control; none is a
    // programming error.
    explicit ITrackBar(ITrackBarEvents* eventProcessor);
    ~ITrackBar() override;

    ITrackBar(const ITrackBar&) = delete;
    ITrackBar& operator=(const ITrackBar&) = delete;

    // A widget (0) or Qt Quick (1) track bar the caller owns; none for any
    // other subsystem.
    static ITrackBar* createInstance(int windowingSubsystem, ITrackBarEvents* eventProcessor);

    // The back end sets the default-drawing flag and builds its slider, then
    // calls this shared part, which places a live control.
    virtual void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                        bool createFlag);

    // Kept by the back end's slider; setting any of them by code reports
    // nothing.
    virtual int minimum() const = 0;
    virtual void setMinimum(int minimum) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual int singleStep() const = 0;
    virtual void setSingleStep(int step) = 0;
    virtual int pageStep() const = 0;
    virtual void setPageStep(int step) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isSliderDown() const = 0;
    virtual void setSliderDown(bool down) = 0;

    // Loads the track image (one cell) and the thumb image
    // (thumbImageCount(style) rows) when they are not null, then create.
    void createWithImages(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                          bool createFlag, const CImage& trackImage, const CImage& thumbImage);

    static int trackImageCount() { return 1; }
    static int progressImageCount() { return 1; }
    // Two rows when the style announces a hot image, else one.
    static int thumbImageCount(std::uint32_t style);

    // The back ends call these for the player's moves.
    void notifyValueChanged(int value);
    void notifyReleased();

    CImageMatrix& thumbImages() { return m_thumbImages; }
    const CImageMatrix& thumbImages() const { return m_thumbImages; }
    CImageMatrix& progressImages() { return m_progressImages; }
    const CImageMatrix& progressImages() const { return m_progressImages; }
    // Read by the back ends when they build their slider.
    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    // The last argument of create; nothing in the client reads it.
    bool createFlag() const { return m_createFlag; }

protected:
    CImageMatrix m_thumbImages;
    CImageMatrix m_progressImages;
    bool m_vertical = false;
    bool m_createFlag = false;
    ITrackBarEvents* m_eventProcessor;
};

} // namespace Vivor::scl
