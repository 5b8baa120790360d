#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlAttr.h"
#include "scl/scaling/Scaler.h"
#include "scl/scaling/Scaling.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;

namespace {

CXmlElem childNamed(const CXmlElem& parent, const CStringUtf8& name)
{
    qal::base::xml::CXmlPathStep step;
    step.name = name;
    return parent.findChild(step);
}

bool isAbsolute(const CXmlElem& posNode)
{
    const CXmlAttr abs = posNode.findAttribute("abs");
    return !abs.isNull() && abs.asString() == "true";
}

// "K" grows in proportion, "D" moves by the size difference; anything else,
// a lower-case letter included, keeps the design value.
std::int32_t scalingModeFromText(const CXmlElem& rule, const char* name)
{
    const CXmlAttr attr = rule.findAttribute(name);
    if (attr.isNull())
        return scl::CScaling::Keep;
    const CStringUtf8 text = attr.asString();
    if (text == "K")
        return scl::CScaling::Proportional;
    if (text == "D")
        return scl::CScaling::Offset;
    return scl::CScaling::Keep;
}

bool flagOf(const CXmlElem& element, const char* name)
{
    const CXmlAttr attr = element.findAttribute(name);
    return !attr.isNull() && attr.asString() == "true";
}

} // namespace

scl::CPosition CResLoader::defaultPosition()
{
    return scl::CPosition(0, 0, 100, 20);
}

scl::CPosition CResLoader::readPosAttributes(const CXmlElem& node) const
{
    if (node.isNull())
        throw qal::base::xml::EXmlNullNode();
    scl::CPosition position = defaultPosition();
    readAlign(node, "align", position.hAlign);
    readVAlign(node, "valign", position.vAlign);
    if (node.hasAttribute("x"))
        position.x = node.attribute("x").asInt();
    if (node.hasAttribute("y"))
        position.y = node.attribute("y").asInt();
    if (node.hasAttribute("w")) {
        position.width = node.attribute("w").asInt();
        position.widthGiven = true;
    }
    if (node.hasAttribute("h")) {
        position.height = node.attribute("h").asInt();
        position.heightGiven = true;
    }
    return position;
}

bool CResLoader::readPos(const CXmlElem& posNode, scl::CPosition& out, const CStringUtf8& name) const
{
    if (posNode.isNull())
        return false;
    scl::CPosition position = readPosAttributes(posNode);
    if (!isAbsolute(posNode)) {
        // The pos node's parent is the element placed; the positions of the
        // elements around that one are what it is relative to.
        const CXmlElem owner = posNode.parent();
        CXmlElem ancestor = owner.isNull() ? CXmlElem() : owner.parent();
        for (; !ancestor.isNull(); ancestor = ancestor.parent()) {
            const CXmlElem enclosing = childNamed(ancestor, name);
            if (enclosing.isNull())
                continue;
            const scl::CPoint corner = readPosAttributes(enclosing).topLeft();
            position.x += corner.x;
            position.y += corner.y;
            if (isAbsolute(enclosing))
                break;
        }
    }
    if (isScaled()) {
        scl::CScaler scaler = layoutSize();
        scl::CScaling rule;
        if (readScaling(posNode, rule, "resize")) {
            scaler.setScaling(rule);
            scaler.scalePosition(position);
        }
    }
    out = position;
    return true;
}

bool CResLoader::loadPos(const CStringUtf8& path, scl::CPosition& out, const CStringUtf8& child) const
{
    out = defaultPosition();
    const CXmlElem posNode = childNamed(node(path), child);
    if (posNode.isNull())
        return false;
    return readPos(posNode, out, child);
}

bool CResLoader::readScaling(const CXmlElem& node, scl::CScaling& out, const CStringUtf8& name) const
{
    if (node.isNull())
        return false;
    CXmlElem rule;
    if (node.name() == name) {
        rule = node;
    } else {
        for (CXmlElem element = node; !element.isNull() && rule.isNull(); element = element.parent())
            rule = childNamed(element, name);
    }
    if (rule.isNull())
        return false;

    scl::CScaling scaling(scalingModeFromText(rule, "x"), scalingModeFromText(rule, "y"),
                          scalingModeFromText(rule, "w"), scalingModeFromText(rule, "h"));
    scaling.applyToScaled = flagOf(rule, "apply-to-scaled");
    scaling.saveProportions = flagOf(rule, "save-proportions");
    scaling.scalePositionsOnProportionalResizing = flagOf(rule, "scale-pos-on-proportional-resizing");
    const CXmlAttr templateName = rule.findAttribute("scaling-template");
    if (!templateName.isNull())
        scaling.templateName = templateName.asString();
    scaling.roundResults = true;
    for (const CXmlElem& entry : rule.children("scaling")) {
        const double from = entry.attribute("from").asDouble();
        const double factor = entry.attribute("factor").asDouble();
        scaling.addFactor(static_cast<float>(from), static_cast<float>(factor));
    }
    out = scaling;
    return true;
}

bool CResLoader::loadScaling(const CStringUtf8& path, scl::CScaling& out, const CStringUtf8& name) const
{
    return readScaling(node(path), out, name);
}

void CResLoader::readOffsets(const CXmlElem& node, CInsets& out) const
{
    out = CInsets();
    if (node.isNull())
        throw qal::base::xml::EXmlNullNode();
    const CXmlElem offset = childNamed(node, "offset");
    if (offset.isNull())
        return;
    if (offset.hasAttribute("l"))
        out.left = offset.attribute("l").asInt();
    if (offset.hasAttribute("t"))
        out.top = offset.attribute("t").asInt();
    if (offset.hasAttribute("r"))
        out.right = offset.attribute("r").asInt();
    if (offset.hasAttribute("b"))
        out.bottom = offset.attribute("b").asInt();
    if (!isScaled())
        return;
    scl::CScaling rule;
    if (!readScaling(offset, rule, "resize"))
        return;
    scl::CScaler scaler = layoutSize();
    scaler.setScaling(rule);
    out.left = scaler.scaleX(out.left);
    out.right = scaler.scaleX(out.right);
    out.top = scaler.scaleY(out.top);
    out.bottom = scaler.scaleY(out.bottom);
}

} // namespace Vivor::gui
