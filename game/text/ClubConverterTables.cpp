#include "game/text/ConverterTables.h"

namespace Vivor::converter_tables {

namespace {

// Kinds of club money.
constexpr SBuiltInRow kClubMoneyTypeRows[] = {
    {'_', "cmt.unknown", "Unknown"},
    {'D', "cmt.diamonds", "Diamonds"},
    {'C', "cmt.chips", "Chips"},
    {'X', "cmt.club-chips", "Club chips"},
    {'A', "cmt.agent-chips", "Agent chips"},
};

// Features granted to a player.
constexpr SBuiltInRow kPlayerFeatureTypeRows[] = {
    {'X', "pft.unknown", "Unknown"},
    {'R', "pft.rabbit-hunting", "Rabbit hunting"},
};

// Features of a club.
constexpr SBuiltInRow kClubFeatureTypeRows[] = {
    {'X', "cft.unknown", "Unknown"},
    {'L', "cft.level", "Club level"},
};

// Numbered chip-transfer options of clubs.
constexpr SBuiltInRow kClubTransferOptionRows[] = {
    {'X', "cto.unknown", "Unknown"},
    {'A', "cto.option-01", "Club transfer option 1"},
    {'B', "cto.option-02", "Club transfer option 2"},
    {'C', "cto.option-03", "Club transfer option 3"},
    {'D', "cto.option-04", "Club transfer option 4"},
    {'E', "cto.option-05", "Club transfer option 5"},
    {'F', "cto.option-06", "Club transfer option 6"},
    {'G', "cto.option-07", "Club transfer option 7"},
    {'H', "cto.option-08", "Club transfer option 8"},
    {'I', "cto.option-09", "Club transfer option 9"},
    {'J', "cto.option-10", "Club transfer option 10"},
    {'K', "cto.option-11", "Club transfer option 11"},
    {'L', "cto.option-12", "Club transfer option 12"},
    {'M', "cto.option-13", "Club transfer option 13"},
    {'N', "cto.option-14", "Club transfer option 14"},
    {'O', "cto.option-15", "Club transfer option 15"},
    {'P', "cto.option-16", "Club transfer option 16"},
    {'Q', "cto.option-17", "Club transfer option 17"},
    {'R', "cto.option-18", "Club transfer option 18"},
    {'S', "cto.option-19", "Club transfer option 19"},
    {'T', "cto.option-20", "Club transfer option 20"},
};

// Directions of a club chip transfer.
constexpr SBuiltInRow kClubTransferDirectionRows[] = {
    {'X', "ctd.unknown", "Unknown"},
    {'A', "ctd.transfer", "Club transfer direction"},
    {'C', "ctd.claimback", "Club claimback direction"},
};

} // namespace

const std::vector<CValueTextItem>& clubMoneyTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kClubMoneyTypeRows);
    return items;
}

const std::vector<CValueTextItem>& playerFeatureTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kPlayerFeatureTypeRows);
    return items;
}

const std::vector<CValueTextItem>& clubFeatureTypeItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kClubFeatureTypeRows);
    return items;
}

const std::vector<CValueTextItem>& clubTransferOptionItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kClubTransferOptionRows);
    return items;
}

const std::vector<CValueTextItem>& clubTransferDirectionItems()
{
    static const std::vector<CValueTextItem> items = itemsOf(kClubTransferDirectionRows);
    return items;
}

} // namespace Vivor::converter_tables
