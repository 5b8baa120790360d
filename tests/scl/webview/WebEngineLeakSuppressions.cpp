// Qt WebEngine's browser process keeps objects until the process ends, and
// so do the libraries it loads: the system bus connection and the font
// configuration. The quick banner's QML engine keeps its compiled types and
// their data (strings and addresses made through Qt Core) as long.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5WebEngineCore.so\n"
           "leak:libQt5Qml.so\n"
           "leak:QArrayData::allocate\n"
           "leak:QUrl::detach\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
