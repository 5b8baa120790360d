#include "game/text/StringTable.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "game/text/StringEscapes.h"
#include "game/text/TranslationContext.h"
#include "protocol/records/Translation.h"

#include <algorithm>
#include <cstring>

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::concat;
using qal::base::concatenate;
using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Config.CStringBundle");

const char kSeparator[] = ":=";

CStringUtf8 variantKey(const CStringUtf8& key, const CStringUtf8& suffix)
{
    CStringUtf8 candidate(key.size() + suffix.size() + 2);
    candidate.append(key);
    candidate.append(".");
    candidate.append(suffix);
    return candidate;
}

} // namespace

CStringTable::CStringTable()
{
    m_texts.max_load_factor(1.0f);
}

const CStringUtf8* CStringTable::findCandidate(const CStringUtf8& key, const CStringUtf8& first,
                                               const CStringUtf8& second) const
{
    const auto probe = [this](const CStringUtf8& candidate) -> const CStringUtf8* {
        const auto found = m_texts.find(candidate);
        return found != m_texts.end() ? &found->second : nullptr;
    };
    if (!first.empty()) {
        const CStringUtf8 withFirst = variantKey(key, first);
        if (!second.empty()) {
            if (const CStringUtf8* text = probe(variantKey(withFirst, second)))
                return text;
        }
        if (const CStringUtf8* text = probe(withFirst))
            return text;
    }
    if (!second.empty()) {
        if (const CStringUtf8* text = probe(variantKey(key, second)))
            return text;
    }
    return probe(key);
}

CStringUtf8 CStringTable::getText(const CStringUtf8& key, const CStringUtf8& first, const CStringUtf8& second) const
{
    CMutexLock lock(m_lock.native());
    const CStringUtf8* text = findCandidate(key, first, second);
    return text ? *text : key;
}

CStringUtf8 CStringTable::getTextInContext(const CStringUtf8& key, const ILocaleContext& context) const
{
    return getText(key, context.primaryVariant(), context.secondaryVariant());
}

bool CStringTable::hasText(const CStringUtf8& key, const CStringUtf8& first, const CStringUtf8& second) const
{
    CMutexLock lock(m_lock.native());
    return findCandidate(key, first, second) != nullptr;
}

bool CStringTable::hasTextInContext(const CStringUtf8& key, const ILocaleContext& context) const
{
    return hasText(key, context.primaryVariant(), context.secondaryVariant());
}

void CStringTable::loadFromFile(const CStringUtf8& path)
{
    CMutexLock lock(m_lock.native());
    QAL_LOG_INFO(s_logger, concatenate("Loading strings bundle from: ", path));
    clear();
    qal::base::CFile file;
    file.open(path, 0);
    std::vector<CStringUtf8> lines;
    file.readLines(lines);
    if (!lines.empty())
        loadFromLines(lines);
    QAL_LOG_INFO(s_logger, concatenate("Loaded strings bundle from: ", path));
}

void CStringTable::loadFromLines(const std::vector<CStringUtf8>& lines)
{
    CMutexLock lock(m_lock.native());
    clear();
    m_texts.reserve(lines.size());
    m_keyOrder.reserve(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const CStringUtf8& line = index == 0 ? stripByteOrderMark(lines[0]) : lines[index];
        try {
            parseLine(line);
        } catch (const qal::base::EEncodingException&) {
            CStringUtf8 message("Encoding error at line ");
            message.append(CStringUtf8::fromUInt64(index));
            message.append(": \"");
            message.append(line);
            message.append("\"");
            QAL_LOG_ERROR(s_logger, message);
        }
    }
}

void CStringTable::parseLine(const CStringUtf8& line)
{
    CMutexLock lock(m_lock.native());
    if (!m_sourceText.empty())
        m_sourceText.append("\n");
    m_sourceText.append(line);
    if (line.empty())
        return;
    if (!CStringUtf8::isValidUtf8(line.c_str(), line.c_str() + line.size()))
        throw qal::base::EUtf8EncodingException();
    const char* const begin = line.c_str();
    const char* const end = begin + line.size();
    const char* const separator = std::search(begin, end, kSeparator, kSeparator + 2);
    CStringUtf8 key;
    key.append(begin, separator);
    CStringUtf8 text;
    if (separator != end)
        text.append(separator + 2, end);
    addText(key, text);
}

