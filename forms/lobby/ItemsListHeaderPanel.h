#pragma once

// The header strip of the lobby's long lists: a search box that filters the
// list as the player types, and a sort list offering every sortable column
// twice, ascending then descending. The header holds no items; it works
// through the list's data processor. The last sort choice is kept by the
// header's dialog id for the rest of the run (ItemsListSortStates.h).
//
// IItemsListHeaderPanel is the logic; CItemsListHeaderPanelImpl
// (ItemsListHeaderPanelImpl.h) joins it to a panel base of either toolkit.

#include "base/strings/StringUtf8.h"
#include "scl/combo/IComboBox.h"
#include "scl/edit/EditEvents.h"

#include <memory>
#include <vector>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::scl {
class IEdit;
class IStatic;
}

namespace Vivor::forms {

class IItemsListHeaderPanelDataProcessor;

class IItemsListHeaderPanel : public scl::IEditEvents, public scl::IComboBoxEvents
{
public:
    static constexpr const char* kSkinPath = "/items_list_header_panel";
    static constexpr const char* kPhoneSkinPath = "/items_list_header_panel_xphone";
    static constexpr const char* kSortByKey = "dlg.items-list-header.sort-by";
    static constexpr const char* kAscendingKey = "dlg.items-list-header.asc-sorting";
    static constexpr const char* kDescendingKey = "dlg.items-list-header.desc-sorting";

    // The widget header for window type 0, the quick one for 1; none for any
    // other value. An empty skin path, or one the skin lacks, gives the
    // default element of the idiom.
    static IItemsListHeaderPanel* create(int windowType, cdm::CClientDataModel* dataModel,
                                         cc::CNotificationPumpBase* pump,
                                         IItemsListHeaderPanelDataProcessor* dataProcessor,
                                         const qal::base::CStringUtf8& skinPath);

    virtual ~IItemsListHeaderPanel();

    IItemsListHeaderPanel(const IItemsListHeaderPanel&) = delete;
    IItemsListHeaderPanel& operator=(const IItemsListHeaderPanel&) = delete;

    // Every keystroke in the header's own search box filters the list.
    void editTextChanged(scl::IEdit* edit) override;
    // The player's choice in the header's own sort list: the column at
    // index / 2, ascending when the item's data is positive; kept for the
    // dialog id (removed for -1) and handed to the list.
    void comboSelectionChanged(scl::IComboBox* comboBox, int index) override;

    // Sorts the list and shows the choice (none for a column that is not
    // sortable); the kept choice stays as it was.
    void setSortColumn(const qal::base::CStringUtf8& columnId, bool ascending);
    // Puts a new text into the search box; filters in every case.
    void setFilterText(const qal::base::CStringUtf8& text);
    // Asks the list for its sortable columns again and rebuilds the sort
    // list: item 2i is column i ascending (data 1), 2i + 1 descending
    // (data 0).
    void fillSortCombo();

    const std::vector<qal::base::CStringUtf8>& sortableColumns() const { return m_sortableColumns; }
    const qal::base::CStringUtf8& sortColumn() const { return m_sortColumn; }
    bool isAscending() const { return m_ascending; }
    const qal::base::CStringUtf8& filterText() const { return m_filterText; }
    scl::IEdit* searchBox() const { return m_searchBox.get(); }
    scl::IStatic* sortLabel() const { return m_sortLabel.get(); }
    scl::IComboBox* sortList() const { return m_sortList.get(); }

protected:
    // The controls are made for the windowing subsystem (0 widgets, 1
    // quick); their windows come with the skin.
    IItemsListHeaderPanel(int subsystem, IItemsListHeaderPanelDataProcessor* dataProcessor,
                          qal::base::CStringUtf8 skinPath);

    // The form side's parts the logic needs.
    virtual qal::base::CStringUtf8 headerText(const qal::base::CStringUtf8& key) const = 0;
    virtual qal::base::CStringUtf8 headerDialogId() const = 0;

    // The kept choice of the dialog id, when there is one.
    void restoreSortState();
    // The sort list's item of the current choice; -1 when the column is not
    // sortable.
    int sortItemIndex() const;

    IItemsListHeaderPanelDataProcessor* m_dataProcessor;
    qal::base::CStringUtf8 m_skinPath;
    std::vector<qal::base::CStringUtf8> m_sortableColumns;
    qal::base::CStringUtf8 m_sortColumn;
    bool m_ascending = true;
    qal::base::CStringUtf8 m_filterText;
    std::unique_ptr<scl::IEdit> m_searchBox;
    std::unique_ptr<scl::IStatic> m_sortLabel;
    std::unique_ptr<scl::IComboBox> m_sortList;
};

} // namespace Vivor::forms
