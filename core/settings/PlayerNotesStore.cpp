#include "core/settings/PlayerNotesStore.h"

#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/errors/Exception.h"
#include "config/common/QtText.h"

#include <QFile>

#include <tinyxml.h>

#include <utility>

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace Vivor::cc {

CPlayerNote* CPlayerNotesStore::find(std::uint32_t playerId) const
{
    const auto found = m_notes.find(playerId);
    return found == m_notes.end() ? nullptr : found->second.get();
}

void CPlayerNotesStore::insertOrReplace(std::unique_ptr<CPlayerNote> note)
{
    if (!note)
        return;
    const std::uint32_t playerId = note->playerId();
    m_notes[playerId] = std::move(note);
}

bool CPlayerNotesStore::remove(std::uint32_t playerId)
{
    return m_notes.erase(playerId) > 0;
}

std::vector<CPlayerNote*> CPlayerNotesStore::listNotes() const
{
    std::vector<CPlayerNote*> notes;
    notes.reserve(m_notes.size());
    for (const auto& entry : m_notes)
        notes.push_back(entry.second.get());
    return notes;
}

void CPlayerNotesStore::clear()
{
    m_notes.clear();
}

bool CPlayerNotesStore::hasChangedNotes() const
{
    for (const auto& entry : m_notes) {
        if (entry.second->isChanged())
            return true;
    }
    return false;
}

void CPlayerNotesStore::setOwner(std::uint32_t playerId)
{
    if (playerId == m_ownerId)
        return;
    m_ownerId = playerId;
    if (!hasFile())
        clear();
}

void CPlayerNotesStore::loadFromFile(const CStringUtf8& path)
{
    clear();
    m_filePath.clear();

    // Read through Qt, so that the path's encoding is Qt's; TinyXML parses
    // the bytes.
    QFile file(toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw qal::base::xml::EXmlException(CStringUtf8("Unable to open ").append(path));
    const QByteArray bytes = file.readAll();
    file.close();

    TiXmlDocument document;
    document.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);

    std::unordered_map<std::uint32_t, std::unique_ptr<CPlayerNote>> notes;
    const CXmlElem root(document.RootElement());
    for (CXmlElem element = root.firstChildElement(); element; element = element.nextSiblingElement()) {
        auto note = std::make_unique<CPlayerNote>();
        note->fromElement(element);
        const std::uint32_t playerId = note->playerId();
        notes[playerId] = std::move(note);
    }
    m_notes = std::move(notes);
    m_filePath = path;
}

void CPlayerNotesStore::deleteFile()
{
    if (m_filePath.empty())
        return;
    const QString path = toQString(m_filePath);
    // A file that is gone already counts as deleted.
    if (QFile::remove(path) || !QFile::exists(path))
        m_filePath.clear();
}

} // namespace Vivor::cc
