#pragma once

// The card-set image of a deck's cards, taken from the current cards skin:
// a panel that lists a deck's cards names the image in its own skin
// element, and the file is looked up in that cards skin's face folder.

#include "base/strings/StringUtf8.h"

namespace Vivor::gui {

class CResLoader;

// The cards folder, the face folder ("/face/"), the current cards skin's
// folder name ("base" when the cards folder has no such skin) and the
// "src" of the set element's image child (in its resource folder when
// relative). Empty when the image child or its source is missing; a
// missing set element throws EElementNotFound.
qal::base::CStringUtf8 cardSetImageSource(const CResLoader& loader, const qal::base::CStringUtf8& faceFolder,
                                          const qal::base::CStringUtf8& setPath,
                                          const qal::base::CStringUtf8& imageChild);

} // namespace Vivor::gui
