#pragma once

// The protobuf mirror of the lobby lists (lobby_lists.proto), filled from the
// same records as the client's own messages.

#include "lobby_lists.pb.h"

#include "protocol/messages/Message.h"

namespace lobbylists {

// The message must be a "TablesList" or a "TournamentsList" respectively.
void fillTablesList(const Vivor::CMessage& message, pblists::TablesList& list);
void fillTournamentsList(const Vivor::CMessage& message, pblists::TournamentsList& list);

} // namespace lobbylists
