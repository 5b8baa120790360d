#pragma once

// One image cut into a grid of equal cells, row by row: the state images of
// a control, the item images of lists and scenes.

#include "scl/images/Image.h"

#include <QRegion>

#include <vector>

namespace Vivor::scl {

class CImageMatrix
{
public:
    CImageMatrix();
    ~CImageMatrix();

    bool loadImage(const qal::base::CStringUtf8& fileName, int nCols, int nRows);
    // Refuses zero counts and an empty image, leaving the matrix unchanged.
    bool loadImage(const CImage& image, unsigned nCols, unsigned nRows);
    // Cuts the image into the current grid; an image of another size than
    // the source is first scaled to the source's size.
    void assignImage(const CImage& image);

    // A cell outside the matrix stops the program.
    CImage& imageAt(int column, int row);
    const CImage& imageAt(int column, int row) const;
    QRegion regionAt(int column, int row) const;

    bool isEmpty() const { return m_imgs.empty(); }
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    const CImage& sourceImage() const { return m_source; }

    // Drops the grid and its cells; the source image stays.
    void clear();
    void updateCellSize();
    void setCellSize(int width, int height);
    void cropCell(int column, int row, int left, int top, int right, int bottom);
    void preparePixmaps();

private:
    int cellIndex(int column, int row) const;

    int m_rows = 0;
    int m_cols = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    CImage m_source;
    std::vector<CImage> m_imgs;
};

} // namespace Vivor::scl
