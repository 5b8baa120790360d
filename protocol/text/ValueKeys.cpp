#include "protocol/text/ValueKeys.h"

#include <atomic>
#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

struct SValueKey
{
    const char* converter;
    std::int32_t value;
    const char* key;
};

using namespace converters;

// Animation type 34 has no key of its own.
constexpr SValueKey kBuiltInKeys[] = {
    {kAnimationType, 0, "at.none"},
    {kAnimationType, 1, "at.card-to-player"},
    {kAnimationType, 2, "at.card-to-table"},
    {kAnimationType, 3, "at.bets-to-pot"},
    {kAnimationType, 4, "at.change-bet"},
    {kAnimationType, 5, "at.change-dealer"},
    {kAnimationType, 6, "at.change-active"},
    {kAnimationType, 7, "at.pot-to-player"},
    {kAnimationType, 8, "at.pot-to-rake"},
    {kAnimationType, 9, "at.player-action"},
    {kAnimationType, 10, "at.player-win"},
    {kAnimationType, 11, "at.single-bet-to-pot"},
    {kAnimationType, 12, "at.pot-to-cash"},
    {kAnimationType, 13, "at.end-state"},
    {kAnimationType, 14, "at.end-data"},
    {kAnimationType, 15, "at.table-message"},
    {kAnimationType, 16, "at.card-to-widow"},
    {kAnimationType, 17, "at.dealer-selected"},
    {kAnimationType, 18, "at.pause"},
    {kAnimationType, 19, "at.bet-to-winner"},
    {kAnimationType, 20, "at.highlight-seat"},
    {kAnimationType, 21, "at.mark-seat"},
    {kAnimationType, 22, "at.bet-to-rake"},
    {kAnimationType, 23, "at.ante-to-pot"},
    {kAnimationType, 24, "at.change-ante"},
    {kAnimationType, 25, "at.player-show-cards"},
    {kAnimationType, 26, "at.rummy.card-to-wild-joker"},
    {kAnimationType, 27, "at.rummy.card-to-open-deck"},
    {kAnimationType, 28, "at.rummy.card-from-open-deck"},
    {kAnimationType, 29, "at.rummy.card-to-finish-slot"},
    {kAnimationType, 30, "at.rummy.discard-finish-slot"},
    {kAnimationType, 31, "at.pot-to-winning-bet"},
    {kAnimationType, 32, "at.winning-bet-to-cash"},
    {kAnimationType, 33, "at.extra-time-bank"},
    {kAnimationType, 35, "at.insurance.offer"},
    {kAnimationType, 36, "at.insurance.decision"},
    {kAnimationType, 37, "at.insurance.fee"},
    {kAnimationType, 38, "at.insurance.claim"},
    {kAnimationType, 39, "at.insurance.lost-favor"},
    {kAnimationType, 40, "at.callbreak.bid"},
    {kAnimationType, 41, "at.callbreak.play"},
    {kAnimationType, 42, "at.callbreak.trick-to-player"},
    {kAnimationType, 43, "at.big2.play"},
    {kAnimationType, 44, "at.throw-emoji"},
    {kAnimationType, 45, "at.bomb-pot-state-changed"},
    {kAnimationType, 46, "at.seats-shuffled"},

    {kMoneyType, '_', "mt.unknown"},
    {kMoneyType, 'T', "mt.tour"},
    {kPlayerFeatureType, 'X', "pft.unknown"},
    {kPlayerFeatureType, 'R', "pft.rabbit-hunting"},
    {kClubFeatureType, 'X', "cft.unknown"},
    {kClubFeatureType, 'L', "cft.level"},

    {kMoneyTransactionType, '_', "mtt.unknown"},
    {kMoneyTransactionType, 'T', "mtt.to-table"},
    {kMoneyTransactionType, 'F', "mtt.from-table"},

    {kGameType, 34, "gt.custom"},
    {kGameType, '#', "gt.mixed"},
    {kGameType, 'H', "gt.holdem"},
    {kGameType, '6', "gt.sixplus-holdem"},
    {kGameType, 'Z', "gt.triton-holdem"},
    {kGameType, 'J', "gt.pineapple-holdem"},
    {kGameType, 'O', "gt.omaha"},
    {kGameType, 'P', "gt.omaha-hl"},
    {kGameType, 'X', "gt.omaha-5"},
    {kGameType, 'G', "gt.omaha-5-hl"},
    {kGameType, '[', "gt.omaha-6"},
    {kGameType, ']', "gt.omaha-6-hl"},
    {kGameType, 'Y', "gt.courchevel"},
    {kGameType, 'B', "gt.badugi"},
    {kGameType, 'C', "gt.badacey"},
    {kGameType, 'D', "gt.27td"},
    {kGameType, 'E', "gt.badeucy"},
    {kGameType, 'K', "gt.turkish"},
    {kGameType, 'Q', "gt.7A-draw"},
    {kGameType, '^', "gt.27sd"},
    {kGameType, 'R', "gt.razz"},
    {kGameType, 'S', "gt.stud"},
    {kGameType, 'T', "gt.stud-hl"},
    {kGameType, 92, "gt.telesina"},
    {kGameType, '_', "gt.telesina-vela"},
    {kGameType, 96, "gt.7A-telesina"},
    {kGameType, 'a', "gt.7A-telesina-vela"},
    {kGameType, 'N', "gt.chinese"},
    {kGameType, 'F', "gt.chinese-of"},
    {kGameType, 'U', "gt.chinese-of-turbo"},
    {kGameType, 'I', "gt.chinese-of-pineapple"},
    {kGameType, 'L', "gt.chinese-of-27-pineapple"},
    {kGameType, 'M', "gt.chinese-of-progr-pineapple"},
    {kGameType, 'A', "gt.rummy.points"},
    {kGameType, 'V', "gt.rummy.deals"},
    {kGameType, 'W', "gt.rummy.pool"},
    {kGameType, 'b', "gt.callbreak"},
    {kGameType, 'c', "gt.big2"},
    {kGameType, 'd', "gt.big2.pool"},
    {kGameType, '7', "gt.teenpatti"},

    {kPotType, 0, "pt.none"},
    {kPotType, 'F', "pt.fixed"},
    {kPotType, 'P', "pt.pot-limit"},
    {kPotType, 'U', "pt.unlimited"},
    {kPotType, 'O', "pt.scoring-1-6"},
    {kPotType, 'T', "pt.scoring-2-4"},
    {kPotType, 'W', "pt.scoring-2-6"},

    {kPlayerAction, 1, "pa.fold"},
    {kPlayerAction, 2, "pa.check"},
    {kPlayerAction, 3, "pa.call"},
    {kPlayerAction, 8, "pa.bet"},
    {kPlayerAction, 9, "pa.raise"},
    {kPlayerAction, 10, "pa.show-cards"},

    {kJackpotType, 'B', "jpt.bad-beat"},

    {kChineseHandType, -1, "cht.none"},
    {kChineseHandType, 0, "cht.front"},
    {kChineseHandType, 1, "cht.middle"},
    {kChineseHandType, 2, "cht.back"},
};

const CBuiltInValueKeys kBuiltInSource;

// Read by log texts on any thread; replaced only while the program sets up or
// shuts down its converters.
std::atomic<const IValueKeySource*> g_installedSource{nullptr};

} // namespace

CStringUtf8 CBuiltInValueKeys::valueKey(const char* converterName, std::int32_t value) const
{
    if (converterName != nullptr) {
        for (const SValueKey& entry : kBuiltInKeys) {
            if (entry.value == value && std::strcmp(entry.converter, converterName) == 0)
                return CStringUtf8(entry.key);
        }
    }
    return CStringUtf8(kDefaultValueKey);
}

void setValueKeySource(const IValueKeySource* source) noexcept
{
    g_installedSource.store(source, std::memory_order_release);
}

CStringUtf8 valueKey(const char* converterName, std::int32_t value)
{
    const IValueKeySource* source = g_installedSource.load(std::memory_order_acquire);
    return (source != nullptr ? *source : kBuiltInSource).valueKey(converterName, value);
}

} // namespace Vivor
