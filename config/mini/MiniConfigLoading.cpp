#include "config/mini/MiniConfig.h"

#include "base/errors/Exception.h"
#include "config/mini/MiniConfigLog.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/ValueTextConverters.h"

#include <algorithm>
#include <cstring>

// Reading a mini configuration document into a fresh object, and taking the
// result over into the live one.

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

qal::base::logging::CLogger s_logger("Vivor.MiniConfig");

using O = CMiniConfigOptions;

template <typename T>
struct SOption
{
    const char* name;
    T O::*member;
};

struct SEnumOption
{
    const char* name;
    const char* converter;
    std::int32_t O::*member;
};

template <typename T>
struct SListOption
{
    const char* name;
    const char* element;
    std::vector<T> O::*member;
    bool sorted;
    // Replaced by the loaded list also when that is empty.
    bool alwaysReplaced;
};

struct SEnumListOption
{
    const char* name;
    const char* converter;
    std::vector<std::int32_t> O::*member;
    bool alwaysReplaced;
};

#define OPTION(name)                                                                                                   \
    {                                                                                                                  \
#name, &O::m_##name                                                                                            \
    }
#define LIST(name, element, sorted, alwaysReplaced)                                                                    \
    {                                                                                                                  \
#name, element, &O::m_##name, sorted, alwaysReplaced                                                           \
    }

const SOption<std::uint32_t> kCountOptions[] = {
    OPTION(ClientAutoLogoutTimeout),
    OPTION(TmpDisconnectTimeout),
    OPTION(UnregisterDisabledPeriodSngAfterRegistrationInSeconds),
    OPTION(SynchronizedBreakInSeconds),
    OPTION(MinimalClubLevelForPurchaseTablePlayTime),
    OPTION(ClubTournamentDefaultPlayTimeSeconds),
    OPTION(ClubTournamentDefaultBreakTimeSeconds),
    OPTION(ClubTableDefaultGameDurationSeconds),
    OPTION(ClubTableDefaultAutoStartNumPlayers),
    OPTION(ClubMaxAllowedTablesCreatedByTemplate),
    OPTION(ClubLobbyInAppStoreDefaultTab),
    OPTION(TableMaxPlayTimeSeconds),
    OPTION(MaxPasswordLength),
    OPTION(MinPasswordLength),
    OPTION(MaxChatStringLength),
    OPTION(MaxNicknameLength),
    OPTION(MinNicknameLength),
    OPTION(MaxPlayersInList),
    OPTION(MaxDbLongStrLength),
    OPTION(MaxBonusCodeLength),
    OPTION(MaxNameLength),
    OPTION(MinNameLength),
    OPTION(RunItTwiceAskModeMaxOuts),
    OPTION(ReservedSeatTimeout),
    OPTION(TableChatHistoryLastSeconds),
    OPTION(TimeToShowMandatoryInsuranceInSeconds),
};

const SOption<std::int64_t> kAmountOptions[] = {
    OPTION(DefaultClubsJackpotMinBankToEnable),
    OPTION(P2PTransferFeeMaxFunds),
};

const SOption<double> kRealOptions[] = {
    OPTION(ClubTournamentDefaultProgressiveKnockoutPart),
    OPTION(ClubMaxAnteValueInBB),
    OPTION(StudBringInPart),
    OPTION(P2PTransferFeePart),
};

