#include "gui/resources/ResLoader.h"

#include "base/xml/XmlAttr.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/SkinPanel.h"
#include "scl/control/IControl.h"
#include "scl/images/Image.h"
#include "scl/scaling/Scaler.h"
#include "scl/scaling/Scaling.h"
#include "scl/static/IStatic.h"
#include "scl/window/FormBackground.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QtGlobal>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;

namespace {

constexpr std::uint32_t kStyleHidden = 0x40;
constexpr std::uint32_t kStyleNoTabStop = 0x800;
constexpr std::uint32_t kStyleKeepPlace = 0x80000000u;

CXmlElem childNamed(const CXmlElem& parent, const char* name)
{
    qal::base::xml::CXmlPathStep step;
    step.name = name;
    return parent.findChild(step);
}

bool isTrue(const CXmlElem& element, const char* name)
{
    const CXmlAttr attr = element.findAttribute(name);
    return !attr.isNull() && attr.asString() == "true";
}

// The interface of the same object; a panel without it is a programming
// error.
template <class Target, class Source>
Target* checkedCast(Source* object)
{
    auto* target = dynamic_cast<Target*>(object);
    if (!(object == nullptr || target != nullptr))
        qt_assert("obj == nullptr || ptr != nullptr", __FILE__, __LINE__);
    return target;
}

// Puts the loader's sizes and margins back when the load ends, also when an
// exception leaves it.
class CLoaderStateGuard
{
public:
    explicit CLoaderStateGuard(CResLoader& loader)
        : m_loader(loader)
        , m_design(loader.designSize())
        , m_current(loader.currentSize())
        , m_margins(loader.margins())
    {
    }
    ~CLoaderStateGuard() { restore(); }
    CLoaderStateGuard(const CLoaderStateGuard&) = delete;
    CLoaderStateGuard& operator=(const CLoaderStateGuard&) = delete;

    void restoreSizes() { m_loader.setSizes(m_design, m_current); }
    void restoreMargins() { m_loader.setMargins(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom); }
    void restore()
    {
        restoreSizes();
        restoreMargins();
    }

private:
    CResLoader& m_loader;
    scl::CSize m_design;
    scl::CSize m_current;
    CInsets m_margins;
};

} // namespace

void CResLoader::loadControl(scl::IWindow* parent, std::int32_t id, std::uint32_t style, ISkinPanel* panelPtr)
{
    if (panelPtr == nullptr)
        qt_assert("panelPtr != nullptr", __FILE__, __LINE__);
    ISkinPanel& panel = *panelPtr;
    ISkinDialog& dialog = *checkedCast<ISkinDialog>(panelPtr);
    scl::IWindow& window = *checkedCast<scl::IWindow>(panelPtr);
    scl::IForm& form = *checkedCast<scl::IForm>(panelPtr);

    const CStringUtf8 path = dialog.skinPath();
    const CXmlElem element = node(path);
    const bool ignoreSafeArea = isTrue(element, "ignore-safe-area");
    panel.setIgnoreSafeArea(ignoreSafeArea);

    CLoaderStateGuard saved(*this);
    if (ignoreSafeArea && !m_margins.isZero()) {
        clearMargins();
        updateScaleMode(parent);
    }

    scl::CPosition pos = defaultPosition();
    const CXmlElem posNode = childNamed(element, "pos");
    if (!posNode.isNull())
        readPos(posNode, pos, "pos");
    scl::CPosition unscaled = pos;

    if (isScaled()) {
        // The skin's own numbers, nothing scaled.
        clearSizes();
        clearMargins();
        scl::CPosition plain = defaultPosition();
        const bool found = !posNode.isNull() && readPos(posNode, plain, "pos");
        if (found && plain.widthGiven && plain.heightGiven) {
            unscaled = plain;
        } else {
            unscaled.width = 0;
            unscaled.height = 0;
            if (!found) {
                unscaled.widthGiven = false;
                unscaled.heightGiven = false;
            }
            const CStringUtf8 imagePath = concat(path, "/img");
            scl::CSize imageSize;
            if (hasNode(imagePath) && readImageSize(node(imagePath), imageSize, CStringUtf8())) {
                if (!plain.widthGiven)
                    unscaled.width = imageSize.width;
                if (!plain.heightGiven)
                    unscaled.height = imageSize.height;
            }
        }
        saved.restoreSizes();
        if (!ignoreSafeArea)
            saved.restoreMargins();
    }

    applySafeAreaOffset(parent, pos);

    scl::CScaling rule;
    readScaling(element, rule, "resize");
    scl::CScaler scaler = layoutSize();

    const bool existed = window.isWindow();
    CVisibilityStates states;
    if (existed) {
        panel.saveVisibility(states);
        if (isScaled()) {
            scaler.setScaling(rule);
            if (unscaled.width < 1 || unscaled.height < 1)
                unscaled.size() = dialog.dialogDesignSize();
            scl::CSize scaled = pos.size();
            if (!pos.widthGiven)
                scaled.width = scaler.scaleX(unscaled.width);
            if (!pos.heightGiven)
                scaled.height = scaler.scaleY(unscaled.height);
            // What the panel loads now is scaled relative to the panel.
            setSizes(unscaled.size(), scaled);
        }
    }

    if (!isTabStop(path))
        style |= kStyleNoTabStop;

    if (!form.createPanel(parent) || !window.isWindow())
        return;

    window.setDlgCtrlID(id);
    panel.setScaling(rule);
    scl::CScaling altRule;
    if (readScaling(element, altRule, "resize-alt"))
        panel.setAltScaling(altRule);

    if (form.backgroundImage().isNull() && pos.widthGiven && pos.heightGiven)
        form.setBackgroundDesignSize(pos.size());

    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    const bool hasHorizontal = readAlign(element, "h-anchor", horizontal);
    const bool hasVertical = readVAlign(element, "v-anchor", vertical);
    static constexpr std::int32_t kHorizontalBits[] = {ISkinPanel::afLeft, ISkinPanel::afHCenter, ISkinPanel::afRight};
    static constexpr std::int32_t kVerticalBits[] = {ISkinPanel::afTop, ISkinPanel::afVCenter, ISkinPanel::afBottom};
    if (hasVertical)
        panel.setAnchorFlags((hasHorizontal ? kHorizontalBits[horizontal] : 0) + kVerticalBits[vertical]);
    else if (hasHorizontal)
        panel.setAnchorFlags(kHorizontalBits[horizontal]);

    saved.restore();

    if (!isVisible(path) || (style & kStyleHidden) != 0)
        window.setVisible(false);
    if ((style & kStyleNoTabStop) != 0)
        window.setTabStop(false);

    if (!pos.widthGiven)
        pos.width = form.backgroundWidth();
    if (!pos.heightGiven)
        pos.height = form.backgroundHeight();
    if ((style & kStyleKeepPlace) == 0 && dynamic_cast<scl::IForm*>(parent) == nullptr) {
        pos.x = 0;
        pos.y = 0;
    }
    panel.setPosition(pos);

    const scl::CSize designSize = dialog.dialogDesignSize();
    if (designSize.width <= 0 || designSize.height <= 0)
        dialog.setDialogDesignSize(unscaled.size());

    panel.onPanelChanged();
    if (existed)
        panel.restoreVisibility(states);
}

