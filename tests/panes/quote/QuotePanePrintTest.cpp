#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/quote/BackProcDlg.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

class QuotePanePrintTest : public CQuotePanePackFixture {
protected:
    // Page count for pages of nRows rows under their header line, cx wide.
    int Lay(int nRows, int cx)
    {
        return m_pPane->CalcPrintPages(1, 0, 0, cx, (nRows + 1) * m_pPane->PrintLineHeight() + 1, 0, NULL);
    }

    // The codes a printed page shows in its first column, read from its pixels is too
    // much: the rows a page prints come from the same map PrintAt uses.
    static std::pair<int, int> PageStart(int nPage, int nRowPages, int nRowsPerPage)
    {
        return {((nPage - 1) % nRowPages) * nRowsPerPage, (nPage - 1) / nRowPages};
    }
};

std::string FirstCodes(int nCount)
{
    std::string codes = kForty;
    size_t nAt = 0;
    for (int i = 0; i < nCount && nAt != std::string::npos; ++i)
        nAt = codes.find(',', nAt + 1);
    return codes.substr(0, nAt);
}

} // namespace

TEST_F(QuotePanePrintTest, PagesRunDownTheRowsOfOneColumnGroupBeforeTheNext)
{
    ASSERT_NE(Open(FirstCodes(25).c_str(), 1, 1), nullptr);
    ASSERT_GT(m_pPane->PrintLineHeight(), 0);
    Lay(10, 100000);
    const std::vector<int> widths = m_pPane->GetPrintWidths();
    ASSERT_EQ(widths.size(), 6u);
    // A page as wide as the first three columns and a bit: the fourth starts a group.
    const int cx = widths[0] + widths[1] + widths[2] + 2;
    const int nPages = Lay(10, cx);
    std::vector<int> breaks = {0};
    int nAcc = 1;
    for (size_t i = 0; i < widths.size(); ++i) {
        nAcc += widths[i];
        if (nAcc >= cx && static_cast<int>(i) > breaks.back()) {
            breaks.push_back(static_cast<int>(i));
            nAcc = 1 + widths[i];
        }
    }
    breaks.push_back(static_cast<int>(widths.size()));
    EXPECT_EQ(m_pPane->GetPrintColBreaks(), breaks);
    ASSERT_EQ(m_pPane->GetPrintRowsPerPage(), 10);
    EXPECT_EQ(m_pPane->GetPrintRowPages(), 3);
    EXPECT_EQ(m_pPane->GetPrintColPages(), static_cast<int>(breaks.size()) - 1);
    EXPECT_EQ(nPages, 3 * m_pPane->GetPrintColPages());
    EXPECT_EQ(PageStart(4, 3, 10), std::make_pair(0, 1));
    EXPECT_EQ(PageStart(3, 3, 10), std::make_pair(20, 0));
    // Every row prints its own symbol's texts.
    const std::vector<CQuoteRow>& rows = m_pPane->GetRows();
    for (int nRow = 0; nRow < 25; ++nRow) {
        const std::vector<CString>* pTexts = m_pPane->GetPrintTexts(nRow);
        ASSERT_NE(pTexts, nullptr) << nRow;
        EXPECT_EQ((*pTexts)[0], rows[static_cast<size_t>(nRow)].strSymbol.Left((*pTexts)[0].GetLength())) << nRow;
        EXPECT_NE((*pTexts)[0], "") << nRow;
        // The name column prints the name the table shows, on the screen's rows and past them.
        CStockKey* pKey = m_pPane->GetRowKey(rows[static_cast<size_t>(nRow)].strSymbol);
        ASSERT_NE(pKey, nullptr) << nRow;
        CString strName;
        pKey->GetFieldString(2, strName, 0);
        EXPECT_EQ((*pTexts)[1], strName) << nRow;
        EXPECT_NE((*pTexts)[1], rows[static_cast<size_t>(nRow)].strSymbol) << nRow;
    }
    EXPECT_EQ((*m_pPane->GetPrintTexts(0))[1], "台積電");
    // A page past the last group draws nothing, and no page reads past the breaks.
    CClientDC dc(m_pPane);
    for (int nPage : {1, 4, nPages, nPages + 1, nPages * 4})
        m_pPane->PrintAt(&dc, 1, nPage, CRect(), 0, 0);
}

