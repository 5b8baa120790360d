#pragma once

// The lobby chat store's view of the logged-in account, answered from the
// model's player store.

#include "cdm/stores/ChatMessages.h"

namespace Vivor::cdm {

class CMyPlayerStore;

class CModelChatAccount : public IChatAccount
{
public:
    explicit CModelChatAccount(const CMyPlayerStore& player) : m_player(player) {}

    std::uint32_t loggedInPlayerId() const override;
    bool hasAccountPermission(int permissionId) const override;

private:
    const CMyPlayerStore& m_player;
};

} // namespace Vivor::cdm
