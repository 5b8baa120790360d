// Web banners of a form are covered while a child dialog of the same
// top-level window lies over them: the show and hide notices the panels
// send on activation and deactivation reach the form, which counts the
// shown dialogs and covers a banner on the first show over it and uncovers
// it on the last hide, unless another shown dialog still lies over it.
// Each banner is judged by itself. The banners are the control library's
// banner over each back end with a web view that does nothing.

#include "PanelFixture.h"

#include "scl/banner/BannerImpl.h"
#include "scl/quick/QuickControl.h"
#include "scl/widgets/WidgetControl.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace bannercoveringtest {

using namespace panelfixture;
using qal::base::CStringUtf8;
using Vivor::cdm::CNotification;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;
using Vivor::scl::IBanner;
using Vivor::scl::IWindow;

// The owner form is 320 by 200. Banner 1 lies under panels a and b, banner
// 2 under the far panel only.
const char* const kCoveringLayout = R"(<res>
  <icon/>
  <cover_dialog>
    <img src="img/bg.png"/>
    <panel_a><pos x="20" y="20" w="60" h="40"/></panel_a>
    <panel_b><pos x="100" y="30" w="60" h="40"/></panel_b>
    <panel_far><pos x="200" y="120" w="100" h="60"/></panel_far>
  </cover_dialog>
</res>)";

const Vivor::scl::CPosition kBanner1 = sized(10, 10, 150, 80);
const Vivor::scl::CPosition kBanner2 = sized(220, 130, 80, 40);

// A banner of either back end over a plain item or widget; it records each
// change of its covered state.
template <class Control>
class CRecordingBanner : public Vivor::scl::CBannerImpl<Control>
{
public:
    explicit CRecordingBanner(Vivor::scl::WindowingSubsystem subsystem)
        : Vivor::scl::CBannerImpl<Control>(subsystem)
    {
    }

    void create(IWindow* parent, const Vivor::scl::CPosition& position, std::uint32_t style, int dlgCtrlID) override
    {
        Vivor::scl::SavedParams saved = this->destroyAndSaveParams(style);
        this->postCreateControlAndRestoreParams(makeObject(parent), dlgCtrlID, saved);
        IBanner::create(parent, position, style, dlgCtrlID);
    }
    void loadHtml(const CStringUtf8& /*html*/, const CStringUtf8& /*baseUrl*/) override {}
    CStringUtf8 runJavaScript(const CStringUtf8& /*script*/, bool /*async*/) override { return CStringUtf8(); }
    void loadUrl(const CStringUtf8& /*url*/) override {}
    void takeSnapshot(Vivor::scl::CImage& /*image*/) override {}

    void setSnapshotMode(bool on) override
    {
        if (on != this->isSnapshotMode())
            changes.push_back(on ? "covered" : "uncovered");
        Vivor::scl::CBannerImpl<Control>::setSnapshotMode(on);
    }

    std::vector<std::string> changes;

private:
    static QObject* makeObject(IWindow* parent)
    {
        QObject* parentObject = parent->qObject();
        if constexpr (std::is_same_v<Control, Vivor::scl::CQuickControl>) {
            auto* window = qobject_cast<QQuickWindow*>(parentObject);
            return new QQuickItem(window != nullptr ? window->contentItem() : qobject_cast<QQuickItem*>(parentObject));
        } else {
            return new QWidget(qobject_cast<QWidget*>(parentObject));
        }
    }
};

using CWidgetBanner = CRecordingBanner<Vivor::scl::CWidgetControl>;
using CQuickBanner = CRecordingBanner<Vivor::scl::CQuickControl>;

// A show or hide notice as the panels send it, for counts a panel's own
// announcements never reach (a panel announces each change once).
std::unique_ptr<CNotification> notice(bool shown, IVivorDialog* dialog, IVivorDialog* requester, bool topLevel)
{
    auto made = std::make_unique<CNotification>(shown ? IVivorDialog::kNtDialogShown : IVivorDialog::kNtDialogHidden);
    made->setTag(QString::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(dialog)), 16).toUtf8().constData());
    made->setIntParamValue(topLevel ? 1 : 0);
    made->setRequester(requester);
    return made;
}

class BannerCoveringTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        m_skin.load(kCoveringLayout);
        m_owner = make(nullptr, "/cover_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
        m_banner1 = makeBanner(kBanner1, 1);
        m_banner2 = makeBanner(kBanner2, 2);
        m_model.deliver();
    }
    void TearDown() override
    {
        for (IVivorPanel* panel : m_panels)
            m_owner->deletePanel(panel);
        m_banners.clear();
        delete m_owner;
        dialogfixture::CDialogTest::TearDown();
    }

    IBanner* makeBanner(const Vivor::scl::CPosition& position, int id)
    {
        std::unique_ptr<IBanner> banner;
        if (backEnd() == Vivor::scl::wsQuick)
            banner = std::make_unique<CQuickBanner>(Vivor::scl::wsQuick);
        else
            banner = std::make_unique<CWidgetBanner>(Vivor::scl::wsWidgets);
        banner->create(m_owner->dialogWindow(), position, 0, id);
        m_banners.push_back(std::move(banner));
        return m_banners.back().get();
    }

    static std::vector<std::string> changesOf(IBanner* banner)
    {
        if (auto* quick = dynamic_cast<CQuickBanner*>(banner))
            return quick->changes;
        return dynamic_cast<CWidgetBanner*>(banner)->changes;
    }

    // A panel of the owner's element, made in the owner's window and not yet
    // shown.
    IVivorPanel* addPanel(const char* element)
    {
        const CStringUtf8 path = qal::base::concatenate("/cover_dialog/", element);
        IVivorPanel* panel = m_owner->createPanel(
            m_owner->dialogWindow(), [&] { return makePanel(backEnd(), m_model, nullptr, path, nullptr); }, false,
            false);
        if (panel != nullptr)
            m_panels.push_back(panel);
        return panel;
    }

    void activate(IVivorPanel* panel)
    {
        panel->activatePanel();
        m_model.deliver();
    }
    void deactivate(IVivorPanel* panel)
    {
        panel->deactivatePanel(0);
        m_model.deliver();
    }

    IVivorDialog* m_owner = nullptr;
    std::vector<IVivorPanel*> m_panels;
    std::vector<std::unique_ptr<IBanner>> m_banners;
    IBanner* m_banner1 = nullptr;
    IBanner* m_banner2 = nullptr;
};

