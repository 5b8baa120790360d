#pragma once

// What the forms' tests share: the dialog tests' application, skin folder,
// data model and owner form (tests/gui/dialogs), and a grab of a form's
// window to a PNG in a folder that outlives the test, for looking at; the
// fixture of the tests over the shipped default skin.

#include "gui/dialogs/PanelFixture.h"

#include "core/app/UiIdiom.h"

#include <QDir>
#include <QString>

namespace formsfixture {

// The folder grabs go to: $FORMS_GRAB_DIR when set, else none.
inline QString grabFolder()
{
    return qEnvironmentVariable("FORMS_GRAB_DIR");
}

// Saves the window's picture as <name>.png in the grab folder, when one is
// set; the image either way.
inline QImage grabWindow(Vivor::scl::IWindow* window, const QString& name)
{
    const QImage image = window->grabImage();
    const QString folder = grabFolder();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
    }
    return image;
}

// Activates the panel as its owner does and waits until its transition has
// shown it and a little more, so that a grab sees it in place.
inline bool showPanel(Vivor::gui::IVivorPanel* panel)
{
    panel->activatePanel();
    Vivor::scl::IWindow* window = panelfixture::windowOf(panel);
    const bool shown = testsupport::runEventsUntil([window] { return window->isVisible(); });
    testsupport::runEventsUntil([] { return false; }, 300);
    return shown;
}

// The forms in the shipped default skin; a test sets the idiom it looks at,
// and the idiom is reset after it.
class CDefaultSkinTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(
            qal::base::concat(skintest::shippedContentFolder(), "skins_mobile/client/base"));
    }
    void TearDown() override
    {
        Vivor::cc::setUiIdiom(0);
        dialogfixture::CDialogTest::TearDown();
    }
};

// Grabs the window of a form of the default skin as
// default-skin<skin path with dashes>-<toolkit>.png.
inline QImage grabDefaultSkin(Vivor::scl::IWindow* window, const char* skinPath, int backEnd)
{
    return grabWindow(window, QStringLiteral("default-skin%1-%2")
                                  .arg(QString::fromUtf8(skinPath).replace('/', '-'))
                                  .arg(backEnd == Vivor::scl::wsQuick ? "quick" : "widgets"));
}

} // namespace formsfixture
