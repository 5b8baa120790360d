// The same suppressions as the dialog tests': the QML engine, fontconfig and
// the X connection's D-Bus link live until the process ends.
#include "gui/dialogs/DialogLeakSuppressions.cpp"
