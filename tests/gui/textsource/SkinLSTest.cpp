#include "gui/textsource/SkinLS.h"

#include "game/text/StringBundle.h"
#include "scl/static/StaticDoubles.h"
#include "scl/widgets/grid/GridDoubles.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Skin texts with arguments, and skin texts put into real labels and a real
// form's title.

namespace skinlstest {
namespace {

using qal::base::CStringUtf8;
using staticdoubles::CTestStatic;
using windowdoubles::CTestForm;

class CTestSkinLS : public Vivor::gui::CSkinLS
{
public:
    Vivor::CStringBundle& getSkinStrings() const override { return skin; }
    mutable Vivor::CStringBundle skin;
};

class SkinLSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        source.skin.setText("dlg.lobby.title", "Lobby");
        source.skin.setText("dlg.lobby.seats", "Seat %1 of %2");
        source.skin.setText("dlg.lobby.twice", "%1 and %1 again");
        source.skin.setText("dlg.lobby.plain", "No places");
        source.skin.setText("dlg.lobby.ok", "Play");

        auto* widget = new QWidget;
        widget->setWindowTitle("before");
        form = std::make_unique<CTestForm>(widget, true);
        first = std::make_unique<CTestStatic>();
        second = std::make_unique<CTestStatic>();
        first->createLabel(widget, 5)->setText("first before");
        second->createLabel(widget, 6)->setText("second before");
    }

    std::string title() const { return form->widget()->windowTitle().toStdString(); }

    CTestSkinLS source;
    std::unique_ptr<CTestForm> form;
    std::unique_ptr<CTestStatic> first;
    std::unique_ptr<CTestStatic> second;
};

TEST_F(SkinLSTest, ArgumentsFillEveryPlaceholder)
{
    struct Row
    {
        const char* key;
        std::vector<const char*> args;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"dlg.lobby.twice", {"x"}, "x and x again"},
        {"dlg.lobby.seats", {"3", "9"}, "Seat 3 of 9"},
        {"dlg.lobby.plain", {"3"}, "No places"},
        {"dlg.lobby.plain", {"3", "9"}, "No places"},
        {"dlg.lobby.missing", {"3"}, "dlg.lobby.missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const CStringUtf8 text = row.args.size() == 1 ? source.getTextArg(row.key, row.args[0])
                                                      : source.getTextArgs(row.key, row.args[0], row.args[1]);
        EXPECT_EQ(std::string(text.c_str()), row.expected);
    }
}

TEST_F(SkinLSTest, LabelsAndChildrenGetTheTextOnlyWhenTheKeyExists)
{
    source.loadStaticText(first.get(), "dlg.lobby.ok");
    source.loadStaticText(second.get(), "dlg.lobby.missing");
    source.loadStaticText(nullptr, "dlg.lobby.ok");
    EXPECT_EQ(first->label()->text().toStdString(), "Play");
    EXPECT_EQ(second->label()->text().toStdString(), "second before");

    source.loadChildText(form.get(), 6, "dlg.lobby.plain");
    EXPECT_EQ(second->label()->text().toStdString(), "No places");
    // No child with that id, a key the skin lacks, no form: nothing changes.
    source.loadChildText(form.get(), 99, "dlg.lobby.title");
    source.loadChildText(form.get(), 5, "dlg.lobby.missing");
    source.loadChildText(nullptr, 5, "dlg.lobby.title");
    EXPECT_EQ(first->label()->text().toStdString(), "Play");
    EXPECT_EQ(second->label()->text().toStdString(), "No places");
    EXPECT_EQ(title(), "before");
}

TEST_F(SkinLSTest, TheFormCaptionIsItsWindowTitle)
{
    source.loadFormCaption(form.get(), "dlg.lobby.missing");
    EXPECT_EQ(title(), "before");
    source.loadFormCaption(form.get(), "dlg.lobby.title");
    EXPECT_EQ(title(), "Lobby");

    // A form whose window is gone is left alone.
    delete form->widget();
    source.loadFormCaption(form.get(), "dlg.lobby.title");
    source.loadChildText(form.get(), 5, "dlg.lobby.title");
    EXPECT_FALSE(form->isWindow());
}

TEST_F(SkinLSTest, GridColumnsWithAKeyTakeItsTextAsCaption)
{
    source.skin.setText("dlg.lobby.grid.player", "Player");
    source.skin.setText("dlg.lobby.grid.stack", "Chips");
    griddoubles::CRows rows;
    Vivor::scl::CGrid grid(&rows);
    grid.addColumn("name", "player", 80, 0, 0, 0, false);
    grid.addColumn("seat", "seat", 40, 1, 0, 0, false);
    grid.addColumn("money", "stack", 60, 2, 0, 0, false);

    source.loadGridCaptions("dlg.lobby.nothing.", grid);
    EXPECT_EQ(std::string(grid.columnTitle("player").c_str()), "name");

    source.loadGridCaptions("dlg.lobby.grid.", grid);
    EXPECT_EQ(std::string(grid.columnTitle("player").c_str()), "Player");
    EXPECT_EQ(std::string(grid.columnTitle("seat").c_str()), "seat");
    EXPECT_EQ(std::string(grid.columnTitle("stack").c_str()), "Chips");
}

} // namespace
} // namespace skinlstest
