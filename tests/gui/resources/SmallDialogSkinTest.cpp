#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "gui/resources/ResDataProvider.h"
#include "scl/buttons/IButton.h"
#include "scl/edit/IEdit.h"
#include "scl/static/IStatic.h"
#include "scl/window/IForm.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// The small dialog of the default client skins (a label, a text field and
// an OK button of id 1), loaded through the control loaders into a widget
// dialog and grabbed. SMALL_DIALOG_PNG names a file to keep the grab in.

namespace smalldialogskintest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;

class CEvents : public IButtonEvents, public IEditEvents
{
public:
    void buttonClicked(IButton* /*button*/) override {}
};

class SmallDialogSkinTest : public controlloaderfixture::CControlLoaderTest,
                            public testing::WithParamInterface<const char*>
{
};

TEST_P(SmallDialogSkinTest, TheSkinsSmallDialogLoadsThroughTheControlLoaders)
{
    Vivor::gui::CResFSDataProviderWithNLS provider;
    CStringUtf8 root = skintest::shippedContentFolder();
    root.append("skins_mobile/client/");
    root.append(GetParam());
    provider.setRootPath(root);
    Vivor::gui::CResLoader loader(&provider, nullptr);
    CStringUtf8 layout = root;
    layout.append("/res.xml");
    loader.loadXml(skintest::fileText(layout));

    std::unique_ptr<IForm> form(IForm::createInstance(wsWidgets));
    ASSERT_TRUE(form->createDialog(nullptr));
    IWindow* window = WIN(form.get());
    window->setClientSize(360, 180);

    CEvents events;
    std::unique_ptr<IStatic> label(IStatic::createInstance(wsWidgets));
    std::unique_ptr<IEdit> edit(IEdit::createInstance(wsWidgets, &events, false, false));
    std::unique_ptr<IButton> ok(IButton::createInstance(wsWidgets, &events, false, false));
    loader.loadStatic(window, 10, "/small-dialog/label", 0, "Your name", label.get());
    loader.loadEdit(window, 11, "/small-dialog/edit", 0, "Ann", edit.get());
    loader.loadButton(window, 1, "/small-dialog/ok", 0, "", ok.get(), "OK", true);

    // Normal, pressed, hot and disabled rows of 160 x 48.
    EXPECT_EQ(ok->m_images.rows(), 4);
    EXPECT_EQ(ok->m_images.cellWidth(), 160);
    EXPECT_EQ(ok->m_images.cellHeight(), 48);
    EXPECT_EQ(WIN(ok.get())->dlgCtrlID(), 1);
    EXPECT_EQ(WIN(ok.get())->windowRect(), CPosition(180, 112, 160, 48));
    EXPECT_EQ(WIN(edit.get())->windowRect(), CPosition(20, 56, 320, 36));
    EXPECT_EQ(edit->backgroundColor() >> 24, 0xFFu);

    window->setVisible(true);
    ASSERT_TRUE(testsupport::runEventsUntil([window] { return window->isVisible(); }));
    QApplication::processEvents();
    const QImage grab = window->grabImage();
    ASSERT_FALSE(grab.isNull());
    const QString keep = QString::fromLocal8Bit(qgetenv("SMALL_DIALOG_PNG"));
    if (!keep.isEmpty()) {
        EXPECT_TRUE(grab.save(keep + QLatin1Char('-') + QString::fromUtf8(GetParam()) + QStringLiteral(".png")));
    }
    // The button's caption is drawn in white over its colour.
    int white = 0;
    for (int x = 240; x < 280; ++x)
        for (int y = 126; y < 146; ++y)
            white += grab.pixelColor(x, y).lightness() > 230 ? 1 : 0;
    EXPECT_GT(white, 10);

    // The caption is the one the form gives, as the skin asks for text.
    CStringUtf8 caption;
    WIN(ok.get())->getText(caption);
    EXPECT_EQ(caption, CStringUtf8("OK"));
}

INSTANTIATE_TEST_SUITE_P(Skins, SmallDialogSkinTest, testing::Values("base", "dark"));

} // namespace smalldialogskintest
