/*
 * Checks small text helpers for symbols, menus, colours and tooltips, mostly through tables of
 * inputs and expected results. Most work on a string or array that the caller passes in, so the
 * tests fill it beforehand to show whether a call replaces the content or leaves it alone. The
 * tooltip test needs real windows and therefore runs on the headless desktop.
 */
#include "quotedata/SymbolTextUtil.h"

#include "base/ColorSet.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Pieces(const CStringArray& arr)
{
    std::vector<std::string> pieces;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        pieces.push_back(arr[i].GetString());
    return pieces;
}

TEST(SymbolTextUtilTest, SplittersKeepTheirEmptyFieldsAsTheirRulesSay)
{
    struct Case {
        const char* pszText;
        // An empty field between commas counts as 0, but nothing follows a trailing comma: "1,,2,"
        // gives 1, 0, 2, and ",5" gives 0, 5.
        std::vector<UINT> values;
    } const numbers[] = {{"1,,2,", {1, 0, 2}}, {"", {}}, {"7", {7}}, {",5", {0, 5}}};
    for (const Case& c : numbers) {
        CUIntArray arr;
        // A leftover value that must be gone afterwards, since the splitter replaces the content
        // instead of appending.
        arr.Add(99);
        SplitFieldsToUIntArray(c.pszText, arr, ',');
        std::vector<UINT> got(arr.GetData(), arr.GetData() + arr.GetSize());
        EXPECT_EQ(got, c.values) << c.pszText;
    }
    CStringArray arr;
    SplitTextKeepEmpty("a||b|", "|", &arr);
    // Unlike the number splitter, this one keeps the field after the last separator: three bars
    // make four pieces, and an empty text makes one empty piece.
    EXPECT_EQ(Pieces(arr), (std::vector<std::string>{"a", "", "b", ""}));
    SplitTextKeepEmpty("", "|", &arr);
    EXPECT_EQ(Pieces(arr), (std::vector<std::string>{""}));
    SplitTextKeepEmpty("x", "|", NULL);
}

TEST(SymbolTextUtilTest, MenuTextsAndReplacements)
{
    // Menus take a single ampersand as the mark of an access key. Each one is doubled on its own,
    // so a pair becomes four.
    EXPECT_STREQ(DoubleAmpersands("A&B&&C"), "A&&B&&&&C");
    CString str("a-b-c");
    // The replacement contains the searched text, so the search must go on behind what it
    // inserted; otherwise it would never end. The result counts replacements.
    EXPECT_EQ(ReplaceAll(&str, "-", "--"), 2);
    EXPECT_STREQ(str, "a--b--c");
    EXPECT_EQ(ReplaceAll(NULL, "-", "+"), 0);
}

TEST(SymbolTextUtilTest, PresetColoursFollowTheStyle)
{
    CColorSet colors;
    colors.SetStyle(0);
    EXPECT_TRUE(IsPresetListColor(0x7D0080, &colors));
    EXPECT_FALSE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_TRUE(IsPresetMarkColor(0xFF0000, &colors));
    // The answers depend on the set's current style: 0x00D4FF is a preset list colour in style 2
    // but not in 0 or 3.
    colors.SetStyle(2);
    EXPECT_TRUE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_FALSE(IsPresetMarkColor(0xFF0000, &colors));
    colors.SetStyle(3);
    EXPECT_FALSE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_FALSE(IsPresetListColor(0x7D0080, NULL));
}

TEST(SymbolTextUtilTest, SymbolsLoseTheirExchangeOnlyWhenAsked)
{
    struct Case {
        const char* pszSymbol;
        BOOL bStrip;
        const char* pszResult;
    } const cases[] = {
        {"2330.TW  ", TRUE, "2330"},
        {"2330.TW  ", FALSE, "2330.TW"},
        {".TW", TRUE, ""},
        {"A.B.C", TRUE, "A.B"},
        {"TXF", TRUE, "TXF"},
    };
    for (const Case& c : cases) {
        CString str = c.pszSymbol;
        // Trailing blanks go either way. Stripping cuts at the last dot only, so "A.B.C" keeps
        // "A.B", ".TW" becomes empty and "TXF" stays whole.
        StripExchangeByTable(&str, c.bStrip);
        EXPECT_STREQ(str, c.pszResult) << c.pszSymbol;
    }
    const std::vector<CString> symbols = {"1101.TW ", "2330.TW"};
    CString str = "kept";
    // Index 2 is one past the end; like -1, it leaves the caller's string as it was.
    GetListSymbolByTable(&str, symbols, 2, TRUE);
    EXPECT_STREQ(str, "kept");
    GetListSymbolByTable(&str, symbols, -1, TRUE);
    EXPECT_STREQ(str, "kept");
    GetListSymbolByTable(&str, symbols, 0, TRUE);
    EXPECT_STREQ(str, "1101");
    GetListSymbolByTable(&str, symbols, 1, FALSE);
    EXPECT_STREQ(str, "2330.TW");
}

TEST(SymbolTextUtilTest, WithoutALoginOrAMainWindowTheNeutralAnswersHold)
{
    EXPECT_FALSE(CheckExchangeLoginLevel(8));
    EXPECT_FALSE(CheckExchangeLoginLevel(9));
    EXPECT_STREQ(GetRowMarkText(NULL), "");
}

class SymbolTextToolTipTest : public CHeadlessDesktop {};

TEST_F(SymbolTextToolTipTest, ToolsAreAddedByHandleOrAreaAndRemovedWithTheirCopies)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    ASSERT_NE(hParent, nullptr);
    CWnd* pParent = CWnd::FromHandle(hParent);
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(pParent));
    CWnd button;
    ASSERT_TRUE(button.Create("BUTTON", "B", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), pParent, 7601));
    AddCtrlToolTip(&tip, &button, "Button");
    const CRect rcArea(50, 0, 90, 20);
    AddRectToolTip(&tip, pParent, "Area", &rcArea, 100);
    // The same window and ID a second time. One removal below must clear it, leaving the button's
    // tool as the only one.
    AddRectToolTip(&tip, pParent, "Area again", &rcArea, 100);
    EXPECT_GE(tip.GetToolCount(), 2);
    CString strText;
    tip.GetText(strText, &button);
    EXPECT_STREQ(strText, "Button");
    tip.GetText(strText, pParent, 100);
    EXPECT_FALSE(strText.IsEmpty());

    EXPECT_TRUE(RemoveToolTip(&tip, pParent, 100));
    tip.GetText(strText, pParent, 100);
    EXPECT_TRUE(strText.IsEmpty());
    tip.GetText(strText, &button);
    EXPECT_STREQ(strText, "Button") << "the control's tool stays";
    EXPECT_EQ(tip.GetToolCount(), 1);
    // Without a tooltip control there is nothing to remove, which counts as success.
    EXPECT_TRUE(RemoveToolTip(NULL, pParent, 100));
    // The tooltip and the button go before their parent, whose destruction would take the child
    // window along. The parent was created as a bare handle, so it is destroyed by handle.
    tip.DestroyWindow();
    button.DestroyWindow();
    DestroyWindow(hParent);
}

} // namespace