const SOption<bool> kSwitchOptions[] = {
    OPTION(EnableGuests),
    OPTION(AntibotEnabled),
    OPTION(UseNickAsLoginAtAuthentication),
    OPTION(AllowOnlyAlphanumericCharactersInPlayerName),
    OPTION(P2PMoneyTransferOnlyForVerifiedPlayer),
    OPTION(Animation),
    OPTION(Sounds),
    OPTION(DisplayBetAmounts),
    OPTION(ShowTableOnYourTurn),
    OPTION(BetRaiseUsingEnterKey),
    OPTION(WaitBBActionEnabled),
    OPTION(WaitBBCheckedByDefault),
    OPTION(UseBalancePartitioningBetweenClubs),
    OPTION(UseClubsUnions),
    OPTION(UseClubsLevels),
    OPTION(UseClubsChipsPurchaseWindowInsteadShop),
    OPTION(UsePrivateGamesInUnion),
    OPTION(AllowClubPurchaseChipsInUnion),
    OPTION(ForceUseWinnersOnlyRakeSchemeForClubs),
    OPTION(ResetBalanceForUnionMemberClubs),
    OPTION(UseClubPurchaseTablePlayTime),
    OPTION(AllowClubPurchaseTablePlayTimeInUnion),
    OPTION(AllowConfigureMixedGames),
    OPTION(UseInfiniteUnionBalance),
    OPTION(UseInfiniteClubBalance),
    OPTION(AllowTransferFromUnionToClub),
    OPTION(UseSeparateJackpotBankForUnion),
    OPTION(AllowJackpotOnlyWithUnionSeparateJackpotBank),
    OPTION(ClubEnableKnockoutAsPartOfBuyIn),
    OPTION(ClubTableDefaultRunItTwiceEnabled),
    OPTION(ClubTableDefaultInsuranceEnabled),
    OPTION(ClubTableDefaultRequireBuyInConfirmationEnabled),
    OPTION(ClubTableDefaultGPSRestrictionEnabled),
    OPTION(ClubTableDefaultIPRestrictionEnabled),
    OPTION(ClubTableDefaultAnonymousEnabled),
    OPTION(ClubTableDefaultStraddleEnabled),
    OPTION(ClubTableDefaultAllInOrFoldEnabled),
    OPTION(ClubTableDefaultAutoOpenEnabled),
    OPTION(ClubTableDefaultAutoStartEnabled),
    OPTION(ClubSnGDefaultAuthorizeToRegisterEnabled),
    OPTION(ClubSnGDefaultGPSRestrictionEnabled),
    OPTION(ClubSnGDefaultIPRestrictionEnabled),
    OPTION(ClubMTTDefaultAuthorizeToRegisterEnabled),
    OPTION(ClubMTTDefaultGPSRestrictionEnabled),
    OPTION(ClubMTTDefaultIPRestrictionEnabled),
    OPTION(RegistrationRequireMinimumFields),
    OPTION(RegistrationRequireEmail),
    OPTION(RequireAccountActivation),
    OPTION(UseDisplayNameInsteadOfNickInClient),
    OPTION(UseEmailAsLoginAtAuthentication),
    OPTION(UsePhoneAsLoginAtAuthentication),
    OPTION(P2PMoneyTranferRecipientBalanceChangeImmediately),
    OPTION(P2PTransferFeeEnabled),
    OPTION(PrefereTicketWithNearExpirationDate),
    OPTION(UseTournamentDigitGroupSeparator),
    OPTION(HideRakeAtTable),
    OPTION(ShowSatellitesDuringLateRegistering),
    OPTION(UseRabbitHuntingFastPurchasing),
    OPTION(UseTableTimeBankFastPurchasing),
    OPTION(UseTableTimeBankPackageFeature),
    OPTION(AutoplayForLastNotAllinPlayer),
    OPTION(AutoplayForAllinPlayers),
    OPTION(AllInOrFoldAutoBuyIn),
    OPTION(EnableRunningTournamentCancelling),
    OPTION(AllowPlayersToChatAtTableTheyLeftTournamentAt),
    OPTION(AllowPlayersNotRegisteredInTournamentToChatAtAnyTable),
    OPTION(EnableXMLExtensionInChat),
    OPTION(AcceptStraddleIsDefaultAutoAct),
    OPTION(EnableChatBot),
    OPTION(UseFixedRakeForAOF),
    OPTION(DisableStatistics),
    OPTION(DontOpenTournLobbyOnStart),
    OPTION(AutoMuckCards),
    OPTION(AutoPostBlinds),
    OPTION(AutoPostAnte),
    OPTION(RunItTwice),
    OPTION(BankUp),
    OPTION(HideOtherPlayersBankUp),
    OPTION(DisablePopUpChatMessages),
    OPTION(DisableDealerChatMessages),
    OPTION(IsInsuranceActiveByDefault),
    OPTION(EnableTableSpectators),
    OPTION(AutoStraddle),
    OPTION(EnableSubInsurance),
};

