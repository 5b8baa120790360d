#include "base/errors/Exception.h"
#include "game/rules/GameParameters.h"
#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Vivor::CGameParameters;

namespace {

using TOrder = CGameParameters::TOrder;

std::string join(std::initializer_list<long long> values)
{
    std::string text;
    for (long long value : values) {
        if (!text.empty())
            text += '/';
        text += std::to_string(value);
    }
    return text;
}

std::string orderText(const TOrder& order)
{
    std::string text;
    for (const auto& [key, rank] : order) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(key) + ":" + std::to_string(rank);
    }
    return text;
}

std::string visibilityText(const std::vector<bool>& visibility)
{
    std::string text;
    for (bool up : visibility)
        text += up ? 'u' : 'd';
    return text;
}

std::string traitsText(const CGameParameters& p)
{
    const std::int32_t code = p.gameType();
    std::string text;
    text += CGameParameters::isBlindGame(code) ? "b" : "";
    text += CGameParameters::isDrawGame(code) ? "d" : "";
    text += CGameParameters::isChinese(code) ? "c" : "";
    text += CGameParameters::isHoldem(code) ? "h" : "";
    text += CGameParameters::isOmaha(code) ? "o" : "";
    text += CGameParameters::isHoldemOrOmaha(code) ? "m" : "";
    text += CGameParameters::isFlopGame(code) ? "f" : "";
    text += CGameParameters::isFlopOrPineappleGame(code) ? "p" : "";
    text += p.lowCombinationSize() == 5 ? "l" : "";
    text += p.isDiscardGame() ? "x" : "";
    return text;
}

std::string roundNamesText(const CGameParameters& p)
{
    std::string text;
    for (const auto& name : p.roundNames()) {
        if (!text.empty())
            text += ',';
        text += name.c_str();
    }
    return text;
}

const char* const k13Down = "ddddddddddddd";
const char* const k13Up = "uuuuuuuuuuuuu";
const char* const kSixPlus = "0:0 1:1 2:2 3:4 4:3 5:6 6:5 7:7 8:8 9:9";
const char* const kFlushOverFull = "0:0 1:1 2:2 3:3 4:4 5:6 6:5 7:7 8:8 9:9";
const char* const kTeenPattiKinds = "0:0 1:1 3:5 4:3 5:2 8:4";
const char* const kTurkishSuits = "0:0 1:1 2:3 3:2";
const char* const kTelesinaSuits = "0:1 1:2 2:3 3:0";
const char* const kBig2Suits = "0:1 1:0 2:2 3:3";
// The short constructor's money: small blind, big blind, low bet, high bet, ante, bring-in.
const char* const kBlindMoney = "50/100/100/200/0/0";
const char* const kStudMoney = "0/0/100/200/20/50";
const char* const kNoBlindMoney = "0/0/100/200/0/0";
const char* const kFlatMoney = "100/100/100/100/0/0";

struct SGameRow
{
    std::int32_t code;
    const char* key;
    const char* table; // on table / first / preflop / from table in a combination
    const char* hand;  // on hand / first / extra / from hand in a combination
    const char* visibility;
    const char* draws; // most cards to draw / draw rounds
    int lowerCard;
    unsigned minPlayers;
    unsigned maxSeats;
    int deckKind;
    const char* rounds; // names / show-down index / list flag
    const char* traits;
    unsigned highSize;
    const char* kinds;
    const char* suits;
    const char* money;
};

