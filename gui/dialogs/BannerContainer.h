#pragma once

// A form's web banners: up to two (a first and a second banner place), made
// for the toolkit of the form the container is part of and loaded from the
// client skin. The container is always a base of a form (an scl::IWindow);
// forms override loadBanner to add a step of their own after the skin's.

#include "base/strings/StringUtf8.h"

#include <memory>

namespace Vivor::scl {
class IBanner;
class IWindow;
} // namespace Vivor::scl

namespace Vivor::gui {

class CBannerContainer
{
public:
    CBannerContainer();
    virtual ~CBannerContainer();

    CBannerContainer(const CBannerContainer&) = delete;
    CBannerContainer& operator=(const CBannerContainer&) = delete;

    // Applies the client skin's banner element at the path to the banner in
    // the form's window; nothing when the skin has no such element.
    virtual void loadBanner(scl::IWindow* form, int id, const qal::base::CStringUtf8& path, scl::IBanner* banner);
    // Makes a new banner for the toolkit of the container's own window in
    // the place, deleting the one it replaces, then loads it.
    virtual void createBanner(scl::IWindow* form, int id, const qal::base::CStringUtf8& path);
    virtual void createSecondBanner(scl::IWindow* form, int id, const qal::base::CStringUtf8& path);

    scl::IBanner* banner() const { return m_banner.get(); }
    scl::IBanner* secondBanner() const { return m_secondBanner.get(); }

private:
    void createInPlace(std::unique_ptr<scl::IBanner>& place, scl::IWindow* form, int id,
                       const qal::base::CStringUtf8& path);

    // Declared in this order so that the second banner goes first.
    std::unique_ptr<scl::IBanner> m_banner;
    std::unique_ptr<scl::IBanner> m_secondBanner;
};

} // namespace Vivor::gui
