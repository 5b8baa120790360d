#include "core/settings/FavoriteTables.h"

#include "base/errors/Exception.h"
#include "core/settings/SettingsSession.h"

using qal::base::CStringUtf8;

namespace Vivor::cc {

void CFavoriteTables::load(const CStringUtf8& text)
{
    m_tables.clear();
    CStringUtf8 source = text;
    if (source.empty()) {
        CSettingsSession session = openSettings();
        source = settingsGetString(session, "FavoriteTable");
        closeSettings(session);
        if (source.empty())
            return;
    }
    for (const CStringUtf8& piece : source.split(";")) {
        try {
            m_tables.insert(piece.toUInt32());
        } catch (const qal::base::EConversionException&) {
        }
    }
}

CStringUtf8 CFavoriteTables::toText() const
{
    CStringUtf8 text;
    for (const std::uint32_t tableId : m_tables) {
        if (!text.empty())
            text.append(";");
        text.append(CStringUtf8::fromUInt32(tableId));
    }
    return text;
}

void CFavoriteTables::add(std::uint32_t tableId)
{
    if (tableId != 0)
        m_tables.insert(tableId);
}

} // namespace Vivor::cc
