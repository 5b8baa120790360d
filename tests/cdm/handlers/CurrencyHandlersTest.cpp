// The currencies list (versioned; it refills the money-type converter and may
// choose the display money type) and the exchange rates, through the data
// model's handlers.

#include "LobbyHandlersFixture.h"

#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"
#include "support/ModelTestAccess.h"

namespace lobbyhandlerstest {
namespace {

using Vivor::CCurrencyExchangeRateInfo;
using Vivor::CCurrencyInfo;

constexpr std::uint32_t kActive = 0x1;
constexpr std::uint32_t kDefault = 0x20000;

CCurrencyInfo currency(std::uint32_t id, char moneyType, const char* alias, const char* name, const char* format,
                       std::uint32_t flags)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = moneyType;
    info.alias = alias;
    info.name = name;
    info.format = format;
    info.isoCode = alias;
    info.flags = flags;
    return info;
}

std::shared_ptr<CMessage> currencyList(long long version, const std::vector<CCurrencyInfo>& currencies)
{
    auto message = makeMessage(444);
    setField<long long>(*message, "version", version);
    addRecords(*message, "currencies", currencies);
    return message;
}

class CurrencyHandlersTest : public LobbyHandlersFixture
{
protected:
    void SetUp() override
    {
        LobbyHandlersFixture::SetUp();
        m_savedUseDefault = configuration().m_useDefaultMoneyTypeAsDisplay;
        configuration().m_useDefaultMoneyTypeAsDisplay = false;
        Vivor::defaultStringBundle().setText("enum.mt.tour", "Tournament chips");
    }

    void TearDown() override
    {
        LobbyHandlersFixture::TearDown();
        configuration().m_useDefaultMoneyTypeAsDisplay = m_savedUseDefault;
        Vivor::restoreBuiltInItems(Vivor::converter_names::kMoneyType);
    }

    static Vivor::common::CVivorConfiguration& configuration()
    {
        return Vivor::common::CVivorConfiguration::instance();
    }

    static Vivor::CValueTextConverter& moneyTypes()
    {
        return Vivor::valueTextConverter(Vivor::converter_names::kMoneyType);
    }

    Vivor::cdm::CCurrencies& store() { return testsupport::CModelTestAccess::stores(*m_model).currencies(); }

private:
    bool m_savedUseDefault = false;
};

TEST_F(CurrencyHandlersTest, FirstListFillsStoreConverterAndVersion)
{
    deliver(currencyList(5, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive | kDefault),
                             currency(2, 'P', "mt.play", "Play chips", "%1 chips", kActive),
                             currency(3, 'Z', "mt.old", "Retired", "%1 z", 0)}));

    EXPECT_EQ(types(take()), std::vector<int>{79});
    EXPECT_EQ(store().getVersion(), 5u);
    EXPECT_EQ(store().getCurrencyIdByMoneyType('R'), 1u);
    EXPECT_EQ(store().getCurrencyIdByMoneyType('P'), 2u);
    // An inactive currency is not stored, but still names its money type.
    EXPECT_EQ(store().getCurrencyIdByMoneyType('Z'), 0u);

    const Vivor::CValueTextItem dollars = moneyTypes().getItemByValue('R');
    EXPECT_EQ(dollars.key, "mt.usd");
    EXPECT_EQ(dollars.text, "Dollars");
    EXPECT_EQ(dollars.format, "$%1");
    EXPECT_EQ(moneyTypes().getItemByKey("mt.play").value, 'P');
    EXPECT_EQ(moneyTypes().getItemByValue('Z').text, "Retired");
    const Vivor::CValueTextItem chips = moneyTypes().getItemByValue('T');
    EXPECT_EQ(chips.key, "mt.tour");
    EXPECT_EQ(chips.text, "Tournament chips");
    EXPECT_EQ(chips.format, "%1");
}

TEST_F(CurrencyHandlersTest, ConverterForgetsItemsTheListNoLongerHolds)
{
    // Whatever the converter held before (its built-in money types) gives way
    // to the server's list.
    deliver(currencyList(1, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive)}));
    EXPECT_EQ(moneyTypes().getItemByValue('P').key, Vivor::CValueTextConverter::defaultItem().key);
    deliver(currencyList(2, {currency(2, 'P', "mt.play", "Play chips", "%1", kActive)}));
    EXPECT_EQ(moneyTypes().getItemByValue('R').key, Vivor::CValueTextConverter::defaultItem().key);
    EXPECT_EQ(moneyTypes().getItemByValue('P').text, "Play chips");
}

