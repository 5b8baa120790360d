#include "forms/support/FormsFixture.h"

#include "core/app/UiIdiom.h"
#include "forms/common/NavigationControllerPanel.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/viewstack/ViewStackItemInfo.h"

// The navigation controller's frame in the shipped default skin, on a
// desktop and on a phone: its element by the idiom, its bar, its buttons and
// its view area, grabbed for a look.

namespace navigationcontrollerdefaultskintest {

using namespace panelfixture;
using Vivor::forms::INavigationControllerPanel;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

class NavigationControllerDefaultSkinTest : public formsfixture::CDefaultSkinTest
{
};

TEST_P(NavigationControllerDefaultSkinTest, TheFrameOfEachIdiomLoadsFromTheShippedSkin)
{
    struct CRow
    {
        std::int32_t idiom;
        const char* path;
        int width;
    };
    for (const CRow& row : {CRow{Vivor::cc::kIdiomDesktop, "/navigationcontroller", 420},
                            CRow{Vivor::cc::kIdiomPhone, "/navigationcontroller_xphone", 360}}) {
        SCOPED_TRACE(row.path);
        Vivor::cc::setUiIdiom(row.idiom);
        // The owner is the shipped message box's form; the frame is a panel
        // in it.
        IVivorDialog* owner = make(nullptr, "/message_box", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(owner));
        IVivorPanel* root = makePanel(backEnd(), m_model, nullptr, "/small-dialog", nullptr);
        const Vivor::scl::CViewStackItemInfo info(owner, "common-string.button.ok", "", "");
        IVivorPanel* frame = owner->createPanel(
            owner->dialogWindow(),
            [&] {
                return dynamic_cast<IVivorPanel*>(INavigationControllerPanel::create(
                    backEnd(), m_model.model(), m_model.pump(), root, info, nullptr));
            },
            false, true);
        ASSERT_NE(frame, nullptr);
        auto* navigation = dynamic_cast<INavigationControllerPanel*>(frame);
        EXPECT_EQ(dialogOf(frame)->skinPath(), CStringUtf8(row.path));
        EXPECT_TRUE(Vivor::scl::WIN(navigation->navigationBar())->isWindow());
        EXPECT_TRUE(Vivor::scl::WIN(navigation->backButton())->isWindow());
        EXPECT_TRUE(Vivor::scl::WIN(navigation->actionButton())->isWindow());
        EXPECT_EQ(Vivor::scl::WIN(navigation->viewArea())->windowRect().width, row.width);
        EXPECT_TRUE(navigation->stackController()->backButtonUseText());

        ASSERT_TRUE(formsfixture::showPanel(frame));
        const QImage image = formsfixture::grabDefaultSkin(windowOf(frame), row.path, backEnd());
        ASSERT_FALSE(image.isNull());
        // The bar in the scheme's primary colour.
        EXPECT_EQ(image.pixelColor(image.width() - 2, 2).rgb(), qRgb(0x3B, 0x5B, 0xDB));
        owner->deletePanel(frame);
        delete owner;
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, NavigationControllerDefaultSkinTest, dialogfixture::kBothBackEnds,
                         dialogfixture::backEndName);

} // namespace navigationcontrollerdefaultskintest
