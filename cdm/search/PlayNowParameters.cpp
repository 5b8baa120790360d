#include "cdm/search/PlayNowParameters.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kNoMoneyType = '_';
// The money type play now falls back to when none is chosen.
constexpr std::int32_t kPlayNowDefaultMoneyType = 'P';

void appendItem(CStringUtf8& text, const char* key, const CStringUtf8& value)
{
    text.append(key).append("=").append(value).append(";");
}

template <typename Container, typename Format>
CStringUtf8 joined(const Container& values, Format format)
{
    CStringUtf8 text;
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            text.append(",");
        text.append(format(value));
        first = false;
    }
    return text;
}

CStringUtf8 signedText(std::int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

CStringUtf8 unsignedText(std::uint64_t value)
{
    return CStringUtf8::fromUInt64(value);
}

// The lists of items 1 to 4 and 7: one entry per money type offered.
struct CMoneyItems
{
    std::vector<std::int32_t> moneyTypes;
    std::vector<std::int64_t> fixedBuyIns;
    std::vector<std::int64_t> minMaxBuyIns;
    std::vector<std::int64_t> playerCash;

    void add(std::int32_t moneyType, std::int64_t fixedBuyIn, std::int64_t cash)
    {
        moneyTypes.push_back(moneyType);
        fixedBuyIns.push_back(fixedBuyIn);
        minMaxBuyIns.push_back(0);
        playerCash.push_back(cash);
    }
};

} // namespace

CPlayNowParameters::CPlayNowParameters(const IPlayNowSources& sources) : m_sources(sources)
{
}

CStringUtf8 CPlayNowParameters::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                                  std::int64_t fixedBuyIn, std::int32_t potType,
                                                  std::uint64_t tableSize, std::int32_t minPlayers,
                                                  std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                                  const std::vector<std::int32_t>& gameTypes,
                                                  const CStringUtf8& sortBy) const
{
    return playNowParameters(moneyType, baseStakes, fixedBuyIn, std::set<std::int32_t>{potType},
                             std::set<std::uint64_t>{tableSize}, minPlayers, numberOfTables, buyInMultiplier,
                             gameTypes, sortBy);
}

CStringUtf8 CPlayNowParameters::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                                  std::int64_t fixedBuyIn, const std::set<std::int32_t>& potTypes,
                                                  const std::set<std::uint64_t>& allowedSeats,
                                                  std::int32_t minPlayers, std::int32_t numberOfTables,
                                                  std::uint32_t buyInMultiplier,
                                                  const std::vector<std::int32_t>& gameTypes,
                                                  const CStringUtf8& sortBy) const
{
    const bool separateBalances = m_sources.useSeparateBalancesForPlayNow();
    std::int32_t wanted = moneyType;
    if (!separateBalances && wanted == kNoMoneyType &&
        m_sources.getCurrencyInfoByMoneyType(kPlayNowDefaultMoneyType).id != 0)
        wanted = kPlayNowDefaultMoneyType;

    const std::uint32_t preferredId = m_sources.preferredCurrencyId();
    const std::int32_t preferredType =
        preferredId != 0 ? m_sources.getMoneyTypeByCurrencyId(preferredId) : kNoMoneyType;

    // The preferred currency's balance counts too when the wanted money type
    // is another one.
    bool convert = false;
    if (preferredId != 0 && wanted != kPlayNowDefaultMoneyType && preferredType != wanted)
        convert = !separateBalances || wanted != kNoMoneyType;

    CMoneyItems items;
    if (convert) {
        std::int64_t converted = 0;
        if (!m_sources.convertFunds(m_sources.getBalanceByMoneyType(preferredType), preferredType, wanted, converted))
            converted = 0;
        items.add(wanted, fixedBuyIn, converted + m_sources.getBalanceByMoneyType(wanted));
    } else if (!separateBalances || wanted != kNoMoneyType) {
        items.add(wanted, fixedBuyIn, m_sources.getBalanceByMoneyType(wanted));
    } else {
        // Every currency that allows table creation is offered, each with
        // its own balance.
        for (const std::int32_t type : m_sources.getActiveMoneyTypes()) {
            if (m_sources.getCurrencyInfoByMoneyType(type).flag(CCurrencyInfo::kAllowTableCreation))
                items.add(type, fixedBuyIn, m_sources.getBalanceByMoneyType(type));
        }
    }

    CStringUtf8 text;
    appendItem(text, "PossibleMoneyTypes", joined(items.moneyTypes, signedText));
    appendItem(text, "FixedBuyIns", joined(items.fixedBuyIns, signedText));
    appendItem(text, "MinBuyIns", joined(items.minMaxBuyIns, signedText));
    appendItem(text, "MaxBuyIns", joined(items.minMaxBuyIns, signedText));
    if (baseStakes > 0) {
        appendItem(text, "BaseStakes", signedText(baseStakes));
        appendItem(text, "BaseStakesMoneyTypes", signedText(wanted));
    }
    appendItem(text, "PlayerCash", joined(items.playerCash, signedText));

    if (!potTypes.empty())
        appendItem(text, "PotTypes", joined(potTypes, signedText));
    if (!allowedSeats.empty())
        appendItem(text, "TableAllowedSeats", joined(allowedSeats, unsignedText));
    if (minPlayers >= 0)
        appendItem(text, "MinPlayers", signedText(minPlayers));
    if (buyInMultiplier != 0)
        appendItem(text, "BuyInBBMultiplier", unsignedText(buyInMultiplier));
    if (!gameTypes.empty())
        appendItem(text, "GameTypes", joined(gameTypes, signedText));
    if (numberOfTables >= 0)
        appendItem(text, "NumberOfTables", signedText(numberOfTables));
    if (!sortBy.empty())
        appendItem(text, "SortBy", sortBy);
    return text;
}

CStringUtf8 CPlayNowParameters::templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                        const CStringUtf8& sortBy, const CStringUtf8& password,
                                                        std::int64_t fixedBuyIn) const
{
    CStringUtf8 text("TemplateTableId=");
    text.append(CStringUtf8::fromUInt32(templateTableId));
    text.append(";PossibleMoneyTypes=").append(signedText(moneyType));
    text.append(";PlayerCash=").append(signedText(m_sources.getBalanceByMoneyType(moneyType)));
    text.append(";SortBy=").append(sortBy);
    if (!password.empty())
        text.append(";Password=").append(password);
    if (fixedBuyIn > 0)
        text.append(";FixedBuyIns=").append(signedText(fixedBuyIn));
    return text;
}

} // namespace Vivor::cdm