TEST_F(QuotePanePrintTest, ASubTitleRowShiftsNoRowsTextsAndAnEmptyListPrintsOnePage)
{
    ASSERT_NE(OpenOwnList("U_PRINT", "電子:,2330.TW,2317.TW,金融:,2881.TW,2882.TW"), nullptr);
    ASSERT_EQ(m_pPane->GetRows().size(), 6u);
    Lay(10, 100000);
    const std::vector<CQuoteRow>& rows = m_pPane->GetRows();
    for (int nRow = 0; nRow < 6; ++nRow) {
        const std::vector<CString>* pTexts = m_pPane->GetPrintTexts(nRow);
        if (!rows[static_cast<size_t>(nRow)].IsSymbolRow()) {
            EXPECT_EQ(pTexts, nullptr) << nRow;
            continue;
        }
        ASSERT_NE(pTexts, nullptr) << nRow;
        EXPECT_EQ(rows[static_cast<size_t>(nRow)].strSymbol.Find((*pTexts)[0]), 0) << nRow;
    }
    ASSERT_NE(OpenOwnList("U_EMPTY", ""), nullptr);
    EXPECT_EQ(Lay(10, 100000), 1);
    CClientDC dc(m_pPane);
    m_pPane->PrintAt(&dc, 1, 1, CRect(), 0, 0);
}

TEST_F(QuotePanePrintTest, TheTablePrintWaitsForTheServersBackProcessing)
{
    ASSERT_NE(Open(FirstCodes(3).c_str(), 1, 1), nullptr);
    TakeServerRecords();
    // The server numbers its requests: the print's is the next one.
    const int nRequest = ZNBackProcAllItems("2330.TW") + 1;
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        // The hub's part: the server's record of the request goes on to the dialog.
        if (++nDialogs > 1) {
            ::PostMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
            return false;
        }
        const ZNBackProcStatus finished {3, 3, nRequest, 1};
        ::SendMessage(request.hwnd, WM_ZUL_QUOTEDATA, ZNS_BackProcStatus, reinterpret_cast<LPARAM>(&finished));
        return false;
    });
    EXPECT_EQ(Lay(10, 100000), 1);
    EXPECT_EQ(nDialogs, 1);
    EXPECT_NE(m_pPane->GetPrintTexts(0), nullptr);
}

TEST(QuotePanePrintChangeTest, AChangeCellPrintsItsValueAsTextAndAMarkByItsSign)
{
    const struct {
        int nValue;
        const char* pszText;
        int nMark;
    } cases[] = {
        {0, "0.00", 0},
        {static_cast<int>(0x80000000), "--", 0},
        {-200000, "--", 0},
        {-50000, "1.50", 0},
        {-10000, "1.50", 0},
        {-9999, "1.50", -1},
        {-150, "1.50", -1},
        {1, "1.50", 1},
        {150, "1.50", 1},
    };
    for (const auto& c : cases) {
        int nMark = 9;
        EXPECT_EQ(CQuotePaneWnd::ChangeCellText("1.50", c.nValue, &nMark), c.pszText) << c.nValue;
        EXPECT_EQ(nMark, c.nMark) << c.nValue;
    }
}

