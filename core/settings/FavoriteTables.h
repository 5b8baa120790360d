#pragma once

// The player's favourite tables by table id. Kept on the server as the
// player option "FavoriteTable"; an older client kept the same text under
// the same key in the user settings. The text form is the ids ascending,
// separated by ";", e.g. "5;7". GUI thread.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <set>

namespace Vivor::cc {

class CFavoriteTables
{
public:
    // Replaces every id with those of the text; an empty text takes the user
    // settings' "FavoriteTable" instead. Pieces that are not ids are skipped.
    void load(const qal::base::CStringUtf8& text);
    qal::base::CStringUtf8 toText() const;

    bool contains(std::uint32_t tableId) const { return m_tables.count(tableId) != 0; }
    // Table 0 is no table and is ignored.
    void add(std::uint32_t tableId);
    void remove(std::uint32_t tableId) { m_tables.erase(tableId); }
    void clear() { m_tables.clear(); }

    const std::set<std::uint32_t>& tables() const noexcept { return m_tables; }

private:
    std::set<std::uint32_t> m_tables;
};

} // namespace Vivor::cc
