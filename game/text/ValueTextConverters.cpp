#include "game/text/ValueTextConverters.h"

#include "base/errors/Exception.h"
#include "protocol/money/MoneyTypeSets.h"

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

struct SBuiltInItem
{
    std::int32_t value;
    const char* key;
    const char* text; // nullptr: the key stands for the text
};

constexpr SBuiltInItem kPotTypeItems[] = {
    {0, "pt.none", "-"},
    {'F', "pt.fixed", "F"},
    {'P', "pt.pot-limit", "PL"},
    {'U', "pt.unlimited", "NL"},
    {'O', "pt.scoring-1-6", "1-6"},
    {'T', "pt.scoring-2-4", "2-4"},
    {'W', "pt.scoring-2-6", "2-6"},
};

constexpr SBuiltInItem kGameTypeItems[] = {
    {'H', "gt.holdem", nullptr},
    {'J', "gt.pineapple-holdem", nullptr},
    {'6', "gt.sixplus-holdem", nullptr},
    {'Z', "gt.triton-holdem", nullptr},
    {'Q', "gt.7A-draw", nullptr},
    {'O', "gt.omaha", nullptr},
    {'P', "gt.omaha-hl", nullptr},
    {'X', "gt.omaha-5", nullptr},
    {'G', "gt.omaha-5-hl", nullptr},
    {'[', "gt.omaha-6", nullptr},
    {']', "gt.omaha-6-hl", nullptr},
    {'Y', "gt.courchevel", nullptr},
    {'S', "gt.stud", nullptr},
    {'T', "gt.stud-hl", nullptr},
    {'R', "gt.razz", nullptr},
    {'N', "gt.chinese", nullptr},
    {'F', "gt.chinese-of", nullptr},
    {'U', "gt.chinese-of-turbo", nullptr},
    {'I', "gt.chinese-of-pineapple", nullptr},
    {'L', "gt.chinese-of-27-pineapple", nullptr},
    {'M', "gt.chinese-of-progr-pineapple", nullptr},
    {'D', "gt.27td", nullptr},
    {'^', "gt.27sd", nullptr},
    {'B', "gt.badugi", nullptr},
    {'E', "gt.badeucy", nullptr},
    {'C', "gt.badacey", nullptr},
    {'A', "gt.rummy.points", nullptr},
    {'V', "gt.rummy.deals", nullptr},
    {'W', "gt.rummy.pool", nullptr},
    {'K', "gt.turkish", nullptr},
    {'\\', "gt.telesina", nullptr},
    {'_', "gt.telesina-vela", nullptr},
    {'`', "gt.7A-telesina", nullptr},
    {'a', "gt.7A-telesina-vela", nullptr},
    {'#', "gt.mixed", nullptr},
    {'b', "gt.callbreak", nullptr},
    {'c', "gt.big2", nullptr},
    {'d', "gt.big2.pool", nullptr},
    {'7', "gt.teenpatti", nullptr},
    {'"', "gt.custom", nullptr},
};

constexpr SBuiltInItem kClubMoneyTypeItems[] = {
    {'_', "cmt.unknown", nullptr},    {'D', "cmt.diamonds", nullptr},    {'C', "cmt.chips", nullptr},
    {'X', "cmt.club-chips", nullptr}, {'A', "cmt.agent-chips", nullptr},
};

constexpr SBuiltInItem kClubTransferDirectionItems[] = {
    {'X', "ctd.unknown", nullptr},
    {'A', "ctd.transfer", nullptr},
    {'C', "ctd.claimback", nullptr},
};

constexpr SBuiltInItem kPrizeDistributionItems[] = {
    {'T', "td.table", nullptr},       {'S', "td.simple", nullptr}, {'W', "td.winner-takes-all", nullptr},
    {'F', "td.fifty-fifty", nullptr}, {'P', "td.spin", nullptr},   {'D', "td.double-or-nothing", nullptr},
};

