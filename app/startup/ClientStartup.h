#pragma once

// The whole life of the client process: the presets, the application
// manager and its forms bridge, the Qt application, the update step and the
// main-window loop, then the stop and the teardown.

namespace Vivor::main {

// The process exit code.
int runClient(int argc, char** argv);
// The update step in the loader window; false when it failed.
bool runLoaderWindow();

} // namespace Vivor::main
