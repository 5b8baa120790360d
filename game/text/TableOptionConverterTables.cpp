#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// Run-it-twice modes of a table.
constexpr SBuiltInRow kRunItTwiceModeRows[] = {
    {'_', "rit.off", "Off"},
    {'P', "rit.player-decision", "Player decision"},
    {'A', "rit.always-on", "Always on"},
    {'S', "rit.always-ask", "Always ask"},
};

// How the server blocks a violator.
constexpr SBuiltInRow kBlockViolatorMethodTypeRows[] = {
    {'n', "bvmt.none", "Don't block a violator"},
    {'a', "bvmt.account", "Block a violator account"},
    {'i', "bvmt.ip", "Block a violator ip"},
};

// Roles of a server.
constexpr SBuiltInRow kServerRoleTypeRows[] = {
    {1, "srt.app-server", "Application server"},
    {2, "srt.table-handler", "Table handler"},
    {3, "srt.tournament-handler", "Tournament handler"},
};

// How the dealer button is placed.
constexpr SBuiltInRow kDealerButtonModeRows[] = {
    {0, "dbm.bycard", "Choice by first highest card"},
    {1, "dbm.fixed", "Fixed seat"},
    {2, "dbm.random", "Random seat"},
    {3, "dbm.by-card-n-suit", "Choice by card and suit rank"},
};

// The order in which money and bonus balances are spent.
constexpr SBuiltInRow kSpendingMoneyPriorityRows[] = {
    {0, "smp.unknown", "Unknown"},
    {1, "smp.money-balance-first", "Money balance first"},
    {2, "smp.bonus-balance-first", "Bonus balance first"},
    {3, "smp.money-balance-only", "Money balance only"},
    {4, "smp.bonus-balance-only", "Bonus balance only"},
    {5, "smp.bonus-balance-only-no-threshold-on-return", "Bonus balance only no threshold on return"},
    {6, "smp.money-balance-first-proportional-return", "Money balance first proportional return"},
    {7, "smp.bonus-balance-first-proportional-return", "Bonus balance first proportional return"},
    {8, "smp.money-balance-first-proportional-return-reset-bonus-part", "Money balance first proportional return with bonus part reset"},
    {9, "smp.bonus-balance-first-proportional-return-reset-bonus-part", "Bonus balance first proportional return with bonus part reset"},
    {11, "smp.bonus-balance-only-return-surplus-to-money-balance", "Bonus balance only return surplus to money balance"},
    {12, "smp.bonus-balance-first-return-surplus-to-money-balance", "Bonus balance first return surplus to money balance"},
    {10, "smp.global", "Global (config) priority"},
};

// What the server does with a chat message that breaks a restriction.
constexpr SBuiltInRow kMessageRestrictionActionRows[] = {
    {0, "mra.none", "No action"},
    {1, "mra.reject", "Reject message"},
    {2, "mra.block", "Block player or IP for a specified time"},
    {3, "mra.slowdown", "Slow down session for player or IP for a specified time"},
    {4, "mra.notify", "Send to notifier"},
};

// All-in insurance a table offers.
constexpr SBuiltInRow kInsuranceTypeRows[] = {
    {0, "ins.unknown", "No insurance"},
    {1, "ins.outs-and-odds", "Insurance with odds and outs"},
    {2, "ins.cashout", "Insurance with single cashout"},
};

// How antes are posted.
constexpr SBuiltInRow kAnteTypeRows[] = {
    {'_', "ant.none", "No ante"},
    {'A', "ant.ante-after-blinds", "After blinds"},
    {'B', "ant.ante-before-blinds", "Before blinds"},
    {'C', "ant.ante-without-blinds", "Without blinds"},
    {'D', "ant.ante-only-dealer-double", "Only dealer double"},
    {'E', "ant.gavi-ante", "Gavi"},
    {'F', "ant.ante-without-blinds-no-initial-bet", "Without blinds no initial bet"},
};

} // namespace

const std::vector<CValueTextItem>& runItTwiceModeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kRunItTwiceModeRows);
    return items;
}

const std::vector<CValueTextItem>& blockViolatorMethodTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kBlockViolatorMethodTypeRows);
    return items;
}

const std::vector<CValueTextItem>& serverRoleTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kServerRoleTypeRows);
    return items;
}

const std::vector<CValueTextItem>& dealerButtonModeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kDealerButtonModeRows);
    return items;
}

const std::vector<CValueTextItem>& spendingMoneyPriorityItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kSpendingMoneyPriorityRows);
    return items;
}

const std::vector<CValueTextItem>& messageRestrictionActionItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kMessageRestrictionActionRows);
    return items;
}

const std::vector<CValueTextItem>& insuranceTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kInsuranceTypeRows);
    return items;
}

const std::vector<CValueTextItem>& anteTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kAnteTypeRows);
    return items;
}

} // namespace Vivor::converter_tables