bool CResLoader::readBackgroundImage(const CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                                     const CStringUtf8& attributeName) const
{
    const CXmlElem element = node(path);
    rule = scl::CScaling();
    readScaling(element, rule, "resize");
    const CXmlElem imageElement = childNamed(element, attributeName.c_str());
    return !imageElement.isNull() && readImage(imageElement, image, CStringUtf8());
}

void CResLoader::loadFormBackground(const CStringUtf8& path, scl::CFormBackground& background,
                                    const CStringUtf8& attributeName)
{
    scl::CImage image;
    scl::CScaling rule;
    readBackgroundImage(path, image, rule, attributeName);
    const CXmlElem element = node(path);

    const CStringUtf8 themePath = concat(path, "/bg-theme");
    CStringUtf8 themeFolder;
    CStringUtf8 backgroundFolder;
    if (hasNode(themePath) && backgroundThemeFolder(themeFolder, backgroundFolder)) {
        const CXmlElem theme = node(themePath);
        const CXmlElem themeImage = childNamed(theme, "img");
        if (!themeImage.isNull()) {
            CStringUtf8 source;
            const CXmlAttr src = themeImage.findAttribute("src");
            if (!src.isNull())
                source = src.asString();
            if (!isAbsoluteSkinPath(source))
                source = concat(resourceFolder(theme, true), source);
            if (!source.empty()) {
                CStringUtf8 full = concat(backgroundFolder, themeFolder);
                if (!source.startsWith("/"))
                    full.append("/");
                full.append(source);
                source = full;
            }
            scl::CImage layered;
            if (readImage(themeImage, layered, source)) {
                if (!image.isNull())
                    image.copyToWithOpacity(0, 0, layered, 255);
                image = layered;
            }
        }
    }

    scl::IStatic* backgroundStatic = background.backgroundStatic();
    if (backgroundStatic != nullptr) {
        scl::IWindow* staticWindow = WIN(backgroundStatic);
        const scl::CPosition& position = CTRL(backgroundStatic)->position();
        if (staticWindow->isWindow() && (position.left() != 0 || position.top() != 0)) {
            scl::CPosition moved = position;
            moved.setLeft(0);
            moved.setTop(0);
            staticWindow->moveWindow(moved);
            CTRL(backgroundStatic)->setDesignPosition(moved);
        }
    }

    bool manualResize = rule.widthMode != scl::CScaling::Keep || rule.heightMode != scl::CScaling::Keep;
    if (manualResize && element.hasAttribute("manual-resize"))
        manualResize = isTrue(element, "manual-resize");
    background.setManualResize(manualResize);
    background.setBackgroundDesignSize(scl::CSize(image.width(), image.height()));

    if (backgroundStatic != nullptr) {
        CTRL(backgroundStatic)->setScaling(rule);
        scl::CScaling altRule;
        if (readScaling(element, altRule, "resize-alt"))
            CTRL(backgroundStatic)->setAltScaling(altRule);
    }
    background.setBackgroundImage(image);
}

} // namespace Vivor::gui
