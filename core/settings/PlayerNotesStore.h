#pragma once

// The player's notes on other players, keyed by the noted player's id. The
// notes live on the server; an older client kept them in "PlayerNotes.xml"
// in the application-data folder, which this store can still read (and
// delete once its notes are on the server) but never writes. GUI thread.

#include "base/strings/StringUtf8.h"
#include "core/settings/PlayerNote.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vivor::cc {

class CPlayerNotesStore
{
public:
    CPlayerNote* find(std::uint32_t playerId) const;
    // Stores the note under its id, replacing an older one; null does nothing.
    void insertOrReplace(std::unique_ptr<CPlayerNote> note);
    // False when there was no note of that id.
    bool remove(std::uint32_t playerId);
    std::vector<CPlayerNote*> listNotes() const;
    void clear();
    bool isEmpty() const noexcept { return m_notes.empty(); }
    bool hasChangedNotes() const;

    // The player the notes belong to (0 until set). Another owner empties the
    // store, unless its notes came from the legacy file.
    std::uint32_t getOwner() const noexcept { return m_ownerId; }
    void setOwner(std::uint32_t playerId);

    // The legacy file: its root element holds one element per note, whatever
    // the names, each with "id", "nick", "note" and the optional "modified".
    // Loading empties the store first; a file that cannot be read or parsed
    // throws (qal::base::EXmlException and the like) and leaves the store
    // empty without a file.
    void loadFromFile(const qal::base::CStringUtf8& path);
    bool hasFile() const noexcept { return !m_filePath.empty(); }
    const qal::base::CStringUtf8& filePath() const noexcept { return m_filePath; }
    // Deletes the loaded file; afterwards the store has no file, unless the
    // file is still there.
    void deleteFile();

private:
    qal::base::CStringUtf8 m_filePath;
    std::unordered_map<std::uint32_t, std::unique_ptr<CPlayerNote>> m_notes;
    std::uint32_t m_ownerId = 0;
};

} // namespace Vivor::cc
