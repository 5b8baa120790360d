#pragma once

// Images inside rich texts stand for their names in plain text: a copied
// selection shows each image as the name it was registered under, and a
// typed text gets its image names back as images.

#include "base/strings/StringUtf8.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Vivor::scl {

// One image name found in a text, by characters (code points).
struct CImageRef
{
    std::int64_t position = 0;
    std::int64_t length = 0;
    qal::base::CStringUtf8 name;
};

// Removes every run from the opening text to the first closing text after
// it; with keepImages, runs that start an image tag ("<img") stay. A run
// whose closing text never comes ends the scan. Case-sensitive.
void removeTagRuns(QString& text, const QString& opening, const QString& closing, bool keepImages);

// The plain text of a document's HTML in which each image is its source
// name: tags dropped, line feeds trimmed off both ends, entities of quotes,
// angle brackets, ampersands and apostrophes turned back into characters.
QString plainTextFromRichHtml(const QString& html);

// The occurrences of the names in the text, sorted by position. Names are
// tried in the order given; a stretch of text claimed by one name cannot be
// claimed by a later one.
std::vector<CImageRef> findImageNames(const qal::base::CStringUtf8& text,
                                      const std::vector<qal::base::CStringUtf8>& names);

} // namespace Vivor::scl
