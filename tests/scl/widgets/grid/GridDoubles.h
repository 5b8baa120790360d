#pragma once

// A form's side of a grid for the tests: rows of texts by column id that it
// sorts when asked, and a record of everything the grid told it.

#include "scl/widgets/grid/Grid.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace griddoubles {

using Vivor::scl::CGrid;
using Row = std::map<std::string, std::string>;

class CRows : public Vivor::scl::IGridEvents
{
public:
    int gridRowsCount(CGrid* /*grid*/) override { return static_cast<int>(rows.size()); }
    qal::base::CStringUtf8 gridCellText(CGrid* /*grid*/, int row, const qal::base::CStringUtf8& columnId) override
    {
        const Row& values = rows.at(static_cast<std::size_t>(row));
        const auto found = values.find(columnId.c_str());
        return qal::base::CStringUtf8(found != values.end() ? found->second.c_str() : "");
    }
    std::uint32_t gridCellBackgroundColor(CGrid* /*grid*/, int row, int column, std::uint32_t color) override
    {
        const auto found = backgrounds.find({row, column});
        return found != backgrounds.end() ? found->second : color;
    }
    bool gridIsSortable(CGrid* /*grid*/) override { return sortable; }
    void gridSortRequested(CGrid* /*grid*/, const qal::base::CStringUtf8& columnId, bool ascending) override
    {
        sorts.push_back(std::string(columnId.c_str()) + (ascending ? " asc" : " desc"));
        const std::string key = columnId.c_str();
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const std::string& x = a.count(key) != 0 ? a.at(key) : empty;
            const std::string& y = b.count(key) != 0 ? b.at(key) : empty;
            return ascending ? x < y : y < x;
        });
    }
    void gridSelectionChanged(CGrid* /*grid*/, int newRow, int oldRow) override
    {
        selections.emplace_back(newRow, oldRow);
    }
    void gridCellClicked(CGrid* /*grid*/, int row, int column, const Vivor::scl::CPoint& point) override
    {
        clicks.push_back({row, column, point.x, point.y});
    }
    void gridCellDoubleClicked(CGrid* /*grid*/, int row, int column) override
    {
        doubleClicks.emplace_back(row, column);
    }
    std::vector<Vivor::scl::CGridIcon> gridCellIcons(CGrid* /*grid*/, int row,
                                                     const qal::base::CStringUtf8& columnId) override
    {
        const auto found = icons.find({row, columnId.c_str()});
        return found != icons.end() ? found->second : std::vector<Vivor::scl::CGridIcon>();
    }
    void gridWillReload(CGrid* /*grid*/) override { events.push_back("will-reload"); }
    bool gridWantsMouseTracking(CGrid* /*grid*/) override { return tracking; }
    void gridDidReload(CGrid* /*grid*/) override { events.push_back("did-reload"); }

    std::vector<Row> rows;
    std::map<std::pair<int, int>, std::uint32_t> backgrounds;
    std::map<std::pair<int, std::string>, std::vector<Vivor::scl::CGridIcon>> icons;
    bool sortable = false;
    bool tracking = false;
    std::vector<std::string> sorts;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::vector<int>> clicks;
    std::vector<std::pair<int, int>> doubleClicks;
    std::vector<std::string> events;

private:
    std::string empty;
};

// Five players' tables: name, seats and stakes.
inline std::vector<Row> fiveTables()
{
    return {
        {{"name", "Delta"}, {"seats", "6"}, {"stakes", "1/2"}},
        {{"name", "Alpha"}, {"seats", "9"}, {"stakes", "5/10"}},
        {{"name", "Echo"}, {"seats", "2"}, {"stakes", "2/4"}},
        {{"name", "Bravo"}, {"seats", "8"}, {"stakes", "10/20"}},
        {{"name", "Charlie"}, {"seats", "4"}, {"stakes", "25/50"}},
    };
}

} // namespace griddoubles
