#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "scl/combo/IComboBox.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/webview/FakeWebView.h"
#include "scl/widgets/WidgetBanner.h"
#include "scl/widgets/WidgetComboBox.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetDateTimePicker.h"
#include "scl/widgets/WidgetProgressBar.h"
#include "scl/widgets/WidgetTrackBar.h"
#include "scl/swipeview/ISwipeView.h"

#include <QCalendarWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace resloadercontrolstest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;

class CEvents : public ITrackBarEvents, public IComboBoxEvents, public IDateTimePickerEvents
{
public:
    void trackBarValueChanged(ITrackBar* /*trackBar*/, int /*value*/) override {}
};

// The widgets back end has no swipe view: a plain widget stands in for its
// pages so that the loader's work on the interface shows.
class CTestSwipeView : public ISwipeView, public CWidgetControl
{
public:
    void create(IWindow* parent, const CPosition& position) override
    {
        SavedParams saved = destroyAndSaveParams(style());
        auto* made = new QWidget(qobject_cast<QWidget*>(parent->qObject()));
        postCreateControlAndRestoreParams(made, -1, saved);
        ISwipeView::create(parent, position);
    }
    int count() const override { return 0; }
    int currentIndex() const override { return -1; }
    IWindow* currentItem() const override { return nullptr; }
    std::vector<IWindow*> items() const override { return {}; }
    void addItem(IWindow* /*page*/) override {}
    void decrementCurrentIndex() override {}
    void incrementCurrentIndex() override {}
    void insertItem(int /*index*/, IWindow* /*page*/) override {}
    IWindow* itemAt(int /*index*/) const override { return nullptr; }
    void removeItem(IWindow* /*page*/) override {}
    IWindow* takeItem(int /*index*/) override { return nullptr; }
    void setCurrentIndex(int /*index*/) override {}
};

using FakeViews = std::vector<std::unique_ptr<fakewebview::CFakeWebView>>;

// The widget banner over fake web views, which outlive the banner.
class CTestBanner : public CWidgetBanner
{
public:
    explicit CTestBanner(FakeViews& views) : m_views(views) {}
    using CWidgetBanner::create;
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID) override
    {
        CWidgetBanner::create(parent, position, style, dlgCtrlID,
                              [this](IBannerWebViewClient& client, bool popup) -> IBannerWebView* {
                                  m_views.push_back(std::make_unique<fakewebview::CFakeWebView>(client, popup));
                                  return m_views.back().get();
                              });
    }

private:
    FakeViews& m_views;
};

constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="10"/>
  <combobox-popup-colors>
    <color type="bg" color="#010203"/>
    <color type="pressed" color=""/>
  </combobox-popup-colors>
  <calendar-style-sheet>QCalendarWidget { background: #102030; }</calendar-style-sheet>
  <dlg>
    <slider vertical="true"><pos x="1" y="2" w="150" h="20"/><img src="track.png"/>
      <img-thumb src="thumb.png"/><img-progress src="fill.png"/><offset l="3"/></slider>
    <bareslider/>
    <progress><img src="bar.png"/></progress>
    <stateprogress><img src="bar.png" hasState="true"/></stateprogress>
    <falseprogress><img src="bar.png" hasState="yes"/></falseprogress>
    <combo align="left" valign="bottom" editable="true"><img src="combo.png" hasHot="true"/>
      <style-sheet>QComboBox { color: red; }</style-sheet>
      <popup-colors><color type="text" color="#00FF00"/><color type="selection-text" color="#80FFFFFF"/></popup-colors>
    </combo>
    <skinwide/>
    <badcolor><popup-colors><color type="bg" color="#FF0000"/><color type="border"/></popup-colors></badcolor>
    <picker><img src="combo.png"/></picker>
    <ownsheet><style-sheet>QCalendarWidget { color: #ABCDEF; }</style-sheet></ownsheet>
    <swipe><pos x="5" y="6" w="80"/><img src="page.png"/><page-indicator><img src="dots.png"/></page-indicator></swipe>
    <noindicator><page-indicator/></noindicator>
    <banner><pos x="2" y="3" w="90"/><img src="page.png"/>
      <params scrollbars="true" enable-navigation="true" default="web/wait.html" error="web/error.html"
              bannerplace="lobby" url="web/promo.html"/></banner>
    <keyed><params url-options-key="  promo-key  " url="promo/page.html"/></keyed>
    <based><params base-url="https://example.com/base" url="path/page.html"/></based>
    <schemed><params url="https://example.com/page"/></schemed>
    <parented><banner/><url src="web/parent.html"/></parented>
    <nourl><banner/><url/></nourl>
  </dlg>
  <noparams><banner/></noparams>
</skin>)";

class ResLoaderControlsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("track.png", 150, 20);
        writePng("thumb.png", 20, 40);
        writePng("fill.png", 150, 20);
        writePng("bar.png", 100, 40);
        writePng("combo.png", 120, 120);
        writePng("page.png", 80, 60);
        writePng("dots.png", 10, 20);
    }

    CResLoader& loader() { return m_skin->loader(); }
    CStringUtf8 fullPath(const char* relative) const { return m_skin->folder().path(relative); }

    CEvents m_events;
    FakeViews m_views;
};

