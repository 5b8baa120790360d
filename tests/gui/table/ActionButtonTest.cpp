// The table's action and bet-size buttons over both back ends' real push
// buttons, created in a shown window of their toolkit: the lists of actions
// and type names, the bet-size types of each street, the texts the buttons
// clear, and the helpers between types and their keys.

#include "gui/table/ActionButtonImpl.h"

#include "base/errors/Exception.h"
#include "scl/fonts/Font.h"
#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/QuickButton.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickWindow.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/window/WindowDoubles.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qal::base::CStringUtf8;
using Vivor::gui::IActionButton;
using Vivor::gui::IChangeCashButton;

namespace actionbuttontest {

class CNoClicks : public Vivor::scl::IButtonEvents
{
public:
    void buttonClicked(Vivor::scl::IButton* /*button*/) override {}
};

namespace {


Vivor::scl::CPosition box()
{
    Vivor::scl::CPosition position(10, 10, 80, 30, Vivor::scl::haLeft, Vivor::scl::vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A shown host window of the back end's toolkit and the control library's
// window over it, for the buttons to be created in.
class CHost
{
public:
    explicit CHost(int kind)
    {
        if (kind == Vivor::scl::wsWidgets) {
            m_widget = std::make_unique<QWidget>();
            m_widget->resize(200, 100);
            m_widget->show();
            m_window = std::make_unique<Vivor::scl::CWidgetWindow>(m_widget.get(), false);
        } else {
            m_quick = std::make_unique<QQuickWindow>();
            m_quick->resize(200, 100);
            m_quick->show();
            m_window = std::make_unique<Vivor::scl::CQuickWindow>(m_quick.get(), false);
        }
    }
    ~CHost()
    {
        m_window.reset();
        m_widget.reset();
        m_quick.reset();
        QCoreApplication::processEvents();
    }

    Vivor::scl::IWindow* window() const { return m_window.get(); }

private:
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<QQuickWindow> m_quick;
    std::unique_ptr<Vivor::scl::IWindow> m_window;
};

// Creates the button the object also is in the host, showing the text.
template <class Interface>
Vivor::scl::IButton& createIn(Interface& object, CHost& host, const char* text)
{
    auto* button = dynamic_cast<Vivor::scl::IButton*>(&object);
    EXPECT_NE(button, nullptr);
    Vivor::scl::CFont font;
    font.setFace("Roboto");
    font.setSize(12.0);
    button->create(host.window(), box(), text, font, 0, 20, nullptr, nullptr);
    return *button;
}

CStringUtf8 shownText(const Vivor::scl::IButton& button)
{
    return dynamic_cast<const Vivor::scl::IWindow&>(button).text();
}

std::string kindName(const testing::TestParamInfo<int>& info)
{
    return info.param == Vivor::scl::wsWidgets ? "Widgets" : "Quick";
}

} // namespace

// Over each back end: kind 0 is the widget button, 1 the quick button.
class ActionButtonTest : public testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        qputenv("QT_QUICK_BACKEND", "software");
        Vivor::scl::registerWidgetBackEnd();
        Vivor::scl::registerQuickBackEnd();
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        Vivor::scl::quickEngine()->collectGarbage();
    }

    int kind() const { return GetParam(); }
    CNoClicks m_clicks;
};

TEST_P(ActionButtonTest, TheFactoriesBuildTheKindsButton)
{
    std::unique_ptr<IActionButton> action(IActionButton::createInstance(kind(), &m_clicks));
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(kind(), &m_clicks));
    ASSERT_NE(action, nullptr);
    ASSERT_NE(cash, nullptr);
    if (kind() == Vivor::scl::wsWidgets) {
        EXPECT_NE(dynamic_cast<Vivor::scl::CWidgetButton*>(action.get()), nullptr);
        EXPECT_NE(dynamic_cast<Vivor::scl::CWidgetButton*>(cash.get()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<Vivor::scl::CQuickButton*>(action.get()), nullptr);
        EXPECT_NE(dynamic_cast<Vivor::scl::CQuickButton*>(cash.get()), nullptr);
    }
}

TEST_P(ActionButtonTest, AnActionTheButtonDoesNotListClearsItsTextAndAction)
{
    CHost host(kind());
    std::unique_ptr<IActionButton> action(IActionButton::createInstance(kind(), &m_clicks));
    Vivor::scl::IButton& button = createIn(*action, host, "Raise");

    action->addAction(5);
    action->addAction(7);
    action->addAction(5);
    EXPECT_EQ(action->actions(), (std::vector<int>{5, 7}));
    EXPECT_EQ(action->action(), 0);

    EXPECT_TRUE(action->setAction(7));
    EXPECT_EQ(action->action(), 7);
    EXPECT_EQ(shownText(button), "Raise");

    EXPECT_FALSE(action->setAction(9));
    EXPECT_EQ(action->action(), 0);
    EXPECT_EQ(shownText(button), "");
    EXPECT_FALSE(action->hasAction(9));
    EXPECT_TRUE(action->hasAction(5));
}

TEST_P(ActionButtonTest, ClearingTheActionsKeepsTheCurrentOne)
{
    std::unique_ptr<IActionButton> action(IActionButton::createInstance(kind(), &m_clicks));
    action->addAction(3);
    action->addActionType("check");
    action->addActionType("Check");
    action->addActionType("check");
    EXPECT_EQ(action->actionTypes(), (std::vector<CStringUtf8>{"check", "Check"}));
    ASSERT_TRUE(action->setAction(3));

    action->clearActions();
    EXPECT_TRUE(action->actions().empty());
    EXPECT_TRUE(action->actionTypes().empty());
    EXPECT_EQ(action->action(), 3);
    EXPECT_FALSE(action->hasAction(3));
}

TEST_P(ActionButtonTest, AChangeCashButtonStartsWithNoTypes)
{
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(kind(), &m_clicks));
    EXPECT_EQ(cash->type(), 0);
    EXPECT_EQ(cash->preFlopType(), 0);
    EXPECT_EQ(cash->postFlopType(), 0);
    EXPECT_EQ(cash->preFlopKey(), "cbt.none");
    EXPECT_EQ(cash->postFlopKey(), "cbt.none");
    EXPECT_TRUE(cash->isPreFlop());
    EXPECT_EQ(cash->bigBlindCount(), 0);
    EXPECT_EQ(cash->percent(), 0);
}

