#pragma once

// Turns a face name as a skin writes it ("RobotoBold", "Open Sans Semibold
// Italic", "Roboto Black") into a family that is installed and a weight, by
// splitting compact names and dropping style and weight words step by step.
// Every comparison is case-sensitive.

#include <QString>

#include <functional>

namespace Vivor::scl {

struct CFontFaceMatch
{
    QString family;
    int weight = 0; // QFont's weight scale: 25 light, 50 normal, 63 demi-bold, 75 bold, 87 black
};

// isInstalled tells whether a family of exactly that name is installed. A name
// that never matches is still returned, reduced as far as the steps go.
CFontFaceMatch matchFontFace(const QString& face, bool bold, const std::function<bool(const QString&)>& isInstalled);

// "RobotoBold" -> "Roboto Bold": a space before every upper-case letter that
// follows a lower-case letter.
QString splitCompactFaceName(const QString& name);

} // namespace Vivor::scl
