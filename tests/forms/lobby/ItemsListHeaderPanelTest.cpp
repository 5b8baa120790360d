#include "forms/support/FormsFixture.h"

#include "forms/lobby/ItemsListHeaderPanel.h"
#include "forms/lobby/ItemsListHeaderPanelDataProcessor.h"
#include "forms/lobby/ItemsListSortStates.h"
#include "scl/combo/IComboBox.h"
#include "scl/edit/IEdit.h"
#include "scl/static/IStatic.h"

// The list header: the sort list built from the list's columns, the choice
// kept for the header's dialog id, and the search box's filtering, over both
// toolkits.

namespace itemslistheaderpaneltest {

using namespace panelfixture;
using Vivor::forms::IItemsListHeaderPanel;
using Vivor::forms::IItemsListHeaderPanelDataProcessor;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

const char* const kLayout = R"(<res>
  <icon/>
  <test_dialog>
    <img src="img/bg.png"/>
  </test_dialog>
  <items_list_header_panel>
    <pos x="0" y="0" w="320" h="48"/>
    <img src="img/header.png"/>
    <e-search bgcolor="#FFFFFF"><pos x="8" y="8" w="140" h="32"/><font face="Roboto" size="11" color="#202020"/></e-search>
    <st-sort-by><pos x="154" y="8" w="50" h="32"/><font face="Roboto" size="11" color="#FFFFFF"/></st-sort-by>
    <cmb-columns><pos x="206" y="8" w="106" h="32"/><font face="Roboto" size="11" color="#202020"/></cmb-columns>
  </items_list_header_panel>
  <tables>
    <header_panel>
      <pos x="0" y="0" w="320" h="48"/>
      <img src="img/header.png"/>
      <e-search bgcolor="#FFFFFF"><pos x="8" y="8" w="300" h="32"/><font face="Roboto" size="11" color="#202020"/></e-search>
    </header_panel>
  </tables>
</res>)";

const char* const kStrings = "dlg.items-list-header.sort-by:=Sort\n"
                             "dlg.items-list-header.asc-sorting:=%1 up\n"
                             "dlg.items-list-header.desc-sorting:=%1 down\n";

// The list side: its columns and what the header asked of it.
class CRecordingList : public IItemsListHeaderPanelDataProcessor
{
public:
    CStringUtf8 headerCellText(const CStringUtf8& columnId) override
    {
        return qal::base::concatenate("Col ", columnId);
    }
    void filterColumns(std::vector<CStringUtf8>& columnIds) override
    {
        columnIds.insert(columnIds.end(), columns.begin(), columns.end());
    }
    void sortItems(const CStringUtf8& columnId, bool ascending) override { sorts.push_back({columnId, ascending}); }
    void filterItems(const CStringUtf8& text) override { filters.push_back(text); }

    std::vector<CStringUtf8> columns{"a", "b", "c"};
    std::vector<std::pair<CStringUtf8, bool>> sorts;
    std::vector<CStringUtf8> filters;
};

class ItemsListHeaderPanelTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        m_skin.folder().writePng("img/header.png", 320, 48, qRgb(60, 90, 170));
        m_skin.folder().write("strings.txt", kStrings);
        m_skin.load(kLayout);
        Vivor::forms::itemslistsort::remove(IItemsListHeaderPanel::kSkinPath);
        Vivor::forms::itemslistsort::remove("/tables/header_panel");
        m_owner = make(nullptr, "/test_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
    }
    void TearDown() override
    {
        for (IVivorPanel*& panel : m_panels)
            m_owner->deletePanel(panel);
        delete m_owner;
        Vivor::forms::itemslistsort::remove(IItemsListHeaderPanel::kSkinPath);
        dialogfixture::CDialogTest::TearDown();
    }

    IItemsListHeaderPanel* openHeader(CRecordingList& list, const CStringUtf8& skinPath = CStringUtf8())
    {
        IVivorPanel* panel = m_owner->createPanel(
            m_owner->dialogWindow(),
            [&] {
                return dynamic_cast<IVivorPanel*>(
                    IItemsListHeaderPanel::create(backEnd(), m_model.model(), m_model.pump(), &list, skinPath));
            },
            false, true);
        if (panel == nullptr)
            return nullptr;
        m_panels.push_back(panel);
        return dynamic_cast<IItemsListHeaderPanel*>(panel);
    }

    static std::vector<std::pair<std::string, std::int64_t>> items(Vivor::scl::IComboBox* list)
    {
        std::vector<std::pair<std::string, std::int64_t>> result;
        for (int i = 0; i < list->count(); ++i)
            result.emplace_back(list->itemText(i).c_str(), list->itemData(i));
        return result;
    }

    IVivorDialog* m_owner = nullptr;
    std::vector<IVivorPanel*> m_panels;
};

