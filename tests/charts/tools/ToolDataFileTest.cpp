/*
 * Writes two tool records to command text, reads them back, then damages the text to see which
 * records survive. LoadTools refills the same vector on each call, so every size checked belongs
 * to the latest load.
 */
#include "charts/tools/ToolDataFile.h"

#include <gtest/gtest.h>

namespace {

CToolRecord Comment()
{
    CToolRecord tool;
    tool.nToolID = 19;
    tool.nFrequency = 8;
    tool.strSubChart = "1002,5,10,20,1";
    tool.bWholeChart = 1;
    tool.anchors[2] = {20240603, 93000, -12.75, 42};
    // The text holds a semicolon, the character that also ends a record, so it has to survive as
    // Base64.
    tool.text.strText = "up; then, down|";
    tool.text.nStyle = 3;
    tool.style = {2, 3, 0x00FF00, 0x0000FF};
    return tool;
}

TEST(ToolDataFile, EveryFieldComesBackAndADamagedRecordIsLeftOut)
{
    const CToolRecord plain;
    const CString strCommand = CToolDataFile::MakeCommand("2330.TW", "", CToolDataFile::ListText({Comment(), plain}));
    std::vector<CToolRecord> tools;
    ASSERT_TRUE(CToolDataFile::LoadTools("2330.tw", strCommand, tools));
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0], Comment());
    EXPECT_EQ(tools[1], plain);

    // A record cut short and one whose text is no Base64 fall out alone.
    const int nSecond = strCommand.Find(';') + 1;
    const CString strCut = strCommand.Left(nSecond) + "3,8,0;" + strCommand.Mid(nSecond);
    ASSERT_TRUE(CToolDataFile::LoadTools("2330.TW", strCut, tools));
    EXPECT_EQ(tools.size(), 2u);
    CString strBadText = strCommand;
    // "dXA7" is the Base64 form of "up;", the start of the first record's text, and '!' is not in
    // the Base64 alphabet.
    strBadText.Replace("dXA7", "d!A7");
    ASSERT_TRUE(CToolDataFile::LoadTools("2330.TW", strBadText, tools));
    EXPECT_EQ(tools.size(), 1u);
    EXPECT_FALSE(CToolDataFile::LoadTools("2317.TW", strCommand, tools));
    EXPECT_TRUE(tools.empty());
}

} // namespace