constexpr SBuiltInItem kInsuranceTypeItems[] = {
    {0, "ins.unknown", nullptr},
    {1, "ins.outs-and-odds", nullptr},
    {2, "ins.cashout", nullptr},
};

constexpr SBuiltInItem kPlayerFeatureTypeItems[] = {
    {'X', "pft.unknown", nullptr},
    {'R', "pft.rabbit-hunting", nullptr},
};

constexpr SBuiltInItem kClubFeatureTypeItems[] = {
    {'X', "cft.unknown", nullptr},
    {'L', "cft.level", nullptr},
};

constexpr SBuiltInItem kRunItTwiceModeItems[] = {
    {'_', "rit.off", nullptr},
    {'P', "rit.player-decision", nullptr},
    {'A', "rit.always-on", nullptr},
    {'S', "rit.always-ask", nullptr},
};

constexpr SBuiltInItem kAnteTypeItems[] = {
    {'_', "ant.none", nullptr},
    {'A', "ant.ante-after-blinds", nullptr},
    {'B', "ant.ante-before-blinds", nullptr},
    {'C', "ant.ante-without-blinds", nullptr},
    {'D', "ant.ante-only-dealer-double", nullptr},
    {'E', "ant.gavi-ante", nullptr},
    {'F', "ant.ante-without-blinds-no-initial-bet", nullptr},
};

constexpr SBuiltInItem kCombinationItems[] = {
    {0, "cmb.none", nullptr},          {1, "cmb.pair", nullptr},         {2, "cmb.two-pair", nullptr},
    {3, "cmb.three-of-kind", nullptr}, {4, "cmb.straight", nullptr},     {5, "cmb.flush", nullptr},
    {6, "cmb.full-house", nullptr},    {7, "cmb.four-of-kind", nullptr}, {8, "cmb.straight-flush", nullptr},
    {9, "cmb.royal-flush", nullptr},
};

constexpr SBuiltInItem kCardSuitItems[] = {
    {0, "suit.clubs", nullptr},
    {1, "suit.diamonds", nullptr},
    {2, "suit.hearts", nullptr},
    {3, "suit.spades", nullptr},
};

std::vector<CValueTextItem> itemsOf(const SBuiltInItem* first, std::size_t count)
{
    std::vector<CValueTextItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SBuiltInItem& item = first[i];
        items.emplace_back(item.value, item.key, item.text != nullptr ? item.text : item.key, "%1");
    }
    return items;
}

template <std::size_t N>
std::vector<CValueTextItem> itemsOf(const SBuiltInItem (&table)[N])
{
    return itemsOf(table, N);
}

// 'X' unknown, then 'A' to 'T' as options 1 to 20.
std::vector<CValueTextItem> clubTransferOptionItems()
{
    std::vector<CValueTextItem> items;
    items.emplace_back('X', "cto.unknown", "cto.unknown", "%1");
    for (int i = 0; i < 20; ++i) {
        char key[] = "cto.option-00";
        key[11] = static_cast<char>('0' + (i + 1) / 10);
        key[12] = static_cast<char>('0' + (i + 1) % 10);
        items.emplace_back('A' + i, key, key, "%1");
    }
    return items;
}

// '_' "mt.unknown", 'T' "mt.tour", then the money codes in their order as
// "mt.money-01" ("Money 1") to "mt.money-59" ("Money 59").
std::vector<CValueTextItem> moneyTypeItems()
{
    const std::vector<std::int32_t>& codes = allMoneyTypes();
    std::vector<CValueTextItem> items;
    items.reserve(codes.size());
    items.emplace_back('_', "mt.unknown", "Unknown", "%1");
    items.emplace_back('T', "mt.tour", "Tournament", "%1");
    for (std::size_t i = 2; i < codes.size(); ++i) {
        const std::size_t number = i - 1;
        char key[] = "mt.money-00";
        key[9] = static_cast<char>('0' + number / 10);
        key[10] = static_cast<char>('0' + number % 10);
        items.emplace_back(codes[i], key, concat(CStringUtf8("Money "), CStringUtf8::fromUInt64(number)), "%1");
    }
    return items;
}