TEST_F(CurrencyHandlersTest, ListThatIsNotNewerOnlyAnnounces)
{
    deliver(currencyList(5, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive)}));
    take();

    for (long long version : {5LL, 4LL}) {
        SCOPED_TRACE(version);
        deliver(currencyList(version, {currency(1, 'R', "mt.usd", "Euros", "E%1", kActive),
                                       currency(9, 'E', "mt.eur", "Euros", "E%1", kActive)}));
        EXPECT_EQ(types(take()), std::vector<int>{79});
        EXPECT_EQ(store().getVersion(), 5u);
        EXPECT_EQ(store().getCurrencyIdByMoneyType('E'), 0u);
        EXPECT_EQ(store().getCurrencyInfo(1).name, "Dollars");
        EXPECT_EQ(moneyTypes().getItemByValue('R').text, "Dollars");
    }

    deliver(currencyList(6, {currency(1, 'R', "mt.usd", "Dollars (new)", "$%1", kActive)}));
    EXPECT_EQ(types(take()), std::vector<int>{79});
    EXPECT_EQ(store().getVersion(), 6u);
    EXPECT_EQ(store().getCurrencyInfo(1).name, "Dollars (new)");
    EXPECT_EQ(moneyTypes().getItemByValue('R').text, "Dollars (new)");
}

TEST_F(CurrencyHandlersTest, VersionsCompareUnsigned)
{
    // A version with the top bit set is the larger one.
    deliver(currencyList(7, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive)}));
    deliver(currencyList(-1, {currency(1, 'R', "mt.usd", "Later", "$%1", kActive)}));
    EXPECT_EQ(store().getCurrencyInfo(1).name, "Later");
    deliver(currencyList(8, {currency(1, 'R', "mt.usd", "Earlier", "$%1", kActive)}));
    EXPECT_EQ(store().getCurrencyInfo(1).name, "Later");
}

TEST_F(CurrencyHandlersTest, FirstListMayChooseTheDisplayMoneyType)
{
    struct CCase
    {
        const char* name;
        bool option;
        std::uint32_t flags;
        std::int32_t chosenBefore;
        std::int32_t expected;
    };
    const CCase cases[] = {
        {"option on, default currency", true, kActive | kDefault, '_', 'R'},
        {"option off", false, kActive | kDefault, '_', '_'},
        {"no default currency", true, kActive, '_', '_'},
        {"already chosen", true, kActive | kDefault, 'P', 'P'},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
        configuration().m_useDefaultMoneyTypeAsDisplay = c.option;
        if (c.chosenBefore != '_')
            m_model->setDisplayMoneyType(c.chosenBefore);
        deliver(currencyList(1, {currency(1, 'R', "mt.usd", "Dollars", "$%1", c.flags),
                                 currency(2, 'P', "mt.play", "Play", "%1", kActive)}));
        EXPECT_EQ(m_model->getDisplayMoneyType(), c.expected);
    }
}

TEST_F(CurrencyHandlersTest, LaterListDoesNotChooseAgain)
{
    configuration().m_useDefaultMoneyTypeAsDisplay = true;
    deliver(currencyList(1, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive | kDefault)}));
    ASSERT_EQ(m_model->getDisplayMoneyType(), 'R');

    // The store is no longer empty: a new default does not move the choice,
    // nor does a reset choice get made again.
    deliver(currencyList(2, {currency(1, 'R', "mt.usd", "Dollars", "$%1", kActive),
                             currency(2, 'E', "mt.eur", "Euros", "E%1", kActive | kDefault)}));
    EXPECT_EQ(m_model->getDisplayMoneyType(), 'R');
    m_model->setDisplayMoneyType('_');
    deliver(currencyList(3, {currency(2, 'E', "mt.eur", "Euros", "E%1", kActive | kDefault)}));
    EXPECT_EQ(m_model->getDisplayMoneyType(), '_');
}

// ---- CurrencyExchangeRateList

CCurrencyExchangeRateInfo rate(std::uint32_t from, std::uint32_t to, long long value)
{
    CCurrencyExchangeRateInfo info;
    info.cf = from;
    info.ct = to;
    info.er = value;
    return info;
}

std::shared_ptr<CMessage> rateList(const std::vector<CCurrencyExchangeRateInfo>& rates)
{
    auto message = makeMessage(447);
    addRecords(*message, "currencyExchangeRates", rates);
    return message;
}

TEST_F(CurrencyHandlersTest, ExchangeRatesMergeByPairAndAnnounce)
{
    deliver(rateList({rate(1, 2, 90000), rate(2, 1, 111000)}));
    EXPECT_EQ(types(take()), std::vector<int>{80});

    deliver(rateList({rate(1, 2, 95000), rate(1, 3, 7000)}));
    EXPECT_EQ(types(take()), std::vector<int>{80});

    struct CExpected
    {
        std::uint32_t from;
        std::uint32_t to;
        long long value;
    };
    for (const CExpected& e : {CExpected{1, 2, 95000}, CExpected{2, 1, 111000}, CExpected{1, 3, 7000}}) {
        CCurrencyExchangeRateInfo stored;
        ASSERT_TRUE(m_model->exchangeRates().getExchangeRate(e.from, e.to, stored)) << e.from << "->" << e.to;
        EXPECT_EQ(stored.er, e.value);
    }

    // An empty list changes nothing but is still announced.
    deliver(rateList({}));
    EXPECT_EQ(types(take()), std::vector<int>{80});
    CCurrencyExchangeRateInfo stored;
    EXPECT_TRUE(m_model->exchangeRates().getExchangeRate(2, 1, stored));
}

} // namespace
} // namespace lobbyhandlerstest