const SEnumOption kEnumOptions[] = {
    {"ClubDefaultPotTypeForGameCreation", converter_names::kPotType, &O::m_ClubDefaultPotTypeForGameCreation},
    {"ClubCreateTableDefaultGameType", converter_names::kGameType, &O::m_ClubCreateTableDefaultGameType},
    {"PrizeDistribution", converter_names::kTournamentPrizeDistribution, &O::m_PrizeDistribution},
};

const SListOption<std::uint32_t> kCountLists[] = {
    LIST(TableAllowedSeats, "property-uint-list", true, true),
    LIST(TableAllowedSpeeds, "property-uint-list", true, true),
    LIST(TableAllowedBuyInsInBB, "property-uint-list", true, false),
    LIST(TableAllowedPlayTimeSeconds, "property-uint-list", true, false),
    LIST(TableExtendPlayTimeSeconds, "property-uint-list", true, false),
    LIST(TableAllowedMaxBetCapsInBB, "property-uint-list", true, false),
    LIST(TournamentAllowedMaxPlayers, "property-uint-list", true, false),
    LIST(TournamentSnGAllowedMaxPlayers, "property-uint-list", true, false),
    LIST(TournamentAllowedLevelTimeSeconds, "property-uint-list", true, false),
    LIST(TournamentAllowedPostAddonLevelTimeSeconds, "property-uint-list", true, false),
    LIST(TournamentAllowedLevelsBeforeBreak, "property-uint-list", true, false),
    LIST(ClubTournamentAllowedRebuyTimes, "property-uint-list", false, false),
    LIST(ClubTournamentAllowedReentries, "property-uint-list", false, false),
    LIST(TableAllowedVPIPHands, "property-uint-list", true, false),
    LIST(TableAllowedCalltime, "property-uint-list", true, false),
};

const SListOption<std::int64_t> kAmountLists[] = {
    LIST(TableAllowedLowBets, "property-uint-list", true, true),
    LIST(TournamentAllowedBuyIns, "property-uint-list", true, false),
    LIST(TournamentAllowedStartingChips, "property-uint-list", true, false),
    LIST(TableAllowedRummyPointsEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedRummyDealsEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedRummyPoolEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedPracticeRummyPointsEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedPracticeRummyDealsEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedPracticeRummyPoolEntryFee, "property-uint-list", true, false),
    LIST(TableAllowedChineseUnits, "property-uint-list", true, false),
};

const SListOption<double> kRealLists[] = {
    LIST(TableAllowedAntesInBB, "property-float-list", true, true),
    LIST(ClubTournamentAllowedAddonMultiplier, "property-float-list", true, false),
    LIST(TableAllowedVPIP, "property-float-list", true, false),
};

const SListOption<CStringUtf8> kTextLists[] = {
    LIST(ClubTournamentBountyKnockoutParts, "property-str-list", false, false),
    LIST(ClientTrustedHosts, "property-str-list", false, false),
};

const SEnumListOption kEnumLists[] = {
    {"TableAllowedGameTypesForVPIP", converter_names::kGameType, &O::m_TableAllowedGameTypesForVPIP, false},
    {"TableAllowedInsuranceTypes", converter_names::kInsuranceType, &O::m_TableAllowedInsuranceTypes, false},
    {"AllowedChineseScoringMethods", converter_names::kPotType, &O::m_AllowedChineseScoringMethods, true},
};

#undef OPTION
#undef LIST

constexpr const char* kChineseScoringMethods = "AllowedChineseScoringMethods";

void warn(const char* reader, const qal::base::EException& e)
{
    QAL_LOG_WARN(s_logger, concatenate(reader, e.message()));
}

// The option element of the kind and name; a null handle, after the reader's
// warning, when the document has none.
CXmlElem optionElement(const CXmlElem& root, const char* kind, const char* name, const char* reader)
{
    try {
        return root.childWithAttribute(kind, "name", name);
    } catch (const qal::base::xml::EElementNotFound& e) {
        warn(reader, e);
        return CXmlElem();
    }
}

