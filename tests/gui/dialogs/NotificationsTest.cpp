// The dialog base's own notifications over both back ends: the show and
// hide notices dialogs send one another, skin changes that reload open
// dialogs, and the pending action.

#include "DialogFixture.h"

#include "cdm/core/NotificationTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace notificationstest {

using namespace dialogfixture;
using Vivor::cdm::CNotification;
using Vivor::gui::IVivorDialog;

struct Notice
{
    bool shown;
    bool topLevel;
    IVivorDialog* parent;
    IVivorDialog* shownDialog;
};

// A form that records the show and hide notices it is told about.
template <class Base>
class CListeningDialog : public CTestDialog<Base>
{
public:
    using CTestDialog<Base>::CTestDialog;

    void WillShowHide(bool shown, bool topLevel, IVivorDialog* parent, IVivorDialog* shownDialog) override
    {
        notices.push_back({shown, topLevel, parent, shownDialog});
        CTestDialog<Base>::WillShowHide(shown, topLevel, parent, shownDialog);
    }

    std::vector<Notice> notices;
};

class NotificationsTest : public CDialogTest
{
protected:
    // A listening form over the test's back end, opened.
    IVivorDialog* openListener(std::vector<Notice>*& notices)
    {
        IVivorDialog* dialog = nullptr;
        if (backEnd() == Vivor::scl::wsQuick) {
            auto* quick = new CListeningDialog<Vivor::gui::CQuickVivorDialog>(m_model, nullptr, "/test_dialog",
                                                                             "listener", &m_probe);
            notices = &quick->notices;
            dialog = quick;
        } else {
            auto* widget = new CListeningDialog<Vivor::gui::CWidgetVivorDialog>(m_model, nullptr, "/test_dialog",
                                                                               "listener", &m_probe);
            notices = &widget->notices;
            dialog = widget;
        }
        EXPECT_TRUE(openTopLevel(dialog));
        return dialog;
    }

    static std::unique_ptr<CNotification> showHide(int type, const std::string& tag)
    {
        auto notice = std::make_unique<CNotification>(type);
        notice->setTag(tag.c_str());
        notice->setIntParamValue(0);
        return notice;
    }

    static std::string tagOf(const IVivorDialog* dialog)
    {
        return QString::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(dialog)), 16).toStdString();
    }
};

// Visibility is announced on a change only; the notice names the dialog
// and reaches every dialog, this one included.
TEST_P(NotificationsTest, AVisibilityIsAnnouncedOnceUntilItChanges)
{
    std::vector<Notice>* notices = nullptr;
    IVivorDialog* dialog = openListener(notices);
    m_model.deliver();
    notices->clear();

    dialog->PostWillShowHide(true);
    dialog->PostWillShowHide(true);
    EXPECT_EQ(m_model.queued(), 1u);
    dialog->PostWillShowHide(false);
    EXPECT_EQ(m_model.queued(), 2u);
    m_model.deliver();
    ASSERT_EQ(notices->size(), 2u);
    EXPECT_TRUE((*notices)[0].shown);
    EXPECT_EQ((*notices)[0].shownDialog, dialog);
    EXPECT_EQ((*notices)[0].parent, dialog);
    EXPECT_TRUE((*notices)[0].topLevel);
    EXPECT_FALSE((*notices)[1].shown);
    delete dialog;
}

// A notice naming a dialog that is gone, or no dialog at all, changes
// nothing: a show is dropped, a hide names no dialog.
TEST_P(NotificationsTest, ANoticeForAGoneDialogChangesNothing)
{
    std::vector<Notice>* notices = nullptr;
    IVivorDialog* dialog = openListener(notices);
    IVivorDialog* gone = make(nullptr, "/test_dialog", "gone");
    const std::string goneTag = tagOf(gone);
    delete gone;
    m_model.deliver();
    notices->clear();

    m_model.post(showHide(IVivorDialog::kNtDialogShown, goneTag));
    m_model.post(showHide(IVivorDialog::kNtDialogShown, "not a number"));
    m_model.deliver();
    EXPECT_TRUE(notices->empty());

    m_model.post(showHide(IVivorDialog::kNtDialogHidden, goneTag));
    m_model.deliver();
    ASSERT_EQ(notices->size(), 1u);
    EXPECT_EQ((*notices)[0].shownDialog, nullptr);
    delete dialog;
}

