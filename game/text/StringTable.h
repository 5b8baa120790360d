#pragma once

// A table of translation texts by key, loaded from the lines of a strings file
// ("key:=text" with backslash escapes) or from translation records. A key may
// have variants for a language and for a skin key ("key.ru", "key.night",
// "key.ru.night"); a lookup takes the most specific variant the table holds.
// Every operation takes the table's own recursive mutex.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor {

class CTranslation;
class ILocaleContext;

class CStringTable
{
public:
    CStringTable();
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    // The text of the first candidate that exists: key.first.second and
    // key.first (with a first suffix), key.second (with a second suffix), key.
    // Without any candidate the key itself comes back.
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& first,
                                   const qal::base::CStringUtf8& second) const;
    qal::base::CStringUtf8 getTextInContext(const qal::base::CStringUtf8& key, const ILocaleContext& context) const;
    bool hasText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& first,
                 const qal::base::CStringUtf8& second) const;
    bool hasTextInContext(const qal::base::CStringUtf8& key, const ILocaleContext& context) const;

    // Replaces the content by the lines of the file. A file that cannot be
    // opened throws EOSError and leaves the table empty.
    void loadFromFile(const qal::base::CStringUtf8& path);
    // Replaces the content by the given lines; the first loses its byte-order
    // mark, a line that is not valid UTF-8 is logged and skipped.
    void loadFromLines(const std::vector<qal::base::CStringUtf8>& lines);
    // One line: the key before the first ":=", the text after it (a line
    // without it is a key with an empty text); an empty line stores nothing.
    void parseLine(const qal::base::CStringUtf8& line);
    // Stores the unescaped text of a new key; a key already present keeps its
    // text and the repetition is logged.
    void addText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& text);

    // Editing: texts are stored as given (no unescaping). A new key goes to the
    // end of the key order, an existing one keeps its place.
    void setText(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& text);
    void removeText(const qal::base::CStringUtf8& key);
    void clear();

    // The written form: "key:=escaped text\n" per key, in key order.
    qal::base::CStringUtf8 toText();
    // CRC-32 over each key's bytes followed by its text's bytes, in key order.
    std::uint32_t checksum();
    // The content as it was loaded: the lines of a file joined with "\n", or
    // the records of an import written as "key:=text\n".
    qal::base::CStringUtf8 sourceText();

    // Replaces records by one (key, stored text) per key, in key order.
    void exportTranslations(std::vector<CTranslation>& records);
    // Replaces the content by the records, as addText does for each.
    void loadFromTranslations(const std::vector<CTranslation>& records);

private:
    // The stored text of the first existing candidate, or null.
    const qal::base::CStringUtf8* findCandidate(const qal::base::CStringUtf8& key,
                                                const qal::base::CStringUtf8& first,
                                                const qal::base::CStringUtf8& second) const;
    void dropCaches() noexcept;

    mutable qal::base::CRecursiveMutex m_lock;
    std::unordered_map<qal::base::CStringUtf8, qal::base::CStringUtf8, qal::base::CStringUtf8Hash> m_texts;
    qal::base::CStringUtf8 m_sourceText;
    std::vector<qal::base::CStringUtf8> m_keyOrder;
    bool m_checksumValid = false;
    std::uint32_t m_checksum = 0;
    qal::base::CStringUtf8 m_serializedText;
};

} // namespace Vivor