// Every registered name, in registration order, with the text it is built
// with and its built-in items.
struct SRegistration
{
    const char* name;
    std::vector<CValueTextItem> items;
    const char* unknownText = "unknown";
};

std::vector<SRegistration> registrations()
{
    using namespace converter_names;
    std::vector<SRegistration> list = {
        {"MoneyTransactionType", {}, "unknown MTT"},
        {kMoneyType, moneyTypeItems(), "unknown MT"},
        {"PlayerAction", {}, "unknown PA"},
        {kGameType, itemsOf(kGameTypeItems), "unknown GT"},
        {"GameSpeed", {}},
        {"TicketScheme", {}},
        {"TournamentState", {}},
        {"TournamentType", {}},
        {kTournamentPrizeDistribution, itemsOf(kPrizeDistributionItems)},
        {kPotType, itemsOf(kPotTypeItems), "unknown PT"},
        {"ConfigFileType", {}},
        {"AnimationType", {}, "unknown AT"},
        {"PlayerRate", {}},
        {"ChineseHandTypeConverter", {}},
        {"ChineseNaturalType", {}},
        {"SharedPrizeType", {}},
        {kClubMoneyType, itemsOf(kClubMoneyTypeItems)},
        {"PlayerFeatureype", itemsOf(kPlayerFeatureTypeItems)},
        {"ClubFeatureype", itemsOf(kClubFeatureTypeItems)},
        {kClubTransferOption, clubTransferOptionItems()},
        {kClubTransferDirection, itemsOf(kClubTransferDirectionItems)},
        {"CBetDealJackpotType", {}},
        {kRunItTwiceMode, itemsOf(kRunItTwiceModeItems)},
        {"CPermissionConverter", {}},
        {"BlockViolatorMethodType", {}},
        {"ServerRoleType", {}},
        {"DealerButtonMode", {}},
        {"SpendingMoneyPriority", {}},
        {"JackpotType", {}},
        {"MessageRestrictionAction", {}},
        {kCombination, itemsOf(kCombinationItems)},
        {kCardSuit, itemsOf(kCardSuitItems)},
        {kInsuranceType, itemsOf(kInsuranceTypeItems)},
        {kAnteType, itemsOf(kAnteTypeItems)},
    };
    return list;
}

class CConverterRegistry
{
public:
    struct SEntry
    {
        std::unique_ptr<CValueTextConverter> converter;
        // Built once; handed to the converter again on every restore.
        std::vector<CValueTextItem> builtInItems;
    };

    CConverterRegistry()
    {
        for (SRegistration& registration : registrations()) {
            SEntry entry{std::make_unique<CValueTextConverter>(registration.unknownText, registration.name),
                         std::move(registration.items)};
            if (!entry.builtInItems.empty())
                entry.converter->setItems(entry.builtInItems);
            m_entries.push_back(std::move(entry));
        }
    }

    const SEntry* find(const CStringUtf8& name) const
    {
        for (const SEntry& entry : m_entries) {
            if (entry.converter->name() == name)
                return &entry;
        }
        return nullptr;
    }

private:
    std::vector<SEntry> m_entries;
};

const CConverterRegistry& registry()
{
    static const CConverterRegistry s_registry;
    return s_registry;
}

const CConverterRegistry::SEntry& registeredEntry(const CStringUtf8& name)
{
    const CConverterRegistry::SEntry* entry = registry().find(name);
    if (entry == nullptr)
        throw qal::base::ELogicError(concatenate("Unknown value-to-text converter: ", name));
    return *entry;
}

} // namespace

CValueTextConverter& valueTextConverter(const CStringUtf8& name)
{
    return *registeredEntry(name).converter;
}

void restoreBuiltInItems(const CStringUtf8& name)
{
    const CConverterRegistry::SEntry& entry = registeredEntry(name);
    entry.converter->setItems(entry.builtInItems);
}

} // namespace Vivor
