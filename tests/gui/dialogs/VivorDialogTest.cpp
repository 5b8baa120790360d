// The dialog base over both back ends, in real windows: the registry of
// live dialogs, the start of a form once its window exists (skin, caption,
// holder, notifications), the shared controls and the reloads.

#include "DialogFixture.h"

#include "gui/dialogs/VivorDialog.h"
#include "gui/resources/ResLoader.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vivordialogtest {

using namespace dialogfixture;
using Vivor::gui::CVivorDialogsHolder;
using Vivor::gui::IVivorDialog;
using Vivor::scl::CPosition;
using Vivor::scl::IWindow;
using Vivor::scl::WIN;

class VivorDialogTest : public CDialogTest
{
};

TEST_P(VivorDialogTest, IsInTheRegistryFromConstructionUntilDestruction)
{
    IVivorDialog* dialog = make();
    EXPECT_TRUE(IVivorDialog::isVivorDialog(dialog));
    IVivorDialog* other = make();
    EXPECT_TRUE(IVivorDialog::isVivorDialog(other));
    delete dialog;
    EXPECT_FALSE(IVivorDialog::isVivorDialog(dialog));
    EXPECT_TRUE(IVivorDialog::isVivorDialog(other));
    delete other;
    EXPECT_FALSE(IVivorDialog::isVivorDialog(nullptr));
    EXPECT_EQ(m_probe.destroyed, 2);
}

// Once its window exists the form has its skin (the background's size), its
// caption where the skin puts it, its entry in the holder and its sink on
// the pump.
TEST_P(VivorDialogTest, OpeningATopLevelFormLoadsTheSkinRegistersAndListens)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "first");
    dialog->dialogWindow()->setText("Tables & Chairs");
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();

    EXPECT_EQ(m_probe.loadSkinCalls, 1);
    EXPECT_GE(m_probe.enableCalls, 1);
    EXPECT_EQ(holder.findVivorDialog("first", false), dialog);
    EXPECT_EQ(dialog->dialogWindow()->clientRect(), CPosition(0, 0, 320, 200));
    EXPECT_FALSE(dialog->isFormLoading());

    IWindow* caption = WIN(captionOf(dialog));
    ASSERT_TRUE(caption->isWindow());
    EXPECT_EQ(caption->windowRect(), CPosition(10, 5, 200, 20));
    // The caption shows the title with its ampersand doubled.
    EXPECT_EQ(std::string(WIN(captionOf(dialog))->text().c_str()), "Tables && Chairs");

    // Notifications reach the form now: a locale change reloads its skin.
    auto locale = std::make_unique<Vivor::cdm::CNotification>(Vivor::cdm::ntLocaleChanged);
    m_model.post(std::move(locale));
    m_model.deliver();
    EXPECT_EQ(m_probe.loadSkinCalls, 2);
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());

    QTemporaryDir pictures;
    const QString png = grabToPng(dialog->dialogWindow(), pictures.filePath("dialog.png"));
    EXPECT_FALSE(QImage(png).isNull());

    delete dialog;
    EXPECT_EQ(holder.findVivorDialog("first", false), nullptr);
}

// A modal dialog belongs to whoever runs it: it is not registered.
TEST_P(VivorDialogTest, AModalDialogIsNotRegisteredWithItsHolder)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "modal");
    ASSERT_TRUE(dialog->dialogForm()->createDialog(nullptr));
    EXPECT_EQ(holder.findVivorDialog("modal", false), nullptr);
    EXPECT_TRUE(holder.vivorDialogs().empty());
    delete dialog;
}