// The rules of the 40 known game types.
const SGameRow kGames[] = {
    {34, "gt.custom", "0/0/0/0", "0/0/0/0", "", "0/0", 0, 2, 0, 0, "0/0/0", "", 5, "", "", kNoBlindMoney},
    {'#', "gt.mixed", "0/0/0/0", "0/0/0/0", "", "0/0", 0, 2, 0, 0, "0/0/0", "", 5, "", "", kNoBlindMoney},
    {'H', "gt.holdem", "5/3/0/5", "2/2/0/2", "dd", "0/0", 0, 2, 23, 0, "7/5/1", "bhmfp", 5, "", "", kBlindMoney},
    {'6', "gt.sixplus-holdem", "5/3/0/5", "2/2/0/2", "dd", "0/0", 16, 2, 23, 1, "7/5/1", "bhfp", 5, kSixPlus, "",
     kBlindMoney},
    {'Z', "gt.triton-holdem", "5/3/0/5", "2/2/0/2", "dd", "0/0", 16, 2, 23, 1, "7/5/1", "bhfp", 5, kFlushOverFull,
     "", kBlindMoney},
    {'J', "gt.pineapple-holdem", "5/3/0/5", "2/3/1/2", "ddd", "1/0", 0, 2, 15, 0, "7/5/1", "bpx", 5, "", "",
     kBlindMoney},
    {'O', "gt.omaha", "5/3/0/3", "4/4/0/2", "dddd", "0/0", 0, 2, 11, 0, "7/5/1", "bomfp", 5, "", "", kBlindMoney},
    {'P', "gt.omaha-hl", "5/3/0/3", "4/4/0/2", "dddd", "0/0", 0, 2, 11, 0, "7/5/1", "bofpl", 5, "", "",
     kBlindMoney},
    {'X', "gt.omaha-5", "5/3/0/3", "5/5/0/2", "ddddd", "0/0", 0, 2, 8, 0, "7/5/1", "bofp", 5, "", "", kBlindMoney},
    {'G', "gt.omaha-5-hl", "5/3/0/3", "5/5/0/2", "ddddd", "0/0", 0, 2, 8, 0, "7/5/1", "bofpl", 5, "", "",
     kBlindMoney},
    {'[', "gt.omaha-6", "5/3/0/3", "6/6/0/2", "dddddd", "0/0", 0, 2, 7, 0, "7/5/1", "bofp", 5, "", "", kBlindMoney},
    {']', "gt.omaha-6-hl", "5/3/0/3", "6/6/0/2", "dddddd", "0/0", 0, 2, 7, 0, "7/5/1", "bofpl", 5, "", "",
     kBlindMoney},
    {'Y', "gt.courchevel", "5/3/1/3", "5/5/0/2", "ddddd", "0/0", 0, 2, 9, 0, "7/5/1", "bfp", 5, "", "",
     kBlindMoney},
    {'B', "gt.badugi", "0/0/0/0", "4/4/0/4", "dddd", "4/3", 0, 2, 6, 0, "10/8/1", "bd", 4, "", "", kBlindMoney},
    {'C', "gt.badacey", "0/0/0/0", "5/5/0/5", "ddddd", "5/3", 0, 2, 6, 0, "10/8/1", "bdl", 4, "", "", kBlindMoney},
    {'D', "gt.27td", "0/0/0/0", "5/5/0/5", "ddddd", "5/3", 0, 2, 6, 0, "10/8/1", "bd", 5, "", "", kBlindMoney},
    {'E', "gt.badeucy", "0/0/0/0", "5/5/0/5", "ddddd", "5/3", 0, 2, 6, 0, "10/8/1", "bdl", 4, "", "", kBlindMoney},
    {'K', "gt.turkish", "0/0/0/0", "5/5/0/5", "ddddd", "5/1", 16, 2, 6, 1, "6/4/1", "bd", 5, kSixPlus,
     kTurkishSuits, kBlindMoney},
    {'Q', "gt.7A-draw", "0/0/0/0", "5/5/0/5", "ddddd", "5/1", 20, 2, 6, 2, "6/4/1", "bd", 5, kFlushOverFull, "",
     kBlindMoney},
    {'^', "gt.27sd", "0/0/0/0", "5/5/0/5", "ddddd", "5/1", 0, 2, 6, 0, "10/8/1", "bd", 5, "", "", kBlindMoney},
    {'R', "gt.razz", "0/0/0/1", "7/3/0/7", "dduuuud", "0/0", 0, 2, 8, 0, "8/6/0", "", 5, "", "", kStudMoney},
    {'S', "gt.stud", "0/0/0/1", "7/3/0/7", "dduuuud", "0/0", 0, 2, 8, 0, "8/6/0", "", 5, "", "", kStudMoney},
    {'T', "gt.stud-hl", "0/0/0/1", "7/3/0/7", "dduuuud", "0/0", 0, 2, 8, 0, "8/6/0", "l", 5, "", "", kStudMoney},
    {92, "gt.telesina", "0/0/0/0", "5/2/0/5", "duuuu", "0/0", 16, 2, 6, 1, "7/6/1", "", 5, kFlushOverFull,
     kTelesinaSuits, kStudMoney},
    {'_', "gt.telesina-vela", "1/0/0/1", "5/2/0/5", "duuuu", "0/0", 16, 2, 6, 1, "7/6/1", "", 5, kFlushOverFull,
     kTelesinaSuits, kStudMoney},
    {96, "gt.7A-telesina", "0/0/0/0", "5/2/0/5", "duuuu", "0/0", 20, 2, 6, 2, "7/6/1", "", 5, kFlushOverFull,
     kTelesinaSuits, kStudMoney},
    {'a', "gt.7A-telesina-vela", "1/0/0/1", "5/2/0/5", "duuuu", "0/0", 20, 2, 6, 2, "7/6/1", "", 5,
     kFlushOverFull, kTelesinaSuits, kStudMoney},
    {'N', "gt.chinese", "0/0/0/0", "13/13/0/5", k13Down, "0/0", 0, 2, 4, 0, "3/1/1", "c", 5, "", "", kNoBlindMoney},
    {'F', "gt.chinese-of", "0/0/0/0", "13/5/0/5", k13Up, "0/0", 0, 2, 4, 0, "11/9/1", "c", 5, "", "",
     kNoBlindMoney},
    {'U', "gt.chinese-of-turbo", "0/0/0/0", "13/5/0/5", k13Up, "0/0", 0, 2, 4, 0, "5/3/1", "c", 5, "", "",
     kNoBlindMoney},
    {'I', "gt.chinese-of-pineapple", "0/0/0/0", "13/5/1/5", "uuuuu" "ddddddddd", "0/0", 0, 2, 3, 0, "7/5/1", "c", 5,
     "", "", kNoBlindMoney},
    {'L', "gt.chinese-of-27-pineapple", "0/0/0/0", "13/5/1/5", "uuuuu" "dddddddddd", "0/0", 0, 2, 3, 0, "7/5/1", "c",
     5, "", "", kNoBlindMoney},
    {'M', "gt.chinese-of-progr-pineapple", "0/0/0/0", "13/5/1/5", "uuuuu" "dddddddddddd", "0/0", 0, 2, 3, 0, "7/5/1",
     "c", 5, "", "", kNoBlindMoney},
    {'A', "gt.rummy.points", "0/0/0/0", "13/13/0/13", k13Down, "0/0", 0, 2, 6, 0, "0/0/1", "", 5, "", "",
     kFlatMoney},
    {'V', "gt.rummy.deals", "0/0/0/0", "13/13/0/13", k13Down, "0/0", 0, 2, 6, 0, "0/0/1", "", 5, "", "",
     kFlatMoney},
    {'W', "gt.rummy.pool", "0/0/0/0", "13/13/0/13", k13Down, "0/0", 0, 2, 6, 0, "0/0/1", "", 5, "", "",
     kFlatMoney},
    {'b', "gt.callbreak", "0/0/0/0", "13/13/0/13", k13Down, "0/0", 0, 3, 0, 0, "0/0/0", "", 5, "", "", kFlatMoney},
    {'c', "gt.big2", "0/0/0/0", "13/13/0/5", k13Down, "0/0", 0, 4, 0, 0, "0/0/0", "", 5, "", kBig2Suits,
     kFlatMoney},
    {'d', "gt.big2.pool", "0/0/0/0", "13/13/0/5", k13Down, "0/0", 0, 4, 0, 0, "0/0/0", "", 5, "", kBig2Suits,
     kFlatMoney},
    {'7', "gt.teenpatti", "0/0/0/0", "3/3/0/3", "ddd", "0/0", 0, 2, 10, 0, "0/0/0", "", 3, kTeenPattiKinds, "",
     "100/200/100/200/0/0"},
};

