// A group of real widget buttons behaving as a tab bar: the states a button
// goes through (released, pushed, latched) step by step, the styles given
// back, buttons whose window is gone, and the look-ups by id and position.

#include "scl/buttons/ButtonsGroup.h"
#include "scl/widgets/WidgetButton.h"

#include "scl/widgets/WidgetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace buttonsgrouptest {

class CNoClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton* /*button*/) override {}
};

// A hot look that pushing takes away and releasing gives back.
constexpr std::uint32_t startStyle = 0x2 | 0x4 | 0x8 | 0x20;
constexpr std::uint32_t pushedStyle = 0x8 | 0x20;

class ButtonsGroupTest : public widgetfixture::CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        // Tabs A, B, C with ids 101, 102, 103; D (id 104) stays outside.
        for (int i = 0; i < 4; ++i)
            m_buttons.push_back(makeButton(10 + 50 * i, 101 + i));
        m_group.add(btn(0), btn(1), btn(2), nullptr);
    }

    std::unique_ptr<CWidgetButton> makeButton(int left, int id)
    {
        auto button = std::make_unique<CWidgetButton>(&m_listener, false, false);
        button->create(m_formWindow.get(), CPosition(left, 10, 40, 20), CStringUtf8("tab"), widgetfixture::roboto(9),
                       startStyle, id, nullptr, nullptr);
        return button;
    }

    IButton* btn(int i) const { return m_buttons[static_cast<std::size_t>(i)].get(); }

    // "P" pushed and not latched, "L" latched, "-" released, one letter per
    // tab of the group.
    std::string states() const
    {
        const std::vector<int> latched = m_group.checkedIndexes();
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            const bool isLatched = std::find(latched.begin(), latched.end(), i) != latched.end();
            shown += isLatched ? 'L' : btn(i)->isPushed() ? 'P' : '-';
        }
        return shown;
    }

    CNoClicks m_listener;
    std::vector<std::unique_ptr<CWidgetButton>> m_buttons;
    CButtonsGroup m_group;
};

} // namespace buttonsgrouptest

using namespace buttonsgrouptest;

TEST_F(ButtonsGroupTest, StateTable)
{
    enum Op { Push, PushOutside, Check, Uncheck, Reset, PushById, CheckById, UncheckById, PushByIdx, CheckByIdx };
    struct Step
    {
        Op op;
        int arg;
    };
    struct Row
    {
        const char* name;
        std::vector<Step> steps;
        const char* states;
        int checkedIndex;
    };
    const Row rows[] = {
        {"a new group", {}, "---", -1},
        {"push A", {{Push, 0}}, "P--", 0},
        {"push B after A", {{Push, 0}, {Push, 1}}, "-P-", 1},
        {"push the pushed button again", {{Push, 1}, {Push, 1}}, "-P-", 1},
        {"push a button outside the group", {{Push, 0}, {PushOutside, 0}}, "---", -1},
        {"check C then push A", {{Check, 2}, {Push, 0}}, "P-L", 0},
        {"check two buttons", {{Check, 0}, {Check, 2}}, "L-L", -1},
        {"push a latched button", {{Push, 1}, {Check, 2}, {Push, 2}}, "--P", 2},
        {"push a latched button keeps other latches", {{Check, 0}, {Check, 2}, {Push, 2}}, "L-P", 2},
        {"uncheck a latched button", {{Check, 2}, {Uncheck, 2}}, "---", -1},
        {"uncheck a pushed button", {{Push, 0}, {Uncheck, 0}}, "P--", 0},
        {"check a pushed button", {{Push, 0}, {Check, 0}}, "P--", 0},
        {"check a latched button again", {{Check, 1}, {Check, 1}}, "-L-", -1},
        {"uncheck a released button", {{Uncheck, 1}}, "---", -1},
        {"reset", {{Push, 0}, {Check, 1}, {Check, 2}, {Reset, 0}}, "---", -1},
        {"push by id", {{PushById, 103}}, "--P", 2},
        {"push by an unknown id", {{Push, 1}, {PushById, 999}}, "-P-", 1},
        {"push by the id of a button outside", {{Push, 1}, {PushById, 104}}, "-P-", 1},
        {"check and uncheck by id", {{CheckById, 101}, {CheckById, 102}, {UncheckById, 101}}, "-L-", -1},
        {"push and check by index", {{PushByIdx, 1}, {CheckByIdx, 2}}, "-PL", 1},
    };
    for (const Row& row : rows) {
        m_group.reset();
        for (const Step& step : row.steps) {
            switch (step.op) {
            case Push: m_group.push(btn(step.arg)); break;
            case PushOutside: m_group.push(btn(3)); break;
            case Check: m_group.check(btn(step.arg), true); break;
            case Uncheck: m_group.check(btn(step.arg), false); break;
            case Reset: m_group.reset(); break;
            case PushById: m_group.pushByDlgCtlId(step.arg); break;
            case CheckById: m_group.checkByDlgCtlId(step.arg, true); break;
            case UncheckById: m_group.checkByDlgCtlId(step.arg, false); break;
            case PushByIdx: m_group.pushByIdx(static_cast<std::size_t>(step.arg)); break;
            case CheckByIdx: m_group.checkByIdx(static_cast<std::size_t>(step.arg), true); break;
            }
        }
        EXPECT_EQ(states(), row.states) << row.name;
        EXPECT_EQ(m_group.checkedIndex(), row.checkedIndex) << row.name;
        EXPECT_EQ(m_group.checkedButtonId(), row.checkedIndex < 0 ? -1 : 101 + row.checkedIndex) << row.name;
        EXPECT_EQ(m_group.checkedButton(), row.checkedIndex < 0 ? nullptr : btn(row.checkedIndex)) << row.name;
        // Released, pushed and latched buttons wear the style they should.
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t want = row.states[i] == '-' ? startStyle : pushedStyle;
            EXPECT_EQ(CTRL(btn(i))->style(), want) << row.name << ", tab " << i;
            EXPECT_EQ(btn(i)->isPushed(), row.states[i] != '-') << row.name << ", tab " << i;
        }
        EXPECT_FALSE(btn(3)->isPushed()) << row.name;
    }
}

