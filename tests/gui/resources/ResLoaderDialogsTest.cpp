#include "gui/resources/ResLoader.h"

#include "base/errors/Exception.h"
#include "gui/resources/LoaderFixture.h"
#include "gui/resources/SkinPanel.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/scaling/Scaling.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetForm.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace resloaderdialogstest {
namespace {

using qal::base::CStringUtf8;
using loaderfixture::CLoaderSkin;
using namespace Vivor::gui;
using Vivor::scl::CPosition;
using Vivor::scl::CSize;
using Vivor::scl::IWindow;

// A panel of the widget back end as the dialog bases make it: it notes what
// the loader held while the panel was created, and a reload keeps its
// window.
class CTestPanel : public Vivor::scl::CWidgetForm, public ISkinPanel, public ISkinDialog
{
public:
    CTestPanel(const CResLoader& loader, const char* path) : m_loader(loader), m_path(path) {}

    CStringUtf8 skinPath() const override { return m_path; }
    CSize dialogDesignSize() const override { return m_dialogDesignSize; }
    void setDialogDesignSize(const CSize& size) override { m_dialogDesignSize = size; }
    bool ignoreSafeArea() const override { return m_ignoreSafeArea; }
    void setIgnoreSafeArea(bool ignore) override { m_ignoreSafeArea = ignore; }
    std::int32_t anchorFlags() const override { return m_anchorFlags; }
    void setAnchorFlags(std::int32_t flags) override { m_anchorFlags = flags; }
    void saveVisibility(CVisibilityStates& states) override
    {
        states.emplace_back(this, isVisible());
        ++saves;
    }
    void restoreVisibility(CVisibilityStates& states) override
    {
        for (const auto& state : states)
            state.first->setVisible(state.second);
        ++restores;
    }
    void onPanelChanged() override { ++changes; }

    bool createPanel(IWindow* parent) override
    {
        heldDesign = m_loader.designSize();
        heldCurrent = m_loader.currentSize();
        heldMargins = m_loader.margins();
        ++creations;
        if (isWindow())
            return true;
        const bool created = Vivor::scl::CWidgetForm::createPanel(parent);
        m_created = true;
        return created;
    }
    void setTabStop(bool tabStop) override
    {
        if (!tabStop)
            ++tabStopsDropped;
        Vivor::scl::CWidgetForm::setTabStop(tabStop);
    }
    // Panels are made hidden; what the loader hides afterwards is counted.
    void setVisible(bool visible) override
    {
        if (m_created && !visible)
            ++hides;
        Vivor::scl::CWidgetForm::setVisible(visible);
    }

    CSize heldDesign;
    CSize heldCurrent;
    CInsets heldMargins;
    int creations = 0;
    int saves = 0;
    int restores = 0;
    int changes = 0;
    int hides = 0;
    int tabStopsDropped = 0;
    CSize m_dialogDesignSize;
    std::int32_t m_anchorFlags = -1;

private:
    const CResLoader& m_loader;
    CStringUtf8 m_path;
    bool m_ignoreSafeArea = false;
    bool m_created = false;
};

class ResLoaderDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        Vivor::scl::registerWidgetBackEnd();
        ASSERT_TRUE(m_form.createTopLevelForm(nullptr));
        m_form.setClientSize(400, 600);
    }

    Vivor::scl::CWidgetForm m_form;
};

constexpr const char* kPanels = R"(<skin>
  <cover ignore-safe-area="true"><pos x="5" y="6" w="200" h="100"/></cover>
  <inset><pos x="5" y="6" w="200" h="100"/></inset>
  <anchored h-anchor="center" v-anchor="bottom"><pos w="10" h="10"/></anchored>
  <top v-anchor="top"><pos w="10" h="10"/></top>
  <right h-anchor="right"><pos w="10" h="10"/></right>
  <middle h-anchor="middle"><pos w="10" h="10"/></middle>
  <hidden visible="false" tabStop="false"><pos x="7" y="8" w="10" h="10"/></hidden>
  <broken><pos x="1" y="2" w="10" h="10"/><resize-alt><scaling from="1"/></resize-alt></broken>
</skin>)";