template <typename T, typename Read>
void loadList(const CXmlElem& root, const char* elementName, const char* name, std::vector<T>& values, bool sorted,
              Read read)
{
    values.clear();
    const CXmlElem element = optionElement(root, elementName, name, "CMiniConfig::loadVector ");
    if (element.isNull())
        return;
    for (const CXmlElem& item : element.children("item"))
        values.push_back(read(item.attribute("value")));
    if (sorted)
        std::sort(values.begin(), values.end());
}

template <typename T>
void takeList(const std::vector<T>& loaded, std::vector<T>& live, bool alwaysReplaced)
{
    if (alwaysReplaced || !loaded.empty())
        live = loaded;
}

// An optional section: a document error (missing element or attribute) leaves
// the section at its built-in defaults; any other error fails the load.
template <typename TSection>
void configureOptional(const CXmlElem& root, const char* elementName, TSection& section)
{
    try {
        section.configure(root.child(elementName));
    } catch (const qal::base::xml::EXmlException&) {
        section = TSection();
    }
}

} // namespace

qal::base::logging::CLogger& miniConfigLogger()
{
    return s_logger;
}

void CMiniConfig::loadStrValue(const CXmlElem& root, const char* name, CStringUtf8& value)
{
    const CXmlElem element = optionElement(root, "property-str", name, "CMiniConfig::loadStrValue ");
    if (!element.isNull())
        value = element.attribute("value").asString();
}

void CMiniConfig::loadUIntValue(const CXmlElem& root, const char* name, std::uint32_t& value)
{
    const CXmlElem element = optionElement(root, "property-uint", name, "CMiniConfig::loadUIntValue ");
    if (!element.isNull())
        value = element.attribute("value").asUInt();
}

void CMiniConfig::loadBoolValue(const CXmlElem& root, const char* name, bool& value)
{
    const CXmlElem element = optionElement(root, "property-bool", name, "CMiniConfig::loadBoolValue ");
    if (!element.isNull())
        value = element.attribute("value").asBool();
}

void CMiniConfig::loadFundsValue(const CXmlElem& root, const char* name, std::int64_t& value)
{
    const CXmlElem element = optionElement(root, "property-uint", name, "CMiniConfig::loadFundsValue ");
    if (!element.isNull())
        value = element.attribute("value").asInt64();
}

void CMiniConfig::loadFloatValue(const CXmlElem& root, const char* name, double& value)
{
    const CXmlElem element = optionElement(root, "property-float", name, "CMiniConfig::loadFloatValue ");
    if (!element.isNull())
        value = element.attribute("value").asDouble();
}

void CMiniConfig::loadEnumValue(const CXmlElem& root, const char* name, const char* converter, std::int32_t& value)
{
    try {
        const CStringUtf8 key = root.childWithAttribute("property-enum", "name", name).attribute("value").asString();
        value = valueTextConverter(converter).getItemByKey(key).value;
    } catch (const qal::base::EException&) {
        // The option keeps its default, without a log line.
    }
}

void CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* name,
                             std::vector<std::uint32_t>& values, bool sorted)
{
    loadList(root, elementName, name, values, sorted, [](const qal::base::xml::CXmlAttr& a) { return a.asUInt(); });
}

void CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* name,
                             std::vector<std::int64_t>& values, bool sorted)
{
    loadList(root, elementName, name, values, sorted, [](const qal::base::xml::CXmlAttr& a) { return a.asInt64(); });
}

void CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* name,
                             std::vector<double>& values, bool sorted)
{
    loadList(root, elementName, name, values, sorted, [](const qal::base::xml::CXmlAttr& a) { return a.asDouble(); });
}

void CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* name,
                             std::vector<CStringUtf8>& values, bool sorted)
{
    loadList(root, elementName, name, values, sorted, [](const qal::base::xml::CXmlAttr& a) { return a.asString(); });
}

void CMiniConfig::loadEnumListValue(const CXmlElem& root, const char* name, const char* converter,
                                    std::vector<std::int32_t>& values)
{
    const CXmlElem element = optionElement(root, "property-enum-list", name, "CMiniConfig::loadEnumListValue ");
    if (element.isNull())
        return;
    const CValueTextConverter& items = valueTextConverter(converter);
    std::vector<std::int32_t> read;
    for (const CXmlElem& item : element.children("item"))
        read.push_back(items.getItemByKey(item.attribute("value").asString()).value);
    values = std::move(read);
}