// The caption label comes from "/st-caption", else "/st_caption", else
// "/lbl-caption"; without any its window is destroyed and the caption is
// left alone afterwards.
TEST_P(VivorDialogTest, TheCaptionElementFallsBackAndAMissingOneDestroysTheLabel)
{
    struct Row
    {
        const char* children;
        bool present;
        int x;
    };
    const Row rows[] = {
        {R"(<st-caption><pos x="11" y="1" w="50" h="10"/></st-caption>
            <st_caption><pos x="22" y="1" w="50" h="10"/></st_caption>)",
         true, 11},
        {R"(<st_caption><pos x="22" y="1" w="50" h="10"/></st_caption>
            <lbl-caption><pos x="33" y="1" w="50" h="10"/></lbl-caption>)",
         true, 22},
        {R"(<lbl-caption><pos x="33" y="1" w="50" h="10"/></lbl-caption>)", true, 33},
        {"", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        m_skin.load(std::string("<res><test_dialog><img src=\"img/bg.png\"/>") + row.children +
                    "</test_dialog></res>");
        IVivorDialog* dialog = make();
        dialog->dialogWindow()->setText("Lobby");
        ASSERT_TRUE(openTopLevel(dialog));
        IWindow* caption = WIN(captionOf(dialog));
        EXPECT_EQ(caption->isWindow(), row.present);
        if (row.present) {
            EXPECT_EQ(caption->windowRect().x, row.x);
            EXPECT_EQ(std::string(WIN(captionOf(dialog))->text().c_str()), "Lobby");
        } else {
            // Refreshing leaves the missing caption alone.
            dialog->dialogWindow()->setText("Other");
            dialog->resetActivationTime();
            EXPECT_FALSE(caption->isWindow());
        }
        delete dialog;
    }
}

// The element path joins the skin path with one "/" between them.
TEST_P(VivorDialogTest, CheckSkinElementJoinsThePathsWithOneSlash)
{
    m_skin.load(R"(<res><x/><test_dialog><img src="img/bg.png"/><x/></test_dialog></res>)");
    struct Row
    {
        const char* skinPath;
        const char* element;
        bool found;
    };
    const Row rows[] = {
        {"/", "/x", true},
        {"/test_dialog", "x", true},
        {"/test_dialog/", "x", true},
        {"/test_dialog", "/x", true},
        {"/test_dialog", "y", false},
        {"/", "/y", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.skinPath) + " + " + row.element);
        std::unique_ptr<IVivorDialog> dialog(make(nullptr, row.skinPath));
        EXPECT_EQ(dialog->checkSkinElement(row.element, nullptr), row.found);
    }
}

// A missing optional element destroys the control's live window.
TEST_P(VivorDialogTest, CheckSkinElementDestroysTheWindowOfAMissingControl)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    std::unique_ptr<Vivor::scl::IStatic> label(Vivor::scl::IStatic::createInstance(backEnd()));
    Vivor::gui::getClientSkinsManager().resLoader().loadStatic(dialog->dialogWindow(), 5,
                                                               "/test_dialog/st-caption", 0, "x", label.get());
    ASSERT_TRUE(WIN(label.get())->isWindow());
    EXPECT_TRUE(dialog->checkSkinElement("/st-caption", WIN(label.get())));
    EXPECT_TRUE(WIN(label.get())->isWindow());
    EXPECT_FALSE(dialog->checkSkinElement("/missing", WIN(label.get())));
    EXPECT_FALSE(WIN(label.get())->isWindow());
    label.reset();
    delete dialog;
}

TEST_P(VivorDialogTest, OnlyBorderlessTrueMakesTheFormBorderless)
{
    struct Row
    {
        const char* attribute;
        bool borderless;
    };
    const Row rows[] = {{R"(borderless="true")", true}, {R"(borderless="false")", false}, {"", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attribute);
        m_skin.load(std::string("<res><test_dialog ") + row.attribute +
                    R"(><img src="img/bg.png"/></test_dialog></res>)");
        IVivorDialog* dialog = make();
        ASSERT_TRUE(openTopLevel(dialog));
        EXPECT_EQ(dialog->dialogForm()->isBorderless(), row.borderless);
        EXPECT_EQ(dialog->isBorderless(), row.borderless);
        delete dialog;
    }
}

