#include "TableCurrencySource.h"

#include "protocol/money/BalanceListDump.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using Vivor::balanceListDump;
using Vivor::CBalanceList;

namespace {

TEST(BalanceListDump, EmptyListShowsTheCountAlone)
{
    EXPECT_EQ(balanceListDump(", balances=", CBalanceList()), ", balances=0");
}

TEST(BalanceListDump, OneLinePerEntryWithKeyAndMoneyText)
{
    CTableCurrencySource source;
    source.addCurrency('_', 2, "%1 EUR");
    const CScopedCurrencySource installed(source);

    CBalanceList list;
    list.setBalance('_', 123456);
    EXPECT_EQ(balanceListDump(", balances=", list), ", balances=1\n[0] (mt.unknown, 1,234.56 EUR)\n");
    list.setBalance('_', 5); // the leading zero shows, a zero fraction does not
    EXPECT_EQ(balanceListDump("b=", list), "b=1\n[0] (mt.unknown, 0.05 EUR)\n");
    list.setBalance('_', 100);
    EXPECT_EQ(balanceListDump("b=", list), "b=1\n[0] (mt.unknown, 1 EUR)\n");
}

TEST(BalanceListDump, EntriesAreNumberedInMapOrder)
{
    CBalanceList list;
    list.setBalance('R', -5);
    list.setBalance('_', 7);
    const std::string text = balanceListDump("b=", list).c_str();
    // Without a currency source the amounts are plain numbers; 'R' has no key yet.
    const std::string first = list.balances().begin()->first == 'R' ? "(default, -5)" : "(mt.unknown, 7)";
    const std::string second = first == "(default, -5)" ? "(mt.unknown, 7)" : "(default, -5)";
    EXPECT_EQ(text, "b=2\n[0] " + first + "\n[1] " + second + "\n");
}

} // namespace