TEST(GameParameters, EveryKnownGameTypeHasItsRules)
{
    ASSERT_EQ(std::size(kGames), 40u);
    std::vector<std::int32_t> listed;
    for (const SGameRow& row : kGames) {
        SCOPED_TRACE(row.key);
        listed.push_back(row.code);
        ASSERT_TRUE(CGameParameters::isKnownGameType(row.code));
        const CGameParameters p(row.code);
        EXPECT_EQ(Vivor::valueKey("GameType", row.code), row.key);
        EXPECT_EQ(p.gameType(), row.code);
        EXPECT_EQ(p.potType(), 'F');
        EXPECT_EQ(join({(long long)p.cardsOnTable(), (long long)p.cardsOnTableFirst(),
                        (long long)p.cardsOnTablePreflop(), (long long)p.cardsFromTableInCombination()}),
                  row.table);
        EXPECT_EQ(join({(long long)p.cardsOnHand(), (long long)p.cardsOnHandFirst(), (long long)p.cardsOnHandExtra(),
                        (long long)p.cardsFromHandInCombination()}),
                  row.hand);
        EXPECT_EQ(visibilityText(p.handCardsVisibility()), row.visibility);
        EXPECT_EQ(join({(long long)p.maxCardsToDraw(), (long long)p.numberOfDrawRounds()}), row.draws);
        EXPECT_EQ(p.lowerCardInDeck(), row.lowerCard);
        EXPECT_EQ(p.minPlayersToStart(), row.minPlayers);
        EXPECT_EQ(p.maxSeats(), row.maxSeats);
        EXPECT_EQ(p.deckKind(), row.deckKind);
        EXPECT_EQ(join({(long long)p.roundNames().size(), (long long)p.showdownRound(), p.roundListFlag() ? 1 : 0}),
                  row.rounds);
        EXPECT_EQ(traitsText(p), row.traits);
        EXPECT_EQ(p.highCombinationSize(), row.highSize);
        EXPECT_EQ(orderText(p.combinationOrder()), row.kinds);
        EXPECT_EQ(orderText(p.suitOrder()), row.suits);
        EXPECT_EQ(join({p.smallBlind(), p.bigBlind(), p.lowBet(), p.highBet(), p.ante(), p.bringIn()}), row.money);
        const bool chinese = CGameParameters::isChinese(row.code);
        EXPECT_EQ(join({(long long)p.chineseRowSizes()[0], (long long)p.chineseRowSizes()[1],
                        (long long)p.chineseRowSizes()[2]}),
                  chinese ? "3/5/5" : "0/0/0");
        EXPECT_EQ(p.maxBetThreshold(), 0);
        EXPECT_EQ(p.flopRoundIndex(), CGameParameters::isBlindGame(row.code) && p.cardsOnTable() >= 3 ? 2 : -1);
        // The suit order a game stores is the one suitOrderOf hands out; games
        // without one get the plain order there.
        EXPECT_EQ(orderText(CGameParameters::suitOrderOf(row.code)), *row.suits ? row.suits : "0:0 1:1 2:2 3:3");
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(CGameParameters::knownGameTypes(), listed);
}

TEST(GameParameters, RoundNamesPerFamily)
{
    struct SRow
    {
        std::int32_t code;
        const char* names;
    };
    const SRow rows[] = {
        {'H', "round-name.blinds,round-name.bring-in,round-name.flop,round-name.turn,round-name.river,"
              "round-name.show-down,round-name.finished"},
        {'D', "round-name.blinds,round-name.bring-in,round-name.draw1,round-name.flop,round-name.draw2,"
              "round-name.turn,round-name.draw3,round-name.river,round-name.show-down,round-name.finished"},
        {'K', "round-name.blinds,round-name.bring-in,round-name.draw1,round-name.river,round-name.show-down,"
              "round-name.finished"},
        {'S', "round-name.ante,round-name.bring-in,round-name.fourth-street,round-name.fifth-street,"
              "round-name.sixth-street,round-name.seventh-street,round-name.show-down,round-name.finished"},
        {92, "round-name.ante,round-name.flop,round-name.third-street,round-name.fourth-street,"
             "round-name.fifth-street,round-name.show-down,round-name.finished"},
        {'N', "round-name.turn,round-name.show-down,round-name.finished"},
        {'U', "round-name.turn,round-name.turn,round-name.turn,round-name.show-down,round-name.finished"},
        {'M', "round-name.turn,round-name.turn,round-name.turn,round-name.turn,round-name.turn,"
              "round-name.show-down,round-name.finished"},
        {'W', ""},
        {'7', ""},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(roundNamesText(CGameParameters(row.code)), row.names) << static_cast<char>(row.code);
}

TEST(GameParameters, StakesMakeBlindsBetsAnteAndBringIn)
{
    struct SRow
    {
        std::int32_t gameType;
        std::int32_t potType;
        std::int64_t low, high, ante;
        double ratio;
        const char* money; // small blind, big blind, low bet, high bet, ante, bring-in
    };
    const SRow rows[] = {
        {'H', 'F', 1, 1, 0, -1.0, "1/1/1/1/0/0"},
        {'H', 'F', 0, 0, 0, -1.0, "1/1/1/0/0/0"},
        {'H', 'U', 10, 20, 5, -1.0, "10/20/20/20/5/0"},
        {'H', 'F', 100, 200, -5, -1.0, "50/100/100/200/0/0"},
        {'S', 'F', 100, 200, 0, -1.0, "0/0/100/200/20/50"},
        {'S', 'F', 100, 200, 0, 0.25, "0/0/100/200/20/25"},
        {'S', 'F', 100, 200, 0, 0.0, "0/0/100/200/20/1"},
        {'S', 'F', 2, 4, 0, -1.0, "0/0/2/4/1/1"},
        {'R', 'U', 10, 20, 3, -1.0, "0/0/20/20/3/10"},
        {92, 'O', 30, 60, 0, -1.0, "0/0/30/30/6/15"},
        {'7', 'F', 10, 20, 4, -1.0, "10/20/10/20/4/0"},
        {'W', 'F', 5, 10, 0, -1.0, "5/5/5/5/0/0"},
        {'W', 'U', 5, 10, 0, -1.0, "5/5/5/5/0/0"},
        {'W', 'O', 5, 10, 0, -1.0, "5/5/5/5/0/0"},
        {'N', 'T', 5, 10, 7, -1.0, "0/0/5/5/0/0"},
        {'#', 'U', 5, 10, 7, -1.0, "0/0/10/10/0/0"},
    };
    for (const SRow& row : rows) {
        const CGameParameters p(row.gameType, row.potType, row.low, row.high, row.ante, row.ratio);
        EXPECT_EQ(join({p.smallBlind(), p.bigBlind(), p.lowBet(), p.highBet(), p.ante(), p.bringIn()}), row.money)
            << static_cast<char>(row.gameType) << " " << static_cast<char>(row.potType) << " " << row.low << "/"
            << row.high;
    }
    // A huge ratio stays within the range of an amount.
    EXPECT_EQ(CGameParameters('S', 'F', 100, 200, 0, 1e300).bringIn(), INT64_MAX);
    // The stake forms of the short constructors.
    EXPECT_EQ(CGameParameters('H', 'U').bigBlind(), 200);
    EXPECT_EQ(CGameParameters('H', 'U', 30).bigBlind(), 60);
}

TEST(GameParameters, BuildingFailsWithTheRulesText)
{
    struct SRow
    {
        std::int32_t gameType;
        std::int64_t low, high;
        const char* text;
    };
    const SRow rows[] = {
        {'e', 100, 200, "Unknown game type: e"},
        {0, 100, 200, "Unknown game type: \\0"},
        {0x1E9, 100, 200, "Unknown game type: 233"},
        {'H', -1, 200, "Not positive small blind"},
        {'H', 300, 200, "Small blind is greater than big blind"},
        {'e', -1, 200, "Not positive small blind"},
    };
    for (const SRow& row : rows) {
        try {
            CGameParameters p(row.gameType, 'F', row.low, row.high);
            ADD_FAILURE() << row.text;
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), row.text);
        }
    }
}

