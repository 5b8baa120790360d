// Default and cancel buttons of modal forms: which keys count as Escape and
// Enter, which child button each presses, and closing with 0 on Escape when
// the form has no cancel button. Real widgets: a form over a QWidget with
// the widget back end's push buttons as its children.

#include "scl/widgets/FormDialogKeys.h"

#include "scl/buttons/ButtonDoubles.h"
#include "scl/widgets/WidgetButton.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>


namespace formdialogkeystest {
namespace {

using namespace buttondoubles;

TEST(DialogKeyOf, KeysAndModifiers)
{
    struct Row { int key; Qt::KeyboardModifiers modifiers; DialogKey expected; };
    const Row rows[] = {
        {Qt::Key_Escape, Qt::NoModifier, DialogKey::Escape},
        {Qt::Key_Escape, Qt::ShiftModifier, DialogKey::Other},
        {Qt::Key_Period, Qt::ControlModifier, DialogKey::Escape},
        {Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, DialogKey::Other},
        {Qt::Key_Period, Qt::NoModifier, DialogKey::Other},
        {Qt::Key_Return, Qt::NoModifier, DialogKey::Enter},
        {Qt::Key_Return, Qt::KeypadModifier, DialogKey::Other},
        {Qt::Key_Return, Qt::ControlModifier, DialogKey::Other},
        {Qt::Key_Enter, Qt::NoModifier, DialogKey::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, DialogKey::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, DialogKey::Enter},
        {Qt::Key_Enter, Qt::ShiftModifier, DialogKey::Other},
        {Qt::Key_Space, Qt::NoModifier, DialogKey::Other},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.key << " " << int(row.modifiers));
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        EXPECT_EQ(dialogKeyOf(event), row.expected);
    }
}

// A form widget with push buttons as direct children, each with its id.
class DialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        form = std::make_unique<CTestForm>(new QWidget, true);
        widgetOf(form.get())->resize(300, 200);
        widgetOf(form.get())->show();
    }

    CWidgetButton& addButton(int id, bool visible = true, bool enabled = true)
    {
        auto button = std::make_unique<CWidgetButton>(&listener, false, false);
        button->create(form.get(), CPosition(0, 0, 60, 20), "b", roboto(10.0), 0, id, nullptr, nullptr);
        button->setVisible(visible);
        button->enableWindow(enabled);
        buttons.push_back(std::move(button));
        return *buttons.back();
    }

    // The button ids clicked, and whether the key was consumed.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        event.accept();
        const bool consumed = pressDialogButton(*form, event);
        lastAccepted = event.isAccepted();
        return consumed;
    }

    std::vector<int> clickedIds() const
    {
        std::vector<int> ids;
        for (IButton* button : listener.clicked)
            ids.push_back(WIN(button)->dlgCtrlID());
        return ids;
    }

    CClickCounter listener;
    std::unique_ptr<CTestForm> form;
    std::vector<std::unique_ptr<CWidgetButton>> buttons;
    bool lastAccepted = true;
};

TEST_F(DialogFixture, EscapePressesIdZeroBeforeIdSix)
{
    addButton(6);
    addButton(0);
    EXPECT_TRUE(pressKey(Qt::Key_Escape));
    EXPECT_EQ(clickedIds(), std::vector<int>({0}));
    EXPECT_FALSE(lastAccepted);
    EXPECT_TRUE(form->closedWith.empty());
}

TEST_F(DialogFixture, EscapeFallsBackToIdSixThenClosesWithZero)
{
    addButton(0, false);       // hidden: not a candidate
    addButton(0, true, false); // disabled: not a candidate
    addButton(6);
    EXPECT_TRUE(pressKey(Qt::Key_Period, Qt::ControlModifier));
    EXPECT_EQ(clickedIds(), std::vector<int>({6}));

    buttons.back()->enableWindow(false);
    listener.clicked.clear();
    EXPECT_TRUE(pressKey(Qt::Key_Escape));
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_EQ(form->closedWith, std::vector<int>({0}));
    EXPECT_FALSE(lastAccepted);
}

TEST_F(DialogFixture, EnterPressesTheFirstVisibleEnabledIdOneOrFive)
{
    addButton(1, false);
    addButton(5, true, false);
    addButton(2);
    addButton(5);
    addButton(1);
    EXPECT_TRUE(pressKey(Qt::Key_Return));
    EXPECT_EQ(clickedIds(), std::vector<int>({5}));
    EXPECT_TRUE(pressKey(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(clickedIds(), std::vector<int>({5, 5}));
    EXPECT_TRUE(form->closedWith.empty());
}

TEST_F(DialogFixture, EnterWithoutDefaultButtonAndOtherKeysGoOn)
{
    addButton(0);
    addButton(2);
    EXPECT_FALSE(pressKey(Qt::Key_Return));
    EXPECT_FALSE(pressKey(Qt::Key_A));
    EXPECT_FALSE(pressKey(Qt::Key_Escape, Qt::AltModifier));
    EXPECT_TRUE(lastAccepted);
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_TRUE(form->closedWith.empty());
}

TEST_F(DialogFixture, OnlyDirectChildrenCount)
{
    // A cancel button inside a group of the form is not the form's.
    auto group = std::make_unique<CTestForm>(new QWidget(widgetOf(form.get())), false);
    auto nested = std::make_unique<CWidgetButton>(&listener, false, false);
    nested->create(group.get(), CPosition(0, 0, 60, 20), "n", roboto(10.0), 0, 0, nullptr, nullptr);
    EXPECT_EQ(findDialogButton(*form, DialogKey::Escape), nullptr);
    EXPECT_TRUE(pressKey(Qt::Key_Escape));
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_EQ(form->closedWith, std::vector<int>({0}));
}

} // namespace
} // namespace formdialogkeystest
