// The first text drawn loads the system's font configuration, and fontconfig
// keeps its caches until the process ends; the gesture recognizers of kinetic
// scrolling belong to Qt's gesture manager, which lives as long as the
// program's application object.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:QScroller::grabGesture\n";
}