TEST(GameParameters, DrawRounds)
{
    const CGameParameters draw('D');
    struct SRow
    {
        std::uint32_t round;
        std::uint64_t remaining;
        bool drawRound;
        bool drawsLeft;
    };
    const SRow rows[] = {{0, 3, false, true}, {2, 3, true, true}, {3, 2, false, true}, {4, 2, true, true},
                         {6, 1, true, true},  {7, 0, false, false}, {8, 0, false, false}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.round);
        EXPECT_EQ(draw.drawsRemaining(row.round), row.remaining);
        EXPECT_EQ(draw.isDrawRound(row.round), row.drawRound);
        EXPECT_EQ(draw.hasDrawsLeft(row.round, true), row.drawsLeft);
        EXPECT_FALSE(draw.hasDrawsLeft(row.round, false));
    }
    const CGameParameters holdem('H');
    EXPECT_EQ(holdem.drawsRemaining(0), 0u);
    EXPECT_FALSE(holdem.isDrawRound(2));
    EXPECT_FALSE(holdem.hasDrawsLeft(0, true));
}

TEST(GameParameters, MoreThanThreeDrawsNameEachDrawAndTradeRound)
{
    CGameParameters p('D');
    p.setNumberOfDrawRounds(5);
    EXPECT_EQ(p.numberOfDrawRounds(), 5u);
    ASSERT_EQ(p.roundNames().size(), 14u);
    EXPECT_EQ(p.showdownRound(), 12u);
    EXPECT_EQ(p.roundNames()[8], "round-name.draw4");
    EXPECT_EQ(p.roundNames()[9], "round-name.trade-round1");
    EXPECT_EQ(p.roundNames()[10], "round-name.draw5");
    EXPECT_EQ(p.roundNames()[11], "round-name.trade-round2");
    EXPECT_EQ(p.roundNames()[12], "round-name.show-down");
    EXPECT_EQ(p.drawsRemaining(10), 1u);
    EXPECT_TRUE(p.isDrawRound(10));

    CGameParameters seven('K');
    seven.setNumberOfDrawRounds(7);
    ASSERT_EQ(seven.roundNames().size(), 18u);
    EXPECT_EQ(seven.roundNames()[14], "round-name.draw7");
    EXPECT_EQ(seven.roundNames()[15], "round-name.trade-round4");
    EXPECT_EQ(seven.roundNames()[17], "round-name.finished");
    EXPECT_EQ(seven.showdownRound(), 16u);

    // Up to three draws keep the game's own list; a game without draws keeps its list.
    CGameParameters two('D');
    two.setNumberOfDrawRounds(2);
    EXPECT_EQ(two.roundNames().size(), 10u);
    EXPECT_EQ(two.numberOfDrawRounds(), 2u);
    CGameParameters holdem('H');
    holdem.setNumberOfDrawRounds(5);
    EXPECT_EQ(holdem.roundNames().size(), 7u);
}