using Changes = std::vector<std::string>;

TEST_P(BannerCoveringTest, TheBannerStaysCoveredUntilTheLastOverlappingPanelHides)
{
    IVivorPanel* a = addPanel("panel_a");
    IVivorPanel* b = addPanel("panel_b");
    ASSERT_TRUE(isLive(a));
    ASSERT_TRUE(isLive(b));

    activate(a);
    EXPECT_TRUE(m_banner1->isSnapshotMode());
    activate(b);
    deactivate(a);
    EXPECT_TRUE(m_banner1->isSnapshotMode());
    deactivate(b);
    EXPECT_FALSE(m_banner1->isSnapshotMode());

    // Covered once and uncovered once; the banner the panels miss never.
    EXPECT_EQ(changesOf(m_banner1), (Changes{"covered", "uncovered"}));
    EXPECT_TRUE(changesOf(m_banner2).empty());
}

TEST_P(BannerCoveringTest, EachBannerIsJudgedByItself)
{
    IVivorPanel* a = addPanel("panel_a");
    IVivorPanel* far = addPanel("panel_far");
    ASSERT_TRUE(isLive(a));
    ASSERT_TRUE(isLive(far));

    activate(a);
    activate(far);
    EXPECT_TRUE(m_banner1->isSnapshotMode());
    EXPECT_TRUE(m_banner2->isSnapshotMode());

    // The far panel still shown lies over banner 2 only.
    deactivate(a);
    EXPECT_FALSE(m_banner1->isSnapshotMode());
    EXPECT_TRUE(m_banner2->isSnapshotMode());

    deactivate(far);
    EXPECT_FALSE(m_banner2->isSnapshotMode());
    EXPECT_EQ(changesOf(m_banner1), (Changes{"covered", "uncovered"}));
    EXPECT_EQ(changesOf(m_banner2), (Changes{"covered", "uncovered"}));
}

TEST_P(BannerCoveringTest, AShownDialogIsCountedAndOnlyItsLastHideUncovers)
{
    IVivorPanel* a = addPanel("panel_a");
    ASSERT_TRUE(isLive(a));
    auto* dialog = dialogOf(a);

    for (int i = 0; i < 2; ++i)
        m_model.post(notice(true, dialog, m_owner, false));
    m_model.deliver();
    EXPECT_TRUE(m_banner1->isSnapshotMode());

    m_model.post(notice(false, dialog, m_owner, false));
    m_model.deliver();
    EXPECT_TRUE(m_banner1->isSnapshotMode());

    m_model.post(notice(false, dialog, m_owner, false));
    m_model.deliver();
    EXPECT_FALSE(m_banner1->isSnapshotMode());
    EXPECT_EQ(changesOf(m_banner1), (Changes{"covered", "uncovered"}));
}

struct CIgnoredRow
{
    const char* name;
    bool topLevel;
    // 0: the panel, 1: the owner itself.
    int shown;
    // 0: the owner, 1: a form of another top-level window, 2: a gone form.
    int requester;
};

TEST_P(BannerCoveringTest, NoticesFromElsewhereLeaveTheBannersAlone)
{
    IVivorPanel* a = addPanel("panel_a");
    ASSERT_TRUE(isLive(a));
    IVivorDialog* other = make(nullptr, "/cover_dialog", "other");
    ASSERT_TRUE(dialogfixture::openTopLevel(other));
    IVivorDialog* gone = make(nullptr, "/cover_dialog", "gone");
    delete gone;

    const CIgnoredRow rows[] = {
        {"a top-level window", true, 0, 0},
        {"the form itself", false, 1, 0},
        {"another top-level window's dialog", false, 0, 1},
        {"a requester that is gone", false, 0, 2},
    };
    for (const CIgnoredRow& row : rows) {
        SCOPED_TRACE(row.name);
        IVivorDialog* shown = row.shown == 1 ? m_owner : dialogOf(a);
        IVivorDialog* requester = row.requester == 0 ? m_owner : row.requester == 1 ? other : gone;
        m_model.post(notice(true, shown, requester, row.topLevel));
        m_model.deliver();
        EXPECT_FALSE(m_banner1->isSnapshotMode());
    }
    EXPECT_TRUE(changesOf(m_banner1).empty());
    delete other;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, BannerCoveringTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

} // namespace bannercoveringtest
