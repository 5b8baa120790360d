#include "PanelFixture.h"

#include "gui/dialogs/DisconnectPanel.h"
#include "scl/static/IStatic.h"

#include <QColor>
#include <QImage>

// The connection-lost notice over both back ends: made and shown on the
// first notice of a lost lobby connection, removed when the connection is
// back, and its label from the owning form's skin.

namespace disconnectpaneltest {

using namespace panelfixture;
using Vivor::forms::IDisconnectPanel;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

std::unique_ptr<Vivor::cdm::CNotification> connectionNotice(int type, const char* tag, int firstDisconnect)
{
    auto notice = std::make_unique<Vivor::cdm::CNotification>(type);
    notice->setTag(tag);
    if (firstDisconnect >= 0)
        notice->setIntParam("firstDisconnect", firstDisconnect);
    return notice;
}

// Waits until the panel's show transition has brought it to where the skin
// puts it.
bool shownInPlace(IVivorPanel* panel)
{
    return testsupport::runEventsUntil([panel] {
        const Vivor::scl::CPosition rect = windowOf(panel)->windowRect();
        return windowOf(panel)->isVisible() && rect.x == 10 && rect.y == 150;
    });
}

// The dark pixels (the label's text is #202020) in rows [top, top + 30) and
// columns [15, 305) of a grab of the owner's window: the label lies at 5, 5
// in the panel at 10, 150, and the owner's background is a green far from
// the text's colour.
int inkInOwner(IVivorDialog* owner, int top = 155)
{
    const QImage image = owner->dialogWindow()->grabImage();
    if (image.isNull())
        return -1;
    int ink = 0;
    for (int y = top; y < top + 30 && y < image.height(); ++y) {
        for (int x = 15; x < 305 && x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 0x50 && colour.green() < 0x50 && colour.blue() < 0x50)
                ++ink;
        }
    }
    return ink;
}

// Fewer than this many dark pixels means no text.
constexpr int kInkPixels = 40;

class DisconnectPanelTest : public CPanelTest
{
protected:
    void notify(int type, const char* tag = "lobby", int firstDisconnect = 1)
    {
        m_model.post(connectionNotice(type, tag, firstDisconnect));
        m_model.deliver();
    }
};

TEST_P(DisconnectPanelTest, ShowsConnectionLostOnLossAndIsDeletedOnReconnect)
{
    EXPECT_LT(inkInOwner(m_owner), kInkPixels);
    notify(Vivor::cdm::ntDisconnected);

    IVivorPanel* panel = m_owner->disconnectPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(isLive(panel));
    EXPECT_EQ(dialogOf(panel)->skinPath(), "/test_dialog/disconnect_panel");
    ASSERT_TRUE(shownInPlace(panel));
    EXPECT_EQ(windowOf(panel)->parentWindow(), m_owner->dialogWindow());
    const Vivor::scl::CPosition rect = windowOf(panel)->windowRect();
    EXPECT_EQ(rect.width, 300);
    EXPECT_EQ(rect.height, 40);

    auto* disconnect = dynamic_cast<IDisconnectPanel*>(panel);
    ASSERT_NE(disconnect, nullptr);
    Vivor::scl::IStatic* label = disconnect->connectionLostLabel();
    ASSERT_TRUE(Vivor::scl::WIN(label)->isWindow());
    EXPECT_EQ(Vivor::scl::WIN(label)->text(), "Connection to the lobby lost");
    EXPECT_EQ(Vivor::scl::WIN(label)->parentWindow(), windowOf(panel));
    EXPECT_TRUE(Vivor::scl::WIN(label)->isVisible());
    EXPECT_EQ(Vivor::scl::WIN(label)->windowRect().x, 5);
    EXPECT_EQ(Vivor::scl::WIN(label)->windowRect().y, 5);
    EXPECT_EQ(Vivor::scl::WIN(label)->windowRect().width, 290);
    EXPECT_EQ(Vivor::scl::WIN(label)->windowRect().height, 30);

    // The owner window shows the notice where the panel lies, once the
    // panel has slid in from the top (the quick item reads its end place
    // from the start of the slide, so the window's own pixels are waited
    // for).
    EXPECT_TRUE(testsupport::runEventsUntil([this] { return inkInOwner(m_owner) > kInkPixels; }))
        << "dark label pixels in the owner's grab: " << inkInOwner(m_owner);
    EXPECT_EQ(inkInOwner(m_owner, 110), 0);

    const QPointer<QObject> window(windowOf(panel)->qObject());
    notify(Vivor::cdm::ntConnected);

    EXPECT_EQ(m_owner->disconnectPanel(), nullptr);
    EXPECT_TRUE(window.isNull());
}

TEST_P(DisconnectPanelTest, TwoFirstNoticesShowOnePanelTwice)
{
    notify(Vivor::cdm::ntDisconnected);
    IVivorPanel* panel = m_owner->disconnectPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(shownInPlace(panel));
    const QPointer<QObject> window(windowOf(panel)->qObject());
    windowOf(panel)->setVisible(false);

    notify(Vivor::cdm::ntDisconnected);

    EXPECT_EQ(m_owner->disconnectPanel(), panel);
    EXPECT_FALSE(window.isNull());
    // Shown again by a second activation.
    EXPECT_TRUE(shownInPlace(panel));
    EXPECT_FALSE(panel->isDeactivated());
}

