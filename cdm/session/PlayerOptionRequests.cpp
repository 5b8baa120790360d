// The player's options kept by the server ("CustomOptionsQuery"): read,
// store and remove them by key. Values travel as text (OptionValueText.h).

#include "cdm/session/SessionRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/session/OptionValueText.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/records/PlayerOptionInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The operations of CustomOptionsQuery.
constexpr std::uint32_t kReadOptions = 71;
constexpr std::uint32_t kStoreOptions = 73;
constexpr std::uint32_t kRemoveOptions = 82;

// Each option goes into "optionsList" in the order given, key and value
// copied; the list's limit of 10,000 throws qal::base::EVectorMaxSizeExceed
// to the caller and nothing is sent.
void sendPlayerOptions(CRequestChannel& channel, const CMyPlayerStore& myPlayer, std::uint32_t operation,
                       const std::vector<CSessionRequests::TPlayerOption>& options, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::CustomOptionsQuery>();
    msg::set(*message, msg::CustomOptionsQuery::playerId, myPlayer.getPlayerId());
    msg::set(*message, msg::CustomOptionsQuery::operation, operation);
    for (const CSessionRequests::TPlayerOption& option : options)
        msg::append(*message, msg::CustomOptionsQuery::optionsList, CPlayerOptionInfo(option.first, option.second));
    channel.sendRequest(message, requester);
}

// Options named by their keys alone (value empty): to read or remove them.
void sendPlayerOptionKeys(CRequestChannel& channel, const CMyPlayerStore& myPlayer, std::uint32_t operation,
                          const std::vector<CStringUtf8>& keys, void* requester)
{
    std::vector<CSessionRequests::TPlayerOption> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    sendPlayerOptions(channel, myPlayer, operation, options, requester);
}

} // namespace

void CSessionRequests::requestPlayerOptions(const std::vector<CStringUtf8>& keys, void* requester)
{
    sendPlayerOptionKeys(m_channel, m_myPlayer, kReadOptions, keys, requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, const CStringUtf8& value, void* requester)
{
    sendPlayerOptions(m_channel, m_myPlayer, kStoreOptions, {TPlayerOption(key, value)}, requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, const char* value, void* requester)
{
    requestSetPlayerOption(key, CStringUtf8(value), requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, bool value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, std::int32_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, std::uint32_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, std::int64_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CSessionRequests::requestSetPlayerOption(const CStringUtf8& key, double value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CSessionRequests::requestSetPlayerOptions(const std::vector<TPlayerOption>& options, void* requester)
{
    sendPlayerOptions(m_channel, m_myPlayer, kStoreOptions, options, requester);
}

void CSessionRequests::requestRemovePlayerOption(const CStringUtf8& key, void* requester)
{
    sendPlayerOptionKeys(m_channel, m_myPlayer, kRemoveOptions, {key}, requester);
}

void CSessionRequests::requestRemovePlayerOptions(const std::vector<CStringUtf8>& keys, void* requester)
{
    sendPlayerOptionKeys(m_channel, m_myPlayer, kRemoveOptions, keys, requester);
}

} // namespace Vivor::cdm
