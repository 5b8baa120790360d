#include "forms/support/FormsFixture.h"

#include "core/app/UiIdiom.h"
#include "forms/lobby/ItemsListHeaderPanel.h"
#include "forms/lobby/ItemsListHeaderPanelDataProcessor.h"
#include "scl/combo/IComboBox.h"

// The items list header in the shipped default skin, on a desktop and on a
// phone: its element by the idiom and its controls, grabbed for a look.

namespace itemslistheaderdefaultskintest {

using namespace panelfixture;
using Vivor::forms::IItemsListHeaderPanel;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

class CTwoColumns : public Vivor::forms::IItemsListHeaderPanelDataProcessor
{
public:
    CStringUtf8 headerCellText(const CStringUtf8& columnId) override { return columnId; }
    void filterColumns(std::vector<CStringUtf8>& columnIds) override
    {
        columnIds.insert(columnIds.end(), {"Stakes", "Players"});
    }
    void sortItems(const CStringUtf8&, bool) override {}
    void filterItems(const CStringUtf8&) override {}
};

class ItemsListHeaderDefaultSkinTest : public formsfixture::CDefaultSkinTest
{
};

TEST_P(ItemsListHeaderDefaultSkinTest, TheHeaderOfEachIdiomLoadsFromTheShippedSkin)
{
    struct CRow
    {
        std::int32_t idiom;
        const char* path;
    };
    for (const CRow& row : {CRow{Vivor::cc::kIdiomDesktop, "/items_list_header_panel"},
                            CRow{Vivor::cc::kIdiomPhone, "/items_list_header_panel_xphone"}}) {
        SCOPED_TRACE(row.path);
        Vivor::cc::setUiIdiom(row.idiom);
        IVivorDialog* owner = make(nullptr, "/message_box", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(owner));
        CTwoColumns list;
        IVivorPanel* panel = owner->createPanel(
            owner->dialogWindow(),
            [&] {
                return dynamic_cast<IVivorPanel*>(IItemsListHeaderPanel::create(
                    backEnd(), m_model.model(), m_model.pump(), &list, CStringUtf8()));
            },
            false, true);
        ASSERT_NE(panel, nullptr);
        auto* header = dynamic_cast<IItemsListHeaderPanel*>(panel);
        EXPECT_EQ(dialogOf(panel)->dialogId(), CStringUtf8(row.path));
        ASSERT_TRUE(Vivor::scl::WIN(header->sortList())->isWindow());
        ASSERT_EQ(header->sortList()->count(), 4);
        EXPECT_EQ(header->sortList()->itemData(0), 1);
        EXPECT_EQ(header->sortList()->itemData(1), 0);
        header->setSortColumn("Players", true);

        ASSERT_TRUE(formsfixture::showPanel(panel));
        const QImage image = formsfixture::grabDefaultSkin(windowOf(panel), row.path, backEnd());
        ASSERT_FALSE(image.isNull());
        owner->deletePanel(panel);
        delete owner;
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ItemsListHeaderDefaultSkinTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace itemslistheaderdefaultskintest
