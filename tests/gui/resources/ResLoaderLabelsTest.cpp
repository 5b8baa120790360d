#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "config/common/QtText.h"
#include "base/errors/Exception.h"
#include "scl/edit/IEdit.h"
#include "scl/hyperlink/IHyperLinkEvents.h"
#include "scl/widgets/WidgetEdit.h"
#include "scl/widgets/WidgetHyperLink.h"
#include "scl/widgets/WidgetInfoTip.h"
#include "scl/widgets/WidgetStatic.h"

#include <gtest/gtest.h>

#include <memory>

namespace resloaderlabelstest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;

class CLinkEvents : public IHyperLinkEvents, public IEditEvents
{
public:
    bool hyperLinkClicked(IHyperLink* /*link*/) override { return true; }
};

constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="10"/>
  <dlg>
    <text><pos x="4" y="5" w="60" h="18"/></text>
    <pic><pos x="4" y="5" w="50"/><img src="pic.png"/></pic>
    <picmatrix><pos x="4" y="5" w="70"/><imgm cols="1" rows="2"><img src="pic.png"/></imgm></picmatrix>
    <nosize><pos x="4" y="5" w="50"/><img src="missing.png"/></nosize>
    <broken><pos w="50"/><imgm w="60" h="40" cols="two" rows="1"><img src="pic.png"/></imgm></broken>
    <hint info="true" capitalize="true" adjust-font="true"><offset l="2" t="3"/></hint>
    <shown visible="1"><pos x="1" y="1"/></shown>
    <nopos/>
    <link><pos x="2" y="3"/><font-hover color="#00FF00"/><text capitalize="true">Read more</text></link>
    <plainlink><text>read more</text></plainlink>
    <tip><img src="pic.png"/></tip>
    <edit bgcolor="  "><pos x="8" y="9" w="120" h="24"/><offset l="5" r="6"/></edit>
    <coloured bgcolor="#80102030"/>
    <skinned><img src="field.png"/></skinned>
  </dlg>
</skin>)";

class ResLoaderLabelsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("pic.png", 60, 40);
        writePng("field.png", 120, 24);
    }

    std::unique_ptr<CWidgetStatic> loadStatic(const char* path, std::uint32_t style = 0)
    {
        auto label = std::make_unique<CWidgetStatic>();
        loader().loadStatic(form(), 11, path, style, "Label", label.get());
        return label;
    }
    CResLoader& loader() { return m_skin->loader(); }

    CLinkEvents m_events;
};

} // namespace resloaderlabelstest

using namespace resloaderlabelstest;

TEST_F(ResLoaderLabelsTest, ALabelImageFillsTheSidesThePositionLeavesOpen)
{
    struct Row
    {
        const char* path;
        QRect geometry;
        int cellWidth;
        int cellHeight;
    };
    const Row rows[] = {
        {"/dlg/text", QRect(4, 5, 60, 18), 0, 0},
        // "w" without "h": the height is the image's, the width stays.
        {"/dlg/pic", QRect(4, 5, 50, 40), 60, 40},
        {"/dlg/picmatrix", QRect(4, 5, 70, 20), 60, 20},
        // No natural size: the size as read (the open height is the text's).
        {"/dlg/nosize", QRect(4, 5, 50, -1), 0, 0},
    };
    for (const Row& row : rows) {
        auto label = loadStatic(row.path);
        SCOPED_TRACE(row.path);
        QRect geometry = label->widget()->geometry();
        if (row.geometry.height() < 0)
            geometry.setHeight(-1);
        EXPECT_EQ(geometry, row.geometry);
        EXPECT_EQ(label->m_images.cellWidth(), row.cellWidth);
        EXPECT_EQ(label->m_images.cellHeight(), row.cellHeight);
        EXPECT_EQ(label->dlgCtrlID(), 11);
    }
}

TEST_F(ResLoaderLabelsTest, TheNaturalSizeIsScaledAndTheLoaderSizesComeBack)
{
    CResLoader& skin = load(R"(<skin><pic><pos w="50"/><img src="pic.png"/><resize h="K" apply-to-scaled="true"/></pic>
      <broken><pos w="50"/><imgm w="60" h="40" cols="two" rows="1"><img src="pic.png"/></imgm></broken></skin>)");
    writePng("pic.png", 60, 40);
    skin.setSizes(CSize(200, 100), CSize(200, 200));
    skin.setMargins(0, 0, 0, 0);
    auto label = std::make_unique<CWidgetStatic>();
    skin.loadStatic(form(), 1, "/pic", 0, "", label.get());
    EXPECT_EQ(label->position().height, 80);
    EXPECT_EQ(label->widget()->height(), 80);
    EXPECT_EQ(label->widget()->width(), 50);
    // The image is read in the label's own frame: 40 design pixels become
    // the label's 80.
    EXPECT_EQ(label->m_images.cellHeight(), 80);
    EXPECT_EQ(skin.designSize(), CSize(200, 100));
    EXPECT_EQ(skin.currentSize(), CSize(200, 200));

    // An image that fails to read still gives the loader its sizes back.
    skin.setMargins(1, 2, 3, 4);
    auto broken = std::make_unique<CWidgetStatic>();
    EXPECT_THROW(skin.loadStatic(form(), 1, "/broken", 0, "", broken.get()), qal::base::EConversionException);
    EXPECT_EQ(skin.designSize(), CSize(200, 100));
    EXPECT_EQ(skin.currentSize(), CSize(200, 200));
    EXPECT_EQ(skin.margins(), (Vivor::gui::CInsets{1, 2, 3, 4}));
}

