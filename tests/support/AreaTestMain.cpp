// The main of the layers' test programs. A layer's tests are linked into one
// program; ctest starts it once per area (a folder below tests/<layer>/), so
// that the areas run in parallel, each in a process of its own with the
// process-wide state (time zone, locale, time source, logging) it would have
// as a program of its own.
//
//   --area=<layer>/<folder>  the tests written in tests/<layer>/<folder>/ and below
//   --area=<layer>           the tests written directly in tests/<layer>/
//
// The area takes the place of --gtest_filter; without it the program runs
// every test, or those --gtest_filter selects.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kAreaOption[] = "--area=";

// Whether a source path (absolute, or relative to the build folder) lies in
// the area.
bool isInArea(const std::string& file, const std::string& area)
{
    const std::string folder = "tests/" + area + "/";
    const bool layerOnly = area.find('/') == std::string::npos;
    for (auto at = file.find(folder); at != std::string::npos; at = file.find(folder, at + 1)) {
        if (at != 0 && file[at - 1] != '/')
            continue;
        if (!layerOnly || file.find('/', at + folder.size()) == std::string::npos)
            return true;
    }
    return false;
}

// A filter of the area's tests: a whole suite where all of its tests are in
// the area, single tests otherwise. Empty when the area has none.
std::string areaFilter(const std::string& area)
{
    std::string filter;
    const auto append = [&filter](const std::string& pattern) {
        if (!filter.empty())
            filter += ':';
        filter += pattern;
    };
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        std::string tests;
        int inArea = 0;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            if (!isInArea(info.file(), area))
                continue;
            ++inArea;
            tests += tests.empty() ? "" : ":";
            tests += std::string(suite.name()) + "." + info.name();
        }
        if (inArea == suite.total_test_count())
            append(std::string(suite.name()) + ".*");
        else if (inArea > 0)
            append(tests);
    }
    return filter;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::string area;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kAreaOption, sizeof kAreaOption - 1) == 0) {
            area = argv[i] + sizeof kAreaOption - 1;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    if (!area.empty()) {
        const std::string filter = areaFilter(area);
        // A wrong area, or a source path this program does not recognise,
        // must not pass as a run of no tests.
        if (filter.empty()) {
            std::fprintf(stderr, "no tests in the area %s\n", area.c_str());
            return 2;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
