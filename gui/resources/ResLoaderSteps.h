#pragma once

// The steps every control loader of the resource loader is built from: the
// position with the safe-area shift, the tab stop, the scaling rules, the
// text insets, the adjust-font switch, the state image strip and the
// visibility. Each reads the control's element and acts on the control
// through its window and control parts only.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "gui/resources/ResLoader.h"
#include "scl/geometry/Position.h"
#include "scl/scaling/Scaling.h"

#include <cstdint>

namespace Vivor::scl {
class CImageMatrix;
class IControl;
class IWindow;
} // namespace Vivor::scl

namespace Vivor::gui {

class CResLoader;

namespace loadersteps {

// The default position, then the element's "pos" child when it has one,
// then the safe-area shift for the parent.
scl::CPosition controlPosition(const CResLoader& loader, const qal::base::xml::CXmlElem& element,
                               scl::IWindow* parent);
// The style with the no-tab-stop bit added when "tabStop" is "false".
std::uint32_t tabStopStyle(const CResLoader& loader, const qal::base::CStringUtf8& path, std::uint32_t style);
// "resize" (both rules), then, only with it, "resize-alt" (the alternative
// rule). The last rule read goes to lastRule; false without "resize".
bool applyScalingRules(const CResLoader& loader, const qal::base::xml::CXmlElem& element, scl::IControl& control,
                       scl::CScaling* lastRule = nullptr);
// The "offset" insets as the text area and as the text paddings.
void applyTextOffsets(const CResLoader& loader, const qal::base::xml::CXmlElem& element, scl::IWindow& window);
// "adjust-font", when present, switches eliding off (true) or on.
void applyAdjustFont(const qal::base::xml::CXmlElem& element, scl::IWindow& window);
// The "img" child as one column of that many rows; false without it.
bool readImageStrip(const CResLoader& loader, const qal::base::xml::CXmlElem& element, scl::CImageMatrix& images,
                    int rows);
// "img" as a single cell, else "imgm" as a matrix; false without either.
bool readImageOrMatrix(const CResLoader& loader, const qal::base::xml::CXmlElem& element,
                       scl::CImageMatrix& images);
// Shown unless "visible" is "false" or the style starts it hidden.
void applyVisibility(const CResLoader& loader, const qal::base::CStringUtf8& path, std::uint32_t style,
                     scl::IWindow& window);
// "hasHot" on an image element: "true" sets both hot bits, any other text
// clears them; absent, the style stays.
std::uint32_t applyHasHot(const qal::base::xml::CXmlElem& image, std::uint32_t style);

} // namespace loadersteps
} // namespace Vivor::gui

namespace Vivor::gui::loadersteps {

// Keeps the loader's design size, current size and safe-area margins for
// its lifetime and puts them back when it ends, also when an exception
// passes: for reading a control's own image in the control's frame.
class CSavedLoaderFrame
{
public:
    explicit CSavedLoaderFrame(CResLoader& loader);
    ~CSavedLoaderFrame();
    CSavedLoaderFrame(const CSavedLoaderFrame&) = delete;
    CSavedLoaderFrame& operator=(const CSavedLoaderFrame&) = delete;

    // Design size = the natural size, current size = the control's size, no
    // margins.
    void useControlFrame(const scl::CSize& natural, const scl::CSize& control);

private:
    CResLoader& m_loader;
    scl::CSize m_designSize;
    scl::CSize m_currentSize;
    CInsets m_margins;
};

// Reads the control's "img" (one cell) or "imgm" element so that it fills
// the control: a side the position leaves open takes the image's natural
// size (scaled with the rule while the loader scales), and the image is
// read with the natural size as design size and the control's size as
// current size. False without an image element.
bool readImageInControlFrame(CResLoader& loader, const qal::base::xml::CXmlElem& element,
                             const scl::CScaling& rule, scl::CPosition& position, scl::CImageMatrix& images);

} // namespace Vivor::gui::loadersteps
