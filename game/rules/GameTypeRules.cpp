#include "game/rules/GameTypeRules.h"

#include <algorithm>
#include <iterator>

namespace Vivor::game_rules {

namespace {

using F = EFamily;
using K = EKindOrder;
using S = ESuitOrder;
using R = ERounds;

#define FACE_DOWN_13 "ddddddddddddd"
#define FACE_UP_13 "uuuuuuuuuuuuu"

// Columns: code, family, high-low; table cards, first deal to the table, dealt
// with the hands, most from the table in a combination; hand cards, first deal,
// extra to discard, most from the hand in a combination; visibility; most cards
// to draw, draws, lowest card; kind order, suit order; players to start; round
// list, Chinese turns; seats from the deck or a fixed seat count; deck kind.
// Ascending order of code.
constexpr SGameTypeRules kRules[] = {
    {34, F::Custom, false, {0, 0, 0, 0}, {0, 0, 0, 0}, "", 0, 0, 0, K::Numeric, S::None, 2, R::None, 0, false, 0, 0},
    {'#', F::Mixed, false, {0, 0, 0, 0}, {0, 0, 0, 0}, "", 0, 0, 0, K::Numeric, S::None, 2, R::None, 0, false, 0, 0},
    {'6', F::Board, false, {5, 3, 0, 5}, {2, 2, 0, 2}, "dd", 0, 0, 16, K::SixPlus, S::None, 2, R::Board, 0, true, 0, 1},
    {'7', F::TeenPatti, false, {0, 0, 0, 0}, {3, 3, 0, 3}, "ddd", 0, 0, 0, K::TeenPatti, S::None, 2, R::None, 0,
     false, 10, 0},
    {'A', F::Rummy, false, {0, 0, 0, 0}, {13, 13, 0, 13}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::None, 2, R::Rummy, 0,
     false, 6, 0},
    {'B', F::Draw, false, {0, 0, 0, 0}, {4, 4, 0, 4}, "dddd", 4, 3, 0, K::Numeric, S::None, 2, R::ThreeDraws, 0,
     false, 6, 0},
    {'C', F::Draw, true, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 3, 0, K::Numeric, S::None, 2, R::ThreeDraws, 0,
     false, 6, 0},
    {'D', F::Draw, false, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 3, 0, K::Numeric, S::None, 2, R::ThreeDraws, 0,
     false, 6, 0},
    {'E', F::Draw, true, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 3, 0, K::Numeric, S::None, 2, R::ThreeDraws, 0,
     false, 6, 0},
    {'F', F::Chinese, false, {0, 0, 0, 0}, {13, 5, 0, 5}, FACE_UP_13, 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 9, false, 4, 0},
    {'G', F::Board, true, {5, 3, 0, 3}, {5, 5, 0, 2}, "ddddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, false,
     8, 0},
    {'H', F::Board, false, {5, 3, 0, 5}, {2, 2, 0, 2}, "dd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, true, 0, 0},
    {'I', F::Chinese, false, {0, 0, 0, 0}, {13, 5, 1, 5}, "uuuuu" "ddddddddd", 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 5, false, 3, 0},
    {'J', F::Board, false, {5, 3, 0, 5}, {2, 3, 1, 2}, "ddd", 1, 0, 0, K::Numeric, S::None, 2, R::Board, 0, true, 0,
     0},
    {'K', F::Draw, false, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 1, 16, K::SixPlus, S::Turkish, 2, R::OneDraw, 0,
     false, 6, 1},
    {'L', F::Chinese, false, {0, 0, 0, 0}, {13, 5, 1, 5}, "uuuuu" "dddddddddd", 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 5, false, 3, 0},
    {'M', F::Chinese, false, {0, 0, 0, 0}, {13, 5, 1, 5}, "uuuuu" "dddddddddddd", 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 5, false, 3, 0},
    {'N', F::Chinese, false, {0, 0, 0, 0}, {13, 13, 0, 5}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 1, false, 4, 0},
    {'O', F::Board, false, {5, 3, 0, 3}, {4, 4, 0, 2}, "dddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, true, 0,
     0},
    {'P', F::Board, true, {5, 3, 0, 3}, {4, 4, 0, 2}, "dddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, true, 0,
     0},
    {'Q', F::Draw, false, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 1, 20, K::FlushOverFullHouse, S::None, 2,
     R::OneDraw, 0, false, 6, 2},
    {'R', F::Stud, false, {0, 0, 0, 1}, {7, 3, 0, 7}, "dduuuud", 0, 0, 0, K::Numeric, S::None, 2, R::Stud, 0, false,
     8, 0},
    {'S', F::Stud, false, {0, 0, 0, 1}, {7, 3, 0, 7}, "dduuuud", 0, 0, 0, K::Numeric, S::None, 2, R::Stud, 0, false,
     8, 0},
    {'T', F::Stud, true, {0, 0, 0, 1}, {7, 3, 0, 7}, "dduuuud", 0, 0, 0, K::Numeric, S::None, 2, R::Stud, 0, false,
     8, 0},
    {'U', F::Chinese, false, {0, 0, 0, 0}, {13, 5, 0, 5}, FACE_UP_13, 0, 0, 0, K::Numeric, S::None, 2,
     R::ChineseTurns, 3, false, 4, 0},
    {'V', F::Rummy, false, {0, 0, 0, 0}, {13, 13, 0, 13}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::None, 2, R::Rummy, 0,
     false, 6, 0},
    {'W', F::Rummy, false, {0, 0, 0, 0}, {13, 13, 0, 13}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::None, 2, R::Rummy, 0,
     false, 6, 0},
    {'X', F::Board, false, {5, 3, 0, 3}, {5, 5, 0, 2}, "ddddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, false,
     8, 0},
    {'Y', F::Board, false, {5, 3, 1, 3}, {5, 5, 0, 2}, "ddddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, true,
     0, 0},
    {'Z', F::Board, false, {5, 3, 0, 5}, {2, 2, 0, 2}, "dd", 0, 0, 16, K::FlushOverFullHouse, S::None, 2, R::Board, 0,
     true, 0, 1},
    {'[', F::Board, false, {5, 3, 0, 3}, {6, 6, 0, 2}, "dddddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, false,
     7, 0},
    {92, F::Telesina, false, {0, 0, 0, 0}, {5, 2, 0, 5}, "duuuu", 0, 0, 16, K::FlushOverFullHouse, S::Telesina, 2,
     R::Telesina, 0, false, 6, 1},
    {']', F::Board, true, {5, 3, 0, 3}, {6, 6, 0, 2}, "dddddd", 0, 0, 0, K::Numeric, S::None, 2, R::Board, 0, false,
     7, 0},
    {'^', F::Draw, false, {0, 0, 0, 0}, {5, 5, 0, 5}, "ddddd", 5, 1, 0, K::Numeric, S::None, 2, R::ThreeDraws, 0,
     false, 6, 0},
    {'_', F::Telesina, false, {1, 0, 0, 1}, {5, 2, 0, 5}, "duuuu", 0, 0, 16, K::FlushOverFullHouse, S::Telesina, 2,
     R::Telesina, 0, false, 6, 1},
    {96, F::Telesina, false, {0, 0, 0, 0}, {5, 2, 0, 5}, "duuuu", 0, 0, 20, K::FlushOverFullHouse, S::Telesina, 2,
     R::Telesina, 0, false, 6, 2},
    {'a', F::Telesina, false, {1, 0, 0, 1}, {5, 2, 0, 5}, "duuuu", 0, 0, 20, K::FlushOverFullHouse, S::Telesina, 2,
     R::Telesina, 0, false, 6, 2},
    {'b', F::CallBreak, false, {0, 0, 0, 0}, {13, 13, 0, 13}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::None, 3, R::None,
     0, false, 0, 0},
    {'c', F::Big2, false, {0, 0, 0, 0}, {13, 13, 0, 5}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::Big2, 4, R::None, 0,
     false, 0, 0},
    {'d', F::Big2, false, {0, 0, 0, 0}, {13, 13, 0, 5}, FACE_DOWN_13, 0, 0, 0, K::Numeric, S::Big2, 4, R::None, 0,
     false, 0, 0},
};

#undef FACE_DOWN_13
#undef FACE_UP_13

constexpr bool rowsAscend()
{
    for (std::size_t i = 1; i < std::size(kRules); ++i) {
        if (kRules[i - 1].code >= kRules[i].code)
            return false;
    }
    return true;
}

static_assert(std::size(kRules) == 40, "forty known game types");
static_assert(rowsAscend(), "rows in ascending order of code");

} // namespace

const SGameTypeRules* findGameTypeRules(std::int32_t code) noexcept
{
    const SGameTypeRules* row = std::lower_bound(
        std::begin(kRules), std::end(kRules), code,
        [](const SGameTypeRules& rules, std::int32_t wanted) { return rules.code < wanted; });
    return row != std::end(kRules) && row->code == code ? row : nullptr;
}

const SGameTypeRules* gameTypeRulesBegin() noexcept
{
    return std::begin(kRules);
}

const SGameTypeRules* gameTypeRulesEnd() noexcept
{
    return std::end(kRules);
}

} // namespace Vivor::game_rules