TEST(GameParameters, MixedGameStakes)
{
    struct SRow
    {
        std::int32_t gameType, potType;
        bool mixHasFixedLimit, tournamentStakes;
        const char* money; // small blind, big blind, low bet, high bet
    };
    const SRow rows[] = {
        {'H', 'U', true, false, "25/50/50/50"},
        {'H', 'P', true, false, "25/50/50/50"},
        {'H', 'U', false, false, "100/200/200/200"},
        {'H', 'F', true, false, "50/100/100/200"},
        {'S', 'U', true, false, "0/0/200/200"},
        {'H', 'F', false, true, "100/200/200/400"},
        {'H', 'U', true, true, "50/100/100/100"},
        {'A', 'P', false, true, "50/50/50/50"},
    };
    for (const SRow& row : rows) {
        CGameParameters p('O');
        p.initForMixedGame(row.gameType, row.potType, 100, 200, 0, row.mixHasFixedLimit, row.tournamentStakes, 3,
                           false);
        EXPECT_EQ(join({p.smallBlind(), p.bigBlind(), p.lowBet(), p.highBet()}), row.money)
            << static_cast<char>(row.gameType) << static_cast<char>(row.potType) << row.mixHasFixedLimit
            << row.tournamentStakes;
        EXPECT_EQ(p.gameType(), row.gameType);
        EXPECT_EQ(p.maxBetThreshold(), 3);

        const auto blinds = CGameParameters::blindsFromMixedStakes(row.gameType, row.potType, 100, 200,
                                                                   row.mixHasFixedLimit, row.tournamentStakes);
        EXPECT_EQ(join({blinds.smallBlind, blinds.bigBlind, blinds.lowBet, blinds.highBet}), row.money);
    }

    CGameParameters inStakes('H');
    inStakes.initForMixedGame('H', 'U', 100, 200, 0, true, false, 3, true);
    EXPECT_EQ(inStakes.maxBetThreshold(), 600);
    inStakes.initForMixedGame('H', 'U', 100, INT64_MAX, 0, true, false, 3, true);
    EXPECT_EQ(inStakes.maxBetThreshold(), INT64_MAX);

    // A failed rebuild leaves the rules as they were.
    CGameParameters kept('S', 'F', 100, 200);
    kept.initForMixedGame('H', 'U', 100, 200, 0, true, false, 3, true);
    EXPECT_THROW(kept.initForMixedGame('e', 'U', 10, 20, 0, false, false, 7, false), qal::base::ELogicError);
    EXPECT_EQ(kept.gameType(), 'H');
    EXPECT_EQ(kept.bigBlind(), 50);
    EXPECT_EQ(kept.maxBetThreshold(), 600);
}

