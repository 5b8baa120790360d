// Loaders of swipe views and web banners.

#include "gui/resources/ResLoader.h"

#include "config/common/CommonHelpers.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoaderSteps.h"
#include "scl/banner/IBanner.h"
#include "scl/control/IControl.h"
#include "scl/scaling/Scaler.h"
#include "scl/swipeview/ISwipeView.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using namespace loadersteps;

namespace {

// A banner with scroll bars.
constexpr std::uint32_t bannerScrollBarsStyle = 0x400;

// A banner address: a text without a scheme names a file of the skin when
// nothing says it is part of a longer address.
CStringUtf8 bannerAddress(const CResLoader& loader, const CStringUtf8& text, bool asFile)
{
    if (!asFile || !common::urlScheme(text).empty())
        return text;
    const CStringUtf8 fullPath = loader.fullPath(text);
    CStringUtf8 address("file://");
    if (!fullPath.startsWith("/"))
        address.append("/");
    address.append(fullPath);
    return address;
}

} // namespace

void CResLoader::loadSwipeView(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                               scl::ISwipeView* swipeView)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(swipeView);
    scl::IControl& control = *CTRL(swipeView);

    scl::CPosition position = controlPosition(*this, element, parent);
    swipeView->m_images.clear();
    swipeView->secondImages().clear();

    scl::CScaling rule;
    applyScalingRules(*this, element, control, &rule);
    readImageInControlFrame(*this, element, rule, position, swipeView->m_images);
    if (element.hasChild("page-indicator"))
        readMatrixCells(element.child("page-indicator").child("img"), swipeView->secondImages(), 1, 2,
                        CStringUtf8());
    applyTextOffsets(*this, element, window);

    control.setStyle(style);
    swipeView->create(parent, position);
    if (window.isWindow())
        window.setDlgCtrlID(id);
    applyVisibility(*this, path, style, window);
}

void CResLoader::loadBanner(scl::IWindow* parent, int id, const CStringUtf8& path, std::uint32_t style,
                            scl::IBanner* banner)
{
    const CXmlElem element = node(path);
    scl::IWindow& window = *WIN(banner);

    banner->setOriginalUrl(banner->url());
    banner->setBaseUrl(CStringUtf8());
    banner->setUrlOptionsKey(CStringUtf8());

    scl::CPosition position = defaultPosition();
    if (element.hasChild("pos"))
        readPos(element.child("pos"), position, "pos");
    if ((!position.widthGiven || !position.heightGiven) && element.hasChild("img")) {
        const CXmlElem image = element.child("img");
        scl::CSize natural;
        if (readImageSize(image, natural, CStringUtf8())) {
            scl::CScaling rule;
            if (isScaled() && readScaling(image, rule, "resize")) {
                scl::CScaler scaler = layoutSize();
                scaler.setScaling(rule);
                scaler.scaleSize(natural);
            }
            if (!position.widthGiven)
                position.width = natural.width;
            if (!position.heightGiven)
                position.height = natural.height;
            position.widthGiven = true;
            position.heightGiven = true;
        }
    }
    applySafeAreaOffset(parent, position);

    const CXmlElem params = element.hasChild("params") ? element.child("params") : CXmlElem();
    if (params) {
        if (params.hasAttribute("scrollbars") && params.attribute("scrollbars").asBool())
            style |= bannerScrollBarsStyle;
        if (params.hasAttribute("enable-navigation"))
            banner->setNavigationEnabled(params.attribute("enable-navigation").asBool());
    }
    applyScalingRules(*this, element, *CTRL(banner));

    banner->create(parent, position, style, id);
    applyVisibility(*this, path, style, window);

    if (params) {
        if (params.hasAttribute("default"))
            banner->setDefaultUrl(fullPath(params.attribute("default").asString()));
        if (params.hasAttribute("error"))
            banner->setErrorUrl(fullPath(params.attribute("error").asString()));
        if (params.hasAttribute("bannerplace"))
            banner->setBannerPlace(params.attribute("bannerplace").asString());
        if (params.hasAttribute("base-url")) {
            banner->setBaseUrl(params.attribute("base-url").asString());
            banner->setUrl(banner->baseUrl());
        } else if (params.hasAttribute("url-options-key")) {
            banner->setUrlOptionsKey(params.attribute("url-options-key").asString().trim());
        }
        if (params.hasAttribute("url")) {
            const bool asFile = banner->baseUrl().empty() && !params.hasAttribute("url-options-key");
            const CStringUtf8 address =
                bannerAddress(*this, params.attribute("url").asString(), asFile);
            banner->setOriginalUrl(address);
            banner->setUrl(address);
            banner->reloadPage();
        }
        return;
    }
    const CXmlElem parentElement = element.parent();
    if (parentElement && parentElement.hasChild("url")) {
        const CStringUtf8 address =
            bannerAddress(*this, parentElement.child("url").attribute("src").asString(), true);
        banner->setOriginalUrl(address);
        banner->setUrl(address);
        banner->reloadPage();
    }
}

} // namespace Vivor::gui
