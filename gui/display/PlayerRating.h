#pragma once

// A player's rating (status level) as an image and a name: the images are
// cut from one skin image, rows the rating levels and columns the
// sub-levels; the names come from the skin's texts "common-value.rating_1",
// "common-value.rating_2", ... GUI thread only.

#include "base/strings/StringUtf8.h"
#include "scl/images/ImageMatrix.h"

#include <cstdint>
#include <vector>

namespace Vivor::gui {

class CResLoader;
class CSkinLSBase;

class CRatingImages
{
public:
    // Cuts the image that the element's "imgm" child describes; the loader's
    // answer. A missing element throws EElementNotFound.
    bool loadImage(const CResLoader& loader, const qal::base::CStringUtf8& elementPath);
    bool hasImageFor() const;
    // The image of the level (from 1) and sub-level; without a sub-level (a
    // negative one) the levels run through the cells row by row. Levels and
    // sub-levels past the matrix take its last row or column. The matrix
    // must not be empty.
    const scl::CImage& getImage(std::uint32_t rating, std::int32_t subrating) const;

    // Reads the names of the levels until the first level without a text.
    void loadRatingNames(const CSkinLSBase& strings);
    // The level's name, in the sub-level's format when the skin has one.
    // A level without a name, and any level before the names are read,
    // gives the empty text.
    qal::base::CStringUtf8 getRatingName(std::uint32_t rating, std::int32_t subrating,
                                         const CSkinLSBase* strings) const;

    const scl::CImageMatrix& images() const noexcept { return m_ratingImages; }
    const std::vector<qal::base::CStringUtf8>& names() const noexcept { return m_names; }

private:
    scl::CImageMatrix m_ratingImages;
    std::vector<qal::base::CStringUtf8> m_names;
};

} // namespace Vivor::gui
