#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "gui/table/ActionButtonImpl.h"
#include "scl/buttons/IButton.h"
#include "scl/buttons/ICheckBox.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace resloaderbuttonstest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;

class CNoClicks : public IButtonEvents, public ICheckBoxEvents
{
public:
    void buttonClicked(IButton* /*button*/) override {}
    void checkBoxChecked(ICheckBox* /*checkBox*/) override {}
};

// A table action button over the real widget button, with a name the skin
// no longer has.
class CTestActionButton : public Vivor::gui::CActionButtonImpl<CWidgetButton>
{
public:
    explicit CTestActionButton(IButtonEvents* events) : CActionButtonImpl(events) { addActionType("stale"); }
};

// 40 x 20 cells; the strip is cut by the row count the style asks for.
constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="10" color="#112233"/>
  <dlg>
    <pos x="10" y="20"/>
    <plain><pos x="5" y="6" w="80" h="30"/></plain>
    <btn><pos x="5" y="6" w="40" h="20"/><img src="strip.png"/></btn>
    <hot><img src="strip.png" hasHot="true"/></hot>
    <nothot><img src="strip.png" hasHot="false"/></nothot>
    <disabled><img src="strip.png" hasDisabled="true"/></disabled>
    <notdisabled><img src="strip.png" hasDisabled="false"/></notdisabled>
    <iconbtn>
      <img src="strip.png"/>
      <icon><img src="icon.png"/><pos x="3" y="4" w="16" h="10" abs="true"/></icon>
    </iconbtn>
    <iconnoimg><icon><img src="icon.png"/><pos x="3" y="4" abs="true"/></icon></iconnoimg>
    <iconnopos><img src="strip.png"/><icon><img src="icon.png"/></icon></iconnopos>
    <texts useText="true" capitalize="true" align="right" valign="bottom"><img src="strip.png"/></texts>
    <badalign align="justify" valign="up"><img src="strip.png"/></badalign>
    <adjust adjust-font="true" adjust-width="true"><img src="strip.png"/></adjust>
    <widen adjust-width="true"><img src="strip.png"/></widen>
    <notab tabStop="false"><img src="strip.png"/></notab>
    <tabcase tabStop="False"><img src="strip.png"/></tabcase>
    <hidden visible="false"><img src="strip.png"/></hidden>
    <fonts>
      <img src="strip.png"/>
      <font-alt size="14"/>
      <font-hover size="16" color="#FF0000"/>
    </fonts>
    <offsets><img src="strip.png"/><offset l="1" t="2" r="3" b="4"/></offsets>
    <scaled><img src="strip.png"/><resize w="K"/><resize-alt h="K"/></scaled>
    <action><img src="strip.png"/><action type="fold"/><action/><action type="call"/><action type="fold"/></action>
    <check><pos x="1" y="2" w="90" h="24"/><img src="check.png"/></check>
    <checknotext useText="false"><img src="check.png"/></checknotext>
    <checktext useText="true"><img src="check.png"/></checktext>
    <checkoffset><img src="check.png"/><top-left-text-offset x="7"/><font-alt size="13"/></checkoffset>
  </dlg>
</skin>)";

class ResLoaderButtonsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("strip.png", 40, 100);
        writePng("icon.png", 16, 50);
        writePng("check.png", 20, 80);
    }

    std::unique_ptr<CWidgetButton> loadButton(const char* path, std::uint32_t style = 0, bool loadImages = true,
                                              const char* text = "Text", const char* caption = "Caption")
    {
        auto button = std::make_unique<CWidgetButton>(&m_events, false, false);
        loader().loadButton(form(), 7, path, style, text, button.get(), caption, loadImages);
        return button;
    }
    std::unique_ptr<CWidgetCheckBox> loadCheckBox(const char* path, const char* text = "Text")
    {
        auto checkBox = std::make_unique<CWidgetCheckBox>(&m_events);
        loader().loadCheckBox(form(), 8, path, 0, text, checkBox.get());
        return checkBox;
    }
    CResLoader& loader() { return m_skin->loader(); }

    CNoClicks m_events;
};