TEST_P(ItemsListHeaderPanelTest, ThreeColumnsGiveSixItemsAscendingThenDescending)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(dynamic_cast<IVivorDialog*>(header)->dialogId(), CStringUtf8("/items_list_header_panel"));
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"Col a up", 1}, {"Col a down", 0}, {"Col b up", 1}, {"Col b down", 0}, {"Col c up", 1}, {"Col c down", 0}};
    EXPECT_EQ(items(header->sortList()), expected);
    EXPECT_EQ(header->sortList()->currentIndex(), -1);
    EXPECT_TRUE(list.sorts.empty());
    EXPECT_TRUE(list.filters.empty());

    ASSERT_TRUE(formsfixture::showPanel(dynamic_cast<IVivorPanel*>(header)));
    for (Vivor::scl::IWindow* control : {Vivor::scl::WIN(header->searchBox()), Vivor::scl::WIN(header->sortLabel()),
                                         Vivor::scl::WIN(header->sortList())})
        EXPECT_TRUE(control->isVisible());
    // A search and a choice, for the picture.
    header->setFilterText("ace");
    header->setSortColumn("b", false);
    EXPECT_EQ(header->sortList()->currentIndex(), 3);
    testsupport::runEventsUntil([] { return false; }, 200);
    const QImage image = formsfixture::grabWindow(
        m_owner->dialogWindow(), QStringLiteral("items-list-header-%1").arg(backEnd() == 1 ? "quick" : "widgets"));
    ASSERT_FALSE(image.isNull());
    // The header's strip between the search box and the sort label.
    EXPECT_EQ(image.pixelColor(151, 44).rgb(), qRgb(60, 90, 170));
}

TEST_P(ItemsListHeaderPanelTest, AChoiceSortsAndIsKeptForTheNextHeaderOfTheSameId)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    header->comboSelectionChanged(header->sortList(), 3);
    ASSERT_EQ(list.sorts.size(), 1u);
    EXPECT_EQ(list.sorts[0], std::make_pair(CStringUtf8("b"), false));
    Vivor::forms::CItemsListSortState kept;
    ASSERT_TRUE(Vivor::forms::itemslistsort::find("/items_list_header_panel", kept));
    EXPECT_EQ(kept.column, CStringUtf8("b"));
    EXPECT_FALSE(kept.ascending);

    // A second list with the default path starts with that choice shown,
    // without being sorted by the header.
    CRecordingList second;
    IItemsListHeaderPanel* again = openHeader(second);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->sortColumn(), CStringUtf8("b"));
    EXPECT_FALSE(again->isAscending());
    EXPECT_EQ(again->sortList()->currentIndex(), 3);
    EXPECT_TRUE(second.sorts.empty());

    // -1 forgets the choice and does not sort.
    again->comboSelectionChanged(again->sortList(), -1);
    EXPECT_TRUE(again->sortColumn().empty());
    EXPECT_TRUE(second.sorts.empty());
    EXPECT_FALSE(Vivor::forms::itemslistsort::find("/items_list_header_panel", kept));
    CRecordingList third;
    IItemsListHeaderPanel* fresh = openHeader(third);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->sortColumn().empty());
    EXPECT_EQ(fresh->sortList()->currentIndex(), -1);
}

TEST_P(ItemsListHeaderPanelTest, AnIndexPastTheColumnsChangesNothing)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    header->comboSelectionChanged(header->sortList(), 1);
    list.sorts.clear();
    header->comboSelectionChanged(header->sortList(), 6);
    EXPECT_TRUE(list.sorts.empty());
    EXPECT_EQ(header->sortColumn(), CStringUtf8("a"));
    EXPECT_FALSE(header->isAscending());
}

