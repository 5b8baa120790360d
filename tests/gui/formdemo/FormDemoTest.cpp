#include "scl/widgets/WidgetForm.h"

#include "gui/SkinTestFolders.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "scl/buttons/IButton.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// A small dialog built from the default client skin's button element: a
// widget form with the skin's button, its state images and its font, shown
// and grabbed. The grab is written to FORM_DEMO_PNG, or to form-demo.png in
// the temporary folder, to be looked at.

namespace formdemotest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::scl;

void ensureWidgetsApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_formdemo_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Where to keep the grab for a look; none unless FORM_DEMO_PNG names a file.
QString demoPath()
{
    return QString::fromLocal8Bit(qgetenv("FORM_DEMO_PNG"));
}

class CNoClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
};

TEST(FormDemoTest, ADialogWithTheSkinsButtonIsShownAndGrabbed)
{
    ensureWidgetsApplication();
    testsupport::ensureShippedFonts("gui_formdemo_tests");
    registerWidgetBackEnd();

    Vivor::gui::CResFSDataProviderWithNLS provider;
    CStringUtf8 root = skintest::shippedContentFolder();
    root.append("skins_mobile/client/base");
    provider.setRootPath(root);
    Vivor::gui::CResLoader loader(&provider, nullptr);
    CStringUtf8 layout = root;
    layout.append("/res.xml");
    loader.loadXml(skintest::fileText(layout));
    CImage strip;
    ASSERT_TRUE(loader.loadImage("/button/imgm", strip, "img", ""));
    CFont font;
    ASSERT_TRUE(loader.loadFont("/button", font, "font"));

    std::unique_ptr<IForm> form(IForm::createInstance(wsWidgets));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->createDialog(nullptr));
    IWindow* window = WIN(form.get());
    window->setText("Demo");
    window->setClientSize(320, 140);

    // Normal, pushed, hot and disabled rows: the skin's four.
    const std::uint32_t style = 0x8 | 0x20;
    ASSERT_EQ(IButton::stateImageCount(style), 4);
    CNoClicks clicks;
    std::unique_ptr<IButton> button(IButton::createInstance(wsWidgets, &clicks, false, false));
    ASSERT_NE(button, nullptr);
    button->createWithImage(window, CPosition(160, 70, 0, 0, haCenter, vaMiddle), "OK", font, style, 1, nullptr,
                            nullptr, strip);
    const CPosition buttonRect = WIN(button.get())->windowRect();

    window->setVisible(true);
    ASSERT_TRUE(testsupport::runEventsUntil([window] { return window->isVisible(); }));
    QApplication::processEvents();
    const QImage grab = window->grabImage();
    ASSERT_FALSE(grab.isNull());
    if (!demoPath().isEmpty()) {
        EXPECT_TRUE(grab.save(demoPath()));
    }

    // The skin's cell is 160 x 48, centred on the black form.
    EXPECT_EQ(buttonRect, CPosition(80, 46, 160, 48));
    EXPECT_EQ(grab.pixelColor(4, 4).rgb(), QColor(Qt::black).rgb());
    // The lower half of the normal row is the skin's plain blue.
    EXPECT_EQ(grab.pixelColor(buttonRect.x + 12, buttonRect.y + 36).rgb(), QColor(0x3B, 0x5B, 0xDB).rgb());
    // The caption is drawn in white in the middle.
    int white = 0;
    for (int x = buttonRect.x + 60; x < buttonRect.x + 100; ++x)
        for (int y = buttonRect.y + 14; y < buttonRect.y + 34; ++y)
            white += grab.pixelColor(x, y).lightness() > 230 ? 1 : 0;
    EXPECT_GT(white, 10);
}

} // namespace
} // namespace formdemotest