struct CIgnoredRow
{
    const char* name;
    const char* tag;
    int firstDisconnect;
    const char* ownerPath;
};

TEST_P(DisconnectPanelTest, NoticesThatAreNotAFirstLobbyLossOfASkinnedFormDoNothing)
{
    const CIgnoredRow rows[] = {
        {"a later notice", "lobby", 0, "/test_dialog"},
        {"no first-notice mark", "lobby", -1, "/test_dialog"},
        {"a game server", "game", 1, "/test_dialog"},
        {"a form without the element", "lobby", 1, "/plain_dialog"},
    };
    for (const CIgnoredRow& row : rows) {
        SCOPED_TRACE(row.name);
        IVivorDialog* form = make(nullptr, row.ownerPath, row.name);
        ASSERT_TRUE(dialogfixture::openTopLevel(form));
        notify(Vivor::cdm::ntDisconnected, row.tag, row.firstDisconnect);
        EXPECT_EQ(form->disconnectPanel(), nullptr);
        delete form;
    }
}

TEST_P(DisconnectPanelTest, AFormInsideAnotherWindowShowsNone)
{
    // A panel of the owner whose own skin element has a disconnect panel.
    IVivorPanel* child = m_owner->createPanel(
        m_owner->dialogWindow(), [&] { return makePanel(backEnd(), m_model, nullptr, "/test_dialog", nullptr); },
        false, false);
    ASSERT_TRUE(isLive(child));
    m_panels.push_back(child);

    notify(Vivor::cdm::ntDisconnected);

    EXPECT_EQ(dialogOf(child)->disconnectPanel(), nullptr);
    EXPECT_NE(m_owner->disconnectPanel(), nullptr);
}

TEST_P(DisconnectPanelTest, ALobbyReconnectWithoutAPanelAndAGameReconnectLeaveThingsAlone)
{
    notify(Vivor::cdm::ntConnected);
    EXPECT_EQ(m_owner->disconnectPanel(), nullptr);

    notify(Vivor::cdm::ntDisconnected);
    IVivorPanel* panel = m_owner->disconnectPanel();
    ASSERT_NE(panel, nullptr);
    notify(Vivor::cdm::ntConnected, "game");
    EXPECT_EQ(m_owner->disconnectPanel(), panel);
    EXPECT_TRUE(isLive(panel));
}

TEST_P(DisconnectPanelTest, ClosingTheFormDeletesItsPanel)
{
    notify(Vivor::cdm::ntDisconnected);
    IVivorPanel* panel = m_owner->disconnectPanel();
    ASSERT_NE(panel, nullptr);
    const QPointer<QObject> window(windowOf(panel)->qObject());

    m_owner->dialogForm()->closeForm(0);
    dialogfixture::drainEvents();

    EXPECT_TRUE(window.isNull());
    if (IVivorDialog::isVivorDialog(m_owner)) {
        EXPECT_EQ(m_owner->disconnectPanel(), nullptr);
    }
}

TEST_P(DisconnectPanelTest, ASkinWithoutTheLabelElementLeavesTheLabelUnloaded)
{
    IVivorDialog* form = make(nullptr, "/bare_dialog", "bare");
    ASSERT_TRUE(dialogfixture::openTopLevel(form));
    notify(Vivor::cdm::ntDisconnected);

    auto* disconnect = dynamic_cast<IDisconnectPanel*>(form->disconnectPanel());
    ASSERT_NE(disconnect, nullptr);
    EXPECT_TRUE(isLive(form->disconnectPanel()));
    EXPECT_FALSE(Vivor::scl::WIN(disconnect->connectionLostLabel())->isWindow());
    delete form;
}

TEST_P(DisconnectPanelTest, AnEmptySkinPathMeansTheDefaultElement)
{
    std::unique_ptr<IVivorPanel> panel(IDisconnectPanel::createInstance(backEnd(), m_model.model(), m_model.pump(), ""));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dialogOf(panel.get())->skinPath(), "/disconnect_panel");
    EXPECT_EQ(dialogOf(panel.get())->dialogId(), "/disconnect_panel");
    EXPECT_EQ(windowOf(panel.get())->windowingSubsystem(), backEnd());
    // Closing it does not release it: its form keeps it.
    EXPECT_FALSE(Vivor::scl::FORM(panel.get())->isAutoDelete());
}

TEST(DisconnectPanelKindTest, AKindOtherThanTheTwoBackEndsGivesNone)
{
    dialogfixture::ensureDialogApplication();
    dialogfixture::CDialogModel model;
    EXPECT_EQ(IDisconnectPanel::createInstance(2, model.model(), model.pump(), "/x/disconnect_panel"), nullptr);
    EXPECT_EQ(IDisconnectPanel::createInstance(-1, model.model(), model.pump(), "/x/disconnect_panel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DisconnectPanelTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

} // namespace disconnectpaneltest
