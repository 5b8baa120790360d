#include "gui/skinsmanager/TableSkinsManagers.h"

namespace Vivor::gui {

namespace {

bool s_separateChineseTableSkins = false;

} // namespace

bool useSeparateChineseTableSkins()
{
    return s_separateChineseTableSkins;
}

void setUseSeparateChineseTableSkins(bool on)
{
    s_separateChineseTableSkins = on;
}

CClientTableSkinsManager& getClientTableSkinsManager()
{
    static CClientTableSkinsManager collection(false);
    return collection;
}

CClientTableSkinsManager& getClientChineseTableSkinsManager()
{
    static CClientTableSkinsManager collection(true);
    return collection;
}

CClientTableBackgroundSkinsManager& getClientTableBackgroundSkinsManager()
{
    static CClientTableBackgroundSkinsManager collection;
    return collection;
}

CClientFeltSkinsManager& getClientFeltSkinsManager()
{
    static CClientFeltSkinsManager collection;
    return collection;
}

CClientCardsSkinsManager& getClientCardsSkinsManager()
{
    static CClientCardsSkinsManager collection;
    return collection;
}

CClientCardBackSkinsManager& getClientCardBackSkinsManager()
{
    static CClientCardBackSkinsManager collection;
    return collection;
}

} // namespace Vivor::gui