CStringUtf8 textOf(IWindow* window)
{
    CStringUtf8 text;
    window->getText(text);
    return text;
}

} // namespace resloaderbuttonstest

using namespace resloaderbuttonstest;

TEST_F(ResLoaderButtonsTest, TheImageSwitchesSetTheStyleAndTheRowsOfTheStrip)
{
    struct Row
    {
        const char* path;
        std::uint32_t style;
        std::uint32_t created;
        int rows;
    };
    const Row rows[] = {
        {"/dlg/btn", 0, 0, 2},
        {"/dlg/hot", 0, csHasHotAlso | csHasHot, 3},
        // "false" takes the hot bits away even when the form passed them.
        {"/dlg/nothot", csHasHotAlso | csHasHot, 0, 2},
        {"/dlg/btn", csHasHotAlso | csHasHot, csHasHotAlso | csHasHot, 3},
        {"/dlg/disabled", bsHasPressedHot, bsHasPressedHot | csHasDisabled, 4},
        {"/dlg/notdisabled", csHasDisabled, 0, 2},
        {"/dlg/btn", bsSingleImage, bsSingleImage, 1},
        {"/dlg/notab", 0, csNoTabStop, 2},
        // Only the exact text "false" takes the tab stop away.
        {"/dlg/tabcase", 0, 0, 2},
    };
    for (const Row& row : rows) {
        auto button = loadButton(row.path, row.style);
        SCOPED_TRACE(row.path);
        EXPECT_EQ(button->style(), row.created);
        EXPECT_EQ(button->m_images.rows(), row.rows);
        EXPECT_EQ(button->m_images.cellHeight(), 100 / row.rows);
        EXPECT_EQ(button->m_images.cellWidth(), 40);
        EXPECT_FALSE(button->isDefaultDrawing());
        EXPECT_EQ(button->widget()->focusPolicy() == Qt::NoFocus, (row.created & csNoTabStop) != 0);
    }
}

TEST_F(ResLoaderButtonsTest, AButtonIsPlacedInItsDialogWithItsIdAndFonts)
{
    auto button = loadButton("/dlg/btn");
    EXPECT_EQ(button->widget()->parentWidget(), &m_form);
    EXPECT_EQ(button->widget()->geometry(), QRect(15, 26, 40, 20));
    EXPECT_EQ(button->dlgCtrlID(), 7);
    EXPECT_EQ(textOf(button.get()), CStringUtf8("Text"));
    EXPECT_EQ(button->font().face(), CStringUtf8("Roboto"));
    EXPECT_EQ(button->font().color(), 0xFF332211u);
    EXPECT_TRUE(button->isVisible());

    // Without "font-alt" and "font-hover" the normal font stands in for both.
    EXPECT_DOUBLE_EQ(button->hotFont().size(), 10.0);
    auto fonts = loadButton("/dlg/fonts");
    EXPECT_DOUBLE_EQ(fonts->hotFont().size(), 14.0);
    EXPECT_DOUBLE_EQ(fonts->downFont().size(), 16.0);
    EXPECT_EQ(fonts->downFont().color(), 0xFF0000FFu);
}

TEST_F(ResLoaderButtonsTest, AButtonWithoutImagesShowsTheEndOfItsSkinPath)
{
    struct Row
    {
        const char* path;
        const char* shown;
    };
    const Row rows[] = {
        {"/dlg/plain", "../dlg/plain"},
        {"/dlg/iconnoimg", "..lg/iconnoimg"},
    };
    for (const Row& row : rows) {
        auto button = loadButton(row.path);
        EXPECT_TRUE(button->m_images.isEmpty()) << row.path;
        EXPECT_TRUE(button->isDefaultDrawing()) << row.path;
        EXPECT_EQ(textOf(button.get()), CStringUtf8(row.shown)) << row.path;
        EXPECT_EQ(button->button()->text(), QString::fromUtf8(row.shown)) << row.path;
    }
}

