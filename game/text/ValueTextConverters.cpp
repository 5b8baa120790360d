#include "game/text/ValueTextConverters.h"

#include "base/errors/Exception.h"
#include "game/text/ConverterFills.h"
#include "game/text/ConverterTables.h"

#include <memory>
#include <vector>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using TableFunction = const std::vector<CValueTextItem>& (*)();

// Every registered name, in registration order, with the text it is built
// with, its built-in table and whether it holds that table from its first
// lookup on (the converters that the configuration sections read keys
// through, which may be read before the client fills the converters).
struct SRegistration
{
    const char* name;
    TableFunction table;
    bool filledAtFirstUse;
    const char* unknownText;
};

std::vector<SRegistration> registrations()
{
    using namespace converter_names;
    using namespace converter_tables;
    return {
        {kMoneyTransactionType, moneyTransactionTypeItems, false, "unknown MTT"},
        {kMoneyType, moneyTypeItems, true, "unknown MT"},
        {kPlayerAction, playerActionItems, false, "unknown PA"},
        {kGameType, gameTypeItems, true, "unknown GT"},
        {kGameSpeed, gameSpeedItems, false, "unknown"},
        {kTicketScheme, ticketSchemeItems, false, "unknown"},
        {kTournamentState, tournamentStateItems, false, "unknown"},
        {kTournamentType, tournamentTypeItems, false, "unknown"},
        {kTournamentPrizeDistribution, tournamentPrizeDistributionItems, true, "unknown"},
        {kPotType, potTypeItems, true, "unknown PT"},
        {kConfigFileType, configFileTypeItems, false, "unknown"},
        {kAnimationType, animationTypeItems, false, "unknown AT"},
        {kPlayerRate, nullptr, false, "unknown"},
        {kChineseHandType, chineseHandTypeItems, false, "unknown"},
        {kChineseNaturalType, chineseNaturalTypeItems, false, "unknown"},
        {kSharedPrizeType, sharedPrizeTypeItems, false, "unknown"},
        {kClubMoneyType, clubMoneyTypeItems, true, "unknown"},
        {kPlayerFeatureType, playerFeatureTypeItems, true, "unknown"},
        {kClubFeatureType, clubFeatureTypeItems, true, "unknown"},
        {kClubTransferOption, clubTransferOptionItems, true, "unknown"},
        {kClubTransferDirection, clubTransferDirectionItems, true, "unknown"},
        {kBetDealJackpotType, betDealJackpotTypeItems, false, "unknown"},
        {kRunItTwiceMode, runItTwiceModeItems, true, "unknown"},
        // Its game rows come from the game-type converter when it is filled.
        {kPermission, nullptr, false, "unknown"},
        {kBlockViolatorMethodType, blockViolatorMethodTypeItems, false, "unknown"},
        {kServerRoleType, serverRoleTypeItems, false, "unknown"},
        {kDealerButtonMode, dealerButtonModeItems, false, "unknown"},
        {kSpendingMoneyPriority, spendingMoneyPriorityItems, false, "unknown"},
        {kJackpotType, jackpotTypeItems, false, "unknown"},
        {kMessageRestrictionAction, messageRestrictionActionItems, false, "unknown"},
        {kCombination, combinationItems, true, "unknown"},
        {kCardSuit, cardSuitItems, true, "unknown"},
        {kInsuranceType, insuranceTypeItems, true, "unknown"},
        {kAnteType, anteTypeItems, true, "unknown"},
    };
}

class CConverterRegistry
{
public:
    struct SEntry
    {
        std::unique_ptr<CValueTextConverter> converter;
        // Handed to the converter again on every restore; none for the
        // converters whose items come from elsewhere.
        TableFunction table;
    };

    CConverterRegistry()
    {
        for (const SRegistration& registration : registrations()) {
            SEntry entry{std::make_unique<CValueTextConverter>(registration.unknownText, registration.name),
                         registration.table};
            if (registration.filledAtFirstUse)
                entry.converter->setItems(registration.table());
            m_entries.push_back(std::move(entry));
        }
    }

    ~CConverterRegistry()
    {
        // Destroyed in the reverse order of registration.
        while (!m_entries.empty())
            m_entries.pop_back();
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

CValueTextConverter* findValueTextConverter(const CStringUtf8& name)
{
    const CConverterRegistry::SEntry* entry = registry().find(name);
    return entry != nullptr ? entry->converter.get() : nullptr;
}

void restoreBuiltInItems(const CStringUtf8& name)
{
    const CConverterRegistry::SEntry& entry = registeredEntry(name);
    if (entry.converter->name() == converter_names::kPermission)
        fillPermissionConverter();
    else if (entry.table != nullptr)
        entry.converter->setItems(entry.table());
    else
        entry.converter->clear();
}

} // namespace Vivor