void CMiniConfig::readOptions(const CXmlElem& root)
{
    CMiniConfigOptions& o = m_options;
    if (!common::CVivorConfiguration::instance().m_useHardcodedAppCaption)
        loadStrValue(root, "ClientTitle", o.m_ClientTitle);
    loadStrValue(root, "AvatarUrl", o.m_AvatarUrl);
    CStringUtf8 jackpotMoneyType;
    loadStrValue(root, "JackpotMoneyType", jackpotMoneyType);
    if (!jackpotMoneyType.empty())
        o.m_JackpotMoneyType = valueTextConverter(converter_names::kMoneyType).getItemByKey(jackpotMoneyType).value;

    for (const auto& option : kCountOptions)
        loadUIntValue(root, option.name, o.*option.member);
    for (const auto& option : kAmountOptions)
        loadFundsValue(root, option.name, o.*option.member);
    for (const auto& option : kRealOptions)
        loadFloatValue(root, option.name, o.*option.member);
    for (const auto& option : kSwitchOptions)
        loadBoolValue(root, option.name, o.*option.member);
    for (const auto& option : kEnumOptions)
        loadEnumValue(root, option.name, option.converter, o.*option.member);

    for (const auto& list : kCountLists)
        loadVector(root, list.element, list.name, o.*list.member, list.sorted);
    for (const auto& list : kAmountLists)
        loadVector(root, list.element, list.name, o.*list.member, list.sorted);
    for (const auto& list : kRealLists)
        loadVector(root, list.element, list.name, o.*list.member, list.sorted);
    for (const auto& list : kTextLists)
        loadVector(root, list.element, list.name, o.*list.member, list.sorted);
    for (CStringUtf8& host : o.m_ClientTrustedHosts)
        host = host.toLower();
    for (const auto& list : kEnumLists) {
        if (std::strcmp(list.name, kChineseScoringMethods) != 0)
            loadEnumListValue(root, list.name, list.converter, o.*list.member);
    }

    // The two Chinese scoring options are read together; a document error in
    // either leaves the one being read and the one not yet read at their defaults.
    try {
        loadEnumListValue(root, kChineseScoringMethods, converter_names::kPotType, o.m_AllowedChineseScoringMethods);
        loadEnumValue(root, "ChineseOpenFaceScoringMethod", converter_names::kPotType,
                      o.m_ChineseOpenFaceScoringMethod);
    } catch (const qal::base::xml::EXmlException&) {
    }
}

void CMiniConfig::readSections(const CXmlElem& root)
{
    m_customOptions.configure(root.child("custom-options"));
    m_filterMixedGameLikeComposingGames = m_customOptions.optionValue("FilterMixedGameLikeComposingGames") == "true";

    configureOptional(root, "client-add-money-limits", m_addMoneyLimits);
    configureOptional(root, "table-cash-table", m_tableCashTable);
    configureOptional(root, "chinese-table-cash-table", m_chineseTableCashTable);
    configureOptional(root, "mixed-games", m_mixedGames);
    configureOptional(root, "custom-games", m_customGames);
    configureOptional(root, "club-money-table", m_clubMoneyTable);
    configureOptional(root, "club-transfer-options", m_clubTransferOptions);
    configureOptional(root, "club-table-auto-resume-num-players", m_clubTableAutoResume);
    configureOptional(root, "fixed-rake", m_fixedRake);
    configureOptional(root, "insurance-players", m_insurancePlayers);
    configureOptional(root, "insurance-odds", m_insuranceOdds);
    configureOptional(root, "insurance-slider-steps", m_insuranceSliderSteps);

    // The two optional tables go live whole or empty, like the sections.
    try {
        TSpinPrizeTables tables;
        for (const CXmlElem& table : root.child("spin-prize-tables").children("spin-prize-table")) {
            const std::uint32_t maxMultiplier = table.attribute("max-multiplier").asUInt();
            tables[table.attribute("name").asString()] = maxMultiplier;
        }
        m_spinPrizeTables = std::move(tables);
    } catch (const qal::base::xml::EXmlException&) {
        m_spinPrizeTables.clear();
    }
    try {
        std::vector<VpipLimit> limits;
        for (const CXmlElem& range : root.child("vpip-limits").children("range")) {
            limits.push_back({range.attribute("name").asString(), range.attribute("bb-from").asInt64(),
                              range.attribute("bb-to").asInt64()});
        }
        m_vpipLimits = std::move(limits);
    } catch (const qal::base::xml::EXmlException&) {
        m_vpipLimits.clear();
    }
}