TEST(GameParameters, BlindsAndStakesConvertBothWays)
{
    const std::int32_t potTypes[] = {'F', 'P', 'U', 'O', 'T', 'W'};
    for (std::int32_t code : CGameParameters::knownGameTypes()) {
        if (code == 34 || code == '7')
            continue;
        for (std::int32_t potType : potTypes) {
            for (std::int64_t stake : {100, 1000}) {
                const auto blinds = CGameParameters::blindsFromStakes(code, potType, stake, 2 * stake);
                const auto stakes = CGameParameters::stakesFromBlinds(code, potType, blinds.smallBlind,
                                                                      blinds.bigBlind, blinds.lowBet, blinds.highBet);
                EXPECT_EQ(join({stakes.lowStake, stakes.highStake}), join({stake, 2 * stake}))
                    << static_cast<char>(code) << " " << static_cast<char>(potType);

                const auto mixed = CGameParameters::blindsFromMixedStakes(code, potType, stake, 2 * stake, true, false);
                const auto back = CGameParameters::stakesFromMixedBlinds(code, potType, mixed.smallBlind,
                                                                         mixed.bigBlind, mixed.lowBet, mixed.highBet,
                                                                         true, false);
                EXPECT_EQ(join({back.lowStake, back.highStake}), join({stake, 2 * stake}))
                    << "mixed " << static_cast<char>(code) << " " << static_cast<char>(potType);
            }
        }
    }
    // Blinds agree with the rules' own for the blind games.
    const auto blinds = CGameParameters::blindsFromStakes('H', 'F', 100, 200);
    EXPECT_EQ(join({blinds.smallBlind, blinds.bigBlind, blinds.lowBet, blinds.highBet}), "50/100/100/200");
    const auto tiny = CGameParameters::blindsFromStakes('H', 'F', 1, 1);
    EXPECT_EQ(join({tiny.smallBlind, tiny.bigBlind, tiny.lowBet, tiny.highBet}), "1/1/1/1");
    const auto stud = CGameParameters::blindsFromStakes('S', 'U', 10, 20);
    EXPECT_EQ(join({stud.smallBlind, stud.bigBlind, stud.lowBet, stud.highBet}), "0/0/20/20");
    const auto rummy = CGameParameters::stakesFromBlinds('A', 'F', 0, 0, 0, 0);
    EXPECT_EQ(join({rummy.lowStake, rummy.highStake}), "0/0");
    const auto fromBets = CGameParameters::stakesFromBlinds('S', 'F', 0, 0, 1, 1);
    EXPECT_EQ(join({fromBets.lowStake, fromBets.highStake}), "1/1");
}

