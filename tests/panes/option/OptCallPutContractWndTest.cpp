/*
 * Drives the call and put contract strip of an option pane with messages and compares the texts it
 * holds with values worked out from the strip's own call key. The pane tests open a pane with the
 * quote switch set, take its strip and send it a symbol, a null or an info-table number, then read
 * the key, the text arrays or the pool's symbol list. In the three-column text array the call
 * values come first, the titles from index 10 and the put values from index 20. The grid painter
 * and the font setter are tested on objects of their own, without a pane.
 */
#include "panes/option/OptCallPutContractWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/OptionPaneWnd.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptCallPutContractWndTest = zultest::COptionPaneFixture;

void ShowQuote(CTestOptionPane* pPane)
{
    pPane->m_data.SetShowQuote(1);
}

// The strip of a pane with the band, fed the chain's first real call.
COptCallPutContractWnd* StripOf(CTestOptionPane* pPane)
{
    return pPane != nullptr ? pPane->GetContractStrip() : nullptr;
}

// Formats a field the way the strip should: four decimals for field 138, two for the others, so
// 0.5 becomes "0.5000" or "0.50". The no-value marker becomes "--" before any formatting.
CString Expected(CStockKey* pKey, int nField)
{
    CString str;
    const double v = pKey->GetOptFieldString(nField, pKey->GetRelatedStockKey(), MU_NOVALUE_DOUBLE, str);
    if (v == MU_NOVALUE_DOUBLE)
        return "--";
    str.Format(nField == 138 ? "%.4f" : "%.2f", v);
    return str;
}

} // namespace

TEST_F(OptCallPutContractWndTest, TheRowsAreTheSeriesComputedValuesAndItsPriceLessTheTheoreticalOne)
{
    CTestOptionPane* pPane = Open(1, 1, 800, ShowQuote);
    COptCallPutContractWnd* pStrip = StripOf(pPane);
    ASSERT_NE(pStrip, nullptr);
    // A series that has traded, so that the values can be priced.
    for (const SERIESREC* pSeries : pPane->GetCurGroup()->calls) {
        // The message carries the address of this string, so it has to outlive the call;
        // SendMessage returns after the strip has handled it.
        const CString strID = pSeries->szSymbol;
        pStrip->SendMessage(WM_OPTION_CALL_CONTRACT, reinterpret_cast<WPARAM>(&strID), WM_OPTION_CALL_CONTRACT);
        if (pStrip->GetBothTexts()[0] != "--")
            break;
    }
    CStockKey* pCall = pStrip->GetCallKey();
    ASSERT_NE(pCall, nullptr);
    ASSERT_NE(pCall->GetRelatedStockKey(), nullptr);
    const CStringArray& both = pStrip->GetBothTexts();
    const CStringArray& calls = pStrip->GetCallTexts();
    // The order is that of the rows: field 144 stands in row 4, before 142 and 143. Row 6, field
    // 143, is used again below for row 7.
    const int kFields[] = {137, 138, 139, 140, 144, 142, 143};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(both[r], Expected(pCall, kFields[r])) << r;
        // A one-sided array has its values in the second block of ten, so row r is at 10 + r there
        // and at r in the joint array.
        EXPECT_EQ(calls[10 + r], both[r]) << r;
    }
    EXPECT_NE(both[0], "--");
    // The point and four decimals make five characters: "0.5000" has length 6 and its point at 1.
    // A "--" would give 3 and fail.
    EXPECT_EQ(both[1].GetLength() - both[1].Find('.'), 5) << both[1];
    CString strLast;
    pCall->GetFieldString(48, strLast, 0);
    CString strRow7;
    // Row 7 is worked out from the two printed texts, so it carries their rounding: a last price
    // of "105.00" less "103.25" gives "1.75". If either is "--", so is the difference.
    if (strLast == "--" || both[6] == "--")
        strRow7 = "--";
    else
        strRow7.Format("%.2f", atof(strLast) - atof(both[6]));
    EXPECT_EQ(both[7], strRow7);
    CString strField;
    pCall->GetFieldString(114, strField, 0);
    EXPECT_EQ(both[8], strField);
    // The put's values stand right of the titles.
    CString strTitle;
    strTitle.LoadString(39267);
    EXPECT_EQ(both[10], strTitle);
    EXPECT_EQ(pStrip->GetPutTexts()[10], both[20]);
}

TEST_F(OptCallPutContractWndTest, TheSameSeriesAgainChangesNothingAndNoSeriesLetsTheKeyGo)
{
    COptCallPutContractWnd* pStrip = StripOf(Open(1, 1, 800, ShowQuote));
    ASSERT_NE(pStrip, nullptr);
    CStockKey* pCall = pStrip->GetCallKey();
    ASSERT_NE(pCall, nullptr);
    CString strID;
    pCall->GetID(strID, 0);
    EXPECT_EQ(pStrip->SendMessage(WM_OPTION_CALL_CONTRACT, reinterpret_cast<WPARAM>(&strID), WM_OPTION_CALL_CONTRACT), 0);
    EXPECT_EQ(pStrip->GetCallKey(), pCall);
    // A null WPARAM means no series: the strip drops its key and the symbol leaves the pool's
    // list.
    pStrip->SendMessage(WM_OPTION_CALL_CONTRACT, 0, WM_OPTION_CALL_CONTRACT);
    EXPECT_EQ(pStrip->GetCallKey(), nullptr);
    EXPECT_EQ(pStrip->GetPoolSymbolList().Find(strID), -1);
    // Off and on again the strip takes back the series it was last given.
    pStrip->SendMessage(WM_OPTION_CALL_CONTRACT, reinterpret_cast<WPARAM>(&strID), WM_OPTION_CALL_CONTRACT);
    // Switching off empties the pool's list but not the strip's memory of its series, so switching
    // on puts the symbol back at position 0.
    pStrip->SetActive(FALSE);
    EXPECT_EQ(pStrip->GetPoolSymbolList(), "");
    pStrip->SetActive(TRUE);
    EXPECT_EQ(pStrip->GetPoolSymbolList().Find(strID), 0);
}

