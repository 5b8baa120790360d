// The program's one QML engine lives until the process ends, as it does in
// the client. Its JavaScript heap lies in memory the leak checker does not
// scan, so whatever the engine's objects hold (compiled units, contexts,
// bindings, guarded pointers) looks unreferenced at exit. Fontconfig keeps its
// caches until the process ends, and the X connection's D-Bus link its
// buffers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Qml.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// Whole allocation stacks, so that the suppressions above see the engine's
// frames below the string and container allocations it makes through Qt Core.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
