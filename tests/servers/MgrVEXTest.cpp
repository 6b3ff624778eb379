/*
 * Feeds sample addresses to CMgrVEX::SplitServerAddress and compares the host and path it returns.
 */
#include "servers/MgrVEX.h"

#include <gtest/gtest.h>

namespace {

TEST(MgrVEXTest, TheServerAddressSplitsIntoHostAndPath)
{
    // A leading slash leaves no host part, so "/query" stays whole as the host and the path
    // becomes "TDS".
    struct Case {
        const char* address;
        const char* host;
        const char* path;
    } cases[] = {
        {"10.0.0.1/query", "10.0.0.1", "query"},
        {"10.0.0.1\\query/x", "10.0.0.1", "query/x"},
        {"10.0.0.1", "10.0.0.1", "TDS"},
        {"/query", "/query", "TDS"},
        {"", "", "TDS"},
    };
    for (const Case& c : cases) {
        CString strHost;
        CString strPath;
        CMgrVEX::SplitServerAddress(c.address, strHost, strPath);
        EXPECT_STREQ(strHost, c.host) << c.address;
        EXPECT_STREQ(strPath, c.path) << c.address;
    }
}

} // namespace
