#include "config/common/EnabledGameTypes.h"

#include "config/common/VivorConfiguration.h"
#include "game/rules/GameParameters.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace Vivor::common {

namespace {

using TSwitch = bool CVivorGamesConfiguration::*;

struct SMember
{
    std::int32_t code;
    TSwitch enabled;
};

using G = CVivorGamesConfiguration;

constexpr SMember kAll[] = {
    {'H', &G::m_enableHoldem},
    {'O', &G::m_enableOmaha},
    {'P', &G::m_enableOmahaHl},
    {'X', &G::m_enableOmaha5},
    {'G', &G::m_enableOmaha5Hl},
    {'[', &G::m_enableOmaha6},
    {']', &G::m_enableOmaha6Hl},
    {'Y', &G::m_enableCourchevel},
    {'S', &G::m_enableStud},
    {'T', &G::m_enableStudHl},
    {'R', &G::m_enableRazz},
    {'D', &G::m_enable27TripleDraw},
    {'B', &G::m_enableBadugi},
    {'E', &G::m_enableBadeucy},
    {'C', &G::m_enableBadacey},
    {'Q', &G::m_enable7aDrawHoldem},
    {'^', &G::m_enable27SingleDraw},
    {'N', &G::m_enableChinese},
    {'F', &G::m_enableChineseOpenFace},
    {'U', &G::m_enableChineseOpenFaceTurbo},
    {'I', &G::m_enableChineseOpenFacePineapple},
    {'L', &G::m_enableChineseOpenFace27Pineapple},
    {'M', &G::m_enableChineseOpenFaceProgrPineapple},
    {'J', &G::m_enablePineappleHoldem},
    {'#', &G::m_enableMixedGames},
    {'6', &G::m_enableSixplusHoldem},
    {'Z', &G::m_enableTritonHoldem},
    {'K', &G::m_enableTurkish},
    {'A', &G::m_enableRummyPoints},
    {'V', &G::m_enableRummyDeals},
    {'W', &G::m_enableRummyPool},
    {'\\', &G::m_enableTelesina},
    {'_', &G::m_enableTelesinaVela},
    {'`', &G::m_enable7aTelesina},
    {'a', &G::m_enable7aTelesinaVela},
    {'b', &G::m_enableCallBreak},
    {'c', &G::m_enableBig2},
    {'"', &G::m_enableCustomGames},
};

// The switch of a code, as the full list names it.
TSwitch switchOf(std::int32_t code)
{
    for (const SMember& member : kAll) {
        if (member.code == code)
            return member.enabled;
    }
    return nullptr;
}

// The members of every family but the full list, in list order.
const char* familyCodes(EGameTypeFamily family)
{
    switch (family) {
    case EGameTypeFamily::Holdem:
        return "HJ6Z";
    case EGameTypeFamily::Omaha:
        return "OPXG[]Y";
    case EGameTypeFamily::Stud:
        return "STR\\_`a";
    case EGameTypeFamily::Draw:
        return "DBECQ^";
    case EGameTypeFamily::DrawAndTurkish:
        return "DBECQ^K";
    case EGameTypeFamily::Chinese:
        return "NFUIML";
    case EGameTypeFamily::ChineseAndHoldemVariant:
        return "NFUIMLJ6Z";
    case EGameTypeFamily::Other:
        return "STRDBECQ^J6Z\\_`a";
    case EGameTypeFamily::Rummy:
        return "AVW";
    case EGameTypeFamily::TableCreation:
        return "H6OPXG[]YSTRDBECKZQ";
    case EGameTypeFamily::LobbyVivor:
        return "HOPXG[]YSTRDBEC";
    case EGameTypeFamily::All:
        break;
    }
    return "";
}

std::mutex g_buildMutex;

const TGameTypes& cachedList(EGameTypeFamily family, TGameTypes& list)
{
    std::lock_guard<std::mutex> lock(g_buildMutex);
    if (list.empty())
        list = collectEnabledGameTypes(*CVivorConfiguration::instance().m_gamesConfiguration, family);
    return list;
}

bool contains(const TGameTypes& list, std::int32_t gameType)
{
    return std::find(list.begin(), list.end(), gameType) != list.end();
}

} // namespace