TEST_P(ActionButtonTest, EachStreetTakesOnlyItsTypes)
{
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(kind(), &m_clicks));
    struct Row
    {
        bool preFlop;
        int type;
        bool accepted;
    };
    const Row rows[] = {
        {true, 0, true},   {true, 1, true},   {true, 4, true},   {true, 5, false},
        {true, 9, false},  {false, 0, true},  {false, 3, true},  {false, 4, false},
        {false, 5, true},  {false, 9, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.preFlop ? "pre-flop " : "post-flop ") << row.type);
        // A sentinel the refused type must leave in place.
        const int before = row.preFlop ? 2 : 6;
        if (row.preFlop)
            cash->setPreFlopType(before);
        else
            cash->setPostFlopType(before);
        try {
            if (row.preFlop)
                cash->setPreFlopType(row.type);
            else
                cash->setPostFlopType(row.type);
            EXPECT_TRUE(row.accepted);
        } catch (const qal::base::ELogicError& error) {
            EXPECT_FALSE(row.accepted);
            EXPECT_STREQ(error.what(), row.preFlop ? "IChangeCashButton::setPreFlopType: Wrong pre-flop type"
                                                   : "IChangeCashButton::setPostFlopType: Wrong post-flop type");
        }
        const int stored = row.preFlop ? cash->preFlopType() : cash->postFlopType();
        EXPECT_EQ(stored, row.accepted ? row.type : before);
    }
}

TEST_P(ActionButtonTest, SetTypeTakesOnlyTheTwoStreetsTypes)
{
    CHost host(kind());
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(kind(), &m_clicks));
    Vivor::scl::IButton& button = createIn(*cash, host, "Pot");
    cash->setPreFlopType(4);
    cash->setPostFlopType(9);

    EXPECT_FALSE(cash->setType(2));
    EXPECT_EQ(cash->type(), 0);
    EXPECT_TRUE(cash->setType(9));
    EXPECT_EQ(cash->type(), 9);
    EXPECT_TRUE(cash->setType(4));
    EXPECT_EQ(cash->type(), 4);
    EXPECT_EQ(shownText(button), "Pot");

    // Type 0 is accepted once a street has it, and leaves no text.
    cash->setPostFlopType(0);
    EXPECT_TRUE(cash->setType(0));
    EXPECT_EQ(cash->type(), 0);
    EXPECT_EQ(shownText(button), "");
}

TEST_P(ActionButtonTest, SwitchingStreetsMakesTheirTypeCurrent)
{
    CHost host(kind());
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(kind(), &m_clicks));
    Vivor::scl::IButton& button = createIn(*cash, host, "1/2");
    cash->setPreFlopType(2);

    EXPECT_TRUE(cash->switchToPreFlop());
    EXPECT_TRUE(cash->isPreFlop());
    EXPECT_EQ(cash->type(), 2);
    EXPECT_EQ(shownText(button), "1/2");

    // The post-flop type is still none: the button shows nothing.
    EXPECT_TRUE(cash->switchToPostFlop());
    EXPECT_FALSE(cash->isPreFlop());
    EXPECT_EQ(cash->type(), 0);
    EXPECT_EQ(shownText(button), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionButtonTest, testing::Values(0, 1), kindName);

TEST(ActionButtonFactoryTest, OtherKindsGiveNoButton)
{
    CNoClicks clicks;
    for (const int kind : {2, -1}) {
        EXPECT_EQ(IActionButton::createInstance(kind, &clicks), nullptr) << kind;
        EXPECT_EQ(IChangeCashButton::createInstance(kind, &clicks), nullptr) << kind;
    }
}

TEST(ChangeCashKeysTest, EveryTypeHasItsKey)
{
    const char* const keys[] = {"cbt.none", "cbt.min", "cbt.bank", "cbt.allin", "cbt.bb",
                                "cbt.13",   "cbt.12",  "cbt.23",   "cbt.34",    "cbt.percent"};
    const auto& map = Vivor::gui::changeCashTypeKeys();
    ASSERT_EQ(map.size(), 10u);
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(map.at(type), keys[type]);
        EXPECT_EQ(Vivor::gui::changeCashTypeFromKey(keys[type]), type);
        EXPECT_EQ(Vivor::gui::changeCashKeyFromType(type), type == 0 ? "" : keys[type]);
    }
}

TEST(ChangeCashKeysTest, UnknownKeysAndTypes)
{
    for (const char* key : {"", "CBT.MIN", "cbt.min ", "cbt.", "min", "cbt.100"})
        EXPECT_EQ(Vivor::gui::changeCashTypeFromKey(key), 0) << key;
    for (const int type : {-1, 10, 100})
        EXPECT_EQ(Vivor::gui::changeCashKeyFromType(type), "") << type;
}

TEST(ChangeCashKeysTest, StreetRulesOfTheTypes)
{
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Vivor::gui::isValidPreFlopType(type), type <= 4);
        EXPECT_EQ(Vivor::gui::isValidPostFlopType(type), type != 4);
        EXPECT_EQ(Vivor::gui::isBigBlindsType(type), type == 4);
    }
}

} // namespace actionbuttontest
