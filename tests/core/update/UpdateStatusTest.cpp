#include "core/update/UpdateExceptions.h"
#include "core/update/UpdateStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qal::base::CStringUtf8;
using namespace Vivor::cc;

namespace updatestatustest {
namespace {

TEST(UpdateStatusTest, StatusAddressAndShape)
{
    EXPECT_EQ(serviceStatusUrl(CStringUtf8("status.example"), CStringUtf8("lobby.example"), 1700000000),
              "https://status.example/lobby.example/status.json?anticache=1700000000");
    EXPECT_TRUE(isServiceStatusShaped(CStringUtf8("  {\"status\":0}\n")));
    EXPECT_FALSE(isServiceStatusShaped(CStringUtf8("<html>{}</html>")));
    EXPECT_FALSE(isServiceStatusShaped(CStringUtf8("")));
}

TEST(UpdateStatusTest, StatusDocumentDecidesWhetherTheUpdateGoesOn)
{
    struct Row
    {
        const char* name;
        bool failed;
        const char* document;
        bool stops;
        const char* message;
        const char* opened;
    };
    const Row rows[] = {
        {"failed request", true, "{\"status\":1}", false, "", ""},
        {"empty text", false, "", false, "", ""},
        {"not JSON", false, "{status:1}", false, "", ""},
        {"not an object", false, "[1]", false, "", ""},
        {"no status", false, "{\"message\":\"m\"}", false, "", ""},
        {"status 0", false, "{\"status\":0,\"message\":\"m\"}", false, "", ""},
        {"status 0.0", false, "{\"status\":0.0}", false, "", ""},
        {"status with a fraction counts as 0", false, "{\"status\":1.5}", false, "", ""},
        {"status text not a number", false, "{\"status\":\"x1\"}", false, "", ""},
        {"status true is not a number", false, "{\"status\":true}", false, "", ""},
        {"status 1 without message", false, "{\"status\":1}", true, "", ""},
        {"status text 2, empty page", false, "{\"status\":\"2\",\"message\":\"Back soon\",\"redirect-url\":\"\"}", true,
         "Back soon", ""},
        {"status 2 with page", false,
         "{\"status\":2,\"message\":\"Back soon\",\"redirect-url\":\"https://status.example/x?a=1\"}", true,
         "Back soon", "https://status.example/x?a=1"},
        {"status 2 with a page that is no web address", false,
         "{\"status\":2,\"message\":\"m\",\"redirect-url\":\"file:///usr/bin/xterm\"}", true, "m", ""},
        {"status 3 does not open the page", false,
         "{\"status\":3,\"message\":\"m\",\"redirect-url\":\"https://status.example/\"}", true, "m", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string opened;
        const auto open = [&opened](const CStringUtf8& page) { opened = page.toStdString<char>(); };
        try {
            evaluateServiceStatus(row.failed, CStringUtf8(row.document), open);
            EXPECT_FALSE(row.stops);
        } catch (const EServerMaintenance& error) {
            EXPECT_TRUE(row.stops);
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(opened, row.opened);
    }
}

TEST(UpdateStatusTest, CheckReplies)
{
    const std::vector<std::pair<const char*, bool>> rows = {
        {"ok", true},
        {"  OK \n", true},
        {"Ok:0:Success", true},
        {"{\"code\":0,\"data\":[]}", true},
        {"{\"Code\":0}", true},
        {"{\"code\": 0}", false},
        {"{\"code\":1}", false},
        {"okay", false},
        {"", false},
        {"Connection refused", false},
    };
    for (const auto& [reply, accepted] : rows)
        EXPECT_EQ(isCheckReplyAccepted(CStringUtf8(reply)), accepted) << reply;
}

} // namespace
} // namespace updatestatustest
