#include "gui/dialogs/DialogSizeSkin.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "core/app/UiIdiom.h"
#include "gui/dialogs/DialogSizeRules.h"
#include "gui/resources/ResLoader.h"
#include "scl/geometry/Position.h"

#include <optional>
#include <vector>

namespace Vivor::gui::sizeskin {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using scl::CPosition;
using scl::CSize;

namespace {

bool hasSize(const CPosition& position)
{
    return position.widthGiven && position.heightGiven;
}

// The loader's scaling state, set aside while the design size is read.
class CUnscaledReading
{
public:
    CUnscaledReading(CResLoader& loader, const scl::IWindow* window)
        : m_loader(loader), m_window(window), m_design(loader.designSize()), m_current(loader.currentSize()),
          m_margins(loader.margins())
    {
        m_loader.clearSizes();
        if (!m_margins.isZero()) {
            m_loader.clearMargins();
            m_loader.updateScaleMode(m_window);
        }
    }
    ~CUnscaledReading()
    {
        m_loader.setSizes(m_design, m_current);
        if (!m_margins.isZero()) {
            m_loader.setMargins(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom);
            m_loader.updateScaleMode(m_window);
        }
    }
    CUnscaledReading(const CUnscaledReading&) = delete;
    CUnscaledReading& operator=(const CUnscaledReading&) = delete;

private:
    CResLoader& m_loader;
    const scl::IWindow* m_window;
    CSize m_design;
    CSize m_current;
    CInsets m_margins;
};

// The position of the element's "pos" child; false without one.
bool readChildPos(const CResLoader& loader, const CXmlElem& element, CPosition& position)
{
    return element.hasChild("pos") && loader.readPos(element.child("pos"), position, "pos");
}

// The templates' holder for this idiom: the desktop holder of phones and
// tablets when the skin has it with something in it, else the plain one.
CStringUtf8 templatesRoot(const CResLoader& loader)
{
    CStringUtf8 desktopRoot;
    if (cc::isPhoneIdiom())
        desktopRoot = "/default-size-desktop-xphone";
    else if (cc::isTabletIdiom())
        desktopRoot = "/default-size-desktop";
    if (!desktopRoot.empty() && loader.hasNode(desktopRoot) && !loader.node(desktopRoot).firstChildElement().isNull())
        return desktopRoot;
    return cc::isPhoneIdiom() ? CStringUtf8("/default-size-xphone") : CStringUtf8("/default-size");
}

void applyChosenSize(CResLoader& loader, const CSize& designSize, const CSize& chosen)
{
    if (chosen != designSize)
        loader.setSizes(designSize, chosen);
}

void chooseByTemplate(CResLoader& loader, const CStringUtf8& skinPath, const CDefaultSizeScreen& where,
                      const CSize& designSize, CSize& minSize)
{
    const CStringUtf8 id = loader.attribute(qal::base::concat(skinPath, "/default-size-template"), "id");
    const CStringUtf8 rootPath = templatesRoot(loader);
    const CXmlElem found =
        loader.hasNode(rootPath) ? loader.node(rootPath).findChild("template", "id", id) : CXmlElem();
    if (found.isNull())
        throw qal::base::xml::EElementNotFound(
            qal::base::concat(qal::base::concat(CStringUtf8("CXmlElem: default-size-template node '"), id), "' not found!"));

    sizerules::CSizeTemplate sizeTemplate;
    if (found.hasChild("original-size")) {
        const CXmlElem frame = found.child("original-size");
        const auto orientation = frame.findAttribute("orientation");
        if (!orientation.isNull())
            sizeTemplate.orientation = orientation.asString();
        CPosition position;
        if (readChildPos(loader, frame, position) && position.width > 0 && position.height > 0)
            sizeTemplate.designFrame = position.size();
    }
    const auto proportions = found.findAttribute("save-proportions");
    sizeTemplate.saveProportions = !proportions.isNull() && proportions.asString() == "true";
    const auto factor = found.findAttribute("screen-area-factor");
    if (!factor.isNull())
        sizeTemplate.screenAreaFactor = factor.asString().toFloat();

    sizerules::CTemplateScreen screen;
    screen.screen = where.screen;
    screen.frame = where.frame;
    screen.reference = where.reference;
    if (loader.scaleMode() > 0)
        screen.aspectRatio = loader.aspectRatio();

    const bool hasMinSizeElement = loader.hasNode(qal::base::concat(skinPath, "/min-size"));
    const sizerules::CTemplateSize result =
        sizerules::templateSize(sizeTemplate, screen, designSize, minSize, hasMinSizeElement);
    minSize = result.minSize;
    applyChosenSize(loader, designSize, result.size);
}

// True when the skin has sizes for the screen's aspect (whether or not one
// of them could be chosen).
bool chooseByAspect(CResLoader& loader, const CStringUtf8& skinPath, const CDefaultSizeScreen& where,
                    const CSize& screen, const CSize& designSize, CSize& minSize)
{
    const CStringUtf8 path = qal::base::concat(skinPath, "/initial-size");
    if (!loader.hasNode(path))
        return false;
    const CStringUtf8 key = sizerules::aspectKey(loader.scaleMode());
    const CXmlElem aspect = loader.node(path).findChild("aspect", "ratio", key);
    if (aspect.isNull())
        return false;

    const std::vector<CXmlElem> sizeElements = aspect.children("size");
    std::vector<std::optional<CSize>> sizes;
    for (const CXmlElem& element : sizeElements) {
        CPosition position;
        if (element.hasChild("default") && readChildPos(loader, element.child("default"), position)
            && hasSize(position))
            sizes.emplace_back(position.size());
        else
            sizes.emplace_back(std::nullopt);
    }
    const int chosen = sizerules::chooseInitialSize(sizes, where.frame, screen);
    if (chosen < 0)
        return true;

    const CSize size = *sizes[static_cast<std::size_t>(chosen)];
    CPosition minPosition;
    const CXmlElem& chosenElement = sizeElements[static_cast<std::size_t>(chosen)];
    if (chosenElement.hasChild("min") && readChildPos(loader, chosenElement.child("min"), minPosition)
        && hasSize(minPosition)) {
        minSize = minPosition.size();
    } else if (size.width < minSize.width || size.height < minSize.height) {
        minSize = size;
    }
    applyChosenSize(loader, designSize, size);
    return true;
}

void chooseByCandidates(CResLoader& loader, const CStringUtf8& skinPath, const CSize& screen,
                        const CSize& designSize)
{
    std::vector<CSize> candidates;
    CPosition position;
    if (loader.loadPos(skinPath, position, "default-size")) {
        candidates.push_back(position.size());
        for (std::int32_t number = 2; loader.loadPos(skinPath, position, qal::base::concat(CStringUtf8("default-size"), CStringUtf8::fromInt32(number)));
             ++number)
            candidates.push_back(position.size());
    }
    const int chosen = sizerules::chooseDefaultSize(candidates, screen);
    if (chosen >= 0)
        applyChosenSize(loader, designSize, candidates[static_cast<std::size_t>(chosen)]);
}

} // namespace

void readDesignSize(CResLoader& loader, const CStringUtf8& skinPath, const scl::IWindow* window, CSize& designSize)
{
    const CUnscaledReading unscaled(loader, window);
    CPosition position;
    if (loader.loadPos(skinPath, position, "original-size") && hasSize(position)) {
        designSize = position.size();
        return;
    }
    if (loader.loadPos(skinPath, position, "pos") && hasSize(position)) {
        designSize = position.size();
        return;
    }
    const CStringUtf8 imagePath = qal::base::concat(skinPath, "/img");
    CSize imageSize;
    if (loader.hasNode(imagePath) && loader.readImageSize(loader.node(imagePath), imageSize, CStringUtf8()))
        designSize = imageSize;
}

CSize readMinSize(const CResLoader& loader, const CStringUtf8& skinPath, const CSize& designSize)
{
    const CStringUtf8 path = qal::base::concat(skinPath, "/min-size");
    if (!loader.hasNode(path))
        return designSize;
    return CSize(loader.attribute(path, "w").toInt32(), loader.attribute(path, "h").toInt32());
}

void chooseDefaultSize(CResLoader& loader, const CStringUtf8& skinPath, const CDefaultSizeScreen& where,
                       const CSize& designSize, CSize& minSize)
{
    if (loader.hasNode(qal::base::concat(skinPath, "/default-size-template"))) {
        chooseByTemplate(loader, skinPath, where, designSize, minSize);
        return;
    }
    CSize screen = where.screen;
    const CStringUtf8 factor = loader.attribute(skinPath, "screen-area-factor");
    if (!factor.empty())
        screen = sizerules::scaledSize(screen, factor.toFloat());
    if (chooseByAspect(loader, skinPath, where, screen, designSize, minSize))
        return;
    chooseByCandidates(loader, skinPath, screen, designSize);
}

} // namespace Vivor::gui::sizeskin
