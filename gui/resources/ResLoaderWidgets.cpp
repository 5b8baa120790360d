// Loaders of the controls only the widgets back end has: list boxes,
// month calendars and status bars.

#include "gui/resources/ResLoader.h"

#include "gui/resources/SkinColor.h"

#include "gui/resources/ResLoaderSteps.h"
#include "scl/scaling/Scaler.h"
#include "scl/widgets/Calendar.h"
#include "scl/widgets/ListBox.h"
#include "scl/widgets/StatusBar.h"

#include <vector>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

// Items drawn from the skin's item images and fonts.
constexpr std::uint32_t ownerDrawnItemsStyle = 0x200;

} // namespace

void CResLoader::loadListBox(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                             scl::CListBox* listBox)
{
    const CXmlElem element = node(path);
    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    applyScalingRules(*this, element, *listBox);
    listBox->itemBackgrounds().clear();
    listBox->itemImages().clear();
    if ((style & ownerDrawnItemsStyle) != 0) {
        if (element.hasChild("item-background"))
            readImageMatrix(element.child("item-background"), listBox->itemBackgrounds(), CStringUtf8());
        if (element.hasChild("item-image"))
            readImageMatrix(element.child("item-image"), listBox->itemImages(), CStringUtf8());
        scl::CFont itemFont;
        readFont(element, itemFont, "item-font");
        listBox->setItemFont(itemFont);
        scl::CFont selectedFont;
        readFont(element, selectedFont, "selected-item-font");
        listBox->setSelectedItemFont(selectedFont);
    }
    listBox->create(parent, position, font, style, id);
    applyVisibility(*this, path, style, *listBox);
}

void CResLoader::loadCalendar(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                              scl::CCalendar* calendar)
{
    const CXmlElem element = node(path);
    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    applyScalingRules(*this, element, *calendar);
    if (element.hasChild("caption")) {
        const CXmlElem caption = element.child("caption");
        if (caption.hasAttribute("height")) {
            int height = caption.attribute("height").asInt();
            if (isScaled()) {
                scl::CScaler scaler = layoutSize();
                scaler.setScaling(calendar->scaling());
                height = scaler.scaleY(height);
            }
            calendar->setNavigationMode(height);
        }
        if (caption.hasAttribute("color"))
            calendar->setNavigationBarColour(parseColor(caption.attribute("color").asString()));
    }
    calendar->create(parent, position, font, style, id);
    applyVisibility(*this, path, style, *calendar);
}

void CResLoader::loadStatusBar(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                               scl::CStatusBar* statusBar)
{
    const CXmlElem element = node(path);
    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    applyScalingRules(*this, element, *statusBar);
    if (element.hasChild("colors")) {
        const CXmlElem colors = element.child("colors");
        if (colors.hasAttribute("top-gradient-color"))
            statusBar->setTopGradientColor(parseColor(colors.attribute("top-gradient-color").asString()));
        if (colors.hasAttribute("bottom-gradient-color"))
            statusBar->setBottomGradientColor(parseColor(colors.attribute("bottom-gradient-color").asString()));
    }
    statusBar->removePanels();
    statusBar->clearImages();
    statusBar->create(parent, position, font, style, id);

    for (const CXmlElem& image : element.children("img")) {
        if (!image.hasAttribute("name"))
            continue;
        scl::CImage loaded;
        if (readImage(image, loaded, CStringUtf8()))
            statusBar->setImage(image.attribute("name").asString(), loaded);
    }
    const std::vector<CXmlElem> panels = element.children("panel");
    std::vector<CStringUtf8> names;
    for (const CXmlElem& panel : panels) {
        if (panel.hasAttribute("name"))
            names.push_back(panel.attribute("name").asString());
    }
    statusBar->setPanels(names);
    for (const CXmlElem& panel : panels) {
        if (panel.hasAttribute("name") && panel.hasAttribute("statictext"))
            statusBar->setPanelText(panel.attribute("name").asString(), panel.attribute("statictext").asString());
    }
}

} // namespace Vivor::gui
