#include "gui/display/PlayerRating.h"

#include "gui/resources/ResLoader.h"

#include <QtGlobal>

#include <algorithm>

namespace Vivor::gui {

using qal::base::CStringUtf8;

bool CRatingImages::loadImage(const CResLoader& loader, const CStringUtf8& elementPath)
{
    return loader.loadImageMatrix(elementPath, m_ratingImages, "imgm", CStringUtf8());
}

bool CRatingImages::hasImageFor() const
{
    return !m_ratingImages.isEmpty() && m_ratingImages.rows() > 0 && m_ratingImages.cols() > 0;
}

const scl::CImage& CRatingImages::getImage(std::uint32_t rating, std::int32_t subrating) const
{
    if (m_ratingImages.isEmpty())
        qt_assert_x("getImage", "!m_ratingImages.isEmpty()", __FILE__, __LINE__);
    const std::uint32_t rows = static_cast<std::uint32_t>(m_ratingImages.rows());
    const std::uint32_t cols = static_cast<std::uint32_t>(m_ratingImages.cols());
    // Unsigned like the level: a level of 0 wraps round to the last row.
    const std::uint32_t level = rating - 1;
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    if (subrating >= 0) {
        row = level;
        column = static_cast<std::uint32_t>(subrating);
    } else {
        row = level / cols;
        column = level % cols;
    }
    row = std::min(row, rows - 1);
    column = std::min(column, cols - 1);
    return m_ratingImages.imageAt(static_cast<int>(column), static_cast<int>(row));
}

} // namespace Vivor::gui