TEST_F(ResLoaderLabelsTest, ALabelTakesItsHintCaseOffsetsAndEliding)
{
    auto label = loadStatic("/dlg/hint");
    EXPECT_TRUE(label->isHelpHint());
    EXPECT_TRUE(label->isUpperCase());
    EXPECT_TRUE(label->isElideDisabled());
    EXPECT_EQ(label->textPaddings(), (CTextEdges{2, 3, 0, 0}));
    EXPECT_EQ(label->textArea(), (CTextEdges{2, 3, 0, 0}));
    EXPECT_EQ(label->storedText(), CStringUtf8("LABEL"));
    EXPECT_FALSE(loadStatic("/dlg/text")->isHelpHint());
}

TEST_F(ResLoaderLabelsTest, VisibleReadsDifferentlyForALabelGivenByItsElement)
{
    m_form.show();
    // By path only "false" hides; given as an element only "true" shows.
    EXPECT_TRUE(loadStatic("/dlg/shown")->widget()->isVisibleTo(&m_form));
    auto byNode = std::make_unique<CWidgetStatic>();
    loader().loadStaticFromNode(form(), 12, loader().node("/dlg/shown"), 0, "Label", byNode.get());
    EXPECT_FALSE(byNode->widget()->isVisibleTo(&m_form));
    EXPECT_EQ(byNode->widget()->pos(), QPoint(1, 1));

    auto text = std::make_unique<CWidgetStatic>();
    loader().loadStaticFromNode(form(), 12, loader().node("/dlg/text"), 0, "Label", text.get());
    EXPECT_TRUE(text->widget()->isVisibleTo(&m_form));
    EXPECT_FALSE(loadStatic("/dlg/text", csHidden)->widget()->isVisibleTo(&m_form));

    // Given as an element the label must have a position.
    auto noPosition = std::make_unique<CWidgetStatic>();
    EXPECT_THROW(loader().loadStaticFromNode(form(), 12, loader().node("/dlg/nopos"), 0, "", noPosition.get()),
                 qal::base::xml::EElementNotFound);
}

TEST_F(ResLoaderLabelsTest, AHyperLinkTakesTheTextChildOnlyWithoutAText)
{
    struct Row
    {
        const char* path;
        const char* text;
        const char* shown;
    };
    const Row rows[] = {
        {"/dlg/link", "", "READ MORE"},
        {"/dlg/plainlink", "", "read more"},
        {"/dlg/link", "Given", "Given"},
    };
    for (const Row& row : rows) {
        CWidgetHyperLink link(&m_events);
        loader().loadHyperLink(form(), 13, row.path, 0, row.text, &link);
        SCOPED_TRACE(row.path);
        // The link's HTML keeps its blanks as non-breaking spaces.
        EXPECT_EQ(Vivor::toQString(link.linkText()).replace(QChar(0xA0), QLatin1Char(' ')),
                  QString::fromUtf8(row.shown));
        EXPECT_EQ(link.dlgCtrlID(), 13);
    }
    CWidgetHyperLink link(&m_events);
    loader().loadHyperLink(form(), 13, "/dlg/link", 0, "", &link);
    EXPECT_EQ(link.widget()->pos(), QPoint(2, 3));
    EXPECT_EQ(link.downFont().color(), 0xFF00FF00u);

    CStringUtf8 untouched("kept");
    EXPECT_FALSE(loader().readTextChild("/dlg/text", untouched, "text"));
    EXPECT_FALSE(loader().readTextChild("/dlg/none", untouched, "text"));
    EXPECT_EQ(untouched, CStringUtf8("kept"));
}

TEST_F(ResLoaderLabelsTest, AnInfoTipIsShownWithItsImage)
{
    m_form.show();
    CWidgetInfoTip tip;
    loader().loadInfoTip(form(), 14, "/dlg/tip", 0, "Tip", &tip);
    ASSERT_TRUE(tip.isWindow());
    EXPECT_EQ(tip.m_images.cellWidth(), 60);
    EXPECT_EQ(tip.storedText(), CStringUtf8("Tip"));
    EXPECT_TRUE(tip.widget()->isVisibleTo(&m_form));
}

TEST_F(ResLoaderLabelsTest, AnEditTakesItsColourAfterCreationAndItsPaddings)
{
    struct Row
    {
        const char* path;
        std::uint32_t color;
    };
    // Blanks only give opaque black; no "bgcolor" leaves the colour alone.
    const Row rows[] = {{"/dlg/edit", 0xFF000000u}, {"/dlg/coloured", 0x80302010u}, {"/dlg/skinned", 0x12345678u}};
    for (const Row& row : rows) {
        CWidgetEdit edit(&m_events, false, false);
        loader().loadEdit(form(), 15, "/dlg/text", 0, "abc", &edit);
        edit.setBackgroundColor(0x12345678u);
        // Loaded again: the edit is built anew from the element.
        loader().loadEdit(form(), 15, row.path, 0, "abc", &edit);
        EXPECT_EQ(edit.backgroundColor(), row.color) << row.path;
    }
    CWidgetEdit edit(&m_events, false, false);
    loader().loadEdit(form(), 15, "/dlg/edit", 0, "abc", &edit);
    EXPECT_EQ(edit.widget()->geometry(), QRect(8, 9, 120, 24));
    EXPECT_EQ(edit.textPaddings(), (CTextEdges{5, 0, 6, 0}));
    EXPECT_TRUE(edit.isDefaultDrawing());
    CWidgetEdit skinned(&m_events, false, false);
    loader().loadEdit(form(), 15, "/dlg/skinned", 0, "abc", &skinned);
    EXPECT_EQ(skinned.m_images.rows(), 1);
    EXPECT_FALSE(skinned.isDefaultDrawing());
}
