#pragma once

// The games store's record of one game, summarised for the client's own
// player: who the client was, when the game started and last changed, the
// tournament level of the hand, pots, winners, the cards seen, and the state
// of the hand-history text. getGameEntry hands out copies of it.

#include "base/strings/StringUtf8.h"
#include "cdm/stores/TournamentRecords.h"
#include "protocol/cards/CardsSet.h"

#include <cstdint>
#include <vector>

namespace Vivor::cdm {

struct CGamesStoreItem
{
    // The default record (every number 0, both dates the zero text).
    CGamesStoreItem();
    // The record of a new game.
    explicit CGamesStoreItem(std::uint32_t gameId);

    std::uint32_t m_gameId = 0;
    // Player id and player entry of the client's seat in the last stored state that had one.
    std::uint32_t m_playerId = 0;
    std::uint32_t m_playerEntryIdx = 0;
    qal::base::CStringUtf8 m_gameStart;
    // Date-time of the last stored update.
    qal::base::CStringUtf8 m_gameEnd;
    // The tournament's level block, captured at the hand's first running state.
    CTournamentLevelState m_levelInfo;
    long long m_playerPot = 0;
    long long m_tablePot = 0;
    // Chinese poker point balance of the client's player.
    std::int32_t m_chineseResult = 0;
    // Shown names of the hand's winners, first arrival first, no repeats.
    std::vector<qal::base::CStringUtf8> m_winners;
    bool m_replayReady = false;
    bool m_played = false;
    bool m_handHistoryStarted = false;
    qal::base::CStringUtf8 m_handHistoryText;
    bool m_handHistoryFinished = false;
    // The most board cards and own cards seen.
    CCardsSet m_tableCards;
    CCardsSet m_handCards;
    std::uint32_t m_fastFoldRealTableId = 0;
    bool m_singleCardDeal = false;
};

} // namespace Vivor::cdm
