#pragma once

// The one QML engine of every quick control, form and animator: made on
// first use (after the application) with the program's compiled-in QML
// module and images available, and kept until the program ends. GUI thread
// only.

class QQmlEngine;

namespace Vivor::scl {

QQmlEngine* quickEngine();

// Makes the compiled-in QML files and images ("qrc:///private/Quick/Qml/",
// "qrc:/private/images/") readable; quickEngine calls it, and so may code
// that reads them without the engine. Safe to call more than once.
void initQuickResources();

} // namespace Vivor::scl
