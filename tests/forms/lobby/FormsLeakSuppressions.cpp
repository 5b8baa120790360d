// The dialog tests' suppressions (the QML engine, fontconfig and the X
// connection's D-Bus link live until the process ends), and the texts of the
// quick sort list's items: the list's delegates keep them in the QML
// engine's JavaScript heap, which the leak checker does not scan.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Qml.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\nleak:QScroller::grabGesture\n"
           "leak:Vivor::scl::CQuickComboBox::addItem\n";
}

// Whole allocation stacks, so that the suppressions above see the engine's
// frames below the string and container allocations it makes through Qt Core.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
