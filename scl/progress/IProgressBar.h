#pragma once

// The progress bar of the control library as every form sees it, whatever
// the toolkit: a range, a value, an orientation, a text format and whether
// the text shows, drawn from a background and a fill image or in the
// toolkit's look when there are none. The back ends bind it to their bar
// through CProgressBarImpl, which keeps its state across a re-creation.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"

#include <cstdint>

namespace Vivor::scl {

class IWindow;

// Orientation codes: 1 is horizontal, anything else vertical.
enum ProgressBarOrientation : int { pbVertical = 0, pbHorizontal = 1 };

class IProgressBar : public CControlBitmap
{
public:
    using Factory = CControlFactory<IProgressBar, int>;

    explicit IProgressBar(int orientation);
    ~IProgressBar() override;

    IProgressBar(const IProgressBar&) = delete;
    IProgressBar& operator=(const IProgressBar&) = delete;

    // A widget (0) or Qt Quick (1) progress bar with the orientation code,
    // owned by the caller; none for any other subsystem.
    static IProgressBar* createInstance(int windowingSubsystem, int orientation);
    // The rows the skin image is cut into: the background and the fill, or
    // the fill alone for a single image.
    static int imageRows(std::uint32_t style);

    virtual void setOrientation(int orientation);
    // "%1" stands for the value and "%" before any other character for that
    // character: "%1%%" shows the value with a percent sign.
    virtual void setFormat(const qal::base::CStringUtf8& format);
    // The back end builds its bar, then calls this shared part: the font,
    // the position, the orientation and, for a new bar, the range 0 to 100
    // at 0. A re-created bar keeps its range and value. Nothing happens while
    // there is no Qt object.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int dlgCtrlID);

    // Kept by the back end's bar.
    virtual int minimum() const = 0;
    virtual void setMinimum(int minimum) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isTextVisible() const = 0;
    virtual void setTextVisible(bool visible) = 0;

    qal::base::CStringUtf8 format() const { return m_format; }
    int orientation() const { return m_orientation; }
    bool isHorizontal() const { return m_orientation == pbHorizontal; }

protected:
    int m_orientation;
    qal::base::CStringUtf8 m_format;
};

// The format with its value filled in, as the skinned bar writes it.
QString progressText(const QString& format, int value);

} // namespace Vivor::scl