TEST_F(ButtonsGroupTest, LatchedButtonsAreListedByIndexAndId)
{
    m_group.check(btn(2), true);
    m_group.check(btn(0), true);
    m_group.push(btn(1));
    EXPECT_EQ(m_group.checkedIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_group.checkedButtonIds(), (std::vector<int>{101, 103}));
    EXPECT_TRUE(m_group.isPushedByDlgCtlId(101));
    EXPECT_TRUE(m_group.isPushedByDlgCtlId(102));
    EXPECT_FALSE(m_group.isPushedByDlgCtlId(999));
}

TEST_F(ButtonsGroupTest, LookUps)
{
    EXPECT_EQ(m_group.count(), 3u);
    EXPECT_FALSE(m_group.isEmpty());
    EXPECT_EQ(m_group.buttonByDlgCtlId(102), btn(1));
    EXPECT_EQ(m_group.buttonByDlgCtlId(104), nullptr);
    EXPECT_EQ(m_group.buttonIndex(btn(2)), 2);
    EXPECT_EQ(m_group.buttonIndex(btn(3)), -1);
    EXPECT_EQ(m_group.buttonWithDlgCtlIdIndex(103), 2);
    EXPECT_EQ(m_group.buttonWithDlgCtlIdIndex(5), -1);
    EXPECT_EQ(m_group.button(1), btn(1));
    EXPECT_THROW(m_group.button(3), std::out_of_range);

    m_group.clear();
    EXPECT_TRUE(m_group.isEmpty());
    EXPECT_FALSE(m_group.isWindow());
    EXPECT_EQ(m_group.checkedIndex(), -1);
}

TEST_F(ButtonsGroupTest, ButtonsWhoseWindowIsGoneAreSkipped)
{
    m_group.push(btn(1));
    m_group.check(btn(2), true);
    WIN(btn(1))->destroyWindow();
    WIN(btn(2))->destroyWindow();

    EXPECT_EQ(m_group.checkedIndex(), -1);
    EXPECT_TRUE(m_group.checkedIndexes().empty());
    EXPECT_EQ(m_group.buttonByDlgCtlId(102), nullptr);
    EXPECT_EQ(m_group.buttonWithDlgCtlIdIndex(102), -1);
    // The entry stays, found by its button.
    EXPECT_EQ(m_group.buttonIndex(btn(1)), 1);
    EXPECT_TRUE(m_group.isWindow());

    // Reset leaves the gone buttons as they were.
    m_group.reset();
    EXPECT_TRUE(btn(1)->isPushed());
    EXPECT_EQ(CTRL(btn(1))->style(), pushedStyle);

    WIN(btn(0))->destroyWindow();
    EXPECT_FALSE(m_group.isWindow());
}

TEST_F(ButtonsGroupTest, MostLeftTabButton)
{
    // B furthest left, then A; C disabled further left than both.
    CTRL(btn(0))->setPosition(CPosition(30, 10, 40, 20));
    CTRL(btn(1))->setPosition(CPosition(20, 10, 40, 20));
    CTRL(btn(2))->setPosition(CPosition(5, 10, 40, 20));
    WIN(btn(2))->enableWindow(false);
    EXPECT_EQ(m_group.mostLeftTabButton(), btn(1));

    // Equal left edges: the first added wins.
    CTRL(btn(0))->setPosition(CPosition(20, 40, 40, 20));
    EXPECT_EQ(m_group.mostLeftTabButton(), btn(0));

    // A right-aligned position counts by its left edge.
    CTRL(btn(1))->setPosition(CPosition(58, 10, 40, 20, haRight, vaTop));
    EXPECT_EQ(m_group.mostLeftTabButton(), btn(1));

    m_group.enableWindow(false);
    EXPECT_EQ(m_group.mostLeftTabButton(), nullptr);
    m_group.enableWindow(true);
    EXPECT_TRUE(WIN(btn(2))->isWindowEnabled());
    WIN(btn(0))->destroyWindow();
    WIN(btn(1))->destroyWindow();
    WIN(btn(2))->destroyWindow();
    EXPECT_EQ(m_group.mostLeftTabButton(), nullptr);
}

TEST_F(ButtonsGroupTest, ShowAndHideEveryLiveButton)
{
    m_group.showWindow(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(WIN(btn(i))->isHidden()) << i;
    EXPECT_FALSE(WIN(btn(3))->isHidden());
    m_group.showWindow(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(WIN(btn(i))->isHidden()) << i;
}

TEST_F(ButtonsGroupTest, AddStopsAtTheFirstNullAndAllowsNoTerminator)
{
    CButtonsGroup group;
    group.add(btn(0), nullptr, btn(1));
    EXPECT_EQ(group.count(), 1u);
    group.add(btn(1), btn(2));
    EXPECT_EQ(group.count(), 3u);
    EXPECT_DEATH(group.add(static_cast<IButton*>(nullptr)), "btn != 0");
}
