#include "PanelFixture.h"

#include "gui/resources/SkinColor.h"
#include "scl/menus/IMenuItem.h"
#include "scl/widgets/menus/WidgetMenu.h"

// The look of a form's menu bar and menus from its skin: the menu bar's
// style sheet and text shadow, and the menus' style sheet and check mark,
// given to every menu of the tree but the bar itself.

namespace menustyletest {

using dialogfixture::CDialogModel;
using qal::base::CStringUtf8;
using Vivor::gui::IVivorDialog;
using Vivor::gui::parseColor;

struct CStyleCall
{
    std::string menu;
    std::string styleSheet;
    std::uint32_t shadowColor;
    Vivor::scl::CPoint shadowOffset;
    std::uint32_t checkMarkColor;

    friend bool operator==(const CStyleCall& a, const CStyleCall& b)
    {
        return a.menu == b.menu && a.styleSheet == b.styleSheet && a.shadowColor == b.shadowColor
               && a.shadowOffset.x == b.shadowOffset.x && a.shadowOffset.y == b.shadowOffset.y
               && a.checkMarkColor == b.checkMarkColor;
    }
    friend std::ostream& operator<<(std::ostream& out, const CStyleCall& call)
    {
        return out << call.menu << " [" << call.styleSheet << "] shadow " << std::hex << call.shadowColor << std::dec
                   << " (" << call.shadowOffset.x << ", " << call.shadowOffset.y << ") check " << std::hex
                   << call.checkMarkColor << std::dec;
    }
};

// A widget menu that writes down how it was styled, then styles itself.
class CRecordingMenu : public Vivor::scl::CWidgetMenu
{
public:
    CRecordingMenu(std::string name, bool isMenuBar, std::vector<CStyleCall>& calls)
        : CWidgetMenu(isMenuBar), m_name(std::move(name)), m_calls(calls)
    {
    }

    void applyStyle(const CStringUtf8& styleSheet, std::uint32_t shadowColor, const Vivor::scl::CPoint& shadowOffset,
                    std::uint32_t checkMarkColor) override
    {
        m_calls.push_back({m_name, styleSheet.c_str(), shadowColor, shadowOffset, checkMarkColor});
        CWidgetMenu::applyStyle(styleSheet, shadowColor, shadowOffset, checkMarkColor);
    }

private:
    std::string m_name;
    std::vector<CStyleCall>& m_calls;
};

class MenuStyleTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { dialogfixture::ensureDialogApplication(); }

    void SetUp() override
    {
        panelfixture::loadPanelSkin(m_skin);
        // bar: File (Recent), Help.
        m_bar = std::make_unique<CRecordingMenu>("bar", true, m_calls);
        auto* file = new CRecordingMenu("file", false, m_calls);
        auto* recent = new CRecordingMenu("recent", false, m_calls);
        auto* help = new CRecordingMenu("help", false, m_calls);
        file->appendMenuItem(Vivor::scl::IMenuItem::createInstance(Vivor::scl::wsWidgets, "Open", 10));
        file->appendMenuItem(Vivor::scl::IMenuItem::createInstance(recent));
        m_bar->appendMenuItem(Vivor::scl::IMenuItem::createInstance(file));
        m_bar->appendMenuItem(Vivor::scl::IMenuItem::createInstance(help));
    }

    std::unique_ptr<IVivorDialog> form(const char* skinPath)
    {
        return std::unique_ptr<IVivorDialog>(
            dialogfixture::makeDialog(Vivor::scl::wsWidgets, m_model, nullptr, skinPath, skinPath));
    }

    dialogfixture::CDialogSkin m_skin;
    CDialogModel m_model;
    std::vector<CStyleCall> m_calls;
    std::unique_ptr<CRecordingMenu> m_bar;
};

TEST_F(MenuStyleTest, TheMenuBarTakesItsStyleSheetAndShadow)
{
    form("/test_dialog")->customizeMenuBar(m_bar.get());

    const std::vector<CStyleCall> expected = {
        {"bar", "QMenuBar { background: #102030; }", parseColor("#405060"), {2, -1}, 0}};
    EXPECT_EQ(m_calls, expected);
    EXPECT_EQ(qobject_cast<QWidget*>(m_bar->qObject())->styleSheet(), "QMenuBar { background: #102030; }");
}

TEST_F(MenuStyleTest, AMenuBarWithoutParamsGetsTheDefaultShadow)
{
    form("/bare_dialog")->customizeMenuBar(m_bar.get());

    const std::vector<CStyleCall> expected = {{"bar", "QMenuBar { color: white; }", parseColor(""), {0, 0}, 0}};
    EXPECT_EQ(m_calls, expected);
}

TEST_F(MenuStyleTest, EveryMenuBelowTheBarTakesTheCheckMarkWithAnEmptyStyleSheet)
{
    form("/test_dialog")->CustomizeMenuItems(m_bar.get());

    const std::uint32_t check = parseColor("#80FF0000");
    const std::vector<CStyleCall> expected = {
        {"file", "", 0, {0, 0}, check},
        {"recent", "", 0, {0, 0}, check},
        {"help", "", 0, {0, 0}, check},
    };
    EXPECT_EQ(m_calls, expected);
}

TEST_F(MenuStyleTest, FormsWithoutTheElementsLeaveTheMenusAlone)
{
    form("/plain_dialog")->customizeMenuBar(m_bar.get());
    form("/plain_dialog")->CustomizeMenuItems(m_bar.get());
    form("/bare_dialog")->CustomizeMenuItems(m_bar.get());

    EXPECT_TRUE(m_calls.empty());
}

} // namespace menustyletest