TEST_P(ItemsListHeaderPanelTest, AKeptColumnTheListNoLongerOffersIsDropped)
{
    Vivor::forms::itemslistsort::save("/items_list_header_panel", {"gone", false});
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->sortColumn().empty());
    EXPECT_TRUE(header->isAscending());
    EXPECT_EQ(header->sortList()->currentIndex(), -1);

    // The list's columns change: the header asks again.
    header->setSortColumn("c", false);
    EXPECT_EQ(header->sortList()->currentIndex(), 5);
    list.columns = {"a", "b"};
    header->fillSortCombo();
    EXPECT_EQ(header->sortList()->count(), 4);
    EXPECT_TRUE(header->sortColumn().empty());
    EXPECT_TRUE(header->isAscending());
}

TEST_P(ItemsListHeaderPanelTest, SetSortColumnSortsAndShowsTheChoiceOrNone)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    struct CRow
    {
        const char* column;
        bool ascending;
        int shown;
    };
    for (const CRow& row : {CRow{"a", true, 0}, CRow{"c", false, 5}, CRow{"x", true, -1}}) {
        SCOPED_TRACE(row.column);
        list.sorts.clear();
        header->setSortColumn(row.column, row.ascending);
        ASSERT_EQ(list.sorts.size(), 1u);
        EXPECT_EQ(list.sorts[0], std::make_pair(CStringUtf8(row.column), row.ascending));
        EXPECT_EQ(header->sortList()->currentIndex(), row.shown);
    }
    // Not kept: only the player's choice is.
    Vivor::forms::CItemsListSortState kept;
    EXPECT_FALSE(Vivor::forms::itemslistsort::find("/items_list_header_panel", kept));
}

TEST_P(ItemsListHeaderPanelTest, TheSearchBoxFiltersAndTheSameFilterTextLeavesTheBoxAlone)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list);
    ASSERT_NE(header, nullptr);
    header->setFilterText("ace");
    CStringUtf8 shown;
    Vivor::scl::WIN(header->searchBox())->getText(shown);
    EXPECT_EQ(shown, CStringUtf8("ace"));

    Vivor::scl::WIN(header->searchBox())->setText("typed");
    header->setFilterText("ace");
    Vivor::scl::WIN(header->searchBox())->getText(shown);
    EXPECT_EQ(shown, CStringUtf8("typed"));
    EXPECT_EQ(list.filters, (std::vector<CStringUtf8>{"ace", "ace"}));

    // The player's keystroke: the box's text filters.
    header->editTextChanged(header->searchBox());
    EXPECT_EQ(header->filterText(), CStringUtf8("typed"));
    EXPECT_EQ(list.filters.back(), CStringUtf8("typed"));
}

TEST_P(ItemsListHeaderPanelTest, ASkinWithoutSortElementsGivesASearchOnlyHeader)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list, "/tables/header_panel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(dynamic_cast<IVivorDialog*>(header)->dialogId(), CStringUtf8("/tables/header_panel"));
    EXPECT_TRUE(Vivor::scl::WIN(header->searchBox())->isWindow());
    EXPECT_FALSE(Vivor::scl::WIN(header->sortLabel())->isWindow());
    EXPECT_FALSE(Vivor::scl::WIN(header->sortList())->isWindow());
    EXPECT_EQ(header->sortableColumns().size(), 3u);
    header->setFilterText("x");
    EXPECT_EQ(list.filters, std::vector<CStringUtf8>{"x"});
}

TEST_P(ItemsListHeaderPanelTest, AMissingSkinPathFallsBackToTheDefaultElement)
{
    CRecordingList list;
    IItemsListHeaderPanel* header = openHeader(list, "/tables/no_such_panel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(dynamic_cast<IVivorDialog*>(header)->dialogId(), CStringUtf8("/items_list_header_panel"));
    EXPECT_TRUE(Vivor::scl::WIN(header->sortList())->isWindow());
}

TEST(ItemsListHeaderPanelFactory, OnlyKindsZeroAndOneMakeAHeader)
{
    for (const int kind : {-1, 2, 7})
        EXPECT_EQ(IItemsListHeaderPanel::create(kind, nullptr, nullptr, nullptr, CStringUtf8()), nullptr) << kind;
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ItemsListHeaderPanelTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace itemslistheaderpaneltest
