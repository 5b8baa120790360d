#include "FilesTestSupport.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qal::base::CStringUtf8;
using qal::base::EOSError;
using qal::base::EUtf8EncodingException;
using qal::base::loadFileToString;
using qal::test::CLogCapture;
using qal::test::str;

using CLoadFileTest = qal::test::CFilesTest;

TEST_F(CLoadFileTest, ReadsTheWholeFileUpToTheFirstNul)
{
    const struct
    {
        const char* label;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"text", "line one\nline two ü\n", "line one\nline two ü\n"},
        {"NUL in the middle", std::string("before\0after", 12), "before"},
        {"empty", "", ""},
        {"large", std::string(100000, 'q'), std::string(100000, 'q')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeBytes("f.pem", c.bytes);
        EXPECT_EQ(c.text, str(loadFileToString(utf8Path("f.pem"))));
    }
}

TEST_F(CLoadFileTest, Failures)
{
    writeBytes("bad.txt", "ok \xff bad");
    EXPECT_THROW(loadFileToString(utf8Path("bad.txt")), EUtf8EncodingException);

    try {
        loadFileToString(utf8Path("missing.pem"));
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ("Open file '" + path("missing.pem") + "': [errorCode=2] No such file or directory",
                  std::string(e.what()));
    }
}

TEST_F(CLoadFileTest, LogsTheLoad)
{
    CLogCapture::configureAll();
    writeBytes("cert.pem", "x");
    loadFileToString(utf8Path("cert.pem"));
    const auto records = CLogCapture::records("Qal.Config");
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("INFO ", records[0].level);
    EXPECT_EQ("Loading file to string " + path("cert.pem"), records[0].message);
}

} // namespace
