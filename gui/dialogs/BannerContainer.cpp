#include "gui/dialogs/BannerContainer.h"

#include "gui/skinsmanager/SkinsManager.h"
#include "scl/banner/IBanner.h"
#include "scl/window/IWindow.h"

using qal::base::CStringUtf8;

namespace Vivor::gui {

CBannerContainer::CBannerContainer() = default;

CBannerContainer::~CBannerContainer() = default;

void CBannerContainer::loadBanner(scl::IWindow* form, int id, const CStringUtf8& path, scl::IBanner* banner)
{
    CResLoader& loader = getClientSkinsManager().resLoader();
    // No banner is made when the toolkit's back end is not in the program.
    if (banner == nullptr || !loader.hasNode(path))
        return;
    loader.loadBanner(form, id, path, 0, banner);
}

void CBannerContainer::createBanner(scl::IWindow* form, int id, const CStringUtf8& path)
{
    createInPlace(m_banner, form, id, path);
}

void CBannerContainer::createSecondBanner(scl::IWindow* form, int id, const CStringUtf8& path)
{
    createInPlace(m_secondBanner, form, id, path);
}

void CBannerContainer::createInPlace(std::unique_ptr<scl::IBanner>& place, scl::IWindow* form, int id,
                                     const CStringUtf8& path)
{
    scl::IWindow* own = scl::WIN(this);
    place.reset(scl::IBanner::createInstance(own->windowingSubsystem()));
    loadBanner(form, id, path, place.get());
}

} // namespace Vivor::gui