void CStringTable::addText(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexLock lock(m_lock.native());
    if (m_texts.find(key) != m_texts.end()) {
        QAL_LOG_WARN(s_logger, concatenate("Duplicate key in Strings bundle found; ignored: ", key));
        return;
    }
    if (!CStringUtf8::isValidUtf8(key.c_str(), key.c_str() + key.size()))
        throw qal::base::EUtf8EncodingException();
    CStringUtf8 stored = unescapeText(text);
    m_texts.emplace(key, std::move(stored));
    m_keyOrder.push_back(key);
    dropCaches();
}

void CStringTable::setText(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexLock lock(m_lock.native());
    const auto [place, added] = m_texts.insert_or_assign(key, text);
    static_cast<void>(place);
    if (added)
        m_keyOrder.push_back(key);
    dropCaches();
}

void CStringTable::removeText(const CStringUtf8& key)
{
    CMutexLock lock(m_lock.native());
    m_texts.erase(key);
    const auto found = std::find(m_keyOrder.begin(), m_keyOrder.end(), key);
    if (found != m_keyOrder.end())
        m_keyOrder.erase(found);
    dropCaches();
}

void CStringTable::clear()
{
    CMutexLock lock(m_lock.native());
    m_texts.clear();
    m_keyOrder.clear();
    m_sourceText.clear();
    dropCaches();
}

void CStringTable::dropCaches() noexcept
{
    m_checksumValid = false;
    m_serializedText.clear();
}

CStringUtf8 CStringTable::toText()
{
    CMutexLock lock(m_lock.native());
    if (m_serializedText.empty()) {
        for (const CStringUtf8& key : m_keyOrder) {
            m_serializedText.append(key);
            m_serializedText.append(kSeparator);
            m_serializedText.append(escapeText(m_texts.at(key)));
            m_serializedText.append("\n");
        }
    }
    return m_serializedText;
}

std::uint32_t CStringTable::checksum()
{
    CMutexLock lock(m_lock.native());
    if (!m_checksumValid) {
        std::uint32_t state = 0xFFFFFFFFu;
        for (const CStringUtf8& key : m_keyOrder) {
            const CStringUtf8& text = m_texts.at(key);
            qal::base::crc32Update(state, key.c_str(), key.size());
            qal::base::crc32Update(state, text.c_str(), text.size());
        }
        m_checksum = qal::base::crc32Value(state);
        m_checksumValid = true;
    }
    return m_checksum;
}

CStringUtf8 CStringTable::sourceText()
{
    CMutexLock lock(m_lock.native());
    return m_sourceText;
}

void CStringTable::exportTranslations(std::vector<CTranslation>& records)
{
    CMutexLock lock(m_lock.native());
    records.clear();
    records.reserve(m_keyOrder.size());
    for (const CStringUtf8& key : m_keyOrder)
        records.emplace_back(key, m_texts.at(key));
}

void CStringTable::loadFromTranslations(const std::vector<CTranslation>& records)
{
    CMutexLock lock(m_lock.native());
    QAL_LOG_INFO(s_logger, "Loading strings bundle from vector");
    clear();
    CStringUtf8 source;
    for (const CTranslation& record : records) {
        try {
            addText(record.key, record.text);
        } catch (const qal::base::EEncodingException&) {
            CStringUtf8 message("Encoding error at ");
            message.append(record.key);
            message.append(": \"");
            message.append(record.text);
            message.append("\"");
            QAL_LOG_ERROR(s_logger, message);
        }
        source.append(record.key);
        source.append(kSeparator);
        source.append(record.text);
        source.append("\n");
    }
    m_sourceText = source;
    QAL_LOG_INFO(s_logger, "Loaded strings bundle from vector");
}

} // namespace Vivor