TEST_F(ResLoaderDialogsTest, APanelCoveringItsParentIsNotShiftedIntoTheSafeArea)
{
    CLoaderSkin skin(kPanels);
    CResLoader& loader = skin.loader();
    loader.setMargins(0, 44, 0, 34);

    CTestPanel cover(loader, "/cover");
    loader.loadControl(&m_form, 12, 0, &cover);
    ASSERT_TRUE(cover.isWindow());
    EXPECT_TRUE(cover.ignoreSafeArea());
    EXPECT_EQ(cover.ISkinPanel::position(), CPosition(5, 6, 200, 100));
    EXPECT_EQ(cover.heldMargins, CInsets());
    EXPECT_EQ(loader.margins(), (CInsets{0, 44, 0, 34}));
    EXPECT_EQ(cover.dlgCtrlID(), 12);
    EXPECT_EQ(cover.windowRect(), CPosition(5, 6, 200, 100));

    CTestPanel inset(loader, "/inset");
    loader.loadControl(&m_form, 13, 0, &inset);
    EXPECT_FALSE(inset.ignoreSafeArea());
    EXPECT_EQ(inset.ISkinPanel::position(), CPosition(5, 50, 200, 100));
    EXPECT_EQ(inset.heldMargins, (CInsets{0, 44, 0, 34}));
    // Sizes and margins are those of the loaded dialog again.
    EXPECT_EQ(loader.margins(), (CInsets{0, 44, 0, 34}));
    EXPECT_EQ(inset.changes, 1);
    // The unscaled size becomes the design size of a dialog without one.
    EXPECT_EQ(inset.dialogDesignSize(), CSize(200, 100));
}

TEST_F(ResLoaderDialogsTest, AnchorsVisibilityAndTabStopComeFromTheSkinAndTheStyle)
{
    CLoaderSkin skin(kPanels);
    CResLoader& loader = skin.loader();
    struct Row
    {
        const char* path;
        std::int32_t anchors;
    };
    const Row rows[] = {{"/anchored", 11}, {"/top", 4}, {"/right", 2}, {"/middle", -1}, {"/inset", -1}};
    for (const Row& row : rows) {
        CTestPanel panel(loader, row.path);
        loader.loadControl(&m_form, 1, 0, &panel);
        EXPECT_EQ(panel.anchorFlags(), row.anchors) << row.path;
        EXPECT_EQ(panel.hides, 0) << row.path;
    }

    CTestPanel hidden(loader, "/hidden");
    loader.loadControl(&m_form, 1, 0, &hidden);
    EXPECT_EQ(hidden.hides, 1);
    EXPECT_EQ(hidden.tabStopsDropped, 1);
    CTestPanel styled(loader, "/inset");
    loader.loadControl(&m_form, 1, 0x40, &styled);
    EXPECT_EQ(styled.hides, 1);
    EXPECT_EQ(styled.tabStopsDropped, 0);
    CTestPanel unfocused(loader, "/inset");
    loader.loadControl(&m_form, 1, 0x800, &unfocused);
    EXPECT_EQ(unfocused.hides, 0);
    EXPECT_EQ(unfocused.tabStopsDropped, 1);
}

TEST_F(ResLoaderDialogsTest, InsideAPlainControlAPanelStartsAtTheCornerUnlessTheStyleKeepsItsPlace)
{
    CLoaderSkin skin(kPanels);
    CResLoader& loader = skin.loader();
    std::unique_ptr<Vivor::scl::IStatic> label(Vivor::scl::IStatic::createInstance(Vivor::scl::wsWidgets));
    label->createStatic(&m_form, CPosition(0, 0, 300, 300), "", Vivor::scl::CFont(), 0, 1);

    CTestPanel corner(loader, "/hidden");
    loader.loadControl(WIN(label.get()), 1, 0, &corner);
    EXPECT_EQ(corner.ISkinPanel::position(), CPosition(0, 0, 10, 10));
    CTestPanel kept(loader, "/hidden");
    loader.loadControl(WIN(label.get()), 1, 0x80000000u, &kept);
    EXPECT_EQ(kept.ISkinPanel::position(), CPosition(7, 8, 10, 10));
    CTestPanel onForm(loader, "/hidden");
    loader.loadControl(&m_form, 1, 0, &onForm);
    EXPECT_EQ(onForm.ISkinPanel::position(), CPosition(7, 8, 10, 10));
}

