#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "core/notifications/FatalCheck.h"
#include "gui/resources/SkinColor.h"
#include "scl/fonts/Font.h"
#include "scl/scaling/Scaler.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;

namespace {

// The first child of that name, or a null element.
CXmlElem firstChild(const CXmlElem& parent, const CStringUtf8& name)
{
    const std::vector<CXmlElem> found = parent.children(name);
    return found.empty() ? CXmlElem() : found.front();
}

// Quality names, tested in this order against the start of the upper-cased text.
struct QualityName
{
    const char* prefix;
    int quality;
};
const QualityName kQualityNames[] = {
    {"ANTIALIASED", scl::fqAntialiased}, {"CLEARTYPE", scl::fqClearType}, {"DEFAULT", scl::fqDefault},
    {"DRAFT", scl::fqDraft},             {"NONANTIALIASED", scl::fqNonAntialiased}, {"PROOF", scl::fqProof},
};

void applyQuality(const CStringUtf8& text, scl::CFont& font)
{
    const CStringUtf8 upper = text.toUpper();
    for (const QualityName& name : kQualityNames) {
        if (upper.startsWith(name.prefix)) {
            font.setQuality(name.quality);
            return;
        }
    }
}

} // namespace

CXmlAttr CResLoader::inheritedFontAttribute(const CXmlElem& fontNode, const CStringUtf8& name) const
{
    const CXmlAttr own = fontNode.findAttribute(name);
    if (own)
        return own;
    const CStringUtf8 fontName = fontNode.name();
    const bool plainFont = fontName == "font";
    const CXmlElem parent = fontNode.parent();
    for (CXmlElem ancestor = parent ? parent.parent() : CXmlElem(); ancestor; ancestor = ancestor.parent()) {
        const CXmlElem same = firstChild(ancestor, fontName);
        if (same) {
            const CXmlAttr found = same.findAttribute(name);
            if (found)
                return found;
        }
        if (!plainFont) {
            const CXmlElem font = firstChild(ancestor, "font");
            if (font) {
                const CXmlAttr found = font.findAttribute(name);
                if (found)
                    return found;
            }
        }
    }
    return CXmlAttr();
}

void CResLoader::ParseSingleFontNode(const CXmlElem& fontNode, scl::CFont& font) const
{
    VIVOR_CC_CHECK("ResLoaderFonts", !fontNode.isNull());
    font = scl::CFont();
    const auto attribute = [&](const char* name) { return inheritedFontAttribute(fontNode, name); };

    if (const CXmlAttr face = attribute("face"))
        font.setFace(face.asString());
    if (const CXmlAttr size = attribute("size")) {
        font.setSize(size.asDouble());
        font.setDesignSize(font.size());
    }
    if (const CXmlAttr bold = attribute("bold"))
        font.setBold(bold.asBool());
    if (const CXmlAttr italic = attribute("italic"))
        font.setItalic(italic.asBool());
    if (const CXmlAttr underline = attribute("underline"))
        font.setUnderline(underline.asBool());
    if (const CXmlAttr quality = attribute("quality"))
        applyQuality(quality.asString(), font);
    if (const CXmlAttr color = attribute("color"))
        font.setColor(parseColor(color.asString()));
    if (const CXmlAttr radius = attribute("shadow-blur-radius"))
        font.setShadowBlurRadius(static_cast<int>(radius.asUInt()));
    if (const CXmlAttr color = attribute("shadow-color"))
        font.setShadowColor(parseColor(color.asString()));
    scl::CPoint offset;
    if (const CXmlAttr x = attribute("shadow-offset-x"))
        offset.x = x.asInt();
    if (const CXmlAttr y = attribute("shadow-offset-y"))
        offset.y = y.asInt();
    font.setShadowOffset(offset);
}

void CResLoader::ParseFontNode(const CXmlElem& fontNode, std::vector<fontVariant>& variants) const
{
    VIVOR_CC_CHECK("ResLoaderFonts", !fontNode.isNull());
    variants.clear();
    const auto addVariant = [&](const CXmlElem& element, std::int32_t minWidth, std::int32_t minHeight) {
        fontVariant variant;
        variant.minWidth = minWidth;
        variant.minHeight = minHeight;
        ParseSingleFontNode(element, variant.font);
        readScaling(element, variant.scaling, "resize");
        if (!readScaling(element, variant.altScaling, "resize-alt"))
            variant.altScaling = variant.scaling;
        variants.push_back(variant);
    };

    const std::vector<CXmlElem> sized = fontNode.children(fontNode.name());
    if (sized.empty()) {
        addVariant(fontNode, 0, 0);
        return;
    }
    for (const CXmlElem& child : sized) {
        if (child.hasAttribute("w") && child.hasAttribute("h"))
            addVariant(child, child.attribute("w").asInt(), child.attribute("h").asInt());
    }
}

bool CResLoader::readFont(const CXmlElem& node, scl::CFont& font, const CStringUtf8& name) const
{
    font = scl::CFont();
    CXmlElem fontNode;
    for (CXmlElem element = node; element && !fontNode; element = element.parent())
        fontNode = firstChild(element, name);

    std::vector<fontVariant> variants;
    if (fontNode)
        ParseFontNode(fontNode, variants);

    fontVariant chosen;
    if (!variants.empty())
        chosen = variants.front();

    if (!isScaled()) {
        font = chosen.font;
        font.setScaling(chosen.scaling);
        font.setAltScaling(chosen.altScaling);
        return !fontNode.isNull();
    }

    scl::CScaler scaler = layoutSize();
    if (variants.size() >= 2) {
        for (auto it = variants.rbegin(); it != variants.rend(); ++it) {
            if (it->minWidth <= scaler.currentSize().width && it->minHeight <= scaler.currentSize().height) {
                chosen = *it;
                break;
            }
        }
    }
    font = chosen.font;
    font.setScaling(chosen.scaling);
    font.setAltScaling(chosen.altScaling);
    scaler.setScaling(chosen.scaling);
    font.setSize(scaler.scaleValue(font.size()));
    font.setDesignSize(font.size());
    return !fontNode.isNull();
}

bool CResLoader::loadFont(const CStringUtf8& path, scl::CFont& font, const CStringUtf8& name) const
{
    return readFont(node(path), font, name);
}

} // namespace Vivor::gui
