#pragma once

// The turn-time bar of a player at the table: a bar image over a background
// image, shrinking from the right as the time left runs out, composed off
// screen into one image; the time left is handed back as a text with its own
// image for the table scene to draw. The table graphics loader fills the
// images, positions and font; the scene sets the times before each draw.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/graphics/ImageWithPoint.h"
#include "scl/images/Image.h"
#include "scl/images/ImageMatrix.h"

#include <cstdint>

namespace Vivor::gui {

class CSkinsManagerBase;

class CTimeBar
{
public:
    CTimeBar();
    virtual ~CTimeBar();
    CTimeBar(const CTimeBar&) = delete;
    CTimeBar& operator=(const CTimeBar&) = delete;

    // Composes the bar for the current times. The skin's strings give the
    // seconds text. Without the text shown, an empty text and an empty
    // text image are handed out.
    virtual void draw(CSkinsManagerBase& skin, scl::CImageWithPoint& image, scl::CGraphicsText& text,
                      scl::CImageWithPoint& textImage);

    // Below a minute the skin's seconds text, else minutes and seconds.
    qal::base::CStringUtf8 timeText(CSkinsManagerBase& skin) const;
    // The box of the background image and, while there is time to show,
    // the bar image, start-aligned.
    scl::CPosition contentRect() const;
    // Widths the skin did not give are taken from the images.
    void takeSizesFromImages();

    scl::CImageMatrix& barImages() { return m_barImages; }
    scl::CImage& backgroundImage() { return m_backgroundImage; }
    scl::CImage& textImage() { return m_textImage; }
    scl::CPosition& barPosition() { return m_barPosition; }
    scl::CPosition& backgroundPosition() { return m_backgroundPosition; }
    scl::CPosition& textPosition() { return m_textPosition; }
    scl::CPosition& textImagePosition() { return m_textImagePosition; }
    scl::CFont& textFont() { return m_textFont; }
    bool isTextShown() const { return m_textShown; }
    void setTextShown(bool shown) { m_textShown = shown; }

    int timeLeft() const { return m_timeLeft; }
    int totalTime() const { return m_totalTime; }
    int warningDivisor() const { return m_warningDivisor; }
    // Milliseconds.
    void setTimeLeft(int milliseconds) { m_timeLeft = milliseconds; }
    void setTotalTime(int milliseconds) { m_totalTime = milliseconds; }
    void setWarningDivisor(int divisor) { m_warningDivisor = divisor; }

protected:
    // Hands out the time text and its image, or empty ones with the text off.
    void handOutText(CSkinsManagerBase& skin, scl::CGraphicsText& text, scl::CImageWithPoint& textImage) const;

    scl::CImageMatrix m_barImages;
    scl::CImage m_backgroundImage;
    scl::CImage m_textImage;
    scl::CPosition m_barPosition;
    scl::CPosition m_backgroundPosition;
    bool m_textShown = false;
    scl::CPosition m_textPosition;
    scl::CPosition m_textImagePosition;
    scl::CFont m_textFont;
    int m_timeLeft = 0;
    int m_totalTime = 0;
    int m_warningDivisor = 0;
};

} // namespace Vivor::gui
