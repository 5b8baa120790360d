#pragma once

// The small national flags of a skin: one image of equal cells, and the
// skin's list of which cell shows which country. Each known country gets a
// copy of its cell; the code "??" names the flag of unknown countries.
// GUI thread only.

#include "base/strings/StringUtf8.h"
#include "core/flags/FlagSkin.h"

#include <map>
#include <memory>

namespace Vivor::cdm {
class CCountries;
}

namespace Vivor::cc {

using TFlagImage = std::shared_ptr<const QImage>;

class CCountryIcons
{
public:
    CCountryIcons(const IFlagSkin& skin, const qal::base::CStringUtf8& skinPath, const cdm::CCountries& countries);

    // Replaces the content from the skin element at the path.
    void load(const IFlagSkin& skin, const qal::base::CStringUtf8& skinPath, const cdm::CCountries& countries);
    // The flag of the code (exact, case-sensitive), else the default flag,
    // which may be null.
    const TFlagImage& getCountryFlagImage(const qal::base::CStringUtf8& code) const;
    bool contains(const qal::base::CStringUtf8& code) const { return m_images.count(code) != 0; }
    bool isEmpty() const noexcept { return m_images.empty(); }
    const TFlagImage& defaultImage() const noexcept { return m_defaultImage; }
    const std::map<qal::base::CStringUtf8, TFlagImage>& images() const noexcept { return m_images; }
    void clear();

private:
    std::map<qal::base::CStringUtf8, TFlagImage> m_images;
    TFlagImage m_defaultImage;
};

} // namespace Vivor::cc
