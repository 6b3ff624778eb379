/*
 * Checks that a report header parses into numbered text fields, with \x06 between number and text,
 * \x07 after a field and \x05 closing the header.
 */
#include "charts/ReportHeader.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ReportHeaderTest, FieldsBeforeThePartMarkAreReadTrimmedAndFirstWins)
{
    // Literals are split after \x07 because a following digit would join the hex escape.
    std::unique_ptr<CReportHeader> pHeader(
        ParseReportHeader(CString("3\x06 RPT \x07" "4\x06K1\x07" "3\x06OTHER\x07junk\x07x\x06y\x05" "5\x06body")));
    ASSERT_NE(pHeader, nullptr);
    CString str;
    EXPECT_TRUE(pHeader->GetField(3, str));
    EXPECT_EQ(str, "RPT");
    EXPECT_TRUE(pHeader->GetField(4, str));
    EXPECT_EQ(str, "K1");
    EXPECT_FALSE(pHeader->GetField(5, str));
}

TEST(ReportHeaderTest, ATextWithoutAHeaderGivesNothing)
{
    for (const char* psz : { "3\x06RPT", "\x05" "3\x06RPT", "junk\x05", "" })
        EXPECT_EQ(std::unique_ptr<CReportHeader>(ParseReportHeader(CString(psz))), nullptr) << psz;
}
