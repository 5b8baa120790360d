#include "gui/display/PlayerRating.h"

#include "base/format/FormatText.h"
#include "gui/resources/ResLoader.h"
#include "gui/texts/SkinLSBase.h"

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

void CRatingImages::loadRatingNames(const CSkinLSBase& strings)
{
    m_names.assign(1, CStringUtf8());
    for (std::uint32_t level = 1; level < 4294967295u; ++level) {
        const CStringUtf8 key = qal::base::formatText("common-value.rating_%1", level);
        if (!strings.hasString(key))
            break;
        m_names.push_back(strings.getString(key));
    }
}

CStringUtf8 CRatingImages::getRatingName(std::uint32_t rating, std::int32_t subrating,
                                         const CSkinLSBase* strings) const
{
    CStringUtf8 name;
    if (rating < m_names.size())
        name = m_names[rating];
    else if (!m_names.empty())
        name = m_names.front();
    if (strings != nullptr && subrating >= 0) {
        const CStringUtf8 key = qal::base::formatText("common-value.subrating_%1", subrating);
        if (strings->hasString(key))
            name = qal::base::formatText(strings->getText(key), name);
    }
    return name;
}

} // namespace Vivor::gui
