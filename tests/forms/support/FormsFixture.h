#pragma once

// What the forms' tests share: the dialog tests' application, skin folder,
// data model and owner form (tests/gui/dialogs), and a grab of a form's
// window to a PNG in a folder that outlives the test, for looking at.

#include "gui/dialogs/PanelFixture.h"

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

} // namespace formsfixture
