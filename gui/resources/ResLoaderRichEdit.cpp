// Loader of rich edits, with their colour sets, row colours and images.

#include "gui/resources/ResLoader.h"

#include "gui/resources/SkinColor.h"

#include "gui/resources/ResLoaderSteps.h"
#include "scl/control/IControl.h"
#include "scl/richedit/IRichEdit.h"
#include "scl/window/IWindow.h"

#include <initializer_list>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

ColorNames colorNameList(std::initializer_list<const char*> names)
{
    ColorNames list;
    for (const char* name : names) {
        if (name == nullptr)
            break;
        list.emplace_back(name);
    }
    return list;
}

void CResLoader::loadRichEditWithColorNames(scl::IWindow* parent, int id, const CStringUtf8& path,
                                            std::uint32_t style, scl::IRichEdit* richEdit, const ColorNames& names)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(richEdit);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    richEdit->m_images.clear();
    readImageStrip(*this, element, richEdit->m_images, scl::IRichEdit::imageCellCount(style));
    applyScalingRules(*this, element, *CTRL(richEdit));

    richEdit->create(parent, position, CStringUtf8(), font, style, id);
    applyVisibility(*this, path, style, window);
    applyTextOffsets(*this, element, window);

    if (element.hasChild("text")) {
        const CXmlElem textElement = element.child("text");
        if (textElement.hasAttribute("autourl"))
            richEdit->setAutoUrl(textElement.attribute("autourl").asBool());
    }
    CStringUtf8 text;
    if (readTextChild(path, text, "text"))
        richEdit->setFormattedText(text);

    NamedImages images;
    readIconList(element, images);
    for (const NamedImage& entry : images)
        richEdit->addImageResource(entry.id, *entry.image);

    if (!richEdit->sharedImagesName().empty()) {
        CStringUtf8 sharedPath;
        std::vector<CStringUtf8> ancestors;
        for (CXmlElem ancestor = element.parent(); ancestor && ancestor.parent(); ancestor = ancestor.parent())
            ancestors.push_back(ancestor.name());
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
            sharedPath.append("/");
            sharedPath.append(*it);
        }
        sharedPath.append("/");
        sharedPath.append(richEdit->sharedImagesName());
        loadNamedImages(sharedPath, images);
        for (const NamedImage& entry : images)
            richEdit->addImageResource(entry.id, *entry.image);
    }

    if (names.empty())
        return;
    std::vector<std::uint32_t> colors;
    readColors(element, "colorset", false, colors, names);
    for (const std::uint32_t color : colors)
        richEdit->addTextColor(color);
    const std::uint64_t rows = readBackgroundColors(element);
    richEdit->setEvenBlockColor(static_cast<std::uint32_t>(rows & 0xFFFFFFFFu));
    richEdit->setOddBlockColor(static_cast<std::uint32_t>(rows >> 32));
}

std::uint64_t CResLoader::readBackgroundColors(const CXmlElem& element) const
{
    if (!element.hasChild("background_colors"))
        return 0;
    const CXmlElem colors = element.child("background_colors");
    const std::uint64_t even = colors.hasAttribute("even") ? parseColor(colors.attribute("even").asString()) : 0;
    const std::uint64_t odd = colors.hasAttribute("odd") ? parseColor(colors.attribute("odd").asString()) : 0;
    return even | (odd << 32);
}

std::uint64_t CResLoader::loadBackgroundColors(const CStringUtf8& path) const
{
    return hasNode(path) ? readBackgroundColors(node(path)) : 0;
}

void CResLoader::loadColors(const CStringUtf8& path, const CStringUtf8& childName, bool zeroDefault,
                            std::vector<std::uint32_t>& colors, const ColorNames& names) const
{
    if (hasNode(path))
        readColors(node(path), childName, zeroDefault, colors, names);
    else
        colors.assign(names.size(), zeroDefault ? 0u : 0xFF000000u);
}

} // namespace Vivor::gui
