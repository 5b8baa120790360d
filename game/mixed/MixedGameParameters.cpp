#include "game/mixed/MixedGameParameters.h"

#include "base/errors/Exception.h"

#include <algorithm>
#include <cstddef>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kFixedLimit = 'F';

// One entry of the text form.
struct SEntry
{
    std::int32_t gameType;
    std::int32_t potType;
    long long lowBet;
    double ante;
};

void appendEntry(CStringUtf8& text, const SEntry& entry)
{
    if (!text.empty())
        text.append(";");
    text.append(CStringUtf8::fromInt32(entry.gameType));
    text.append(" ");
    text.append(CStringUtf8::fromInt32(entry.potType));
    text.append(" ");
    text.append(CStringUtf8::fromInt64(entry.lowBet));
    text.append("_");
    text.append(CStringUtf8::fromDouble(entry.ante));
}

template <typename TCode>
CStringUtf8 textFromLists(const std::vector<TCode>& types, const std::vector<TCode>& potTypes,
                          const std::vector<long long>& lowBets, const std::vector<double>& antes)
{
    CStringUtf8 text;
    const std::size_t count = std::min({types.size(), potTypes.size(), lowBets.size()});
    for (std::size_t i = 0; i < count; ++i) {
        appendEntry(text, {static_cast<std::int32_t>(types[i]), static_cast<std::int32_t>(potTypes[i]), lowBets[i],
                           i < antes.size() ? antes[i] : 0.0});
    }
    return text;
}

// Reads the entries of the text and hands each whole one to the sink. False
// at the first piece that is no number of its kind.
template <typename TSink>
bool parseEntries(const CStringUtf8& text, TSink&& sink)
{
    if (text.empty())
        return true;
    const std::vector<CStringUtf8> pieces = text.replace(U';', U' ').split(" ");
    try {
        for (std::size_t i = 0; i + 3 <= pieces.size(); i += 3) {
            SEntry entry{};
            entry.gameType = pieces[i].toInt32();
            entry.potType = pieces[i + 1].toInt32();
            const std::vector<CStringUtf8> stakes = pieces[i + 2].split("_");
            if (stakes.empty())
                return false;
            entry.lowBet = static_cast<long long>(stakes[0].toUInt64());
            entry.ante = stakes.size() >= 2 ? stakes[1].toFloat() : 0.0;
            sink(entry);
        }
    } catch (const qal::base::EConversionException&) {
        return false;
    }
    return true;
}

SMixedGame gameOf(const SEntry& entry)
{
    SMixedGame game;
    game.gameType = entry.gameType;
    game.potType = entry.potType;
    game.lowBet = entry.lowBet;
    game.anteInBB = entry.ante;
    return game;
}

} // namespace

CStringUtf8 mixedGameParametersText(const std::vector<SMixedGame>& games)
{
    CStringUtf8 text;
    for (const SMixedGame& game : games)
        appendEntry(text, {game.gameType, game.potType, game.lowBet, game.anteInBB});
    return text;
}

CStringUtf8 mixedGameParametersTextFromLists(const std::vector<std::uint32_t>& types,
                                             const std::vector<std::uint32_t>& potTypes,
                                             const std::vector<long long>& lowBets, const std::vector<double>& antes)
{
    return textFromLists(types, potTypes, lowBets, antes);
}

CStringUtf8 mixedGameParametersTextFromFields(const TMixedGameCodesField& types, const TMixedGameCodesField& potTypes,
                                              const TMixedGameLowBetsField& lowBets,
                                              const TMixedGameAntesField& antes)
{
    return textFromLists(types.values(), potTypes.values(), lowBets.values(), antes.values());
}

bool parseMixedGameParameters(const CStringUtf8& text, std::vector<SMixedGame>& games)
{
    games.clear();
    return parseEntries(text, [&games](const SEntry& entry) { games.push_back(gameOf(entry)); });
}

bool parseMixedGameParameterLists(const CStringUtf8& text, std::vector<std::uint32_t>& types,
                                  std::vector<std::uint32_t>& potTypes, std::vector<long long>& lowBets,
                                  std::vector<double>& antes)
{
    types.clear();
    potTypes.clear();
    lowBets.clear();
    antes.clear();
    return parseEntries(text, [&](const SEntry& entry) {
        types.push_back(static_cast<std::uint32_t>(entry.gameType));
        potTypes.push_back(static_cast<std::uint32_t>(entry.potType));
        lowBets.push_back(entry.lowBet);
        antes.push_back(entry.ante);
    });
}

void mixedGamesFromFields(const TMixedGameCodesField& types, const TMixedGameCodesField& potTypes,
                          const TMixedGameLowBetsField& lowBets, const TMixedGameAntesField& antes,
                          std::vector<SMixedGame>& games)
{
    const std::size_t count = std::min({types.values().size(), potTypes.values().size(), lowBets.values().size()});
    for (std::size_t i = 0; i < count; ++i) {
        games.push_back(gameOf({static_cast<std::int32_t>(types.values()[i]),
                                static_cast<std::int32_t>(potTypes.values()[i]), lowBets.values()[i],
                                i < antes.values().size() ? antes.values()[i] : 0.0}));
    }
}

bool hasFixedLimitGame(const std::vector<SMixedGame>& games)
{
    return std::any_of(games.begin(), games.end(), [](const SMixedGame& game) { return game.potType == kFixedLimit; });
}

} // namespace Vivor
