#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "scl/widgets/Calendar.h"
#include "scl/widgets/ListBox.h"
#include "scl/widgets/StatusBar.h"

#include <QCalendarWidget>

#include <gtest/gtest.h>

#include <vector>

namespace resloaderwidgetstest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;

class CListEvents : public IListBoxEvents
{
};

constexpr const char* kLayout = R"(<skin>
  <font face="Roboto" size="10"/>
  <dlg>
    <list><pos x="4" y="5" w="120" h="90"/>
      <item-background cols="1" rows="2"><img src="rows.png"/></item-background>
      <item-image cols="2" rows="1"><img src="icons.png"/></item-image>
      <item-font size="13"/><selected-item-font size="14" bold="true"/>
    </list>
    <calendar><pos x="1" y="2" w="200" h="180"/><caption height="30" color="#112233"/></calendar>
    <hiddenbar><caption height="0"/></hiddenbar>
    <naturalbar><caption height="-1"/></naturalbar>
    <scaledbar><resize h="K"/><caption height="30"/></scaledbar>
    <badbar><caption height="tall"/></badbar>
    <status><pos x="0" y="270" w="400" h="30"/>
      <colors top-gradient-color="#FF0000" bottom-gradient-color="#0000FF"/>
      <img name="online" src="icons.png"/><img src="icons.png"/><img name="gone" src="missing.png"/>
      <panel name="state" statictext="Online"/><panel statictext="lost"/><panel name="time"/>
    </status>
    <nopanels><panel statictext="lost"/></nopanels>
  </dlg>
</skin>)";

class ResLoaderWidgetsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("rows.png", 100, 40);
        writePng("icons.png", 32, 16);
    }

    CResLoader& loader() { return m_skin->loader(); }

    CListEvents m_events;
};

} // namespace resloaderwidgetstest

using namespace resloaderwidgetstest;

TEST_F(ResLoaderWidgetsTest, AListBoxReadsItsItemLookOnlyWhenItDrawsItsItems)
{
    CListBox owner(&m_events);
    loader().loadListBox(form(), 41, "/dlg/list", 0x200, &owner);
    EXPECT_EQ(owner.itemBackgrounds().rows(), 2);
    EXPECT_EQ(owner.itemImages().cols(), 2);
    EXPECT_DOUBLE_EQ(owner.itemFont().size(), 13.0);
    EXPECT_TRUE(owner.selectedItemFont().isBold());
    EXPECT_EQ(owner.widget()->geometry(), QRect(4, 5, 120, 90));
    EXPECT_EQ(owner.dlgCtrlID(), 41);

    CListBox plain(&m_events);
    plain.itemImages().loadImage(CImage(8, 8), 1, 1);
    loader().loadListBox(form(), 41, "/dlg/list", 0, &plain);
    EXPECT_TRUE(plain.itemBackgrounds().isEmpty());
    EXPECT_TRUE(plain.itemImages().isEmpty());
}

TEST_F(ResLoaderWidgetsTest, TheCalendarCaptionHeightDecidesTheNavigationBar)
{
    struct Row
    {
        const char* path;
        int mode;
    };
    const Row rows[] = {{"/dlg/calendar", 30}, {"/dlg/hiddenbar", 0}, {"/dlg/naturalbar", -1}};
    for (const Row& row : rows) {
        CCalendar calendar(nullptr, false);
        loader().loadCalendar(form(), 42, row.path, 0, &calendar);
        ASSERT_TRUE(calendar.isWindow()) << row.path;
        EXPECT_EQ(calendar.navigationMode(), row.mode) << row.path;
        EXPECT_EQ(calendar.calendar()->isNavigationBarVisible(), row.mode != 0) << row.path;
    }

    loader().setSizes(CSize(400, 300), CSize(400, 600));
    CCalendar scaled(nullptr, false);
    loader().loadCalendar(form(), 42, "/dlg/scaledbar", 0, &scaled);
    EXPECT_EQ(scaled.navigationMode(), 60);
    loader().clearSizes();

    CCalendar bad(nullptr, false);
    EXPECT_THROW(loader().loadCalendar(form(), 42, "/dlg/badbar", 0, &bad), qal::base::EConversionException);
}

TEST_F(ResLoaderWidgetsTest, AStatusBarGetsItsNamedPanelsImagesAndTexts)
{
    CStatusBar bar;
    loader().loadStatusBar(form(), 43, "/dlg/status", 0, &bar);
    ASSERT_TRUE(bar.isWindow());
    EXPECT_EQ(bar.panelNames(), (std::vector<CStringUtf8>{"state", "time"}));
    EXPECT_EQ(bar.panelTexts(), (std::vector<CStringUtf8>{"Online", ""}));
    EXPECT_EQ(bar.widget()->geometry(), QRect(0, 270, 400, 30));

    // The old panels go with the load; a bar without named panels has none.
    loader().loadStatusBar(form(), 43, "/dlg/nopanels", 0, &bar);
    EXPECT_TRUE(bar.panelNames().empty());
}