std::vector<std::uint32_t> popupColorsOf(const IComboBox& combo)
{
    return {combo.popupListBgColor(),        combo.popupListBorderColor(),
            combo.popupListTextColor(),      combo.popupListSelectionColor(),
            combo.popupListSelectionTextColor(), combo.popupListPressedColor()};
}

} // namespace resloadercontrolstest

using namespace resloadercontrolstest;

TEST_F(ResLoaderControlsTest, ASliderTakesItsStripsByItsStyle)
{
    struct Row
    {
        std::uint32_t style;
        int thumbRows;
    };
    for (const Row& row : {Row{0, 1}, Row{csHasHot, 2}}) {
        CWidgetTrackBar slider(&m_events);
        loader().loadTrackBar(form(), 21, "/dlg/slider", row.style, &slider, true);
        EXPECT_EQ(slider.thumbImages().rows(), row.thumbRows);
        EXPECT_EQ(slider.thumbImages().cellHeight(), 40 / row.thumbRows);
        EXPECT_EQ(slider.m_images.rows(), 1);
        EXPECT_EQ(slider.progressImages().rows(), 1);
        EXPECT_TRUE(slider.isVertical());
        EXPECT_TRUE(slider.createFlag());
        EXPECT_EQ(slider.textPaddings(), (CTextEdges{3, 0, 0, 0}));
        EXPECT_EQ(slider.dlgCtrlID(), 21);
    }

    // Without "img-progress" the progress strip stays; the others are emptied.
    CWidgetTrackBar bare(&m_events);
    bare.progressImages().loadImage(CImage(30, 10), 1, 1);
    bare.thumbImages().loadImage(CImage(30, 10), 1, 1);
    loader().loadTrackBar(form(), 21, "/dlg/bareslider", 0, &bare, false);
    EXPECT_EQ(bare.progressImages().cellWidth(), 30);
    EXPECT_TRUE(bare.thumbImages().isEmpty());
    EXPECT_FALSE(bare.isVertical());
}

TEST_F(ResLoaderControlsTest, AProgressBarHasTwoRowsOnlyWithState)
{
    struct Row
    {
        const char* path;
        std::uint32_t style;
        int rows;
        std::uint32_t created;
    };
    const Row rows[] = {
        {"/dlg/progress", 0, 1, 0x4000},
        {"/dlg/stateprogress", 0x4000, 2, 0},
        {"/dlg/falseprogress", 0, 1, 0x4000},
        // No image: the style stays as the form gave it.
        {"/dlg/bareslider", 0, 0, 0},
    };
    for (const Row& row : rows) {
        CWidgetProgressBar bar(pbHorizontal);
        loader().loadProgressBar(form(), 22, row.path, row.style, &bar);
        EXPECT_EQ(bar.m_images.rows(), row.rows) << row.path;
        EXPECT_EQ(bar.style(), row.created) << row.path;
    }
}

TEST_F(ResLoaderControlsTest, AComboBoxTakesItsPopupColoursFromItselfOrTheSkin)
{
    struct Row
    {
        const char* path;
        std::vector<std::uint32_t> colors;
    };
    const Row rows[] = {
        {"/dlg/combo", {0, 0, 0xFF00FF00u, 0, 0x80FFFFFFu, 0}},
        // Without its own colours the skin-wide ones; an empty text is black.
        {"/dlg/skinwide", {0xFF030201u, 0, 0, 0, 0, 0xFF000000u}},
    };
    for (const Row& row : rows) {
        CWidgetComboBox combo(&m_events);
        combo.setPopupListBorderColor(0x11223344u);
        loader().loadComboBox(form(), 23, row.path, 0, &combo);
        EXPECT_EQ(popupColorsOf(combo), row.colors) << row.path;
    }

    CWidgetComboBox combo(&m_events);
    loader().loadComboBox(form(), 23, "/dlg/combo", 0, &combo);
    EXPECT_EQ(combo.style(), csHasHotAlso | csHasHot);
    EXPECT_EQ(combo.m_images.rows(), 3);
    EXPECT_EQ(combo.horizontalAlignment(), haLeft);
    EXPECT_EQ(combo.verticalAlignment(), vaBottom);
    EXPECT_TRUE(combo.isEditable());
    EXPECT_NE(combo.widget()->styleSheet().indexOf(QStringLiteral("color: red")), -1);
}

TEST_F(ResLoaderControlsTest, WithoutAnyPopupColoursAllSixStayZero)
{
    CResLoader& skin = load("<skin><combo/></skin>");
    CWidgetComboBox combo(&m_events);
    combo.setPopupListTextColor(0x11223344u);
    skin.loadComboBox(form(), 23, "/combo", 0, &combo);
    EXPECT_EQ(popupColorsOf(combo), std::vector<std::uint32_t>(6, 0u));
}