void CMiniConfig::readTables(const CXmlElem& root)
{
    m_rateTable.clear();
    for (const CXmlElem& item : root.child("rate-table").children("rate-item")) {
        m_rateTable.push_back({item.attribute("level").asUInt(), item.attribute("amount-from").asInt64(),
                               item.attribute("name").asString()});
    }
    loadVector(root, "reserved-endpoints", "endpoint", m_reservedEndpoints);
    loadHttpEndpoints(root, m_httpEndpoints);
}

void CMiniConfig::takeLoaded(CMiniConfig& loaded, std::int64_t version)
{
    CMiniConfigOptions& live = m_options;
    const CMiniConfigOptions& read = loaded.m_options;

    if (!common::CVivorConfiguration::instance().m_useHardcodedAppCaption)
        live.m_ClientTitle = read.m_ClientTitle;
    live.m_AvatarUrl = read.m_AvatarUrl;
    live.m_JackpotMoneyType = read.m_JackpotMoneyType;
    for (const auto& option : kCountOptions)
        live.*option.member = read.*option.member;
    for (const auto& option : kAmountOptions)
        live.*option.member = read.*option.member;
    for (const auto& option : kRealOptions)
        live.*option.member = read.*option.member;
    for (const auto& option : kSwitchOptions)
        live.*option.member = read.*option.member;
    for (const auto& option : kEnumOptions)
        live.*option.member = read.*option.member;
    live.m_ChineseOpenFaceScoringMethod = read.m_ChineseOpenFaceScoringMethod;

    for (const auto& list : kCountLists)
        takeList(read.*list.member, live.*list.member, list.alwaysReplaced);
    for (const auto& list : kAmountLists)
        takeList(read.*list.member, live.*list.member, list.alwaysReplaced);
    for (const auto& list : kRealLists)
        takeList(read.*list.member, live.*list.member, list.alwaysReplaced);
    for (const auto& list : kTextLists)
        takeList(read.*list.member, live.*list.member, list.alwaysReplaced);
    for (const auto& list : kEnumLists)
        takeList(read.*list.member, live.*list.member, list.alwaysReplaced);

    m_addMoneyLimits = loaded.m_addMoneyLimits;
    m_customOptions = loaded.m_customOptions;
    m_tableCashTable = loaded.m_tableCashTable;
    m_chineseTableCashTable = loaded.m_chineseTableCashTable;
    m_mixedGames = loaded.m_mixedGames;
    m_customGames = loaded.m_customGames;
    m_clubMoneyTable = loaded.m_clubMoneyTable;
    m_clubTransferOptions = loaded.m_clubTransferOptions;
    m_clubTableAutoResume = loaded.m_clubTableAutoResume;
    m_fixedRake = loaded.m_fixedRake;
    m_insurancePlayers = loaded.m_insurancePlayers;
    m_insuranceOdds = loaded.m_insuranceOdds;
    m_insuranceSliderSteps = loaded.m_insuranceSliderSteps;

    m_rateTable = loaded.m_rateTable;
    m_spinPrizeTables = loaded.m_spinPrizeTables;
    m_vpipLimits = loaded.m_vpipLimits;
    m_reservedEndpoints = loaded.m_reservedEndpoints;

    // Endpoints still listed keep what is known about them.
    loaded.updateEndpointStatuses(m_httpEndpoints);
    m_httpEndpoints = loaded.m_httpEndpoints;

    m_filterMixedGameLikeComposingGames = loaded.m_filterMixedGameLikeComposingGames;
    m_version = version;
}

} // namespace Vivor
