#include "cdm/stores/Countries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using Vivor::CCountryInfo;
using Vivor::cdm::CCountries;

namespace {

CCountryInfo country(std::uint32_t id, const char* isoCode, const char* name, std::uint32_t dialCode = 0)
{
    CCountryInfo info;
    info.id = id;
    info.isoCode = isoCode;
    info.name = name;
    info.dialCode = dialCode;
    info.phoneFormat = "+## ###";
    info.mainCurrency = "EUR";
    info.loginEnabled = true;
    return info;
}

class CountriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.setCountries({country(276, "de", "Germany", 49), country(250, "FR", "France", 33),
                            country(999, "", "Nowhere"), country(5, "XX", ""), country(40, "AT", "Austria", 43)});
    }

    CCountries store;
};


TEST_F(CountriesTest, LookupsIgnoreAsciiCaseOfCodesAndNames)
{
    struct Row
    {
        const char* key;
        bool byCode;
        std::uint32_t expectedId;
    };
    const Row rows[] = {
        {"DE", true, 276},         {"de", true, 276},      {"dE", true, 276},        {"fr", true, 250},
        {"germany", false, 276},   {"GERMANY", false, 276}, {"fRaNcE", false, 250},
        // Without an iso code a country is found by id only.
        {"Nowhere", false, 0},     {"", true, 0},
        // A country without a name is not stored at all.
        {"XX", true, 0},           {"ZZ", true, 0},        {"Atlantis", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const CCountryInfo found = row.byCode ? store.getCountryInfoByCode(row.key) : store.getCountryInfoByName(row.key);
        EXPECT_EQ(found.id, row.expectedId);
    }
    const CCountryInfo germany = store.getCountryInfoByCode("de");
    EXPECT_EQ(germany.isoCode, "de");
    EXPECT_EQ(germany.dialCode, 49u);
    EXPECT_EQ(germany.mainCurrency, "EUR");
    EXPECT_EQ(store.getCountryInfoById(999).name, "Nowhere");
    EXPECT_EQ(store.getCountryInfoById(5).id, 0u);
    EXPECT_EQ(store.getCountryInfoById(5).minAgeToPlay, CCountryInfo().minAgeToPlay);
}

TEST_F(CountriesTest, TheListComesInAscendingIdOrderAndIsReplacedWhole)
{
    std::vector<std::uint32_t> ids;
    for (const CCountryInfo& info : store.getCountries())
        ids.push_back(info.id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{40, 250, 276, 999}));

    store.setCountries({country(1, "AA", "Aland")});
    EXPECT_EQ(store.getCountries().size(), 1u);
    EXPECT_EQ(store.getCountryInfoByCode("DE").id, 0u);
    EXPECT_EQ(store.getCountryInfoByName("germany").id, 0u);
    EXPECT_EQ(store.getCountryInfoById(276).id, 0u);

    store.setCountries({});
    EXPECT_TRUE(store.isEmpty());
}

TEST_F(CountriesTest, TheLaterCountryTakesASharedCodeAndBothStayReachableById)
{
    store.setCountries({country(10, "GB", "Britain"), country(11, "gb", "United Kingdom")});
    EXPECT_EQ(store.getCountryInfoByCode("GB").id, 11u);
    EXPECT_EQ(store.getCountryInfoByName("BRITAIN").id, 10u);
    EXPECT_EQ(store.getCountryInfoById(10).name, "Britain");
    EXPECT_EQ(store.getCountryInfoById(11).name, "United Kingdom");
}

TEST_F(CountriesTest, ANewerListReplacesTheHeldOneAndAnEqualOrOlderOneDoesNot)
{
    CCountries fresh;
    // Version 0 means nothing is held: any list is taken, even version 0.
    EXPECT_TRUE(fresh.replaceIfNewer({country(1, "AA", "Aland")}, 0));
    EXPECT_TRUE(fresh.replaceIfNewer({country(2, "BB", "Bland")}, 7));
    EXPECT_EQ(fresh.getVersion(), 7u);
    EXPECT_FALSE(fresh.replaceIfNewer({country(3, "CC", "Cland")}, 7));
    EXPECT_FALSE(fresh.replaceIfNewer({country(3, "CC", "Cland")}, 6));
    EXPECT_EQ(fresh.getCountryInfoByCode("BB").id, 2u);
    EXPECT_EQ(fresh.getCountryInfoByCode("CC").id, 0u);

    // A new connection asks for the full list again.
    fresh.setVersion(0);
    EXPECT_TRUE(fresh.replaceIfNewer({country(3, "CC", "Cland")}, 7));
    EXPECT_EQ(fresh.getCountryInfoByCode("CC").id, 3u);
    EXPECT_TRUE(fresh.replaceIfNewer({country(4, "DD", "Dland")}, 0xFFFFFFFF00000000ull));
    EXPECT_EQ(fresh.getVersion(), 0xFFFFFFFF00000000ull);
}

TEST_F(CountriesTest, SortingByNamePutsCountryZeroFirstThenUnknownIdsThenNames)
{
    struct Row
    {
        std::uint32_t a;
        std::uint32_t b;
        bool expected;
    };
    const Row rows[] = {
        {0, 5, true},      {5, 0, false},     {7, 7, false},     {0, 0, false},
        // 7 and 8 are not held: by id.
        {7, 8, true},      {8, 7, false},
        // Unknown before held, whatever the ids.
        {1000, 40, true},  {40, 1000, false},
        // Held: by name ("Austria" < "France" < "Germany" < "Nowhere").
        {276, 250, false}, {250, 276, true},  {40, 999, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " < " << row.b);
        EXPECT_EQ(store.compareCountriesByName(row.a, row.b), row.expected);
    }

    std::vector<std::uint32_t> ids{276, 8, 999, 0, 250, 7, 40};
    std::sort(ids.begin(), ids.end(),
              [this](std::uint32_t a, std::uint32_t b) { return store.compareCountriesByName(a, b); });
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 7, 8, 40, 250, 276, 999}));
}

TEST_F(CountriesTest, ReadersNeverSeeAHalfReplacedList)
{
    const std::vector<CCountryInfo> small{country(1, "AA", "Aland"), country(2, "BB", "Bland")};
    const std::vector<CCountryInfo> large{country(3, "CC", "Cland"), country(4, "DD", "Dland"),
                                          country(5, "EE", "Eland")};
    store.setCountries(small);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 3000; ++i)
            store.setCountries(i % 2 == 0 ? large : small);
        done = true;
    });
    std::size_t torn = 0;
    while (!done) {
        const auto list = store.getCountries();
        const bool whole = (list.size() == 2 && list.front().id == 1) || (list.size() == 3 && list.front().id == 3);
        torn += whole ? 0 : 1;
        const std::uint32_t byCode = store.getCountryInfoByCode("BB").id;
        torn += byCode == 2 || byCode == 0 ? 0 : 1;
    }
    writer.join();
    EXPECT_EQ(torn, 0u);
}

} // namespace
