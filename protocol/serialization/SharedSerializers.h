#pragma once

// Every serializer class and its one shared instance. The serializers hold no
// state of their own; the instances are constant-initialised, so they are
// ready before any static constructor of another file runs, and any thread may
// use them.

#include "protocol/serialization/AsSerializer.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"
#include "protocol/serialization/VarIntSerializer.h"

namespace Vivor {

template <typename TSerializer>
inline const TSerializer sharedSerializer{};

} // namespace Vivor
