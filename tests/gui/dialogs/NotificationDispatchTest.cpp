#include "DialogFixture.h"

// Every notification that reaches a dialog with a live window brings its
// controls up to date after the type's handler, types without a handler
// included; a dialog without a live window ignores them all.

namespace notificationdispatchtest {

using Vivor::gui::IVivorDialog;

class NotificationDispatchTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override { m_skin.load(R"(<res><icon/><test_dialog><img src="img/bg.png"/></test_dialog></res>)"); }
};

struct CDispatchRow
{
    const char* name;
    int type;
    bool openWindow;
    int refreshes;
};

TEST_P(NotificationDispatchTest, ControlsAreRefreshedAfterEveryNoticeOfALiveDialog)
{
    const CDispatchRow rows[] = {
        {"a type without a handler", 9, true, 1},
        {"a game server's disconnect", Vivor::cdm::ntDisconnected, true, 1},
        {"no window, a type without a handler", 9, false, 0},
        {"no window, a disconnect", Vivor::cdm::ntDisconnected, false, 0},
    };
    for (const CDispatchRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<IVivorDialog> dialog(make(nullptr, "/test_dialog", row.name));
        if (row.openWindow) {
            ASSERT_TRUE(dialogfixture::openTopLevel(dialog.get()));
        }
        dialogfixture::drainEvents();
        const int before = m_probe.enableCalls;

        auto notice = std::make_unique<Vivor::cdm::CNotification>(row.type);
        notice->setTag("game");
        notice->setIntParam("firstDisconnect", 1);
        dialog->handleNotification(notice.get());

        EXPECT_EQ(m_probe.enableCalls - before, row.refreshes);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, NotificationDispatchTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace notificationdispatchtest
