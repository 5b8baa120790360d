#pragma once

// What the country flags read of a skin: whether it has an element, the
// image matrix under an element's child, and the "row" children of an
// element. The resource loader of the skins library supplies the real one.

#include "base/strings/StringUtf8.h"

#include <QImage>

#include <optional>
#include <vector>

namespace Vivor::cc {

// An image cut into cols × rows equal cells.
struct CFlagImageMatrix
{
    QImage image;
    int cols = 0;
    int rows = 0;

    int cellCount() const noexcept { return cols * rows; }
    // A copy of the cell; a null image outside the matrix.
    QImage cell(int col, int row) const;
};

// The attributes of one "row" element; absent ones are empty.
struct CFlagRow
{
    std::optional<qal::base::CStringUtf8> code;
    std::optional<qal::base::CStringUtf8> idx;
};

class IFlagSkin
{
public:
    virtual ~IFlagSkin() = default;
    virtual bool hasNode(const qal::base::CStringUtf8& path) const = 0;
    // False when the element has no such child.
    virtual bool loadImageMatrix(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& childName,
                                 CFlagImageMatrix& matrix) const = 0;
    // The "row" children in document order; throws the XML layer's exception
    // when the element is missing.
    virtual std::vector<CFlagRow> rows(const qal::base::CStringUtf8& path) const = 0;
};

} // namespace Vivor::cc
