// The control library's tests register fonts and lay out text, and fontconfig
// keeps some of what it parses for the life of the process; that is not ours
// to report. The hook may be defined once in the program: every area of
// scl_tests shares this one.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
