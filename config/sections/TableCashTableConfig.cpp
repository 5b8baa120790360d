#include "config/sections/TableCashTableConfig.h"

namespace Vivor {

namespace {

const SNamedCashListNames kTableNames = {"table-cash-table", "table-cash-item", "Duplicate cashTableItem found. Name=",
                                         "Table cash item config: No default item has been found."};

const SNamedCashListNames kChineseNames = {
    "chinese-table-cash-table", "chinese-table-cash-item",
    "Duplicate chinese cashTableItem found. Name=", "Chinese table cash item config: No default item has been found."};

} // namespace

CTableCashTableConfig::CTableCashTableConfig() : CNamedCashList(kTableNames)
{
    reset();
}

void CTableCashTableConfig::reset()
{
    m_items.clear();
}

CChineseTableCashTableConfig::CChineseTableCashTableConfig() : CNamedCashList(kChineseNames)
{
    reset();
}

void CChineseTableCashTableConfig::reset()
{
    m_items.clear();
}

} // namespace Vivor
