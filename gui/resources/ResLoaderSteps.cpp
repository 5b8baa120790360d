#include "gui/resources/ResLoaderSteps.h"

#include "gui/resources/ResLoader.h"
#include "scl/control/IControl.h"
#include "scl/images/ImageMatrix.h"
#include "scl/scaling/Scaler.h"
#include "scl/text/ControlText.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui::loadersteps {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

scl::CPosition controlPosition(const CResLoader& loader, const CXmlElem& element, scl::IWindow* parent)
{
    scl::CPosition position = CResLoader::defaultPosition();
    if (element.hasChild("pos"))
        loader.readPos(element.child("pos"), position, "pos");
    loader.applySafeAreaOffset(parent, position);
    return position;
}

std::uint32_t tabStopStyle(const CResLoader& loader, const CStringUtf8& path, std::uint32_t style)
{
    if (!loader.isTabStop(path))
        style |= scl::csNoTabStop;
    return style;
}

bool applyScalingRules(const CResLoader& loader, const CXmlElem& element, scl::IControl& control,
                       scl::CScaling* lastRule)
{
    scl::CScaling rule;
    if (!loader.readScaling(element, rule, "resize"))
        return false;
    control.setScaling(rule);
    if (lastRule != nullptr)
        *lastRule = rule;
    scl::CScaling altRule;
    if (loader.readScaling(element, altRule, "resize-alt")) {
        control.setAltScaling(altRule);
        if (lastRule != nullptr)
            *lastRule = altRule;
    }
    return true;
}

void applyTextOffsets(const CResLoader& loader, const CXmlElem& element, scl::IWindow& window)
{
    CInsets insets;
    loader.readOffsets(element, insets);
    const scl::CTextEdges offsets{insets.left, insets.top, insets.right, insets.bottom};
    window.setTextArea(offsets);
    window.setTextPaddings(offsets);
}

void applyAdjustFont(const CXmlElem& element, scl::IWindow& window)
{
    if (element.hasAttribute("adjust-font"))
        window.setElideDisabled(element.attribute("adjust-font").asBool());
}

bool readImageStrip(const CResLoader& loader, const CXmlElem& element, scl::CImageMatrix& images, int rows)
{
    if (!element.hasChild("img"))
        return false;
    return loader.readMatrixCells(element.child("img"), images, 1, rows, CStringUtf8());
}

bool readImageOrMatrix(const CResLoader& loader, const CXmlElem& element, scl::CImageMatrix& images)
{
    if (element.hasChild("img"))
        return loader.readMatrixCells(element.child("img"), images, 1, 1, CStringUtf8());
    if (element.hasChild("imgm"))
        return loader.readImageMatrix(element.child("imgm"), images, CStringUtf8());
    return false;
}

void applyVisibility(const CResLoader& loader, const CStringUtf8& path, std::uint32_t style, scl::IWindow& window)
{
    window.setVisible(loader.isVisible(path) && (style & scl::csHidden) == 0);
}

std::uint32_t applyHasHot(const CXmlElem& image, std::uint32_t style)
{
    if (!image.hasAttribute("hasHot"))
        return style;
    constexpr std::uint32_t hotBits = scl::csHasHotAlso | scl::csHasHot;
    return image.attribute("hasHot").asBool() ? (style | hotBits) : (style & ~hotBits);
}

} // namespace Vivor::gui::loadersteps

namespace Vivor::gui::loadersteps {

CSavedLoaderFrame::CSavedLoaderFrame(CResLoader& loader)
    : m_loader(loader), m_designSize(loader.designSize()), m_currentSize(loader.currentSize()),
      m_margins(loader.margins())
{
}

CSavedLoaderFrame::~CSavedLoaderFrame()
{
    m_loader.setSizes(m_designSize, m_currentSize);
    m_loader.setMargins(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom);
}

void CSavedLoaderFrame::useControlFrame(const scl::CSize& natural, const scl::CSize& control)
{
    m_loader.setSizes(natural, control);
    m_loader.clearMargins();
}

bool readImageInControlFrame(CResLoader& loader, const CXmlElem& element, const scl::CScaling& rule,
                             scl::CPosition& position, scl::CImageMatrix& images)
{
    CXmlElem image;
    if (element.hasChild("img"))
        image = element.child("img");
    else if (element.hasChild("imgm"))
        image = element.child("imgm");
    else
        return false;

    CSavedLoaderFrame saved(loader);
    scl::CSize natural;
    if (loader.readImageSize(image, natural, CStringUtf8())) {
        scl::CScaler scaler = loader.layoutSize();
        scaler.setScaling(rule);
        const bool scaled = loader.isScaled();
        if (!position.widthGiven)
            position.width = scaled ? scaler.scaleX(natural.width) : natural.width;
        if (!position.heightGiven)
            position.height = scaled ? scaler.scaleY(natural.height) : natural.height;
        saved.useControlFrame(natural, position.size());
    }
    if (image.name() == "img")
        loader.readMatrixCells(image, images, 1, 1, CStringUtf8());
    else
        loader.readImageMatrix(image, images, CStringUtf8());
    return true;
}

} // namespace Vivor::gui::loadersteps
