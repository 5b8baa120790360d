// The skin tests render pictures with texts, and fontconfig keeps some of
// what it parses for the life of the process; that is not ours to report.
// The list tests make quick lists, and the program's one QML engine lives
// until the process ends, as it does in the client: its JavaScript heap lies
// in memory the leak checker does not scan, so whatever the engine's objects
// hold looks unreferenced at exit.
// The hook may be defined once in a program: the loader tests have a
// program of their own (they make a QApplication for the widget forms).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libQt5Qml.so\nleak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// Whole allocation stacks, so that the suppressions above see the engine's
// frames below the string and container allocations it makes through Qt Core.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
