#include "core/settings/PlayerNote.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"

#include <tinyxml.h>

#include <utility>

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace Vivor::cc {

namespace {

const CStringUtf8& noteKeyPrefix()
{
    static const CStringUtf8 prefix("player_note_");
    return prefix;
}

} // namespace

CPlayerNote::CPlayerNote(std::uint32_t playerId, CStringUtf8 nick)
    : m_playerId(playerId), m_nick(std::move(nick))
{
}

CPlayerNote::CPlayerNote(std::uint32_t playerId, CStringUtf8 nick, CStringUtf8 note)
    : m_playerId(playerId), m_nick(std::move(nick)), m_note(std::move(note))
{
}

CPlayerNote::CPlayerNote(std::uint32_t playerId, CStringUtf8 nick, CStringUtf8 note, CStringUtf8 modified)
    : m_playerId(playerId), m_nick(std::move(nick)), m_note(std::move(note)), m_modified(std::move(modified))
{
}

CStringUtf8 CPlayerNote::noteKey(std::uint32_t playerId)
{
    CStringUtf8 key(noteKeyPrefix());
    key.append(CStringUtf8::fromUInt32(playerId));
    return key;
}

std::uint32_t CPlayerNote::playerIdFromNoteKey(const CStringUtf8& optionName)
{
    const CStringUtf8& prefix = noteKeyPrefix();
    if (!optionName.startsWith(prefix))
        return 0;
    const CStringUtf8 tail(optionName.begin() + prefix.size(), optionName.end());
    // Plain decimal digits only: no sign, no blanks.
    if (tail.empty())
        return 0;
    for (const char* c = tail.begin(); c != tail.end(); ++c) {
        if (*c < '0' || *c > '9')
            return 0;
    }
    try {
        return tail.toUInt32();
    } catch (const qal::base::EException&) {
        return 0;
    }
}

CStringUtf8 CPlayerNote::toXml() const
{
    qal::base::xml::CXmlWriter writer;
    writer.writeHeader();
    writer.writeStartElement("player-note");
    writer.writeAttribute("id", CStringUtf8::fromUInt32(m_playerId));
    writer.writeAttribute("nick", m_nick);
    writer.writeAttribute("note", m_note);
    writer.writeAttribute("modified", m_modified);
    writer.writeEndElement();
    return writer.text();
}

void CPlayerNote::fromXml(const CStringUtf8& value)
{
    if (value.empty()) {
        m_playerId = 0;
        m_nick.clear();
        m_note.clear();
        m_modified.clear();
        m_changed = false;
        return;
    }
    TiXmlDocument document;
    document.Parse(value.c_str(), nullptr, TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);
    fromElement(CXmlElem(document.RootElement()));
}

void CPlayerNote::fromElement(const CXmlElem& element)
{
    // Everything is read before anything is stored.
    const std::uint32_t playerId = element.attribute("id").asUInt();
    CStringUtf8 nick = element.attribute("nick").asString();
    CStringUtf8 note = element.attribute("note").asString();
    const qal::base::xml::CXmlAttr modified = element.findAttribute("modified");
    m_modified = modified ? modified.asString() : CStringUtf8();
    m_playerId = playerId;
    m_nick = std::move(nick);
    m_note = std::move(note);
    m_changed = false;
}

void CPlayerNote::setNote(const CStringUtf8& text)
{
    if (m_note == text)
        return;
    m_note = text;
    m_changed = true;
}

void CPlayerNote::setModified(const CStringUtf8& dateTime)
{
    if (m_modified == dateTime)
        return;
    m_modified = dateTime;
    m_changed = true;
}

std::int32_t CPlayerNote::removePendingSave() noexcept
{
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    return m_pendingSaves;
}

} // namespace Vivor::cc
