// The first label loads the system's font configuration, and fontconfig keeps
// its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
