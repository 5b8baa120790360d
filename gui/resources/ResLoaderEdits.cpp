// Loader of single-line edits.

#include "gui/resources/ResLoader.h"

#include "gui/resources/SkinColor.h"

#include "gui/resources/ResLoaderSteps.h"
#include "scl/control/IControl.h"
#include "scl/edit/IEdit.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

void CResLoader::loadEdit(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                          const CStringUtf8& text, scl::IEdit* edit)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(edit);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    edit->m_images.clear();
    readImageStrip(*this, element, edit->m_images, scl::IEdit::backgroundImageCount());
    applyScalingRules(*this, element, *CTRL(edit));

    edit->create(parent, position, text, font, style, id);
    applyVisibility(*this, path, style, window);
    if (element.hasAttribute("bgcolor"))
        edit->setBackgroundColor(parseColor(element.attribute("bgcolor").asString()));
    applyTextOffsets(*this, element, window);
}

} // namespace Vivor::gui
