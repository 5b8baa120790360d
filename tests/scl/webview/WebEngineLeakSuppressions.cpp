// Qt WebEngine's browser process keeps objects until the process ends, and
// so do the libraries it loads: the system bus connection and the font
// configuration.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5WebEngineCore.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