// Stakes come from the server: doubling or quadrupling one near the limit of
// an amount holds it at the limit instead of overflowing.
TEST(GameParameters, HugeStakesStayWithinTheRangeOfAnAmount)
{
    constexpr std::int64_t kMax = INT64_MAX;
    constexpr std::int64_t kHalf = INT64_MAX / 2 + 1;

    const CGameParameters oneStake('H', 'U', kMax);
    EXPECT_EQ(join({oneStake.smallBlind(), oneStake.bigBlind()}), join({kMax, kMax}));

    CGameParameters tournament('H');
    tournament.initForMixedGame('H', 'F', kHalf, kHalf, 0, false, true, 0, false);
    EXPECT_EQ(tournament.highBet(), kMax);
    EXPECT_EQ(tournament.bigBlind(), kMax / 2);
    const auto mixedBlinds = CGameParameters::blindsFromMixedStakes('H', 'F', kHalf, kHalf, false, true);
    EXPECT_EQ(mixedBlinds.highBet, kMax);

    struct SRow
    {
        std::int32_t gameType, potType;
        std::int64_t smallBlind, bigBlind, lowBet, highBet;
        bool mixHasFixedLimit, tournamentStakes;
        std::int64_t lowStake, highStake;
    };
    const SRow rows[] = {
        {'H', 'F', kHalf, kHalf, 0, 0, false, false, kMax, kMax},
        {'N', 'O', 0, 0, kHalf, kHalf, false, false, kHalf, kMax},
        {'A', 'F', kHalf, kHalf, 0, 0, false, false, kHalf, kMax},
        {'H', 'U', kHalf, kHalf, 0, 0, true, false, kMax, kMax},
        {'H', 'U', kHalf, kHalf, 0, 0, false, true, kMax, kMax},
    };
    for (const SRow& row : rows) {
        const auto stakes = CGameParameters::stakesFromMixedBlinds(row.gameType, row.potType, row.smallBlind,
                                                                   row.bigBlind, row.lowBet, row.highBet,
                                                                   row.mixHasFixedLimit, row.tournamentStakes);
        EXPECT_EQ(join({stakes.lowStake, stakes.highStake}), join({row.lowStake, row.highStake}))
            << static_cast<char>(row.gameType) << static_cast<char>(row.potType) << row.mixHasFixedLimit
            << row.tournamentStakes;
    }
}

TEST(GameParameters, BlindAndStakeConversionsRefuseBadInput)
{
    struct SRow
    {
        std::int32_t gameType;
        std::int64_t a, b, c, d;
        bool toStakes;
        const char* text;
    };
    const SRow rows[] = {
        {'H', -1, 0, 0, 0, false, "Not positive lowStake"},
        {'H', 5, 4, 0, 0, false, "LowStake is greater than highStake"},
        {'7', 10, 20, 0, 0, false, "Unknown game type: 7"},
        {34, 10, 20, 0, 0, false, "Unknown game type: \""},
        {'e', 10, 20, 0, 0, false, "Unknown game type: e"},
        {'H', -1, 0, 0, 0, true, "Not positive smallBlind"},
        {'H', 5, 4, 0, 0, true, "SmallBlind is greater than bigBlind"},
        {'H', 0, 0, -1, 0, true, "Not positive lowBet"},
        {'H', 0, 0, 5, 4, true, "LowBet is greater than highBet"},
        {'7', 1, 2, 2, 4, true, "Unknown game type: 7"},
    };
    for (const SRow& row : rows) {
        try {
            if (row.toStakes)
                CGameParameters::stakesFromBlinds(row.gameType, 'F', row.a, row.b, row.c, row.d);
            else
                CGameParameters::blindsFromStakes(row.gameType, 'F', row.a, row.b);
            ADD_FAILURE() << row.text;
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), row.text);
        }
    }
}

