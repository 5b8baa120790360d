#include "game/text/ConverterFills.h"
#include "game/text/ValueTextConverters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace convertertablestest {
namespace {

using namespace Vivor;

struct SRow
{
    const char* converter;
    std::int32_t value;
    const char* key;
    const char* text;
};

struct SCount
{
    const char* converter;
    std::size_t keys;
};

struct SMissing
{
    const char* converter;
    std::int32_t value;
    const char* key;
};

class ConverterTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { fillAllConverters(); }
    void TearDown() override { fillAllConverters(); }
};

void expectRow(const SRow& row)
{
    SCOPED_TRACE(std::string(row.converter) + " " + row.key);
    const CValueTextConverter& converter = valueTextConverter(row.converter);
    const CValueTextItem byValue = converter.getItemByValue(row.value);
    EXPECT_EQ(byValue.value, row.value);
    EXPECT_EQ(byValue.key, row.key);
    EXPECT_EQ(byValue.text, row.text);
    EXPECT_EQ(byValue.format, "%1");
}

// code -> key -> text, and the key back to the code, over every family.
TEST_F(ConverterTablesTest, CodesGiveTheirKeysAndTextsAndKeysGiveTheirCodes)
{
    const SRow rows[] = {
        {"MoneyTransactionType", '_', "mtt.unknown", "Unknown"},
        {"MoneyTransactionType", 'T', "mtt.to-table", "To Table"},
        {"MoneyTransactionType", 'H', "mtt.unclaimed-money", "Unclaimed money"},
        {"MoneyTransactionType", 'B', "mtt.tournament-bye-in", "Tournament Buy In"},
        {"MoneyTransactionType", 584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
        {"MoneyTransactionType", '\\', "mtt.tournament-player-entry-fee", "Tournament Player Entry Fee"},
        {"MoneyTransactionType", ']', "mtt.tournament-player-entry-fee-rev", "Return Tournament Player Entry Fee"},
        {"MoneyTransactionType", 595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner"},
        {"MoneyTransactionType", 637, "mtt.pended-external-wallet-for-tournament",
         "Pended External Wallet For Tournament"},
        {"MoneyTransactionType", 643, "mtt.external-wallet.reject-table-gat-cash",
         "External Wallet Reject Table Get Cash"},
        {"MoneyTransactionType", 646, "mtt.external-wallet-for-p2p-from-api", "External Wallet For P2P From API"},
        {"MoneyTransactionType", 670, "mtt.tournament-token-prize", "Tournament Token Prize"},
        {"MoneyType", 'T', "mt.tour", "Tournament"},
        {"MoneyType", 'R', "mt.money-01", "Money 1"},
        {"MoneyType", 'P', "mt.money-17", "Money 17"},
        {"MoneyType", '0', "mt.money-35", "Money 35"},
        {"MoneyType", '~', "mt.money-59", "Money 59"},
        {"ClubMoneyType", 'X', "cmt.club-chips", "Club chips"},
        {"ClubMoneyType", '_', "cmt.unknown", "Unknown"},
        {"PlayerFeatureype", 'R', "pft.rabbit-hunting", "Rabbit hunting"},
        {"ClubFeatureype", 'L', "cft.level", "Club level"},
        {"ClubTransferOption", 'T', "cto.option-20", "Club transfer option 20"},
        {"ClubTransferOption", 'A', "cto.option-01", "Club transfer option 1"},
        {"ClubTransferDirection", 'X', "ctd.unknown", "Unknown"},
        {"ClubTransferDirection", 'C', "ctd.claimback", "Club claimback direction"},
        {"PlayerAction", 0, "pa.none", "None"},
        {"PlayerAction", 5, "pa.bring-in", "Bring-In"},
        {"PlayerAction", 10, "pa.show-cards", "Show Cards"},
        {"PlayerAction", 14, "pa.wait-bb", "Wait for BB"},
        {"PlayerAction", 17, "pa.fold-show", "Fold&Show"},
        {"PlayerAction", 24, "pa.double-bet", "x2 Bet"},
        {"PlayerAction", 28, "pa.all-in", "All In"},
        {"PlayerAction", 44, "pa.teenpatti.accept-show", "Accept Show"},
        {"PlayerAction", 46, "pa.teenpatti.see-cards", "See Cards"},
        {"GameType", 'H', "gt.holdem", "Hold'em"},
        {"GameType", 34, "gt.custom", "Custom"},
        {"GameType", 35, "gt.mixed", "Mixed"},
        {"GameType", '^', "gt.27sd", "2-7 Single Draw"},
        {"GameType", '`', "gt.7A-telesina", "Telesina 7-Ace"},
        {"GameType", 'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
        {"GameType", 'd', "gt.big2.pool", "Big 2 Pool"},
        {"GameSpeed", 12, "gs.very-slow", "Very Slow"},
        {"PotType", 0, "pt.none", "-"},
        {"PotType", 'U', "pt.unlimited", "NL"},
        {"TicketScheme", 1, "ticket.percent", "Percent of players in tournament"},
        {"TournamentState", 'A', "ts.announced", "Announced"},
        {"TournamentState", 'C', "ts.cancelled", "Canceled"},
        {"TournamentState", 'D', "ts.done", "Completed"},
        {"TournamentType", 'G', "tt.sit-and-go", "Sit&Go"},
        {"TournamentPrizeDistribution", 'P', "td.spin", "Spin"},
        {"SharedPrizeType", '_', "spt.none", "None"},
        {"SharedPrizeType", 'E', "spt.equal", "AllEqual"},
        {"AnimationType", 0, "at.none", "None"},
        {"AnimationType", 1, "at.card-to-player", "Card to player"},
        {"AnimationType", 26, "at.rummy.card-to-wild-joker", "Card to wild joker"},
        {"AnimationType", 33, "at.extra-time-bank", "Extra time bank applied"},
        {"AnimationType", 35, "at.insurance.offer", "Insurance offer sent"},
        {"AnimationType", 46, "at.seats-shuffled", "All seats was shuffled"},
        {"ConfigFileType", 11, "cf.last", "Service Member - must not be converted!!!"},
        {"ConfigFileType", 7, "cf.endpoints", "ReservedEndpoints"},
        {"ChineseHandTypeConverter", -1, "cht.none", "None"},
        {"ChineseNaturalType", 2, "cnt.three-straights", "Three Straights"},
        {"ChineseNaturalType", 3, "cnt.three-flushes", "Three Flushes"},
        {"ChineseNaturalType", 7, "cnt.invalid", "Invalid"},
        {"CBetDealJackpotType", 'A', "bdjt.micro", "BetDeal Jackpot Micro"},
        {"CBetDealJackpotType", 'B', "bdjt.low", "BetDeal Jackpot Low"},
        {"JackpotType", 'A', "jpt.bet-deal-vip", "BetDeal Jackpot VIP"},
        {"JackpotType", 'B', "jpt.bad-beat", "Bad Beat Jackpot"},
        {"JackpotType", 'F', "jpt.bet-deal-micro", "BetDeal Jackpot Micro"},
        {"CRunItTwiceMode", '_', "rit.off", "Off"},
        {"CRunItTwiceMode", 'S', "rit.always-ask", "Always ask"},
        {"BlockViolatorMethodType", 'n', "bvmt.none", "Don't block a violator"},
        {"ServerRoleType", 3, "srt.tournament-handler", "Tournament handler"},
        {"DealerButtonMode", 3, "dbm.by-card-n-suit", "Choice by card and suit rank"},
        {"SpendingMoneyPriority", 10, "smp.global", "Global (config) priority"},
        {"SpendingMoneyPriority", 12, "smp.bonus-balance-first-return-surplus-to-money-balance",
         "Bonus balance first return surplus to money balance"},
        {"MessageRestrictionAction", 3, "mra.slowdown", "Slow down session for player or IP for a specified time"},
        {"InsuranceTypeConverter", 0, "ins.unknown", "No insurance"},
        {"AnteTypeConverter", 'E', "ant.gavi-ante", "Gavi"},
        {"CombinationConverter", -79, "cmb.wheel", "Wheel"},
        {"CombinationConverter", -112, "cmb.low-other", "Low other"},
        {"CombinationConverter", -95, "cmb.low-17", "Low 17"},
        {"CombinationConverter", -93, "cmb.low-nine-perfect", "Nine perfect"},
        {"CombinationConverter", -1, "cmb.eight-high", "Eight high"},
        {"CombinationConverter", 9, "cmb.royal-flush", "Royal flush"},
        {"CardSuitConverter", 3, "suit.spades", "Spades"},
        {"CPermissionConverter", 100, "system.cashier.show", "Show cashier dialog"},
        {"CPermissionConverter", 127, "system.sound-settings.show", "Show Sound settings panel"},
        {"CPermissionConverter", 3001, "casino-game-group.hide-games",
         "Allows to show tables which are in specified game group"},
        {"CPermissionConverter", 272, "system.gt.holdem.show", "Show tab with game '72'"},
        {"CPermissionConverter", 234, "system.gt.custom.show", "Show tab with game '34'"},
        {"CPermissionConverter", 300, "system.gt.big2.pool.show", "Show tab with game '100'"},
    };
    for (const SRow& row : rows) {
        expectRow(row);
        EXPECT_EQ(valueTextConverter(row.converter).getItemByKey(row.key).value, row.value) << row.key;
    }
}

// Six money transaction keys stand with a letter and a number: both codes
// give the key, the key gives the number.
TEST_F(ConverterTablesTest, DoubledMoneyTransactionKeysGiveTheNumberedCode)
{
    const SRow rows[] = {
        {"MoneyTransactionType", 'D', "mtt.deposit", "Deposit"},
        {"MoneyTransactionType", 605, "mtt.deposit", "Deposit"},
        {"MoneyTransactionType", 'E', "mtt.tournament-entry-fee", "Tournament Entry Fee"},
        {"MoneyTransactionType", 606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
        {"MoneyTransactionType", 'M', "mtt.to-player", "To Player"},
        {"MoneyTransactionType", 604, "mtt.to-player", "To Player"},
        {"MoneyTransactionType", 'X', "mtt.crash-recovery-refund", "Crash Recovery Refund"},
        {"MoneyTransactionType", 611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
        {"MoneyTransactionType", '2', "mtt.custom", "Custom In"},
        {"MoneyTransactionType", 607, "mtt.custom", "Custom In"},
        {"MoneyTransactionType", '3', "mtt.custom-rev", "Custom Out"},
        {"MoneyTransactionType", 608, "mtt.custom-rev", "Custom Out"},
    };
    for (const SRow& row : rows)
        expectRow(row);
    const CValueTextConverter& converter = valueTextConverter("MoneyTransactionType");
    const std::pair<const char*, std::int32_t> keys[] = {
        {"mtt.deposit", 605},    {"mtt.tournament-entry-fee", 606}, {"mtt.to-player", 604},
        {"mtt.crash-recovery-refund", 611}, {"mtt.custom", 607},  {"mtt.custom-rev", 608},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(converter.getItemByKey(key).value, value) << key;
}

// Codes and keys without a row give the default item, whose value 0 is not
// the code asked for.
TEST_F(ConverterTablesTest, CodesAndKeysWithoutARowGiveTheDefaultItem)
{
    const SMissing cases[] = {
        {"MoneyTransactionType", 583, "mtt.tournament-buy-in"},
        {"MoneyType", 'p', "mt.money-60"},
        {"ClubTransferOption", 'U', "cto.option-21"},
        {"ClubTransferDirection", 'B', "ctd.unknown "},
        {"PlayerAction", 47, "pa.foo"},
        {"PlayerAction", -1, ""},
        {"GameType", 'e', "gt.HOLDEM"},
        {"TournamentState", 0, "ts.paused"},
        {"SharedPrizeType", 0, "spt.icm2"},
        {"TicketScheme", 3, "ticket."},
        {"AnimationType", 34, "at.rummy"},
        {"AnimationType", 47, "at.card-to-player2"},
        {"ConfigFileType", 12, "cf.first"},
        {"ChineseHandTypeConverter", 3, "cht.top"},
        {"ChineseNaturalType", 5, "cnt.five"},
        {"ChineseNaturalType", 6, "cnt.six"},
        {"CRunItTwiceMode", 0, "rit.on"},
        {"ServerRoleType", 0, "srt.none"},
        {"CardSuitConverter", 4, "suit.stars"},
        {"CombinationConverter", -90, "cmb.low-1"},
        {"CombinationConverter", -5, "cmb.four-high"},
        {"CPermissionConverter", 6, "system.table.delete"},
        {"CPermissionConverter", 201, "system.gt.unknown.show"},
        {"PlayerRate", 1, "rate.gold"},
    };
    for (const SMissing& c : cases) {
        SCOPED_TRACE(std::string(c.converter) + " " + std::to_string(c.value));
        const CValueTextConverter& converter = valueTextConverter(c.converter);
        for (const CValueTextItem& item : {converter.getItemByValue(c.value), converter.getItemByKey(c.key)}) {
            EXPECT_EQ(item.value, 0);
            EXPECT_EQ(item.key, "default");
            EXPECT_EQ(item.text, "unknown");
            EXPECT_EQ(item.format, "%1");
        }
    }
    // Rows whose value is 0 or an 'X' are real rows, not the default item.
    EXPECT_EQ(valueTextConverter("InsuranceTypeConverter").getItemByValue(0).key, "ins.unknown");
    EXPECT_EQ(valueTextConverter("PotType").getItemByValue(0).key, "pt.none");
    EXPECT_EQ(valueTextConverter("ClubMoneyType").getItemByKey("cmt.unknown").value, '_');
}

TEST_F(ConverterTablesTest, EveryConverterHoldsItsWholeTable)
{
    const SCount counts[] = {
        {"MoneyTransactionType", 66}, {"MoneyType", 61},
        {"PlayerAction", 47},         {"GameType", 40},
        {"GameSpeed", 5},             {"TicketScheme", 3},
        {"TournamentState", 7},       {"TournamentType", 3},
        {"TournamentPrizeDistribution", 6}, {"PotType", 7},
        {"ConfigFileType", 12},       {"AnimationType", 46},
        {"PlayerRate", 0},            {"ChineseHandTypeConverter", 4},
        {"ChineseNaturalType", 6},    {"SharedPrizeType", 5},
        {"ClubMoneyType", 5},         {"PlayerFeatureype", 2},
        {"ClubFeatureype", 2},        {"ClubTransferOption", 21},
        {"ClubTransferDirection", 3}, {"CBetDealJackpotType", 5},
        {"CRunItTwiceMode", 4},       {"CPermissionConverter", 130},
        {"BlockViolatorMethodType", 3}, {"ServerRoleType", 3},
        {"DealerButtonMode", 4},      {"SpendingMoneyPriority", 13},
        {"JackpotType", 10},          {"MessageRestrictionAction", 5},
        {"CombinationConverter", 39}, {"CardSuitConverter", 4},
        {"InsuranceTypeConverter", 3}, {"AnteTypeConverter", 7},
    };
    std::vector<qal::base::CStringUtf8> keys;
    for (const SCount& c : counts) {
        const CValueTextConverter& converter = valueTextConverter(c.converter);
        converter.keys(keys);
        EXPECT_EQ(keys.size(), c.keys) << c.converter;
        // Every key leads to an item that carries it, and its value back to it
        // (the six doubled money transaction keys through their number).
        for (const auto& key : keys) {
            const CValueTextItem item = converter.getItemByKey(key);
            EXPECT_EQ(item.key, key);
            EXPECT_EQ(converter.getItemByValue(item.value).key, key) << c.converter << " " << key.c_str();
        }
    }
    // The money transactions hold 72 codes.
    const CValueTextConverter& transactions = valueTextConverter("MoneyTransactionType");
    int codes = 0;
    for (std::int32_t value = 0; value < 1000; ++value)
        codes += transactions.getItemByValue(value).key != "default" ? 1 : 0;
    EXPECT_EQ(codes, 72);
}

// The permissions of the games follow the game-type converter as it is at the
// time of the fill.
TEST_F(ConverterTablesTest, GamePermissionsFollowTheGameTypesAtTheFill)
{
    CValueTextConverter& gameTypes = valueTextConverter("GameType");
    gameTypes.setItems(std::vector<CValueTextItem>{{'O', "gt.omaha", "Omaha", "%1"}});
    fillPermissionConverter();
    const CValueTextConverter& permissions = valueTextConverter("CPermissionConverter");
    const CValueTextItem holdem = permissions.getItemByValue(272);
    EXPECT_EQ(holdem.key, "system.default.show");
    EXPECT_EQ(holdem.text, "Show tab with game '0'");
    EXPECT_EQ(permissions.getItemByValue(279).key, "system.gt.omaha.show");
    EXPECT_EQ(permissions.getItemByKey("system.casino.show").value, 101);

    // A game key holding placeholders is taken as it is.
    gameTypes.setItems(std::vector<CValueTextItem>{{'H', "gt.%1%s%n", "Odd", "%1"}});
    fillPermissionConverter();
    EXPECT_EQ(permissions.getItemByValue(272).key, "system.gt.%1%s%n.show");

    fillGameTypeConverter();
    fillPermissionConverter();
    EXPECT_EQ(permissions.getItemByValue(272).key, "system.gt.holdem.show");
}

} // namespace
} // namespace convertertablestest