TEST_F(ResLoaderDialogsTest, AReloadOfAScaledPanelHoldsThePanelsOwnSizesWhileItIsCreated)
{
    CLoaderSkin skin(R"(<skin>
      <resize x="K" y="K" w="K" h="K"/>
      <full><pos x="10" y="10" w="100" h="50"/></full>
      <wide><pos x="10" y="10" w="100"/></wide>
      <imaged><pos x="10" y="10"/><img src="img/panel.png"/></imaged>
    </skin>)");
    skin.folder().writePng("img/panel.png", 320, 480, qRgb(10, 200, 10));
    CResLoader& loader = skin.loader();
    loader.setSizes(CSize(200, 200), CSize(400, 300));

    CTestPanel full(loader, "/full");
    loader.loadControl(&m_form, 1, 0, &full);
    // First load: nothing to hold yet.
    EXPECT_EQ(full.heldDesign, CSize(200, 200));
    EXPECT_EQ(full.ISkinPanel::position(), CPosition(20, 15, 200, 75));
    EXPECT_EQ(full.dialogDesignSize(), CSize(100, 50));
    loader.loadControl(&m_form, 1, 0, &full);
    EXPECT_EQ(full.heldDesign, CSize(100, 50));
    EXPECT_EQ(full.heldCurrent, CSize(200, 75));
    EXPECT_EQ(full.saves, 1);
    EXPECT_EQ(full.restores, 1);
    EXPECT_EQ(loader.designSize(), CSize(200, 200));
    EXPECT_EQ(loader.currentSize(), CSize(400, 300));

    // Only "w": the panel's stored design size stands in; the width comes
    // scaled from the skin, the height from the design size.
    CTestPanel wide(loader, "/wide");
    wide.setDialogDesignSize(CSize(120, 80));
    loader.loadControl(&m_form, 1, 0, &wide);
    loader.loadControl(&m_form, 1, 0, &wide);
    EXPECT_EQ(wide.heldDesign, CSize(120, 80));
    EXPECT_EQ(wide.heldCurrent, CSize(200, 120));

    // No size in the skin: the background image's.
    CTestPanel imaged(loader, "/imaged");
    loader.loadControl(&m_form, 1, 0, &imaged);
    EXPECT_EQ(imaged.dialogDesignSize(), CSize(320, 480));
    loader.loadControl(&m_form, 1, 0, &imaged);
    EXPECT_EQ(imaged.heldDesign, CSize(320, 480));
    EXPECT_EQ(imaged.heldCurrent, CSize(640, 720));
}

TEST_F(ResLoaderDialogsTest, AnExceptionLeavesTheLoaderAsItWas)
{
    CLoaderSkin skin(kPanels);
    CResLoader& loader = skin.loader();
    loader.setSizes(CSize(200, 200), CSize(400, 300));
    loader.setMargins(1, 2, 3, 4);
    CTestPanel broken(loader, "/broken");
    EXPECT_THROW(loader.loadControl(&m_form, 1, 0, &broken), qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(loader.designSize(), CSize(200, 200));
    EXPECT_EQ(loader.currentSize(), CSize(400, 300));
    EXPECT_EQ(loader.margins(), (CInsets{1, 2, 3, 4}));
    CTestPanel missing(loader, "/none");
    EXPECT_THROW(loader.loadControl(&m_form, 1, 0, &missing), qal::base::xml::EElementNotFound);
}

constexpr const char* kBackgrounds = R"(<skin>
  <grows><resize w="K"/><img src="img/bg.png"/><resize-alt h="K"/></grows>
  <fixed-by-skin manual-resize="false"><resize w="K"/><img src="img/bg.png"/></fixed-by-skin>
  <kept manual-resize="true"><resize x="K"/><img src="img/bg.png"/></kept>
  <other><pic src="img/bg.png"/></other>
  <empty/>
</skin>)";

TEST_F(ResLoaderDialogsTest, TheBackgroundIsLaidOutByHandOnlyWhenItsRuleScalesItsSize)
{
    CLoaderSkin skin(kBackgrounds);
    skin.folder().writePng("img/bg.png", 40, 30, qRgb(200, 10, 10));
    CResLoader& loader = skin.loader();
    struct Row
    {
        const char* path;
        const char* attribute;
        bool manual;
        CSize designSize;
    };
    const Row rows[] = {
        {"/grows", "img", true, CSize(40, 30)},
        {"/fixed-by-skin", "img", false, CSize(40, 30)},
        // Neither width nor height scaled: the attribute does not count.
        {"/kept", "img", false, CSize(40, 30)},
        {"/other", "pic", false, CSize(40, 30)},
        {"/empty", "img", false, CSize()},
    };
    for (const Row& row : rows) {
        Vivor::scl::CWidgetForm form;
        ASSERT_TRUE(form.createTopLevelForm(nullptr));
        form.setManualResize(!row.manual);
        loader.loadFormBackground(row.path, form, row.attribute);
        EXPECT_EQ(form.isManualResize(), row.manual) << row.path;
        EXPECT_EQ(form.backgroundDesignSize(), row.designSize) << row.path;
        EXPECT_EQ(form.backgroundImage().width(), row.designSize.width) << row.path;
    }
    EXPECT_THROW(loader.loadFormBackground("/none", m_form, "img"), qal::base::xml::EElementNotFound);

    Vivor::scl::CImage image;
    Vivor::scl::CScaling rule(1, 1, 1, 1);
    EXPECT_FALSE(loader.readBackgroundImage("/empty", image, rule, "img"));
    EXPECT_EQ(rule.xMode, 0);
    EXPECT_TRUE(loader.readBackgroundImage("/grows", image, rule, "img"));
    EXPECT_EQ(rule.widthMode, Vivor::scl::CScaling::Proportional);
    EXPECT_EQ(image.width(), 40);
}

