#pragma once

// Per number of players, the largest number of outs insurance uses and of pots
// it allows ("insurance-players"). Missing or bad values fall back to 14 outs
// and 1 pot. Reading replaces the entries; on a failure nothing changes.

#include "base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CInsurancePlayersConfig : public qal::base::config::IConfigurable
{
public:
    struct PlayersInfo
    {
        std::uint32_t num = 0;
        std::uint32_t maxUsedOuts = 14;
        std::uint32_t maxAllowedPots = 1;
    };

    CInsurancePlayersConfig();

    void configure(const qal::base::xml::CXmlElem& element) override;
    // The two built-in entries, for 2 and 3 players.
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside an "insurance-players" element.
    void writeElement(qal::base::xml::CXmlWriter& writer);

    // Of the first entry for that number of players; 0 when there is none.
    std::uint32_t maxUsedOuts(std::uint32_t players) const;
    std::uint32_t maxAllowedPots(std::uint32_t players) const;
    // Set the value of the first entry for that number, or append an entry
    // with the other value at its fallback.
    void setMaxUsedOuts(std::uint32_t value, std::uint32_t players);
    void setMaxAllowedPots(std::uint32_t value, std::uint32_t players);

    const std::vector<PlayersInfo>& players() const noexcept { return m_players; }

private:
    PlayersInfo* find(std::uint32_t players);
    const PlayersInfo* find(std::uint32_t players) const;

    std::vector<PlayersInfo> m_players;
};

} // namespace Vivor