// A reload keeps a hidden window hidden and shows a shown one again, even
// when the load hid it.
TEST_P(VivorDialogTest, AReloadRestoresTheWindowsVisibility)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog, false));
    m_probe.onLoadSkin = [dialog] { dialog->dialogWindow()->setVisible(false); };
    dialog->ReinitDialog(true);
    EXPECT_FALSE(dialog->dialogWindow()->isVisible());

    dialog->dialogWindow()->setVisible(true);
    dialog->ReinitDialog(true);
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());
    EXPECT_FALSE(dialog->isFormLoading());
    EXPECT_FALSE(dialog->dialogForm()->areEventsBlocked());
    m_probe.onLoadSkin = nullptr;
    delete dialog;
}

// A load that fails leaves the form out of its holder, off the pump, not
// loading, and passes the error on.
TEST_P(VivorDialogTest, AFailedStartLeavesTheFormUnregisteredAndNotLoading)
{
    CRecordingHolder holder;
    IVivorDialog* dialog = make(&holder, "/test_dialog", "broken");
    m_probe.onLoadSkin = [] { throw std::runtime_error("skin.broken"); };
    EXPECT_THROW(openTopLevel(dialog), std::runtime_error);
    EXPECT_FALSE(dialog->isFormLoading());
    EXPECT_TRUE(holder.vivorDialogs().empty());
    m_probe.onLoadSkin = nullptr;

    // Not on the pump: a locale change does not reload it.
    const int loads = m_probe.loadSkinCalls;
    m_model.post(std::make_unique<Vivor::cdm::CNotification>(Vivor::cdm::ntLocaleChanged));
    m_model.deliver();
    EXPECT_EQ(m_probe.loadSkinCalls, loads);
    delete dialog;
}

TEST_P(VivorDialogTest, ResetActivationTimeRefreshesAndTheThrottleCountsFromTheStamp)
{
    IVivorDialog* dialog = make();
    const int before = m_probe.enableCalls;
    dialog->resetActivationTime();
    EXPECT_EQ(m_probe.enableCalls, before + 1);
    EXPECT_GE(dialog->msSinceControlsRefresh(), 24u * 3600u * 1000u);
    dialog->stampControlsRefresh();
    EXPECT_LT(dialog->msSinceControlsRefresh(), 1000u);
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, VivorDialogTest, kBothBackEnds, backEndName);

// The quick dialog draws its background below everything the skin makes.
TEST(QuickVivorDialogTest, TheBackgroundItemLiesBelowTheSkinsItems)
{
    ensureDialogApplication();
    CDialogSkin skin;
    CDialogModel model;
    IVivorDialog* dialog = makeDialog(Vivor::scl::wsQuick, model);
    ASSERT_TRUE(openTopLevel(dialog));
    IWindow* background = WIN(dialog->dialogForm()->backgroundStatic());
    ASSERT_TRUE(background->isWindow());
    auto* item = qobject_cast<QQuickItem*>(background->qObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->z(), -1);
    auto* caption = qobject_cast<QQuickItem*>(WIN(captionOf(dialog))->qObject());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->z(), 0);
    delete dialog;

    // Without a background in the skin the start touches no z value.
    IVivorDialog* plain = makeDialog(Vivor::scl::wsQuick, model, nullptr, "/plain_dialog", "plain");
    EXPECT_TRUE(openTopLevel(plain));
    delete plain;
}

// The window type a skin element asks for.
TEST(WindowTypeTest, TheSkinsWindowTypeChoosesTheBackEnd)
{
    ensureDialogApplication();
    CDialogSkin skin(R"(<res>
      <a windowType="Quick"/><b windowType="QtWidgets"/><c windowType="native"/><d/>
    </res>)");
    const Vivor::gui::CResLoader& loader = Vivor::gui::getClientSkinsManager().resLoader();
    struct Row
    {
        const char* path;
        bool defaultValue;
        bool quick;
    };
    const Row rows[] = {
        {"/a", false, true}, {"/b", true, false}, {"/c", true, true},   {"/c", false, false},
        {"/d", true, true},  {"/d", false, false}, {"/e", true, true}, {"/e", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + (row.defaultValue ? " quick default" : " widget default"));
        EXPECT_EQ(IVivorDialog::isQuickWindow(loader, row.path, row.defaultValue), row.quick);
    }
}

} // namespace vivordialogtest