TEST_F(ResLoaderButtonsTest, WithoutTheLoadImagesFlagTheButtonKeepsItsImagesAndIcon)
{
    auto button = std::make_unique<CWidgetButton>(&m_events, false, false);
    button->m_images.loadImage(CImage(30, 90), 1, 3);
    button->iconImages().loadImage(CImage(8, 8), 1, 1);
    button->setIconSize(CSize(8, 8));
    loader().loadButton(form(), 7, "/dlg/hot", 0, "Text", button.get(), "", false);
    EXPECT_EQ(button->m_images.rows(), 3);
    EXPECT_EQ(button->m_images.cellWidth(), 30);
    EXPECT_EQ(button->iconSize(), CSize(8, 8));
    EXPECT_FALSE(button->iconImages().isEmpty());
    // "hasHot" is not applied either.
    EXPECT_EQ(button->style(), 0u);
    EXPECT_EQ(textOf(button.get()), CStringUtf8("Text"));
}

TEST_F(ResLoaderButtonsTest, TheIconIsReadOnlyBesideTheStateImages)
{
    auto button = loadButton("/dlg/iconbtn");
    EXPECT_EQ(button->iconImages().rows(), 2);
    EXPECT_EQ(button->iconSize(), CSize(16, 25));
    EXPECT_EQ(button->iconPosition(), CPosition(3, 4, 16, 10));
    EXPECT_EQ(button->iconDesignPosition(), CPosition(3, 4, 16, 10));

    // An icon whose button has no "img" is not read; an earlier icon goes.
    auto noImage = std::make_unique<CWidgetButton>(&m_events, false, false);
    noImage->iconImages().loadImage(CImage(8, 8), 1, 1);
    loader().loadButton(form(), 7, "/dlg/iconnoimg", 0, "", noImage.get(), "", true);
    EXPECT_TRUE(noImage->iconImages().isEmpty());
    EXPECT_EQ(noImage->iconSize(), CSize());

    // The icon's position is required.
    auto noPosition = std::make_unique<CWidgetButton>(&m_events, false, false);
    EXPECT_THROW(loader().loadButton(form(), 7, "/dlg/iconnopos", 0, "", noPosition.get(), "", true),
                 qal::base::xml::EElementNotFound);
}