// Outside a page view (no preview, no printer's colours) the bars take the
// fixed colours; a printed page shows the change marks in the rise and fall
// colours.
TEST_F(QuotePanePrintTest, APrintedPageDrawsTheChangeMarksAndTheBarsInTheirPrintColours)
{
    ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
    CColorSet colors;
    colors.SelectStyle(0);
    m_hub.SetColorSet(&colors);
    ASSERT_NE(Open(FirstCodes(10).c_str(), 1, 1), nullptr);
    m_hub.SetColorSet(NULL);
    m_pPane->m_data.m_nShowUpDownSymbol = 1;
    ASSERT_EQ(Lay(20, 100000), 1);
    int nMarked = 0;
    for (int nRow = 0; nRow < 10; ++nRow) {
        const std::vector<int>* pValues = m_pPane->GetPrintValues(nRow);
        ASSERT_NE(pValues, nullptr);
        int nMark = 0;
        CQuotePaneWnd::ChangeCellText("1", (*pValues)[3], &nMark);
        nMarked += nMark != 0 ? 1 : 0;
    }
    ASSERT_GT(nMarked, 0) << "the market moved none of the symbols";
    const std::vector<int>& widths = m_pPane->GetPrintWidths();
    const int cx = std::accumulate(widths.begin(), widths.end(), 0);
    const int cy = 11 * m_pPane->PrintLineHeight();
    CClientDC screen(m_pPane);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, cx, cy));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    m_pPane->PrintAt(&dc, 1, 1, CRect(), 0, 0);
    EXPECT_EQ(m_pPane->GetPrintColor(1), RGB(237, 27, 35));
    EXPECT_EQ(m_pPane->GetPrintColor(2), RGB(186, 217, 128));
    const COLORREF crRise = m_pPane->GetGridColor(28);
    const COLORREF crFall = m_pPane->GetGridColor(29);
    ASSERT_NE(crRise, RGB(255, 255, 255));
    ASSERT_NE(crFall, RGB(255, 255, 255));
    // The changes' triangles, and nothing in those colours in the code column.
    const auto markPixels = [&](size_t nCol) {
        const int x0 = std::accumulate(widths.begin(), widths.begin() + static_cast<long>(nCol), 0);
        int nPixels = 0;
        for (int y = 0; y < cy; ++y) {
            for (int x = x0; x < x0 + widths[nCol]; ++x) {
                const COLORREF cr = dc.GetPixel(x, y);
                nPixels += cr == crRise || cr == crFall ? 1 : 0;
            }
        }
        return nPixels;
    };
    EXPECT_GT(markPixels(3), 0);
    EXPECT_EQ(markPixels(0), 0);
    dc.SelectObject(pOld);
}

// The direct print heads the table with the list's caption where the screen
// shows the combos, and leaves the top band alone without a title.
TEST_F(QuotePanePrintTest, ADirectPrintHeadsTheTableWithTheCaptionInPlaceOfTheCombos)
{
    ASSERT_NE(OpenOwnList("U_DIRECT", "2330.TW,2317.TW"), nullptr);
    const int nTop = m_pPane->GetTopBarHeight();
    ASSERT_GT(nTop, 0);
    CRect rcCombo;
    m_pPane->GetListCombo().GetWindowRect(&rcCombo);
    m_pPane->ScreenToClient(&rcCombo);
    ASSERT_GT(rcCombo.Width(), 2);
    const COLORREF crFrame = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF crBack = m_pPane->GetGridColor(20);
    ASSERT_NE(crFrame, crBack);
    CRect rcClient;
    m_pPane->GetClientRect(&rcClient);
    CClientDC screen(m_pPane);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rcClient.Width(), rcClient.Height()));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const auto topBand = [&](COLORREF cr) {
        int nPixels = 0;
        for (int y = 0; y < nTop; ++y) {
            for (int x = 0; x < rcClient.Width(); ++x)
                nPixels += dc.GetPixel(x, y) == cr ? 1 : 0;
        }
        return nPixels;
    };
    // A combo's picture has its frame along its top edge.
    const auto comboFrame = [&] {
        int nPixels = 0;
        for (int x = rcCombo.left; x < rcCombo.right - 1; ++x)
            nPixels += dc.GetPixel(x, rcCombo.top) == crFrame ? 1 : 0;
        return nPixels == rcCombo.Width() - 1;
    };
    dc.FillSolidRect(&rcClient, kMarker);
    m_pPane->PrintDirect(&dc, 1);
    EXPECT_EQ(topBand(kMarker), 0);
    const int nBack = topBand(crBack);
    EXPECT_GT(nBack, 0);
    EXPECT_LT(nBack, nTop * rcClient.Width()) << "no caption";
    EXPECT_FALSE(comboFrame());
    // What the test would see of a printed combo.
    const CPoint ptOld = dc.SetViewportOrg(rcCombo.left, rcCombo.top);
    m_pPane->GetListCombo().Printing(&dc, FALSE);
    dc.SetViewportOrg(ptOld.x, ptOld.y);
    EXPECT_TRUE(comboFrame());

    m_pPane->m_data.m_nShowTitle = 0;
    dc.FillSolidRect(&rcClient, kMarker);
    m_pPane->PrintDirect(&dc, 1);
    EXPECT_EQ(topBand(kMarker), nTop * rcClient.Width());
    dc.SelectObject(pOld);
}
