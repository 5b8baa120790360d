// Loaders of sliders, progress bars, combo boxes and date-time pickers.

#include "gui/resources/ResLoader.h"

#include "gui/resources/SkinColor.h"

#include "gui/resources/ResLoaderSteps.h"
#include "scl/combo/IComboBox.h"
#include "scl/control/IControl.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/progress/IProgressBar.h"
#include "scl/trackbar/ITrackBar.h"
#include "scl/widgets/WidgetDateTimePicker.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

// A progress bar drawn from one image row.
constexpr std::uint32_t singleImageStyle = 0x4000;

using ColorSetter = void (scl::IComboBox::*)(std::uint32_t);

struct CPopupColor
{
    const char* child;
    ColorSetter setter;
};

const CPopupColor popupColors[] = {
    {"color[type=bg]", &scl::IComboBox::setPopupListBgColor},
    {"color[type=border]", &scl::IComboBox::setPopupListBorderColor},
    {"color[type=text]", &scl::IComboBox::setPopupListTextColor},
    {"color[type=selection]", &scl::IComboBox::setPopupListSelectionColor},
    {"color[type=selection-text]", &scl::IComboBox::setPopupListSelectionTextColor},
    {"color[type=pressed]", &scl::IComboBox::setPopupListPressedColor},
};

} // namespace

void CResLoader::loadTrackBar(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                              scl::ITrackBar* trackBar, bool buttons)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(trackBar);

    const scl::CPosition position = controlPosition(*this, element, parent);
    style = tabStopStyle(*this, path, style);
    trackBar->m_images.clear();
    trackBar->thumbImages().clear();

    readImageStrip(*this, element, trackBar->m_images, scl::ITrackBar::trackImageCount());
    if (element.hasChild("img-thumb"))
        readMatrixCells(element.child("img-thumb"), trackBar->thumbImages(), 1,
                        scl::ITrackBar::thumbImageCount(style), CStringUtf8());
    if (element.hasChild("img-progress"))
        readMatrixCells(element.child("img-progress"), trackBar->progressImages(), 1,
                        scl::ITrackBar::progressImageCount(), CStringUtf8());
    applyScalingRules(*this, element, *CTRL(trackBar));
    applyTextOffsets(*this, element, window);
    if (element.hasAttribute("vertical"))
        trackBar->setVertical(element.attribute("vertical").asBool());

    trackBar->create(parent, position, style, id, buttons);
    applyVisibility(*this, path, style, window);
}

void CResLoader::loadProgressBar(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                                 scl::IProgressBar* progressBar)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(progressBar);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    progressBar->m_images.clear();
    if (element.hasChild("img")) {
        const CXmlElem image = element.child("img");
        const bool hasState = image.hasAttribute("hasState") && image.attribute("hasState").asBool();
        if (hasState)
            style &= ~static_cast<std::uint32_t>(singleImageStyle);
        else
            style |= singleImageStyle;
        readMatrixCells(image, progressBar->m_images, 1, scl::IProgressBar::imageRows(style), CStringUtf8());
        applyScalingRules(*this, element, *CTRL(progressBar));
    }

    progressBar->create(parent, position, font, style, id);
    applyVisibility(*this, path, style, window);
}

void CResLoader::loadComboBox(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                              scl::IComboBox* comboBox)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(comboBox);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    applyScalingRules(*this, element, *CTRL(comboBox));
    comboBox->m_images.clear();

    if (element.hasChild("img")) {
        const CXmlElem image = element.child("img");
        style = applyHasHot(image, style);
        readMatrixCells(image, comboBox->m_images, 1, scl::IComboBox::imageCellCount(style), CStringUtf8());
    }
    int alignment = 0;
    if (readAlign(element, "align", alignment))
        comboBox->setHorizontalAlignment(alignment);
    if (readVAlign(element, "valign", alignment))
        comboBox->setVerticalAlignment(alignment);
    if (element.hasChild("style-sheet"))
        comboBox->setCustomStyleSheet(element.child("style-sheet").text());

    comboBox->resetPopupListColors();
    CXmlElem colors;
    if (element.hasChild("popup-colors"))
        colors = element.child("popup-colors");
    else if (hasNode("/combobox-popup-colors"))
        colors = node("/combobox-popup-colors");
    if (colors) {
        for (const CPopupColor& entry : popupColors) {
            if (colors.hasChild(entry.child))
                (comboBox->*entry.setter)(parseColor(colors.child(entry.child).attribute("color").asString()));
        }
    }

    comboBox->create(parent, position, font, style, id);
    applyVisibility(*this, path, style, window);
    if (element.hasAttribute("editable"))
        comboBox->setEditable(element.attribute("editable").asBool());
    applyTextOffsets(*this, element, window);
}

void CResLoader::loadDateTimePicker(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                                    scl::IDateTimePicker* picker)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(picker);

    const scl::CPosition position = controlPosition(*this, element, parent);
    scl::CFont font;
    readFont(element, font, "font");
    style = tabStopStyle(*this, path, style);
    applyScalingRules(*this, element, *CTRL(picker));
    picker->m_images.clear();
    if (element.hasChild("img")) {
        const CXmlElem image = element.child("img");
        style = applyHasHot(image, style);
        readMatrixCells(image, picker->m_images, 1, scl::IComboBox::imageCellCount(style), CStringUtf8());
    }

    picker->create(parent, position, font, style, id);
    if (window.windowingSubsystem() == scl::wsWidgets) {
        CXmlElem styleSheet;
        if (element.hasChild("style-sheet"))
            styleSheet = element.child("style-sheet");
        else if (node(CStringUtf8()).hasChild("calendar-style-sheet"))
            styleSheet = node(CStringUtf8()).child("calendar-style-sheet");
        if (styleSheet && !styleSheet.text().empty()) {
            if (auto* widgetPicker = dynamic_cast<scl::CWidgetDateTimePicker*>(picker))
                widgetPicker->setCalendarStyleSheet(styleSheet.text());
        }
    }
    applyVisibility(*this, path, style, window);
}

} // namespace Vivor::gui