TEST_F(ResLoaderControlsTest, APopupColourWithoutItsValueEndsTheLoadAfterTheEarlierOnes)
{
    CWidgetComboBox combo(&m_events);
    EXPECT_THROW(loader().loadComboBox(form(), 23, "/dlg/badcolor", 0, &combo), qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(combo.popupListBgColor(), 0xFF0000FFu);
    EXPECT_FALSE(combo.isWindow());
}

TEST_F(ResLoaderControlsTest, AWidgetPickerTakesTheCalendarStyleSheet)
{
    struct Row
    {
        const char* path;
        const char* sheetPart;
    };
    const Row rows[] = {{"/dlg/picker", "#102030"}, {"/dlg/ownsheet", "#ABCDEF"}};
    for (const Row& row : rows) {
        CWidgetDateTimePicker picker(&m_events, dtmDate);
        loader().loadDateTimePicker(form(), 24, row.path, 0, &picker);
        ASSERT_NE(picker.popupCalendar(), nullptr) << row.path;
        EXPECT_NE(picker.popupCalendar()->styleSheet().indexOf(QString::fromUtf8(row.sheetPart)), -1) << row.path;
    }
    CWidgetDateTimePicker picker(&m_events, dtmDate);
    loader().loadDateTimePicker(form(), 24, "/dlg/picker", 0, &picker);
    EXPECT_EQ(picker.m_images.rows(), 2);
    EXPECT_EQ(picker.dlgCtrlID(), 24);
}

TEST_F(ResLoaderControlsTest, ASwipeViewTakesItsImageSizeAndPageIndicator)
{
    CTestSwipeView view;
    loader().loadSwipeView(form(), 25, "/dlg/swipe", 0, &view);
    ASSERT_TRUE(view.isWindow());
    EXPECT_EQ(view.m_images.cellWidth(), 80);
    EXPECT_EQ(view.position().height, 60);
    EXPECT_EQ(view.secondImages().rows(), 2);
    EXPECT_EQ(view.secondImages().cellHeight(), 10);
    EXPECT_EQ(view.dlgCtrlID(), 25);

    // A page indicator needs its image element.
    CTestSwipeView noIndicator;
    EXPECT_THROW(loader().loadSwipeView(form(), 25, "/dlg/noindicator", 0, &noIndicator),
                 qal::base::xml::EElementNotFound);
}

TEST_F(ResLoaderControlsTest, ABannerSetsItsPagesFromItsParams)
{
    CTestBanner banner(m_views);
    banner.setUrl("https://example.com/old");
    loader().loadBanner(form(), 26, "/dlg/banner", 0, &banner);
    ASSERT_TRUE(banner.isWindow());
    EXPECT_EQ(banner.style() & 0x400u, 0x400u);
    EXPECT_TRUE(banner.isNavigationEnabled());
    EXPECT_EQ(banner.defaultUrl(), fullPath("web/wait.html"));
    EXPECT_EQ(banner.errorUrl(), fullPath("web/error.html"));
    EXPECT_EQ(banner.bannerPlace(), CStringUtf8("lobby"));
    CStringUtf8 fileUrl("file://");
    fileUrl.append(fullPath("web/promo.html"));
    EXPECT_EQ(banner.originalUrl(), fileUrl);
    EXPECT_TRUE(banner.url().startsWith(fileUrl.c_str()));
    // "w" without "h": the height is the image's.
    EXPECT_EQ(banner.position(), CPosition(2, 3, 90, 60));
    EXPECT_EQ(banner.dlgCtrlID(), 26);
}

TEST_F(ResLoaderControlsTest, OnlyABannerAddressWithNothingAroundItIsASkinFile)
{
    struct Row
    {
        const char* path;
        CStringUtf8 home;
        const char* optionsKey;
    };
    CStringUtf8 parentFile("file://");
    parentFile.append(fullPath("web/parent.html"));
    const Row rows[] = {
        {"/dlg/keyed", "promo/page.html", "promo-key"},
        {"/dlg/based", "path/page.html", ""},
        {"/dlg/schemed", "https://example.com/page", ""},
        {"/dlg/parented/banner", parentFile, ""},
    };
    for (const Row& row : rows) {
        CTestBanner banner(m_views);
        banner.setUrlOptionsKey("stale");
        loader().loadBanner(form(), 26, row.path, 0, &banner);
        EXPECT_EQ(banner.originalUrl(), row.home) << row.path;
        EXPECT_EQ(banner.urlOptionsKey(), CStringUtf8(row.optionsKey)) << row.path;
    }

    CTestBanner noPage(m_views);
    noPage.setUrl("https://example.com/current");
    loader().loadBanner(form(), 26, "/noparams/banner", 0, &noPage);
    // The current address became the home one; nothing else was loaded.
    EXPECT_EQ(noPage.originalUrl(), CStringUtf8("https://example.com/current"));
    EXPECT_EQ(noPage.url(), CStringUtf8("https://example.com/current"));

    CTestBanner noSource(m_views);
    EXPECT_THROW(loader().loadBanner(form(), 26, "/dlg/nourl/banner", 0, &noSource),
                 qal::base::xml::EAttributeNotFound);
}
