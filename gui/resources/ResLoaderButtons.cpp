// Loaders of push buttons, the table's action buttons and check boxes.

#include "gui/resources/ResLoader.h"

#include "gui/resources/ResLoaderSteps.h"
#include "gui/table/IActionButton.h"
#include "scl/buttons/IButton.h"
#include "scl/buttons/ICheckBox.h"
#include "scl/control/IControl.h"
#include "scl/scaling/Scaler.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

// How many characters of the skin path a button without images shows.
constexpr std::size_t shownPathTail = 12;

// "..", then the end of the path: where the element of a button whose
// images are missing lies.
CStringUtf8 missingImagesText(const CStringUtf8& path)
{
    CStringUtf8 text("..");
    const std::size_t length = path.length();
    text.append(length > shownPathTail ? path.substr(length - shownPathTail, shownPathTail) : path);
    return text;
}

// The "hasHot" and "hasDisabled" switches of a button's image element.
std::uint32_t buttonImageStyle(const CXmlElem& image, std::uint32_t style)
{
    style = applyHasHot(image, style);
    if (image.hasAttribute("hasDisabled")) {
        if (image.attribute("hasDisabled").asBool())
            style |= scl::csHasDisabled;
        else
            style &= ~static_cast<std::uint32_t>(scl::csHasDisabled);
    }
    return style;
}

} // namespace

void CResLoader::resetButtonIcon(scl::IButton& button) const
{
    button.iconImages().clear();
    button.setIconSize(scl::CSize());
    button.setIconPosition(scl::CPosition());
    button.setIconDesignPosition(scl::CPosition());
    button.setIconScaling(scl::CScaling());
}

void CResLoader::loadButton(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                            const CStringUtf8& text, scl::IButton* button, const CStringUtf8& caption,
                            bool loadImages)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(button);
    scl::IControl& control = *CTRL(button);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    scl::CFont altFont;
    scl::CFont hoverFont;
    readFont(element, font, "font");
    const bool hasAltFont = readFont(element, altFont, "font-alt");
    const bool hasHoverFont = readFont(element, hoverFont, "font-hover");
    style = tabStopStyle(*this, path, style);

    if (loadImages) {
        button->m_images.clear();
        resetButtonIcon(*button);
    }
    if (loadImages && element.hasChild("img")) {
        const CXmlElem image = element.child("img");
        style = buttonImageStyle(image, style);
        const int rows = scl::IButton::stateImageCount(style);
        readMatrixCells(image, button->m_images, 1, rows, CStringUtf8());
        if (element.hasChild("icon")) {
            const CXmlElem icon = element.child("icon");
            scl::CImageMatrix& iconImages = button->iconImages();
            readMatrixCells(icon.child("img"), iconImages, 1, rows, CStringUtf8());
            button->setIconSize(scl::CSize(iconImages.cellWidth(), iconImages.cellHeight()));
            scl::CPosition iconPosition = CResLoader::defaultPosition();
            readPos(icon.child("pos"), iconPosition, "pos");
            button->setIconPosition(iconPosition);
            button->setIconDesignPosition(iconPosition);
            scl::CScaling rule;
            if (readScaling(icon, rule, "resize"))
                button->setIconScaling(rule);
            scl::CScaling altRule;
            if (readScaling(icon, altRule, "resize-alt"))
                button->setIconAltScaling(altRule);
        }
    }

    const bool useText = element.hasAttribute("useText") && element.attribute("useText").asBool();
    readCapitalize(element, window);
    int alignment = 0;
    if (readAlign(element, "align", alignment))
        button->setHorizontalAlignment(alignment);
    if (readVAlign(element, "valign", alignment))
        button->setVerticalAlignment(alignment);
    applyScalingRules(*this, element, control);
    if (element.hasAttribute("adjust-font"))
        window.setElideDisabled(element.attribute("adjust-font").asBool());
    else if (element.hasAttribute("adjust-width"))
        button->setAdjustWidth(element.attribute("adjust-width").asBool());
    applyTextOffsets(*this, element, window);

    const CStringUtf8& shownText = useText && !caption.empty() ? caption : text;
    button->create(parent, position, shownText, font, style, id, hasAltFont ? &altFont : nullptr,
                   hasHoverFont ? &hoverFont : nullptr);
    applyVisibility(*this, path, style, window);
    if (button->m_images.isEmpty())
        window.setText(missingImagesText(path));
}

void CResLoader::loadActionButton(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                                  IActionButton* button)
{
    auto* pushButton = dynamic_cast<scl::IButton*>(button);
    if (!(button == nullptr || pushButton != nullptr))
        qt_assert_x("loadActionButton", "obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    loadButton(parent, id, path, style, CStringUtf8(), pushButton, CStringUtf8(), true);
    button->clearActionTypes();
    for (const CXmlElem& action : node(path).children("action")) {
        if (action.hasAttribute("type"))
            button->addActionType(action.attribute("type").asString());
    }
}

void CResLoader::loadCheckBox(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                              const CStringUtf8& text, scl::ICheckBox* checkBox)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(checkBox);
    scl::IControl& control = *CTRL(checkBox);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    scl::CFont altFont;
    readFont(element, font, "font");
    const bool hasAltFont = readFont(element, altFont, "font-alt");
    style = tabStopStyle(*this, path, style);
    checkBox->m_images.clear();

    readCapitalize(element, window);
    readImageStrip(*this, element, checkBox->m_images, scl::ICheckBox::stateImageCount(style));
    applyScalingRules(*this, element, control);
    applyAdjustFont(element, window);

    if (element.hasChild("top-left-text-offset")) {
        const CXmlElem offset = element.child("top-left-text-offset");
        int x = offset.hasAttribute("x") ? offset.attribute("x").asInt() : 0;
        int y = offset.hasAttribute("y") ? offset.attribute("y").asInt() : 0;
        if (isScaled()) {
            scl::CScaler scaler = layoutSize();
            scl::CScaling rule;
            if (readScaling(offset, rule, "resize"))
                scaler.setScaling(rule);
            x = scaler.scaleX(x);
            y = scaler.scaleY(y);
        }
        const scl::CTextEdges edges{x, y, 0, 0};
        window.setTextPaddings(edges);
        window.setTextArea(edges);
    }

    CStringUtf8 shownText = text;
    if (element.hasAttribute("useText") && !element.attribute("useText").asBool())
        shownText.clear();
    checkBox->create(parent, position, shownText, font, style, id, hasAltFont ? &altFont : nullptr);
    applyVisibility(*this, path, style, window);
}

} // namespace Vivor::gui