TEST_F(ResLoaderDialogsTest, TheBackgroundStaticIsPutBackAtTheCornerWithTheBackgroundsRules)
{
    CLoaderSkin skin(kBackgrounds);
    skin.folder().writePng("img/bg.png", 40, 30, qRgb(200, 10, 10));
    Vivor::scl::IControl* background = CTRL(m_form.backgroundStatic());
    ASSERT_TRUE(WIN(m_form.backgroundStatic())->isWindow());
    CPosition placed(50, 60, 40, 30, Vivor::scl::haCenter, Vivor::scl::vaBottom);
    placed.widthGiven = true;
    placed.heightGiven = true;
    background->setPosition(placed);
    skin.loader().loadFormBackground("/grows", m_form, "img");
    EXPECT_EQ(background->position().topLeft(), Vivor::scl::CPoint(0, 0));
    EXPECT_EQ(background->designPosition().topLeft(), Vivor::scl::CPoint(0, 0));
    EXPECT_EQ(WIN(m_form.backgroundStatic())->windowRect().topLeft(), Vivor::scl::CPoint(0, 0));
    EXPECT_EQ(background->scaling().widthMode, Vivor::scl::CScaling::Proportional);
    EXPECT_EQ(background->altScaling().heightMode, Vivor::scl::CScaling::Proportional);
    EXPECT_EQ(background->altScaling().widthMode, Vivor::scl::CScaling::Keep);
}

// A table skin whose background is drawn over the theme of its background
// skin: the theme shows through the transparent parts.
TEST_F(ResLoaderDialogsTest, TheBackgroundIsLayeredOverTheThemeOfTheBackgroundSkin)
{
    skintest::CSkinFolder content;
    content.writeSkin("table/wood", "Wood", R"(<skin>
      <table><img src="img/felt.png"/><bg-theme><img src="room.png"/></bg-theme></table>
      <rooted><img src="img/felt.png"/><bg-theme><img src="/room.png"/></bg-theme></rooted>
      <bare><bg-theme><img src="room.png"/></bg-theme></bare>
      <themeless><img src="img/felt.png"/><bg-theme/></themeless>
    </skin>)");
    content.writeSkin("table_background/night", "Night");
    // Left half red, right half transparent.
    QImage felt(20, 10, QImage::Format_ARGB32);
    felt.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            felt.setPixel(x, y, qRgb(220, 0, 0));
    }
    content.makeFolder("table/wood/img");
    ASSERT_TRUE(felt.save(Vivor::toQString(content.path("table/wood/img/felt.png")), "PNG"));
    content.writePng("table/wood/table_backgrounds/night/room.png", 20, 10, qRgb(0, 0, 220));

    CClientTableSkinsManager& tables = getClientTableSkinsManager();
    CClientTableBackgroundSkinsManager& backgrounds = getClientTableBackgroundSkinsManager();
    tables.addSkin(7);
    backgrounds.addSkin(0);
    backgrounds.findSkin(0)->LoadSkinFromPath(content.path("table_background/night"));
    CTableSkinsManager& table = *tables.findSkin(7);
    table.LoadSkinFromPath(content.path("table/wood"));
    table.setBackgroundId(0);
    clearExistenceCaches();

    struct Row
    {
        const char* path;
        QColor left;
        QColor right;
    };
    const QColor red(220, 0, 0);
    const QColor blue(0, 0, 220);
    const QColor none(0, 0, 0, 0);
    const Row rows[] = {
        {"/table", red, blue},
        {"/rooted", red, blue},
        {"/bare", blue, blue},
        {"/themeless", red, none},
    };
    for (const Row& row : rows) {
        Vivor::scl::CWidgetForm form;
        ASSERT_TRUE(form.createTopLevelForm(nullptr));
        table.resLoader().loadFormBackground(row.path, form, "img");
        const QImage image = form.backgroundImage().pixmap().toImage();
        ASSERT_EQ(image.width(), 20) << row.path;
        EXPECT_EQ(image.pixelColor(2, 5), row.left) << row.path;
        EXPECT_EQ(image.pixelColor(17, 5), row.right) << row.path;
        EXPECT_EQ(form.backgroundDesignSize(), CSize(20, 10)) << row.path;
    }
    tables.removeSkin(7);
    backgrounds.removeSkin(0);
}

} // namespace
} // namespace resloaderdialogstest
