#pragma once

// The client configuration's part in the start-up: its start-up defaults,
// which the build's configuration profile fills (a later layer sets the
// filler; without one the configuration keeps its own defaults), and its
// consistency check.

#include <functional>

namespace Vivor::main {

using ConfigurationDefaultsFiller = std::function<void()>;

// Replaces the filler of the start-up defaults; an empty one clears it.
void setConfigurationDefaultsFiller(ConfigurationDefaultsFiller filler);
// Runs the filler; logs when there is none.
void fillConfigurationDefaults();
// The configuration's consistency check; a contradiction is logged as a
// configuration error and the start goes on.
void checkClientConfiguration();

} // namespace Vivor::main
