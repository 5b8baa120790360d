#pragma once

// The rows and the cell of the touch list benchmarks, the same for the
// widgets and the QML list so their figures compare: 60-high rows with a
// table name on the left and a seat count on the right.

#include "scl/touchlist/ITouchedListView.h"

#include <string>

namespace touchlistbench {

constexpr int benchRows = 10000;

class CBenchRows : public Vivor::scl::ITouchedListViewEvents
{
public:
    int listViewRowsCount(Vivor::scl::ITouchedListView* /*list*/) override { return count; }
    void listViewCellData(Vivor::scl::ITouchedListView* /*list*/, int row, int /*subCell*/, bool /*selected*/,
                          Vivor::scl::CTouchedListViewCellData& data) override
    {
        ++dataCalls;
        if (Vivor::scl::CTouchedListViewCellItem* text = data.findItem("leftText"))
            text->text = qal::base::CStringUtf8(("Table " + std::to_string(row)).c_str());
        if (Vivor::scl::CTouchedListViewCellItem* text = data.findItem("rightText"))
            text->text = "6/9";
    }

    int count = 0;
    long dataCalls = 0;
};

// A 400 wide cell, 60 high, with its two texts.
inline void describeBenchCell(Vivor::scl::CTouchedListViewCellDesc& desc)
{
    using namespace Vivor::scl;
    desc.size = CSize(400, 60);
    desc.normalBackgroundColor = 0xFFF4F4F4u;
    CTouchedListViewItemDesc* left = desc.findItemDesc("leftText");
    left->position = CPosition(12, 30, 250, 60, haLeft, vaMiddle);
    left->position.widthGiven = left->position.heightGiven = true;
    CTouchedListViewItemDesc* right = desc.findItemDesc("rightText");
    right->position = CPosition(388, 30, 118, 60, haRight, vaMiddle);
    right->position.widthGiven = right->position.heightGiven = true;
}

} // namespace touchlistbench