TEST_F(ResLoaderButtonsTest, TextSwitchesOfTheElement)
{
    struct Row
    {
        const char* path;
        const char* caption;
        const char* shown;
        int hAlign;
        int vAlign;
    };
    const Row rows[] = {
        {"/dlg/texts", "Caption", "CAPTION", haRight, vaBottom},
        // "useText" with an empty caption keeps the text argument.
        {"/dlg/texts", "", "TEXT", haRight, vaBottom},
        {"/dlg/btn", "Caption", "Text", haCenter, vaMiddle},
        // Unknown alignment words leave the alignments as they were.
        {"/dlg/badalign", "Caption", "Text", haCenter, vaMiddle},
    };
    for (const Row& row : rows) {
        auto button = loadButton(row.path, 0, true, "Text", row.caption);
        SCOPED_TRACE(row.path);
        EXPECT_EQ(button->button()->text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(button->horizontalAlignment(), row.hAlign);
        EXPECT_EQ(button->verticalAlignment(), row.vAlign);
    }
}

TEST_F(ResLoaderButtonsTest, AdjustFontWinsOverAdjustWidth)
{
    auto both = loadButton("/dlg/adjust");
    EXPECT_TRUE(both->isElideDisabled());
    EXPECT_FALSE(both->isAdjustWidth());
    auto widen = loadButton("/dlg/widen");
    EXPECT_FALSE(widen->isElideDisabled());
    EXPECT_TRUE(widen->isAdjustWidth());
}

TEST_F(ResLoaderButtonsTest, OffsetsScalingRulesAndVisibility)
{
    auto offsets = loadButton("/dlg/offsets");
    EXPECT_EQ(offsets->textPaddings(), (CTextEdges{1, 2, 3, 4}));
    EXPECT_EQ(offsets->textArea(), (CTextEdges{1, 2, 3, 4}));

    auto scaled = loadButton("/dlg/scaled");
    EXPECT_EQ(scaled->scaling().widthMode, 2);
    EXPECT_EQ(scaled->scaling().heightMode, 0);
    EXPECT_EQ(scaled->altScaling().widthMode, 0);
    EXPECT_EQ(scaled->altScaling().heightMode, 2);

    m_form.show();
    EXPECT_FALSE(loadButton("/dlg/hidden")->widget()->isVisibleTo(&m_form));
    EXPECT_FALSE(loadButton("/dlg/btn", csHidden)->widget()->isVisibleTo(&m_form));
    EXPECT_TRUE(loadButton("/dlg/btn")->widget()->isVisibleTo(&m_form));
}

TEST_F(ResLoaderButtonsTest, AnActionButtonTakesItsActionTypesOnce)
{
    CTestActionButton button(&m_events);
    loader().loadActionButton(form(), 9, "/dlg/action", 0, &button);
    EXPECT_EQ(button.actionTypes(), (std::vector<CStringUtf8>{"fold", "call"}));
    EXPECT_EQ(button.m_images.rows(), 2);
    // Loaded with an empty text: only its images show.
    EXPECT_EQ(button.button()->text(), QString());
    EXPECT_EQ(button.dlgCtrlID(), 9);
}

TEST_F(ResLoaderButtonsTest, CheckBoxesTakeTheirTextAndTextOffset)
{
    auto check = loadCheckBox("/dlg/check");
    EXPECT_EQ(check->m_images.rows(), 2);
    EXPECT_EQ(check->widget()->geometry(), QRect(11, 22, 90, 24));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(check->widget())->text(), QStringLiteral("Text"));
    EXPECT_EQ(check->textPaddings(), CTextEdges());

    // Any "useText" but "true" empties the text.
    auto noText = loadCheckBox("/dlg/checknotext");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(noText->widget())->text(), QString());
    auto withText = loadCheckBox("/dlg/checktext");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(withText->widget())->text(), QStringLiteral("Text"));

    auto offset = loadCheckBox("/dlg/checkoffset");
    EXPECT_EQ(offset->textPaddings(), (CTextEdges{7, 0, 0, 0}));
    EXPECT_EQ(offset->textArea(), (CTextEdges{7, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(offset->hotFont().size(), 13.0);

    // The rows follow the style: one more for hot, one for disabled.
    auto styled = std::make_unique<CWidgetCheckBox>(&m_events);
    loader().loadCheckBox(form(), 8, "/dlg/check", csHasHot | csHasDisabled, "", styled.get());
    EXPECT_EQ(styled->m_images.rows(), 4);
}

TEST_F(ResLoaderButtonsTest, TheTextOffsetOfACheckBoxIsScaledWithTheLayout)
{
    CResLoader& skin = load(R"(<skin><check><img src="check.png"/>
      <top-left-text-offset x="10" y="4"><resize w="K" h="K"/></top-left-text-offset></check></skin>)");
    writePng("check.png", 20, 80);
    skin.setSizes(CSize(200, 100), CSize(400, 300));
    auto check = std::make_unique<CWidgetCheckBox>(&m_events);
    skin.loadCheckBox(form(), 8, "/check", 0, "", check.get());
    EXPECT_EQ(check->textPaddings(), (CTextEdges{20, 12, 0, 0}));
}

TEST_F(ResLoaderButtonsTest, AMissingElementThrowsBeforeAnythingIsCreated)
{
    auto button = std::make_unique<CWidgetButton>(&m_events, false, false);
    EXPECT_THROW(loader().loadButton(form(), 7, "/dlg/none", 0, "", button.get(), "", true),
                 qal::base::xml::EElementNotFound);
    EXPECT_FALSE(button->isWindow());
}

TEST_F(ResLoaderButtonsTest, TheMemberFormsLoadTheControlTheFormHolds)
{
    std::unique_ptr<CWidgetButton> button = std::make_unique<CWidgetButton>(&m_events, false, false);
    loader().loadButtonRef(form(), 7, "/dlg/hot", 0, "Text", button, "", true);
    EXPECT_EQ(button->m_images.rows(), 3);
    EXPECT_EQ(button->dlgCtrlID(), 7);

    CWidgetCheckBox box(&m_events);
    ICheckBox* member = &box;
    loader().loadCheckBoxRef(form(), 8, "/dlg/check", 0, "Text", member);
    EXPECT_EQ(box.dlgCtrlID(), 8);
    EXPECT_EQ(box.m_images.rows(), 2);
}
