#pragma once

// A strings bundle: a string table and the two suffixes its lookups try, the
// language code of the user interface and the skin key of the skin in use.
// Lookups may come from any thread: the bundle lock is taken first, then the
// table's, and the found text is copied out while both are held. The
// process-wide default bundle holds the content folder's texts.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "game/text/StringTable.h"

namespace Vivor {

class CStringBundle
{
public:
    CStringBundle() = default;
    CStringBundle(const CStringBundle&) = delete;
    CStringBundle& operator=(const CStringBundle&) = delete;

    // The text of the key in the bundle's language and skin key; a key the
    // bundle does not hold comes back as the text.
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) const;
    // Whether any variant of the key is held.
    bool hasText(const qal::base::CStringUtf8& key) const;
    // Stores a text as given, as the table's setText does.
    void setText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& text);

    // Empty means the base texts (English).
    qal::base::CStringUtf8 languageCode() const;
    void setLanguageCode(const qal::base::CStringUtf8& code);
    qal::base::CStringUtf8 skinKey() const;
    void setSkinKey(const qal::base::CStringUtf8& key);

    // Replaces the texts by those of a strings file; the suffixes stay. The
    // whole load runs under the bundle lock, so no lookup sees half a table.
    // A file that cannot be opened throws EOSError and leaves the bundle empty.
    void loadFromFile(const qal::base::CStringUtf8& path);

private:
    mutable qal::base::CRecursiveMutex m_lock;
    qal::base::CStringUtf8 m_languageCode;
    qal::base::CStringUtf8 m_skinKey;
    CStringTable m_table;
};

// The process-wide default bundle.
CStringBundle& defaultStringBundle();

} // namespace Vivor