// While a dialog reloads, neither it nor its child dialogs announce
// anything.
TEST_P(NotificationsTest, NoNoticeLeavesADialogDuringItsReload)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    m_model.deliver();
    m_probe.onLoadSkin = [dialog] { dialog->PostWillShowHide(true); };
    dialog->ReinitDialog(true);
    EXPECT_EQ(m_model.queued(), 0u);
    m_probe.onLoadSkin = nullptr;
    // Announcements work again after it.
    dialog->PostWillShowHide(true);
    EXPECT_EQ(m_model.queued(), 1u);
    m_model.deliver();
    delete dialog;
}

// A whole new skin reloads every open dialog; a theme change only those
// whose skin has a theme background.
TEST_P(NotificationsTest, ASkinChangeReloadsTheDialogsItConcerns)
{
    CProbe themedProbe;
    IVivorDialog* plain = make();
    IVivorDialog* themed = makeDialog(backEnd(), m_model, nullptr, "/themed_dialog", "themed", &themedProbe);
    ASSERT_TRUE(openTopLevel(plain));
    ASSERT_TRUE(openTopLevel(themed));
    m_model.deliver();
    struct Row
    {
        int kind;
        int plainLoads;
        int themedLoads;
    };
    for (const Row& row : {Row{1, 0, 1}, Row{0, 1, 1}, Row{2, 0, 0}}) {
        SCOPED_TRACE(row.kind);
        const int plainBefore = m_probe.loadSkinCalls;
        const int themedBefore = themedProbe.loadSkinCalls;
        auto notice = std::make_unique<CNotification>(Vivor::cdm::ntSkinChanged);
        notice->setIntParamValue(row.kind);
        m_model.post(std::move(notice));
        m_model.deliver();
        EXPECT_EQ(m_probe.loadSkinCalls - plainBefore, row.plainLoads);
        EXPECT_EQ(themedProbe.loadSkinCalls - themedBefore, row.themedLoads);
        EXPECT_TRUE(plain->dialogWindow()->isVisible());
        EXPECT_TRUE(themed->dialogWindow()->isVisible());
    }
    delete plain;
    delete themed;
}

// A skin reload of an open dialog that fails is reported, and the dialog
// stays usable and on screen.
TEST_P(NotificationsTest, AFailedReloadOfAnOpenDialogKeepsItOnScreen)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    m_model.deliver();
    m_probe.onLoadSkin = [] { throw std::runtime_error("skin.missing"); };
    auto notice = std::make_unique<CNotification>(Vivor::cdm::ntSkinChanged);
    notice->setIntParamValue(0);
    m_model.post(std::move(notice));
    m_model.deliver();
    m_probe.onLoadSkin = nullptr;
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());
    EXPECT_FALSE(dialog->isFormLoading());
    EXPECT_FALSE(dialog->dialogForm()->areEventsBlocked());
    // The error box stands over the dialog.
    EXPECT_TRUE(dialog->dialogForm()->hasPendingModalDialogs());
    dialog->dialogForm()->closeAllModalDialogs();
    delete dialog;
}

// The pending action runs at most once, and one that throws leaves none set.
TEST_P(NotificationsTest, ThePendingActionRunsOnceAndAThrowingOneLeavesNone)
{
    std::unique_ptr<IVivorDialog> dialog(make());
    int runs = 0;
    dialog->setPendingAction([&] {
        ++runs;
        dialog->setPendingAction([&] { runs += 10; });
    });
    EXPECT_TRUE(dialog->hasPendingAction());
    dialog->runPendingAction();
    EXPECT_EQ(runs, 1);
    // The action set while running is the new one.
    EXPECT_TRUE(dialog->hasPendingAction());
    dialog->clearPendingAction();
    EXPECT_FALSE(dialog->hasPendingAction());
    dialog->runPendingAction();
    EXPECT_EQ(runs, 1);

    dialog->setPendingAction([] { throw std::runtime_error("failed"); });
    EXPECT_THROW(dialog->runPendingAction(), std::runtime_error);
    EXPECT_FALSE(dialog->hasPendingAction());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, NotificationsTest, kBothBackEnds, backEndName);

} // namespace notificationstest
