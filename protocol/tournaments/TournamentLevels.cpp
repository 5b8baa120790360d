// The levels of a tournament: by its geometric rule when it carries one, else
// by the level table it names.

#include "protocol/records/LevelsConfig.h"

#include "protocol/records/TournamentInfoEx.h"
#include "protocol/tournaments/GeometricLevels.h"

namespace Vivor {

std::uint32_t CLevelsConfig::tournamentLevelCount(const CTournamentInfoEx& tournament) const
{
    const CLevelChange& rule = tournament.levelChange;
    if (rule.isGeometric())
        return geometricLevelCount(rule.amount, rule.multiplier, tournament.chipsInPlay());
    return static_cast<std::uint32_t>(levelTableStakes(tournament.levelTableName).size());
}

CLevelStakes CLevelsConfig::tournamentLevelStakes(std::uint32_t level, const CTournamentInfoEx& tournament) const
{
    const CLevelChange& rule = tournament.levelChange;
    if (rule.isGeometric())
        return geometricLevelStakes(level, rule.amount, rule.multiplier, tournament.chipsInPlay());
    return levelStakes(level, tournament.levelTableName);
}

std::vector<CLevelStakes> CLevelsConfig::tournamentLevels(const CTournamentInfoEx& tournament) const
{
    const CLevelChange& rule = tournament.levelChange;
    if (rule.isGeometric())
        return geometricLevels(rule.amount, rule.multiplier, tournament.chipsInPlay());
    return levelTableStakes(tournament.levelTableName);
}

} // namespace Vivor
