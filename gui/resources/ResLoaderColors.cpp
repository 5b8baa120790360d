#include "gui/resources/ResLoader.h"

#include "gui/resources/SkinColor.h"
#include "scl/graphics/Gradient.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;

namespace {

CXmlElem firstChild(const CXmlElem& parent, const CStringUtf8& name)
{
    const std::vector<CXmlElem> found = parent.children(name);
    return found.empty() ? CXmlElem() : found.front();
}

// The "x" and "y" of the point element's required "pos" child; missing ones count as 0.
scl::CPoint gradientPoint(const CXmlElem& pointNode)
{
    const CXmlElem pos = pointNode.child("pos");
    scl::CPoint point;
    if (pos.hasAttribute("x"))
        point.x = pos.attribute("x").asInt();
    if (pos.hasAttribute("y"))
        point.y = pos.attribute("y").asInt();
    return point;
}

} // namespace

void CResLoader::readColors(const CXmlElem& node, const CStringUtf8& child, bool zeroDefault,
                            std::vector<std::uint32_t>& colors, const std::vector<CStringUtf8>& names) const
{
    colors.clear();
    const std::uint32_t fallback = zeroDefault ? 0u : 0xFF000000u;
    const CXmlElem element = firstChild(node, child);
    for (const CStringUtf8& name : names) {
        const CXmlAttr attribute = element ? element.findAttribute(name) : CXmlAttr();
        colors.push_back(attribute ? parseColor(attribute.asString()) : fallback);
    }
}

bool CResLoader::readPlainSize(const CXmlElem& node, scl::CSize& size) const
{
    if (node.hasAttribute("src") || !node.hasAttribute("w") || !node.hasAttribute("h"))
        return false;
    const std::int32_t width = node.attribute("w").asInt();
    const std::int32_t height = node.attribute("h").asInt();
    if (width <= 0 || height <= 0)
        return false;
    size = scl::CSize(width, height);
    return true;
}

bool CResLoader::readColorFill(const CXmlElem& node, scl::CSize& size, std::uint32_t& color) const
{
    if (!readPlainSize(node, size))
        return false;
    if (const CXmlAttr text = node.findAttribute("color"))
        color = parseColor(text.asString());
    return true;
}

bool CResLoader::readGradient(const CXmlElem& node, std::unique_ptr<scl::CGradient>& gradient) const
{
    const CStringUtf8 type = node.hasAttribute("type") ? node.attribute("type").asString() : CStringUtf8("linear");
    if (type != "radial" && type != "conical") {
        scl::CPoint start(0, 0);
        scl::CPoint finalStop(0, 1);
        if (const CXmlElem element = firstChild(node, "start"))
            start = gradientPoint(element);
        if (const CXmlElem element = firstChild(node, "final_stop"))
            finalStop = gradientPoint(element);
        gradient = std::make_unique<scl::CLinearGradient>(start, finalStop);
    }
    if (const CXmlElem stops = firstChild(node, "stops")) {
        for (const CXmlElem& stop : stops.children("stop")) {
            const double position = stop.attribute("position").asDouble();
            // A stop without any colour throws from the null attribute.
            const std::uint32_t color = parseColor(inheritedFontAttribute(stop, "color").asString());
            if (gradient)
                gradient->setColorAt(position, color);
        }
    }
    return true;
}

} // namespace Vivor::gui
