#include "scl/window/FormControlRelayout.h"

#include "scl/richedit/RichEditImpl.h"
#include "scl/touchlist/TouchedListViewImpl.h"
#include "scl/widgets/WidgetControl.h"

#include "scl/window/FormDoubles.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace formcontrolrelayouttest {

const CScaling proportional(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                            CScaling::Proportional);

QWidget* parentWidgetOf(IWindow* parent)
{
    return parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
}

class CNoRows : public ITouchedListViewEvents
{
public:
    int listViewRowsCount(ITouchedListView* /*list*/) override { return 0; }
    void listViewCellData(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/, bool /*selected*/,
                          CTouchedListViewCellData& /*data*/) override
    {
    }
};

// The shared touch list over a plain widget.
class CPlainList : public CTouchedListViewImpl<CWidgetControl>
{
public:
    using CTouchedListViewImpl::CTouchedListViewImpl;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override
    {
        SavedParams saved = destroyAndSaveParams(style);
        postCreateControlAndRestoreParams(new QWidget(parentWidgetOf(parent)), dlgCtrlID, saved);
        completeCreate(parent, position, font, style, dlgCtrlID);
    }
    void invalidate() override
    {
        ++invalidations;
        CTouchedListViewImpl::invalidate();
    }

    int selectedIndex() const override { return -1; }
    void setSelectedIndex(int /*index*/) override {}
    void clearSelection() override {}
    void clearSelectionAnimated(int /*postSelectedIndex*/) override {}
    void clearSelectionDelayed() override {}
    void clearSelectionAnimatedTo(int /*postSelectedIndex*/) override {}
    void scrollToTop() override {}
    void reloadData(int /*row*/) override {}
    void updateBackground() override {}
    void clearBackground() override {}
    void refreshBackground() override {}

    int invalidations = 0;
};

class CNoLinks : public IRichEditEvents
{
};

// The shared rich edit over a plain widget, recording what the form's
// relayout asks of its view.
class CRecordingRichEdit : public CRichEditImpl<CWidgetControl>
{
public:
    using CRichEditImpl::CRichEditImpl;

    void build(IWindow* parent, const CPosition& position, const CFont& font)
    {
        SavedParams saved = destroyAndSaveParams(0);
        postCreateControlAndRestoreParams(new QWidget(parentWidgetOf(parent)), 9, saved);
        IRichEdit::create(parent, position, CStringUtf8(), font, 0, 9);
    }

    void setFontSize(bool newTextOnly, double points) override { fontSizes.emplace_back(newTextOnly, points); }
    void reloadImageResources() override { ++imageReloads; }
    std::uint32_t textColor() const override { return {}; }
    void setTextColor(std::uint32_t /*color*/) override {}
    bool isFontBold() const override { return {}; }
    void setFontBold(bool /*bold*/) override {}
    bool isFontItalic() const override { return {}; }
    void setFontItalic(bool /*italic*/) override {}
    bool isFontUnderline() const override { return {}; }
    void setFontUnderline(bool /*underline*/) override {}
    bool isReadOnly() const override { return {}; }
    void setReadOnly(bool /*readOnly*/) override {}
    bool openLinks() const override { return {}; }
    void setOpenLinks(bool /*open*/) override {}
    int cursorPosition() const override { return {}; }
    void setCursorPosition(int /*position*/) override {}
    void formattedText(qal::base::CStringUtf8& /*text*/) const override {}
    void setFormattedText(const qal::base::CStringUtf8& /*html*/) override {}
    void setSelectByMouse(bool /*select*/) override {}
    void setAutoUrl(bool /*autoUrl*/) override {}
    void setVerticalScrollBarPolicy(int /*policy*/) override {}
    void setHorizontalScrollBarPolicy(int /*policy*/) override {}
    void selectTextColor(unsigned /*index*/) override {}
    void setDocumentMargin(double /*margin*/) override {}
    void setContextMenuEnabled(bool /*enabled*/) override {}
    void setBusy(bool /*busy*/) override {}
    int textLength() const override { return {}; }
    void textWithImageNames(qal::base::CStringUtf8& /*text*/) const override {}
    void textRange(qal::base::CStringUtf8& /*text*/, int /*start*/, int /*end*/) const override {}
    void insertText(int /*position*/, const qal::base::CStringUtf8& /*text*/) override {}
    void appendText(const qal::base::CStringUtf8& /*text*/) override {}
    void appendHtml(const qal::base::CStringUtf8& /*html*/) override {}
    void clear() override {}
    void clearDocument() override {}
    void insertImage(int /*position*/, const qal::base::CStringUtf8& /*name*/) override {}
    void appendImage(const qal::base::CStringUtf8& /*name*/) override {}
    bool hasSelection() const override { return {}; }
    std::pair<int, int> selection() const override { return {}; }
    void selectAll() override {}
    void deselect() override {}
    void select(int /*start*/, int /*end*/) override {}
    void replaceSelection(const qal::base::CStringUtf8& /*text*/) override {}
    bool isScrolledToBottom() const override { return {}; }
    void saveScrollPosition() override {}
    void restoreScrollPosition() override {}
    void scrollToTop() override {}
    void scrollToBottom() override {}
    int tableRowAt(const CPoint& /*point*/) const override { return {}; }
    void ensureTextVisible() override {}
    void appendTextAndImages(const qal::base::CStringUtf8& /*text*/, const std::vector<CImageRef>& /*refs*/) override {}