TEST_F(OptCallPutContractWndTest, AHiddenStripIgnoresQuotesAndInfoTablesOtherThanTheOptionOnes)
{
    COptCallPutContractWnd* pStrip = StripOf(Open(1, 1, 800, ShowQuote));
    ASSERT_NE(pStrip, nullptr);
    // The cast lets the test plant "x" in the strip's own array. A refresh would overwrite it, so
    // a surviving "x" proves that the message was ignored.
    CStringArray& both = const_cast<CStringArray&>(pStrip->GetBothTexts());
    const CString strKept = both[0];
    short nTable = 14;
    pStrip->ShowWindow(SW_HIDE);
    both[0] = "x";
    pStrip->SendMessage(WM_ZUL_QUOTEDATA, ZNS_InfoDataChange, reinterpret_cast<LPARAM>(&nTable));
    EXPECT_EQ(both[0], "x");
    pStrip->ShowWindow(SW_SHOW);
    // The strip is visible again, so the table number alone decides now: 17 leaves the marker and
    // 15 brings the old text back.
    nTable = 17;
    pStrip->SendMessage(WM_ZUL_QUOTEDATA, ZNS_InfoDataChange, reinterpret_cast<LPARAM>(&nTable));
    EXPECT_EQ(both[0], "x");
    nTable = 15;
    pStrip->SendMessage(WM_ZUL_QUOTEDATA, ZNS_InfoDataChange, reinterpret_cast<LPARAM>(&nTable));
    EXPECT_EQ(both[0], strKept);
}

TEST_F(OptCallPutContractWndTest, TheTitleColumnKeepsItsWidthAndTheValuesShareTheRest)
{
    CContractGridPainter painter;
    EXPECT_EQ(painter.GetMeasuredWidth(), -1);
    CStringArray texts;
    // One-digit values beside a column of long titles.
    CClientDC dc(CWnd::FromHandle(m_hParent));
    // Ten rows by three columns, filled column by column: texts 10 to 19 are the middle, title
    // column.
    painter.SetSize(10, 3);
    CFont font;
    ASSERT_TRUE(font.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Serif"));
    const std::vector<CFont*> fonts(3, &font);
    painter.SetCellFonts(&fonts, TRUE);
    for (int i = 0; i < 30; ++i)
        texts.Add(i >= 10 && i < 20 ? "TTTTTTT" : "1");
    painter.SetCellTexts(&texts);
    CBitmap bitmap;
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 300, 300));
    CBitmap* pOld = mem.SelectObject(&bitmap);
    ASSERT_TRUE(painter.Draw(&mem, CRect(0, 0, 300, 300)));
    ASSERT_EQ(painter.GetCells().size(), 3u);
    const int nTitle = painter.GetCells()[1].Width();
    // The halves are whole pixels: a title 101 wide would leave 199, and the first column would
    // get 99.
    EXPECT_EQ(painter.GetCells()[0].Width(), (300 - nTitle) / 2);
    EXPECT_EQ(painter.GetCells()[2].left, painter.GetCells()[1].right);
    // Too narrow for the title: it gives way, never below three wide characters.
    ASSERT_TRUE(painter.Draw(&mem, CRect(0, 0, 40, 300)));
    EXPECT_LT(painter.GetCells()[1].Width(), nTitle);
    EXPECT_GT(painter.GetCells()[1].Width(), 0);
    // The old bitmap goes back first, because GDI does not delete a bitmap that is still selected
    // into a device context.
    mem.SelectObject(pOld);
}

TEST_F(OptCallPutContractWndTest, FontsAreCopiedOneForTheOtherAndNoneChangesNothing)
{
    COptCallPutContractWnd strip;
    CFont font;
    ASSERT_TRUE(font.CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Serif"));
    LOGFONT before = {};
    strip.GetValueFont()->GetLogFont(&before);
    EXPECT_FALSE(strip.SetFonts(NULL, NULL));
    LOGFONT lf = {};
    strip.GetValueFont()->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, before.lfHeight);
    // With one font missing, the given one serves both titles and values.
    EXPECT_TRUE(strip.SetFonts(NULL, &font));
    for (CFont* pFont : {strip.GetTitleFont(), strip.GetValueFont()}) {
        pFont->GetLogFont(&lf);
        EXPECT_EQ(lf.lfHeight, 13);
        EXPECT_STREQ(lf.lfFaceName, "Serif");
    }
}
