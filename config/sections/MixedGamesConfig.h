#pragma once

// The operator's mixed games ("mixed-games"): each a name and the list of
// games it rotates through, with pot type, stake and the table features of
// each game. Features a game type does not support are logged and switched
// off while reading. A read replaces the whole section; when it fails part-way
// the section keeps what it held before.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Vivor {

class CMixedGamesConfig : public qal::base::config::IConfigurable
{
public:
    struct GameItem
    {
        std::int32_t gameType = 0;
        std::int32_t potType = 0;
        std::int64_t lowBet = 0;
        std::int64_t capInBb = 0;
        bool allinOrFold = false;
        bool straddle = false;
        std::uint32_t numRestraddle = 0;
        char runItTwiceMode = '_';
        double anteInBb = 0.0;
        std::int32_t anteType = '_';
    };

    struct MixedGame
    {
        qal::base::CStringUtf8 name;
        std::vector<GameItem> games;
    };

    CMixedGamesConfig();

    void configure(const qal::base::xml::CXmlElem& element) override;
    // Empties the list of mixed games.
    void reset() override;
    // Writes the mixed games, then an example definition as a comment.
    void save(qal::base::xml::CXmlWriter& writer) override;

    // The section inside a "mixed-games" element, as XML text.
    qal::base::CStringUtf8 toXml();

    // The games of the first mixed game of that name; empty when there is none.
    std::vector<GameItem> gamesOf(const qal::base::CStringUtf8& name) const;
    // Whether the first mixed game of that name plays any of the game types.
    bool containsAnyGameType(const qal::base::CStringUtf8& name, const std::set<std::int32_t>& gameTypes) const;
    // Whether the first of its games whose type is in the set has that pot
    // type (any pot type when potType is 0). Only that first game decides.
    bool containsAnyGameType(const qal::base::CStringUtf8& name, const std::set<std::int32_t>& gameTypes,
                             std::int32_t potType) const;

    const std::vector<MixedGame>& mixedGames() const noexcept { return m_mixedGames; }

private:
    const MixedGame* find(const qal::base::CStringUtf8& name) const;

    std::vector<MixedGame> m_mixedGames;
};

} // namespace Vivor
