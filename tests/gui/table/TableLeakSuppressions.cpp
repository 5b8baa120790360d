// The table windows' tests show real widgets and quick buttons. Fontconfig
// keeps some of what it parses for the life of the process, and the
// program's one QML engine lives until the process ends, as it does in the
// client: its JavaScript heap lies in memory the leak checker does not scan,
// so whatever the engine's objects hold looks unreferenced at exit. That is
// not ours to report. The hooks may be defined once in the program.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libQt5Qml.so\nleak:libdbus-1.so\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// Whole allocation stacks, so that the suppressions above see the engine's
// frames below the string and container allocations it makes through Qt Core.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
