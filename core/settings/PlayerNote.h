#pragma once

// A player's short text note on another player. On the server each note is
// one player option: its name is "player_note_" and the noted player's id,
// its value a small XML document with one "player-note" element.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace qal::base::xml {
class CXmlElem;
}

namespace Vivor::cc {

class CPlayerNote
{
public:
    CPlayerNote() = default;
    CPlayerNote(std::uint32_t playerId, qal::base::CStringUtf8 nick);
    CPlayerNote(std::uint32_t playerId, qal::base::CStringUtf8 nick, qal::base::CStringUtf8 note);
    CPlayerNote(std::uint32_t playerId, qal::base::CStringUtf8 nick, qal::base::CStringUtf8 note,
                qal::base::CStringUtf8 modified);

    std::uint32_t playerId() const noexcept { return m_playerId; }
    const qal::base::CStringUtf8& nick() const noexcept { return m_nick; }
    const qal::base::CStringUtf8& note() const noexcept { return m_note; }
    // A UTC date-time text; may be empty.
    const qal::base::CStringUtf8& modified() const noexcept { return m_modified; }
    bool isChanged() const noexcept { return m_changed; }
    std::int32_t pendingSaves() const noexcept { return m_pendingSaves; }

    // The option name of a note: "player_note_" and the id in decimal.
    static qal::base::CStringUtf8 noteKey(std::uint32_t playerId);
    qal::base::CStringUtf8 noteKey() const { return noteKey(m_playerId); }
    // The id of an option name made by noteKey; 0 for any other name.
    static std::uint32_t playerIdFromNoteKey(const qal::base::CStringUtf8& optionName);

    // The option value: the XML header, a line feed and the "player-note"
    // element with the attributes "id", "nick", "note" and "modified".
    qal::base::CStringUtf8 toXml() const;
    // Reads an option value; an empty value gives an empty note. A text that
    // does not parse, or lacks "id", "nick" or "note", throws the XML layer's
    // exception (and an id that is not a number EConversionException),
    // leaving the note as it was. A read note is not changed.
    void fromXml(const qal::base::CStringUtf8& value);
    // The same rules on one element of a parsed document.
    void fromElement(const qal::base::xml::CXmlElem& element);

    // Both mark the note changed only when the value differs.
    void setNote(const qal::base::CStringUtf8& text);
    void setModified(const qal::base::CStringUtf8& dateTime);
    void clearChanged() noexcept { m_changed = false; }

    // The saves of this note to the server still under way.
    std::int32_t addPendingSave() noexcept { return ++m_pendingSaves; }
    // Never below 0.
    std::int32_t removePendingSave() noexcept;

private:
    std::uint32_t m_playerId = 0;
    qal::base::CStringUtf8 m_nick;
    qal::base::CStringUtf8 m_note;
    qal::base::CStringUtf8 m_modified;
    bool m_changed = false;
    std::int32_t m_pendingSaves = 0;
};

} // namespace Vivor::cc
