/*
 * Runs a simulator on loopback over a folder with one ten-byte file and checks which bytes /files/
 * hands out. SetUp writes the file, names the folder and then starts the service; Get sends each
 * request through a client of its own. One test goes through Range headers, the other through
 * symbolic links.
 */
#include "brokersim/BrokerSim.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <fstream>

namespace {

class BrokerSimFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stream is a temporary, closed at the end of this statement, so the ten bytes are in
        // the file before a request can come.
        std::ofstream(m_folder.File("file.bin"), std::ios::binary) << "0123456789";
        m_sim.Files().SetFolder(m_folder.Path());
        ASSERT_TRUE(m_sim.Start());
    }

    httplib::Result Get(const std::string& path, const std::string& range = std::string())
    {
        httplib::Client client("127.0.0.1", m_sim.GetPort());
        httplib::Headers headers;
        if (!range.empty())
            headers.emplace("Range", range);
        return client.Get(path.c_str(), headers);
    }

    zultest::CTempFolder m_folder;
    zultest::CTempFolder m_outside;
    // Declared after the folders and so destroyed before them.
    CBrokerSim m_sim;
};

} // namespace

TEST_F(BrokerSimFilesTest, ARangeGivesItsBytesAndNoRangeEndsTheService)
{
    // The offsets are 0 to 9. An end past them is cut to 9, a start at 10 gives 416, and a header
    // that is not one well-formed byte range gets the whole file. 18446744073709551616 is 2^64,
    // one more than 64 bits hold. An empty contentRange expects no such header.
    const struct {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    } cases[] = {
        { "bytes=0-0", 206, "0", "bytes 0-0/10" },
        { "bytes=2-4", 206, "234", "bytes 2-4/10" },
        { "bytes=7-", 206, "789", "bytes 7-9/10" },
        { "bytes=8-99", 206, "89", "bytes 8-9/10" },
        { "bytes=-3", 206, "789", "bytes 7-9/10" },
        { "bytes=10-", 416, "", "bytes */10" },
        { "bytes=18446744073709551616-", 200, "0123456789", "" },
        { "bytes=0-18446744073709551616", 200, "0123456789", "" },
        { "bytes=99999999999999999999999-", 200, "0123456789", "" },
        { "bytes=0-1,4-5", 200, "0123456789", "" },
        { "bytes=5-2", 200, "0123456789", "" },
        { "items=0-1", 200, "0123456789", "" },
    };
    for (const auto& c : cases) {
        httplib::Result result = Get("/files/file.bin", c.range);
        ASSERT_TRUE(result) << c.range << ": the service no longer answers";
        EXPECT_EQ(result->status, c.status) << c.range;
        EXPECT_EQ(result->body, c.body) << c.range;
        EXPECT_EQ(result->get_header_value("Content-Range"), c.contentRange) << c.range;
    }
}

TEST_F(BrokerSimFilesTest, ALinkInTheFolderHandsOutNothingFromOutsideIt)
{
    std::ofstream(m_outside.File("secret.txt")) << "not to be served";
    // The link has to exist: a missing one would give 404 too and prove nothing.
    ASSERT_EQ(symlink(m_outside.File("secret.txt").c_str(), m_folder.File("link.txt").c_str()), 0);
    // A relative target is resolved from the link's own folder, so this one stays inside.
    ASSERT_EQ(symlink("file.bin", m_folder.File("inner.bin").c_str()), 0);
    httplib::Result outside = Get("/files/link.txt");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
    EXPECT_EQ(outside->body.find("not to be served"), std::string::npos);
    httplib::Result inner = Get("/files/inner.bin");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->status, 200) << "a link to a file of the folder itself is served";
    EXPECT_EQ(inner->body, "0123456789");
}
