#include "protocol/records/FieldDumper.h"

#include <cstring>

namespace Vivor::wire {

using qal::base::CStringUtf8;

namespace {

// Room for the pieces of a large record before the list grows.
constexpr std::size_t kTypicalPieceCount = 64;

} // namespace

CFieldDumper::CFieldDumper(std::uint32_t version, const SDumpStyle& style)
    : m_version(version), m_style(style), m_separator(style.separator)
{
    m_pieces.reserve(kTypicalPieceCount);
}

void CFieldDumper::dumpText(const char* text)
{
    const std::size_t begin = m_values.str().size();
    m_values.raw(text);
    m_pieces.push_back({nullptr, nullptr, nullptr, true, begin, m_values.str().size()});
}

void CFieldDumper::appendPiece(CRecordText& text, const SPiece& piece, bool first) const
{
    if (!piece.raw) {
        if (piece.label != nullptr) {
            text.raw(piece.label);
        } else {
            if (!first)
                text.raw(piece.separator);
            if (m_style.namesShown)
                text.raw(piece.name).raw(m_style.assignment);
        }
    }
    const char* values = m_values.str().c_str();
    text.raw(values + piece.begin, values + piece.end);
}

CStringUtf8 CFieldDumper::take()
{
    CRecordText text(m_style.opening);
    std::vector<bool> placed(m_pieces.size(), false);
    bool first = true;
    for (std::size_t i = 0; i < m_style.orderSize; ++i) {
        for (std::size_t p = 0; p < m_pieces.size(); ++p) {
            const SPiece& piece = m_pieces[p];
            if (!placed[p] && piece.name != nullptr && std::strcmp(piece.name, m_style.order[i]) == 0) {
                appendPiece(text, piece, first);
                placed[p] = true;
                first = false;
                break;
            }
        }
    }
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
        if (!placed[p]) {
            appendPiece(text, m_pieces[p], first);
            first = false;
        }
    }
    text.raw(m_style.closing);
    return text.take();
}

} // namespace Vivor::wire
