#pragma once

// The operator's custom games ("custom-games"): poker games without built-in
// rules, each taking the rules of a template game type and changing some of
// its card counts and orders. Every value is a typed property element; a
// missing or malformed one keeps the template's value. A game whose values
// break the rules of a deal is refused with a qal::base::ELogicError naming
// the rule. The section locks itself, so its games can be looked up while the
// worker thread replaces them.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qal::base::xml {
class CXmlWriter;
}

namespace Vivor {

class CGameParameters;

class CCustomGamesConfig : public qal::base::config::IConfigurable
{
public:
    using TOrder = std::unordered_map<std::int32_t, std::int32_t>;

    struct GameInfo
    {
        qal::base::CStringUtf8 name;
        std::int32_t templateGameType = 0;
        std::uint64_t minPlayersToStart = 0;
        std::uint64_t cardsOnTable = 0;
        std::uint64_t cardsOnTableFirst = 0;
        std::uint64_t cardsOnTablePreflop = 0;
        std::uint64_t cardsFromTableInCombination = 0;
        std::uint64_t cardsOnHand = 0;
        std::uint64_t cardsOnHandFirst = 0;
        std::uint64_t cardsOnHandExtra = 0;
        std::uint64_t cardsFromHandInCombination = 0;
        std::uint64_t maxCardsToDraw = 0;
        std::uint64_t numberOfDrawRounds = 0;
        std::vector<bool> handCardsVisibility;
        TOrder combinationOrder;
        TOrder suitOrder;
        std::int32_t lowerCardInDeck = 0;

        // Every value but the name and the template from the game's rules.
        void takeFrom(const CGameParameters& parameters);
        // The same values into the game's rules (the number of draw rounds
        // through its setter, which also names the rounds).
        void applyTo(CGameParameters& parameters) const;
        // "minPlayersToStart=2, cardsOnTable=5, ..., lowerCardInDeck=0".
        qal::base::CStringUtf8 toString() const;
    };

    CCustomGamesConfig();
    CCustomGamesConfig(const CCustomGamesConfig& other);
    CCustomGamesConfig& operator=(const CCustomGamesConfig& other);
    ~CCustomGamesConfig() override;

    // Replaces the games by the element's; when a game is refused nothing changes.
    void configure(const qal::base::xml::CXmlElem& element) override;
    // Does nothing: the games stay.
    void reset() override;
    // Every game; with none, an example game as a comment.
    void save(qal::base::xml::CXmlWriter& writer) override;

    // The first game of exactly that name, or an empty game (template type 0).
    GameInfo gameByName(const qal::base::CStringUtf8& name) const;
    std::vector<GameInfo> games() const;
    // The section inside a "custom-games" element, as XML text.
    qal::base::CStringUtf8 toXml();

    static void writeGame(qal::base::xml::CXmlWriter& writer, const GameInfo& game);

private:
    mutable qal::base::CRecursiveMutex m_mutex;
    std::vector<GameInfo> m_games;
};

} // namespace Vivor
