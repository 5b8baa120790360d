#include "game/state/GameStateFactory.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "game/big2/Big2ClientGameState.h"
#include "game/callbreak/CallBreakClientGameState.h"
#include "game/rules/GameParameters.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "game/teenpatti/TeenPattiClientGameState.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

namespace {

enum class EStateFamily { kNone, kPoker, kRummy, kCallBreak, kBig2, kTeenPatti };

EStateFamily stateFamilyOf(std::int32_t gameType)
{
    // Every poker variant, the Chinese and open-face Chinese games included.
    if (gameType == '6' || (gameType >= 'B' && gameType <= 'U') || (gameType >= 'X' && gameType <= 'a'))
        return EStateFamily::kPoker;
    switch (gameType) {
    case 'A': // points
    case 'V': // deals
    case 'W': // pool
        return EStateFamily::kRummy;
    case 'b':
        return EStateFamily::kCallBreak;
    case 'c': // Big2
    case 'd': // Big2 pool
        return EStateFamily::kBig2;
    case '7':
        return EStateFamily::kTeenPatti;
    default:
        return EStateFamily::kNone;
    }
}

} // namespace

std::unique_ptr<CClientGameStateBase> createClientGameState(std::int32_t gameType, std::size_t seatCount)
{
    // Refuses a code it does not know.
    const CGameParameters parameters(gameType);
    switch (stateFamilyOf(parameters.gameType())) {
    case EStateFamily::kPoker:
        return std::make_unique<CClientGameState>(seatCount);
    case EStateFamily::kRummy:
        return std::make_unique<CRummyClientGameState>(seatCount);
    case EStateFamily::kCallBreak:
        return std::make_unique<CallBreakClientGameState>(seatCount);
    case EStateFamily::kBig2:
        return std::make_unique<CBig2ClientGameState>(seatCount);
    case EStateFamily::kTeenPatti:
        return std::make_unique<CTeenPattiClientGameState>(seatCount);
    case EStateFamily::kNone:
        break;
    }
    throw qal::base::ELogicError(qal::base::formatText("Error while create clientGameState: gameType=%1",
                                                       valueKey(converters::kGameType, gameType)));
}

} // namespace Vivor
