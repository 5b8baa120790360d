#include "DialogFixture.h"

#include "gui/resources/ResLoader.h"

#include <QPointer>

#include <cstdint>

// Every notification that reaches a dialog with a live window brings its
// controls up to date after the type's handler, types without a handler
// included; a dialog without a live window ignores them all.

namespace notificationdispatchtest {

using dialogfixture::CStringUtf8;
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

// A form whose handlers delete it: a reload of its skin or texts, an
// orientation change, another dialog shown.
template <class Base>
class CSelfDeletingDialog : public dialogfixture::CTestDialog<Base>
{
public:
    CSelfDeletingDialog(dialogfixture::CDialogModel& model, dialogfixture::CProbe* probe)
        : dialogfixture::CTestDialog<Base>(model, nullptr, "/test_dialog", "self-deleting", probe)
    {
    }

    void ReinitDialog(bool /*rescale*/) override { delete this; }
    void applyOrientation(int /*orientation*/) override { delete this; }
    void WillShowHide(bool /*shown*/, bool /*topLevel*/, IVivorDialog* /*parent*/,
                      IVivorDialog* /*shownDialog*/) override
    {
        delete this;
    }
};

IVivorDialog* makeSelfDeleting(int backEnd, dialogfixture::CDialogModel& model, dialogfixture::CProbe* probe)
{
    if (backEnd == Vivor::scl::wsQuick)
        return new CSelfDeletingDialog<Vivor::gui::CQuickVivorDialog>(model, probe);
    return new CSelfDeletingDialog<Vivor::gui::CWidgetVivorDialog>(model, probe);
}

struct CDeletingRow
{
    const char* name;
    int type;
    bool visible;
};

// The dialog is gone when its handler returns: it is not refreshed, and
// nothing of it is touched afterwards (the sanitizer build would stop at a
// use after free), the shared loader included, which is left unscaled.
TEST_P(NotificationDispatchTest, AHandlerThatDeletesItsDialogEndsTheDispatch)
{
    const CDeletingRow rows[] = {
        {"a locale change of a shown form", Vivor::cdm::ntLocaleChanged, true},
        {"a locale change of a hidden form", Vivor::cdm::ntLocaleChanged, false},
        {"a skin change", Vivor::cdm::ntSkinChanged, true},
        {"a skin change of a hidden form", Vivor::cdm::ntSkinChanged, false},
        {"an orientation change", IVivorDialog::kNtOrientationChanged, true},
        {"another dialog shown", IVivorDialog::kNtDialogShown, true},
        {"another dialog hidden", IVivorDialog::kNtDialogHidden, true},
    };
    for (const CDeletingRow& row : rows) {
        SCOPED_TRACE(row.name);
        dialogfixture::CProbe probe;
        IVivorDialog* dialog = makeSelfDeleting(backEnd(), m_model, &probe);
        ASSERT_TRUE(dialogfixture::openTopLevel(dialog, row.visible));
        dialogfixture::drainEvents();
        const QPointer<QObject> window(dialog->dialogWindow()->qObject());
        const int refreshesBefore = probe.enableCalls;

        auto notice = std::make_unique<Vivor::cdm::CNotification>(row.type);
        // A show or hide notice names the shown dialog; this one is live.
        notice->setTag(CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(dialog), 16).toLower());
        notice->setIntParamValue(0);
        dialog->handleNotification(notice.get());

        EXPECT_EQ(probe.destroyed, 1);
        EXPECT_FALSE(IVivorDialog::isVivorDialog(dialog));
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(probe.enableCalls, refreshesBefore);
        EXPECT_FALSE(Vivor::gui::getClientSkinsManager().resLoader().isScaled());
        dialogfixture::drainEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, NotificationDispatchTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace notificationdispatchtest
