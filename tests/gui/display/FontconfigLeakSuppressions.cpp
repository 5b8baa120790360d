// The skin tests render pictures with texts, and fontconfig keeps some of
// what it parses for the life of the process; that is not ours to report.
// The hook may be defined once in the program: every area of gui_tests
// shares this one.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
