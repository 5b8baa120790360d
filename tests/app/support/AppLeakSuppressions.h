#pragma once

// The tests that start Qt WebEngine say so: its browser process and the
// libraries it loads keep objects until the process ends, which the leak
// checker is then told to leave out.

namespace apptestleaks {

void noteWebEngineStarted();

} // namespace apptestleaks
