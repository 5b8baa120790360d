#pragma once

// The size rules of the dialog base that need neither a window nor a skin:
// the window frame allowance, the shared size templates' arithmetic, the
// choice among a skin's candidate sizes, the resize that keeps a window's
// design aspect, and the background picture of a collapsed dialog.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace Vivor::gui::sizerules {

// Both sides scaled by the factor, each rounded.
scl::CSize scaledSize(const scl::CSize& size, double factor);

// The key of an aspect class of the resource loader (1 to 9); "4x3" for any
// other class.
const char* aspectKey(std::int32_t aspectClass);

// The allowance for the window frame. measured is the window rectangle less
// the client rectangle, or (-1, -1) without a window. A framed window takes
// 8 for a width and 22 for a height below 1; a borderless one its measured
// sides, each at least 0.
scl::CSize windowFrame(const scl::CSize& measured, bool borderless);

// What a shared size template says.
struct CSizeTemplate
{
    // "portrait", "landscape" or empty: the orientation of its design frame.
    qal::base::CStringUtf8 orientation;
    // The size of its design frame; no scaling without a positive one.
    scl::CSize designFrame;
    bool saveProportions = false;
    std::optional<double> screenAreaFactor;
};

// Where the template is applied.
struct CTemplateScreen
{
    scl::CSize screen;
    scl::CSize frame;
    // The ratio of the loader's aspect class; 0 when it has none.
    double aspectRatio = 0.0;
    // Used only without an aspect class.
    scl::CSize reference;
};

// A screen turned to the template's orientation: a portrait template on a
// landscape screen uses the screen's height and the width that keeps the
// screen's shape turned; a landscape one on a portrait screen likewise.
scl::CSize orientedScreen(const scl::CSize& screen, const qal::base::CStringUtf8& orientation);

// The area of the screen the template fills: the oriented screen less the
// frame, fitted to the aspect class (or to the reference screen), scaled by
// the template's share of the screen.
scl::CSize templateArea(const CSizeTemplate& sizeTemplate, const CTemplateScreen& where);

struct CTemplateSize
{
    scl::CSize size;
    scl::CSize minSize;
};

// The window size the template gives a design of designSize with the
// minimum minSize. hasMinSizeElement: the skin states the minimum itself,
// which then wins over a smaller computed size.
CTemplateSize templateSize(const CSizeTemplate& sizeTemplate, const CTemplateScreen& where,
                           const scl::CSize& designSize, const scl::CSize& minSize, bool hasMinSizeElement);

// The index of the first initial size that, with the frame, fits the
// screen; the last when none fits and it is given; -1 otherwise. A size
// without a value is one the skin does not give completely.
int chooseInitialSize(const std::vector<std::optional<scl::CSize>>& sizes, const scl::CSize& frame,
                      const scl::CSize& screen);

// The index of the first candidate that fits the screen; the last when none
// fits; -1 without candidates.
int chooseDefaultSize(const std::vector<scl::CSize>& candidates, const scl::CSize& screen);

// Edge bits of a drag of the window's frame.
enum ResizeEdges : int { reLeft = 1, reRight = 2, reTop = 4, reBottom = 8 };

// The window rectangle a drag proposes (top-left anchored), made to keep
// the design's aspect above the window's minimum size. frame is the window
// rectangle less the client rectangle. Edges other than the four sides and
// four corners leave the rectangle as it is.
scl::CPosition keepDesignAspect(const scl::CPosition& proposed, int edges, const scl::CSize& frame,
                                const scl::CSize& designSize, const scl::CSize& windowMinSize);

// A child panel's position moved by its anchors (the skin panel's anchor
// bits: 1 left, 2 right, 3 centre; 4 top, 8 bottom, 12 middle) from the
// content size it was placed in to the new one: a right or bottom anchor
// keeps the distance to that edge, a centre anchor moves by half the change,
// a left or top anchor (or none) keeps the place. The size stays.
scl::CPosition anchoredPosition(const scl::CPosition& position, std::int32_t anchors, const scl::CSize& from,
                                const scl::CSize& to);

// The background of a collapsed dialog, twice the image's height: first the
// picture with the band of offset rows above anchorLine taken out (the rows
// below the band pulled up, the rest transparent), then the full picture.
QImage collapsedBackground(const QImage& full, int anchorLine, int offset);

} // namespace Vivor::gui::sizerules
