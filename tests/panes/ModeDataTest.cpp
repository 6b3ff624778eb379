/*
 * Exercises CModeData, the base of the modes' settings: repairing fonts in Validate, splitting
 * parameter text, stripping settings for a shared form and stepping the font size. Where the base
 * class reports through virtual hooks, CRecordingModeData logs the calls in order, and the tests
 * compare that log. The default font size and faces are set on the shared GetSysParam object, and
 * they stay set when the test ends.
 */
#include "panes/ModeData.h"

#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "outside/muSymbol/ListID.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Settings that record what their parameter hooks were handed.
class CRecordingModeData : public CModeData {
public:
    void SetParamSymbol(const CString& strPart) override { calls.push_back("S:" + std::string(strPart)); }
    void SetParamOption(const CString& strPart) override { calls.push_back("O:" + std::string(strPart)); }
    // The log keeps just the symbol and ignores both flags, so "C:" stands for a call with an
    // empty symbol.
    BOOL CheckSymbol(const CString& strSymbol, BOOL, BOOL) override
    {
        calls.push_back("C:" + std::string(strSymbol));
        return TRUE;
    }

    std::vector<std::string> calls;
};

} // namespace

TEST(ModeData, ValidateRepairsTheFontChoice)
{
    GetSysParam()->SetDefaultFontSize(13);
    GetSysParam()->SetFonts("TextFace", "DigitFace");
    // Asked of the font manager instead of written as a number, so the test does not depend on the
    // screen it runs on.
    const int nScreen = GetFontMgr2()->GetScreenFontSize();
    const struct {
        int nStored;
        int nExpected;
    } cases[] = {{0, 13}, {9, nScreen}, {33, nScreen}, {17, 17}, {10, 10}, {32, 32}};
    for (const auto& c : cases) {
        CModeData data;
        data.SetFontSize(c.nStored);
        data.Validate();
        EXPECT_EQ(data.GetFontSize(), c.nExpected) << c.nStored;
        EXPECT_EQ(data.GetTextFontFace(), "TextFace");
        EXPECT_EQ(data.GetDigitFontFace(), "DigitFace");
    }

    CModeData kept;
    kept.SetTextFontFace("Mine");
    kept.Validate();
    EXPECT_EQ(kept.GetTextFontFace(), "Mine");
}

TEST(ModeData, ParameterTextSplitsAtTheFirstSemicolon)
{
    const struct {
        const char* param;
        std::vector<std::string> calls;
    } cases[] = {
        {"", {}},
        {"2330", {"S:2330"}},
        {"2330;", {"S:2330"}},
        {";opt", {"O:opt"}},
        {"2330;a;b", {"S:2330", "O:a;b"}},
        {";", {}},
    };
    for (const auto& c : cases) {
        CRecordingModeData data;
        data.SetParam(c.param, 0);
        EXPECT_EQ(data.calls, c.calls) << c.param;
    }
}

TEST(ModeData, SharedFormKeepsOnlyWhatTheUserKeeps)
{
    CRecordingModeData dropping;
    dropping.SetFontSize(20);
    dropping.SetTextFontFace("T");
    dropping.ClearNonUserSettings();
    EXPECT_EQ(dropping.GetFontSize(), 0);
    EXPECT_EQ(dropping.GetTextFontFace(), "");
    // Without the user's symbol flag the symbol is cleared through CheckSymbol with an empty
    // string, hence one logged call; with the flag set there is none.
    EXPECT_EQ(dropping.calls, std::vector<std::string>({"C:"}));

    CRecordingModeData keeping;
    keeping.SetFontSize(20);
    keeping.SetTextFontFace("T");
    keeping.SetUseUserFont(1);
    keeping.SetUseUserSymbol(1);
    keeping.ClearNonUserSettings();
    EXPECT_EQ(keeping.GetFontSize(), 20);
    EXPECT_EQ(keeping.GetTextFontFace(), "T");
    EXPECT_TRUE(keeping.calls.empty());
}

TEST(ModeData, FontStepsFollowTheSizeTable)
{
    CModeData data;
    const struct {
        int nFrom;
        BOOL bLarger;
        int nTo;
        // Stepping works only from a size in the table: 16 goes to 18, while 17 stays put in both
        // directions. The ends 10 and 32 do not wrap, and the result is FALSE whenever the size
        // stays.
        BOOL bChanged;
    } cases[] = {{16, TRUE, 18, TRUE}, {17, TRUE, 17, FALSE}, {17, FALSE, 17, FALSE}, {32, TRUE, 32, FALSE},
        {10, FALSE, 10, FALSE}};
    for (const auto& c : cases) {
        data.SetFontSize(c.nFrom);
        EXPECT_EQ(c.bLarger ? data.EnlargeFont() : data.ShrinkFont(), c.bChanged) << c.nFrom;
        EXPECT_EQ(data.GetFontSize(), c.nTo) << c.nFrom;
    }
    EXPECT_FALSE(data.AcceptListType(3));
    EXPECT_TRUE(data.AcceptListType(2));
}

TEST(ModeData, AListIdentifierIsMadeFromItsKindAndName)
{
    // Passing here means returning at all: with no target there is nothing to fill in.
    MakeListID(NULL, 1, "TSE");
    CListID id;
    MakeListID(&id, 6, "Mine");
    EXPECT_EQ(id.GetType(), 6);
    EXPECT_EQ(id.GetID(), "Mine");
}
