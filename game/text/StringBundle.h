#pragma once

// A strings bundle: the translated texts of one language by key, with the
// bundle's language code (empty for English). Lookups run under the bundle's
// lock and hand out copies. The process-wide default bundle holds the strings
// table the client loaded.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"

#include <unordered_map>

namespace Vivor {

class CStringBundle
{
public:
    CStringBundle() = default;
    CStringBundle(const CStringBundle&) = delete;
    CStringBundle& operator=(const CStringBundle&) = delete;

    // The text of the key; empty when the bundle has none.
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) const;
    void setText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& text);

    qal::base::CStringUtf8 languageCode() const;
    void setLanguageCode(const qal::base::CStringUtf8& code);

private:
    mutable qal::base::CRecursiveMutex m_mutex;
    std::unordered_map<qal::base::CStringUtf8, qal::base::CStringUtf8, qal::base::CStringUtf8Hash> m_texts;
    qal::base::CStringUtf8 m_languageCode;
};

// The process-wide default bundle.
CStringBundle& defaultStringBundle();

} // namespace Vivor