TEST(GameParameters, CardComparisonFollowsTheGamesRanks)
{
    constexpr int k2c = 0, k2d = 1, kKh = 46, kKs = 47, kAc = 48, kAs = 51, k9s = 31;
    struct SRow
    {
        std::int32_t gameType;
        bool lowHalf;
        int a, b;
        int sign;
    };
    const SRow rows[] = {
        {'H', false, kAs, kKs, 1},   {'H', false, kKh, kKs, 0},   {'H', false, kAs, kAs, 0},
        {'c', false, k2c, kAs, 1},   {'c', false, k2c, k2d, 1},   {'d', false, k9s, k2c, -1},
        {'C', false, kAc, k2c, -1},  {'C', true, kAc, k2c, -1},   {'B', false, kAc, k9s, -1},
        {'G', false, kAc, k2c, 1},   {'G', true, kAc, k2c, -1},   {'K', false, kKh, kKs, 1},
        {92, false, kKs, kKh, -1},   {'H', false, -1, k2c, -1},
    };
    for (const SRow& row : rows) {
        const int result = CGameParameters(row.gameType).compareCards(row.a, row.b, row.lowHalf);
        EXPECT_EQ((result > 0) - (result < 0), row.sign)
            << static_cast<char>(row.gameType) << " " << row.a << " vs " << row.b << " low " << row.lowHalf;
    }

    CGameParameters partial('K');
    partial.setSuitOrder({{0, 0}, {1, 1}});
    try {
        partial.compareCards(kKh, kKs, false);
        ADD_FAILURE() << "a suit without rank";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unordered_map::at: key not found");
    }
    // Different values never consult the suits.
    EXPECT_GT(partial.compareCards(kAs, kKh, false), 0);
}

TEST(GameParameters, CombinationKindOrders)
{
    using namespace Vivor::combination_kind;
    EXPECT_LT(CGameParameters('H').compareCombinationKinds(kFlush, kFullHouse), 0);
    EXPECT_GT(CGameParameters('6').compareCombinationKinds(kFlush, kFullHouse), 0);
    EXPECT_GT(CGameParameters('6').compareCombinationKinds(kThreeOfAKind, kStraight), 0);
    EXPECT_GT(CGameParameters('Q').compareCombinationKinds(kFlush, kFullHouse), 0);
    EXPECT_GT(CGameParameters('Q').compareCombinationKinds(kStraight, kThreeOfAKind), 0);
    EXPECT_GT(CGameParameters('7').compareCombinationKinds(kThreeOfAKind, kStraightFlush), 0);
    EXPECT_GT(CGameParameters('7').compareCombinationKinds(kStraight, kFlush), 0);
    // A kind the order does not hold ranks 0, level with "none".
    EXPECT_EQ(CGameParameters('7').compareCombinationKinds(kTwoPair, kNone), 0);
}

TEST(GameParameters, SplitGameHalves)
{
    struct SRow
    {
        std::int32_t code;
        const char* evaluation; // high half, low half
        const char* aceLow;     // high half, low half as 0/1
        const char* deuceSeven;
        unsigned lowSize;
    };
    const SRow rows[] = {
        {'C', "BR", "11", "00", 5}, {'E', "BD", "00", "01", 5}, {'B', "BB", "11", "00", 0},
        {'R', "RR", "11", "00", 0}, {'G', "GG", "01", "00", 5}, {'P', "PP", "01", "00", 5},
        {'T', "TT", "01", "00", 5}, {']', "]]", "01", "00", 5}, {'D', "DD", "00", "11", 0},
        {'^', "^^", "00", "11", 0}, {'H', "HH", "00", "00", 0},
    };
    for (const SRow& row : rows) {
        const CGameParameters p(row.code);
        const std::string evaluation{static_cast<char>(p.evaluationGameType(false)),
                                     static_cast<char>(p.evaluationGameType(true))};
        const std::string aceLow{p.isAceLow(false) ? '1' : '0', p.isAceLow(true) ? '1' : '0'};
        const std::string deuceSeven{p.isDeuceToSevenLow(false) ? '1' : '0', p.isDeuceToSevenLow(true) ? '1' : '0'};
        EXPECT_EQ(evaluation, row.evaluation) << static_cast<char>(row.code);
        EXPECT_EQ(aceLow, row.aceLow) << static_cast<char>(row.code);
        EXPECT_EQ(deuceSeven, row.deuceSeven) << static_cast<char>(row.code);
        EXPECT_EQ(p.lowCombinationSize(), row.lowSize) << static_cast<char>(row.code);
    }
}

TEST(GameParameters, SeatsOfOverriddenCountsNeverDivideByZero)
{
    CGameParameters custom('H');
    custom.setCardsOnHandFirst(0);
    EXPECT_EQ(custom.maxSeats(), 0u);
    custom.setCardsOnHandFirst(3);
    EXPECT_EQ(custom.maxSeats(), 15u);
    custom.setCardsOnTable(60);
    EXPECT_EQ(custom.maxSeats(), 0u);
}

TEST(GameParameters, CodeLists)
{
    EXPECT_EQ(CGameParameters::chineseGameTypes(), (std::vector<std::int32_t>{'N', 'F', 'U', 'I', 'L', 'M'}));
    EXPECT_FALSE(CGameParameters::isKnownGameType('e'));
    EXPECT_FALSE(CGameParameters::isKnownGameType(0));
    EXPECT_FALSE(CGameParameters::isBlindGame('e'));
}

} // namespace