TGameTypes collectEnabledGameTypes(const CVivorGamesConfiguration& games, EGameTypeFamily family)
{
    TGameTypes result;
    if (family == EGameTypeFamily::All) {
        result.reserve(std::size(kAll));
        for (const SMember& member : kAll) {
            if (games.*member.enabled)
                result.push_back(member.code);
        }
        return result;
    }
    const char* codes = familyCodes(family);
    result.reserve(std::char_traits<char>::length(codes));
    for (const char* code = codes; *code != '\0'; ++code) {
        const TSwitch enabled = switchOf(*code);
        if (enabled != nullptr && games.*enabled)
            result.push_back(*code);
    }
    return result;
}

#define VIVOR_ENABLED_LIST(function, family)                                                                           \
    const TGameTypes& function()                                                                                       \
    {                                                                                                                  \
        static TGameTypes s_list;                                                                                      \
        return cachedList(family, s_list);                                                                             \
    }

VIVOR_ENABLED_LIST(enabledGameTypes, EGameTypeFamily::All)
VIVOR_ENABLED_LIST(enabledHoldemGameTypes, EGameTypeFamily::Holdem)
VIVOR_ENABLED_LIST(enabledOmahaGameTypes, EGameTypeFamily::Omaha)
VIVOR_ENABLED_LIST(enabledStudGameTypes, EGameTypeFamily::Stud)
VIVOR_ENABLED_LIST(enabledDrawGameTypes, EGameTypeFamily::Draw)
VIVOR_ENABLED_LIST(enabledDrawAndTurkishGameTypes, EGameTypeFamily::DrawAndTurkish)
VIVOR_ENABLED_LIST(enabledChineseGameTypes, EGameTypeFamily::Chinese)
VIVOR_ENABLED_LIST(enabledChineseAndHoldemVariantGameTypes, EGameTypeFamily::ChineseAndHoldemVariant)
VIVOR_ENABLED_LIST(enabledOtherGameTypes, EGameTypeFamily::Other)
VIVOR_ENABLED_LIST(enabledRummyGameTypes, EGameTypeFamily::Rummy)
VIVOR_ENABLED_LIST(enabledTableCreationGameTypes, EGameTypeFamily::TableCreation)
VIVOR_ENABLED_LIST(enabledLobbyVivorGameTypes, EGameTypeFamily::LobbyVivor)

#undef VIVOR_ENABLED_LIST

bool isGameTypeEnabled(std::int32_t gameType)
{
    return contains(enabledGameTypes(), gameType);
}
bool isHoldemGameType(std::int32_t gameType)
{
    return contains(enabledHoldemGameTypes(), gameType);
}
bool isOmahaGameType(std::int32_t gameType)
{
    return contains(enabledOmahaGameTypes(), gameType);
}
bool isStudGameType(std::int32_t gameType)
{
    return contains(enabledStudGameTypes(), gameType);
}
bool isDrawGameType(std::int32_t gameType)
{
    return contains(enabledDrawGameTypes(), gameType);
}
bool isChineseOrHoldemVariantGameType(std::int32_t gameType)
{
    return contains(enabledChineseAndHoldemVariantGameTypes(), gameType);
}
bool isOtherGameType(std::int32_t gameType)
{
    return contains(enabledOtherGameTypes(), gameType);
}
bool isLobbyVivorGameType(std::int32_t gameType)
{
    return contains(enabledLobbyVivorGameTypes(), gameType);
}
bool isRummyGameType(std::int32_t gameType)
{
    return contains(enabledRummyGameTypes(), gameType);
}

bool isChineseGame(std::int32_t gameType)
{
    if (gameType == 0)
        return false;
    const std::int32_t family = CGameParameters(gameType).gameType();
    return family == 'F' || family == 'I' || family == 'L' || family == 'M' || family == 'N' || family == 'U';
}

bool isHandSortingOn(std::int32_t gameType)
{
    const CVivorConfiguration& config = CVivorConfiguration::instance();
    const auto among = [gameType](const char* codes) {
        return gameType > 0 && gameType < 128 &&
               std::char_traits<char>::find(codes, std::char_traits<char>::length(codes),
                                            static_cast<char>(gameType)) != nullptr;
    };
    return (config.m_useSortedHandCardsInOmaha && among("OPXG[]")) ||
           (config.m_useSortedHandCardsInHoldem && among("HJ6ZY"));
}

void sortCards(std::vector<int>& cards)
{
    if (std::find(cards.begin(), cards.end(), -1) != cards.end())
        return;
    std::sort(cards.begin(), cards.end(), std::greater<int>());
}

} // namespace Vivor::common