    std::vector<std::pair<bool, double>> fontSizes;
    int imageReloads = 0;
};

class FormControlRelayoutTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_form.createTopLevelForm(nullptr));
        m_form.setDesignSize({800, 600});
    }

    formdoubles::CTestLogicForm m_form;
};

} // namespace formcontrolrelayouttest

using namespace formcontrolrelayouttest;

TEST_F(FormControlRelayoutTest, ATouchListScalesItsDescriptionsFromTheirDesignValuesEachPass)
{
    CNoRows rows;
    CPlainList list(&rows, false);
    list.create(&m_form, CPosition(0, 0, 400, 300), CFont(), 0, 4);
    list.setScaling(proportional);
    CTouchedListViewCellDesc& cell = list.cellDesc(CStringUtf8("row"));
    cell.size = CSize(400, 60);
    cell.scaling = proportional;
    cell.saveDesignLayout();
    CTouchedListViewHeaderCellDesc& header = list.headerCellDesc(CStringUtf8());
    header.size = CSize(400, 30);
    header.scaling = proportional;
    header.saveDesignLayout();
    const int before = list.invalidations;

    m_form.formResized({800, 600}, {1600, 1200});
    EXPECT_EQ(list.cellDesc(CStringUtf8("row")).size, CSize(800, 120));
    EXPECT_EQ(list.headerCellDesc(CStringUtf8()).size, CSize(800, 60));
    EXPECT_GT(list.invalidations, before);

    // The same size again moves nothing: no pass at all.
    const int afterFirst = list.invalidations;
    m_form.formResized({1600, 1200}, {1600, 1200});
    EXPECT_EQ(list.invalidations, afterFirst);

    // A pass to another size and back starts from the design values.
    m_form.formResized({1600, 1200}, {1200, 900});
    m_form.formResized({1200, 900}, {1600, 1200});
    EXPECT_EQ(list.cellDesc(CStringUtf8("row")).size, CSize(800, 120));
    EXPECT_EQ(list.headerCellDesc(CStringUtf8()).size, CSize(800, 60));
}

TEST_F(FormControlRelayoutTest, ARichEditTakesItsControlFontSizeWheneverItsRectangleChanges)
{
    CNoLinks links;
    CRecordingRichEdit edit(&links);
    CFont font;
    font.setSize(12);
    edit.build(&m_form, CPosition(10, 10, 300, 200), font);
    edit.setScaling(CScaling(CScaling::Proportional, CScaling::Keep, CScaling::Keep, CScaling::Keep));

    // The font's rule keeps its size: the document still takes it again.
    m_form.formResized({800, 600}, {1600, 1200});
    EXPECT_EQ(edit.imageReloads, 1);
    EXPECT_EQ(edit.fontSizes, (std::vector<std::pair<bool, double>>{{false, 12.0}}));

    // A rectangle that stays: nothing.
    m_form.formResized({1600, 1200}, {1600, 1201});
    EXPECT_EQ(edit.imageReloads, 1);
    EXPECT_EQ(edit.fontSizes.size(), 1u);
}
