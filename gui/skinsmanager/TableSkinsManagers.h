#pragma once

// The table-side skins by table skin id: tables carry a skin id, and for
// each kind a collection maps ids to managers. The entry of id 0 is the
// general one: an id without an entry of its own uses it. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "gui/skinsmanager/SkinsManager.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vivor::gui {

template <typename Manager>
class CSkinsManagerCollection
{
public:
    virtual ~CSkinsManagerCollection() = default;

    // The manager of the id, else that of id 0, else none.
    Manager* findSkin(std::uint32_t id) const
    {
        auto found = m_managers.find(id);
        if (found == m_managers.end())
            found = m_managers.find(0);
        return found == m_managers.end() ? nullptr : found->second.get();
    }
    // Creates a manager (with nothing loaded) for an id without one.
    void addSkin(std::uint32_t id)
    {
        if (m_managers.find(id) == m_managers.end())
            m_managers.emplace(id, makeManager(id));
    }
    void removeSkin(std::uint32_t id) { m_managers.erase(id); }
    void removeAllButDefault()
    {
        for (auto it = m_managers.begin(); it != m_managers.end();) {
            if (it->first != 0)
                it = m_managers.erase(it);
            else
                ++it;
        }
    }
    // Loads the folder into every manager, in ascending id order.
    void loadSkinForAll(const qal::base::CStringUtf8& folder)
    {
        for (auto& entry : m_managers)
            entry.second->LoadSkinFromPath(folder);
    }
    void setLanguageForAll(const qal::base::CStringUtf8& languageCode)
    {
        for (auto& entry : m_managers)
            entry.second->strings().setLanguageCode(languageCode);
    }

    std::size_t size() const noexcept { return m_managers.size(); }
    // The first manager, in ascending id order, for which the test holds; none when none does.
    template <typename Test>
    Manager* findManager(Test test) const
    {
        for (const auto& entry : m_managers) {
            if (test(*entry.second))
                return entry.second.get();
        }
        return nullptr;
    }

protected:
    virtual std::unique_ptr<Manager> makeManager(std::uint32_t id) const = 0;

private:
    std::map<std::uint32_t, std::unique_ptr<Manager>> m_managers;
};

class CClientTableSkinsManager : public CSkinsManagerCollection<CTableSkinsManager>
{
public:
    explicit CClientTableSkinsManager(bool chinese) : m_chinese(chinese) {}
    bool isChinese() const noexcept { return m_chinese; }

protected:
    std::unique_ptr<CTableSkinsManager> makeManager(std::uint32_t id) const override
    {
        return std::make_unique<CTableSkinsManager>(static_cast<std::int32_t>(id), m_chinese);
    }

private:
    bool m_chinese;
};

// A collection whose managers are made without arguments.
template <typename Manager>
class CPlainSkinsManagerCollection : public CSkinsManagerCollection<Manager>
{
protected:
    std::unique_ptr<Manager> makeManager(std::uint32_t) const override { return std::make_unique<Manager>(); }
};

class CClientTableBackgroundSkinsManager : public CPlainSkinsManagerCollection<CTableBackgroundSkinsManager>
{
};

class CClientFeltSkinsManager : public CPlainSkinsManagerCollection<CFeltSkinsManager>
{
};

class CClientCardsSkinsManager : public CPlainSkinsManagerCollection<CCardsSkinsManager>
{
};

class CClientCardBackSkinsManager : public CPlainSkinsManagerCollection<CCardBackSkinsManager>
{
};

// The program-wide switch of separate table skins for Chinese poker; off
// unless the program turns it on. Off, Chinese poker tables use the table
// skins and the Chinese collection stays empty.
bool useSeparateChineseTableSkins();
void setUseSeparateChineseTableSkins(bool on);

// The program's collections, made on first use.
CClientTableSkinsManager& getClientTableSkinsManager();
CClientTableSkinsManager& getClientChineseTableSkinsManager();
CClientTableBackgroundSkinsManager& getClientTableBackgroundSkinsManager();
CClientFeltSkinsManager& getClientFeltSkinsManager();
CClientCardsSkinsManager& getClientCardsSkinsManager();
CClientCardBackSkinsManager& getClientCardBackSkinsManager();

} // namespace Vivor::gui
