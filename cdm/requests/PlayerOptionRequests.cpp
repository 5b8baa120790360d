// The player's options kept by the server ("CustomOptionsQuery"): read,
// store and remove them by key. Values travel as text (OptionValueText.h).

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/OptionValueText.h"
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
void sendPlayerOptions(CClientDataModel& model, std::uint32_t operation,
                       const std::vector<CClientDataModel::TPlayerOption>& options, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::CustomOptionsQuery>();
    msg::set(*message, msg::CustomOptionsQuery::playerId, model.myPlayer().getPlayerId());
    msg::set(*message, msg::CustomOptionsQuery::operation, operation);
    for (const CClientDataModel::TPlayerOption& option : options)
        msg::append(*message, msg::CustomOptionsQuery::optionsList, CPlayerOptionInfo(option.first, option.second));
    model.sendRequest(message, requester);
}

// Options named by their keys alone (value empty): to read or remove them.
void sendPlayerOptionKeys(CClientDataModel& model, std::uint32_t operation, const std::vector<CStringUtf8>& keys,
                          void* requester)
{
    std::vector<CClientDataModel::TPlayerOption> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    sendPlayerOptions(model, operation, options, requester);
}

} // namespace

void CClientDataModel::requestPlayerOptions(const std::vector<CStringUtf8>& keys, void* requester)
{
    sendPlayerOptionKeys(*this, kReadOptions, keys, requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, const CStringUtf8& value, void* requester)
{
    sendPlayerOptions(*this, kStoreOptions, {TPlayerOption(key, value)}, requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, const char* value, void* requester)
{
    requestSetPlayerOption(key, CStringUtf8(value), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, bool value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, std::int32_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, std::uint32_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, std::int64_t value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, double value, void* requester)
{
    requestSetPlayerOption(key, optionValueText(value), requester);
}

void CClientDataModel::requestSetPlayerOptions(const std::vector<TPlayerOption>& options, void* requester)
{
    sendPlayerOptions(*this, kStoreOptions, options, requester);
}

void CClientDataModel::requestRemovePlayerOption(const CStringUtf8& key, void* requester)
{
    sendPlayerOptionKeys(*this, kRemoveOptions, {key}, requester);
}

void CClientDataModel::requestRemovePlayerOptions(const std::vector<CStringUtf8>& keys, void* requester)
{
    sendPlayerOptionKeys(*this, kRemoveOptions, keys, requester);
}

} // namespace Vivor::cdm
