#include "scl/images/ImageMatrix.h"

#include "core/notifications/FatalCheck.h"

#include <algorithm>

namespace Vivor::scl {

CImageMatrix::CImageMatrix() = default;

CImageMatrix::~CImageMatrix() = default;

bool CImageMatrix::loadImage(const qal::base::CStringUtf8& fileName, int nCols, int nRows)
{
    CImage image;
    if (!image.load(fileName))
        return false;
    return loadImage(image, static_cast<unsigned>(nCols), static_cast<unsigned>(nRows));
}

bool CImageMatrix::loadImage(const CImage& image, unsigned nCols, unsigned nRows)
{
    if (nRows == 0 || nCols == 0 || image.isNull())
        return false;
    // The image may be a cell of this very matrix.
    const CImage whole = image;
    m_source.clear();
    m_imgs.clear();
    m_imgs.resize(static_cast<std::size_t>(nRows) * nCols);
    m_rows = static_cast<int>(nRows);
    m_cols = static_cast<int>(nCols);
    m_cellWidth = static_cast<int>(static_cast<float>(whole.width()) / static_cast<float>(m_cols));
    m_cellHeight = static_cast<int>(static_cast<float>(whole.height()) / static_cast<float>(m_rows));
    assignImage(whole);
    return true;
}

void CImageMatrix::assignImage(const CImage& image)
{
    if (m_source.isNull() || image.sizeRef() == m_source.sizeRef()) {
        m_source = image;
    } else {
        CImage sized;
        image.scaled(m_source.width(), m_source.height(), sized);
        m_source = sized;
    }
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_cols; ++column) {
            CImage& cell = m_imgs[static_cast<std::size_t>(column + row * m_cols)];
            cell.clear();
            m_source.copyRectTo(CPosition(column * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight), cell,
                                CPoint(-1, -1));
        }
    }
}

int CImageMatrix::cellIndex(int column, int row) const
{
    const int idx = column + row * m_cols;
    VIVOR_CC_CHECK("imageAt", idx < (int)m_imgs.size());
    return idx;
}

CImage& CImageMatrix::imageAt(int column, int row)
{
    return m_imgs[static_cast<std::size_t>(cellIndex(column, row))];
}

const CImage& CImageMatrix::imageAt(int column, int row) const
{
    return m_imgs[static_cast<std::size_t>(cellIndex(column, row))];
}

QRegion CImageMatrix::regionAt(int column, int row) const
{
    if (m_imgs.empty())
        return QRegion();
    return imageAt(column, row).opaqueRegion();
}

void CImageMatrix::clear()
{
    m_rows = m_cols = m_cellWidth = m_cellHeight = 0;
    m_imgs.clear();
}

void CImageMatrix::updateCellSize()
{
    int width = 0;
    int height = 0;
    for (const CImage& cell : m_imgs) {
        width = std::max(width, cell.width());
        height = std::max(height, cell.height());
    }
    m_cellWidth = width;
    m_cellHeight = height;
}

void CImageMatrix::setCellSize(int width, int height)
{
    const CSize oldCell(m_cellWidth, m_cellHeight);
    for (CImage& cell : m_imgs) {
        CSize target(width, height);
        if (cell.sizeRef() != oldCell) {
            // Cells of their own size keep their proportion to the cell; an
            // old cell side of zero gives no proportion, the new side is used.
            if (oldCell.width != 0)
                target.width = cell.width() * width / oldCell.width;
            if (oldCell.height != 0)
                target.height = cell.height() * height / oldCell.height;
        }
        CImage sized;
        cell.scaled(target.width, target.height, sized);
        cell = sized;
    }
    m_cellWidth = width;
    m_cellHeight = height;
    const CSize whole(m_cols * width, m_rows * height);
    if (whole != m_source.sizeRef()) {
        CImage sized;
        m_source.scaled(whole.width, whole.height, sized);
        m_source = sized;
    }
}

void CImageMatrix::cropCell(int column, int row, int left, int top, int right, int bottom)
{
    if (m_imgs.empty() || (left == 0 && top == 0 && right == 0 && bottom == 0))
        return;
    CImage& cell = imageAt(column, row);
    const CImage whole = cell;
    whole.copyRectTo(CPosition(left, top, whole.width() - left - right, whole.height() - top - bottom), cell,
                     CPoint(-1, -1));
}

void CImageMatrix::preparePixmaps()
{
    for (CImage& cell : m_imgs) {
        if (!cell.isDeferred())
            cell.pixmap();
    }
}

} // namespace Vivor::scl
