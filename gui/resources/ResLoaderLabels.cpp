// Loaders of labels, info tips and hyperlinks, and the text child reader.

#include "gui/resources/ResLoader.h"

#include "config/common/QtText.h"
#include "gui/resources/ResLoaderSteps.h"
#include "scl/control/IControl.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/static/IStatic.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

void CResLoader::loadStatic(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                            const CStringUtf8& text, scl::IStatic* label)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(label);
    scl::IControl& control = *CTRL(label);

    scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    label->m_images.clear();

    readCapitalize(element, window);
    scl::CScaling rule;
    applyScalingRules(*this, element, control, &rule);
    readImageInControlFrame(*this, element, rule, position, label->m_images);
    applyTextOffsets(*this, element, window);
    applyAdjustFont(element, window);

    label->createStatic(parent, position, text, font, style, id);
    if (element.hasAttribute("info"))
        label->setHelpHint(element.attribute("info").asBool());
    applyVisibility(*this, path, style, window);
}

void CResLoader::loadStaticFromNode(scl::IWindow* parent, int id, const CXmlElem& element, std::uint32_t style,
                                    const CStringUtf8& text, scl::IStatic* label)
{
    scl::IWindow& window = *WIN(label);
    scl::IControl& control = *CTRL(label);

    scl::CPosition position = CResLoader::defaultPosition();
    readPos(element.child("pos"), position, "pos");
    applySafeAreaOffset(parent, position);
    scl::CFont font;
    readFont(element, font, "font");
    label->m_images.clear();
    readImageOrMatrix(*this, element, label->m_images);
    applyScalingRules(*this, element, control);
    applyAdjustFont(element, window);

    label->createStatic(parent, position, text, font, style, id);
    if (element.hasAttribute("info"))
        label->setHelpHint(element.attribute("info").asBool());
    // Here "visible" must say "true" when it is given at all.
    const bool visible = !element.hasAttribute("visible") || element.attribute("visible").asBool();
    window.setVisible(visible && (style & scl::csHidden) == 0);
}

void CResLoader::loadInfoTip(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                             const CStringUtf8& text, scl::IInfoTip* tip)
{
    const CXmlElem element = node(path);
    auto* label = dynamic_cast<scl::IStatic*>(tip);
    if (!(tip == nullptr || label != nullptr))
        qt_assert_x("loadInfoTip", "obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    scl::IWindow& window = *WIN(label);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    label->m_images.clear();
    readCapitalize(element, window);
    readImageOrMatrix(*this, element, label->m_images);
    applyScalingRules(*this, element, *CTRL(label));

    tip->showInfo(parent, position, text, font, style, id);
    applyVisibility(*this, path, style, window);
}

void CResLoader::loadHyperLink(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                               const CStringUtf8& text, scl::IHyperLink* link)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(link);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    scl::CFont hoverFont;
    readFont(element, font, "font");
    readFont(element, hoverFont, "font-hover");
    style = tabStopStyle(*this, path, style);
    CStringUtf8 linkText = text;
    if (linkText.empty())
        readTextChild(path, linkText, "text");
    applyScalingRules(*this, element, *CTRL(link));

    link->create(parent, position, linkText, CStringUtf8(), font, hoverFont, style, id);
    applyVisibility(*this, path, style, window);
}

bool CResLoader::readTextChild(const CStringUtf8& path, CStringUtf8& text, const CStringUtf8& childName) const
{
    if (!hasNode(path))
        return false;
    const CXmlElem element = node(path);
    if (!element.hasChild(childName))
        return false;
    const CXmlElem child = element.child(childName);
    text = child.text();
    if (child.hasAttribute("capitalize") && child.attribute("capitalize").asBool())
        text = fromQString(toQString(text).toUpper());
    return true;
}

} // namespace Vivor::gui
