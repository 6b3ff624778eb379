/*
 * Runs the exchange rate page and its table window inside a main frame over a simulated market,
 * and checks headers, rates, colours, highlights, repainting, scroll bars, printing and size
 * commands. Tests either open the page with Open, which takes the currencies from the copied
 * configuration, or create a CListedFXTable with symbols of their own. Quotes are imitated by
 * sending message 0x464 with a structure from Record. Two index systems meet: GetTable counts the
 * base currency as 0, while GetCellRect and GetHeaderText count the header as 0, so table cell (0,
 * 2) is grid cell (1, 3).
 */
#include "base/AppPaths.h"
#include "base/AppContext.h"
#include "tools/FXTableViewWnd.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "tests/app/TestApp.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "pages/ZULXML.h"
#include "pages/views/muView.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A table of the currencies the test lists, each quoted as base units per unit.
class CListedFXTable : public CFXTableWnd {
public:
    std::vector<CString> m_list;
    // The table gets its currencies from here, so m_list must be filled before the window is
    // created. The arrays are emptied first and then filled in step, one flag per symbol.
    BOOL GetCurrencyList(CStringArray& symbols, CStringArray& flags) override
    {
        symbols.RemoveAll();
        flags.RemoveAll();
        for (const CString& strSymbol : m_list) {
            symbols.Add(strSymbol);
            flags.Add("t");
        }
        return TRUE;
    }
};

// A bitmap to draw a table into and read back.
class CCanvas {
public:
    CCanvas(CWnd* pWnd, int cx, int cy)
    {
        CClientDC screen(pWnd);
        m_dc.CreateCompatibleDC(&screen);
        // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one made to
        // match it would lose the colours.
        m_bitmap.CreateCompatibleBitmap(&screen, cx, cy);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    // The bitmap leaves the DC before the members are destroyed, since GDI does not delete a
    // selected bitmap.
    ~CCanvas() { m_dc.SelectObject(m_pOld); }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;
    CDC* DC() { return &m_dc; }
    // A pixel inside a cell, clear of its grid lines and its text.
    COLORREF At(const CRect& rc) { return m_dc.GetPixel(rc.left + 3, rc.top + 3); }
    // The width of what is drawn in a cell over its fill.
    int InkWidth(const CRect& rc)
    {
        // The fill is sampled at one point, so the cell must have a single background colour. One
        // pixel on each side is left out for the grid lines.
        const COLORREF fill = At(rc);
        // The bounds start crossed, so a cell with no ink gives a negative width, raised to 0 at
        // the end. Ink from x = 10 to x = 19 gives 20 - 10 = 10.
        int nLeft = rc.right;
        int nRight = rc.left;
        for (int y = rc.top + 1; y < rc.bottom - 1; ++y)
            for (int x = rc.left + 1; x < rc.right - 1; ++x)
                if (m_dc.GetPixel(x, y) != fill) {
                    nLeft = std::min(nLeft, x);
                    nRight = std::max(nRight, x + 1);
                }
        return std::max(0, nRight - nLeft);
    }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

ZNSymbolNotify Record(const char* pszCode, std::vector<short> lists)
{
    ZNSymbolNotify record = {};
    // The record is zeroed and one byte is held back, so the code stays terminated even when it is
    // cut. The lists must fit the record's array.
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = static_cast<int>(lists.size());
    for (size_t i = 0; i < lists.size(); ++i)
        record.m_lists.m_nLists[i] = lists[i];
    return record;
}

// A main window over the simulated market, whose slot 0 opens the pages, and
// the shipped configuration, whose map 9 lists the currencies.
class FXTableWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        m_pStockMgr = zultest::StartStockMgrOverMarket();
        ASSERT_NE(m_pStockMgr, nullptr);
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulFXTableTest");
        GetSysParam()->SetUseLastPage(FALSE);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        // The handle is kept beside the pointer, because TearDown can still ask Windows about a
        // handle when the frame object may no longer be used.
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1000, 700);
        PumpUntilIdle();
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        // Beside the program once the window has opened its slots: the home
        // page it names is not in this test's store.
        CString strName = GetProgramBaseName() + ".XML";
        strName.MakeUpper();
        m_strConfig = ZulNativePath(GetAppPaths()->GetRootFolder()) + "/" + strName.GetString();
        // A copy left by an earlier run is overwritten instead of failing the test. The path stays
        // in m_strConfig so that TearDown removes the same file.
        std::filesystem::copy_file(ZulFindInstallFile("ZULKOR.XML"), m_strConfig,
            std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(GetZULXML()->Load());
    }
    // The order matters: the listed table goes before the frame that is its parent, waiting
    // messages are handled while the stock manager still exists, and the global pointer is cleared
    // before the manager is deleted.
    void TearDown() override
    {
        if (m_listed.GetSafeHwnd() != NULL)
            m_listed.DestroyWindow();
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        GetZULXML()->Release();
        std::filesystem::remove(m_strConfig);
        CLanguagePackDesktop::TearDown();
    }
    // Gives NULL when the page does not open, no view is active, or the active view holds another
    // kind of content, so callers assert on the result.
    CFXTableViewWnd* Open(const char* pszUrl)
    {
        if (m_pFrame->OpenPage(pszUrl, 2) == nullptr || m_pFrame->GetActivePageView() == nullptr)
            return nullptr;
        PumpUntilIdle();
        return dynamic_cast<CFXTableViewWnd*>(m_pFrame->GetActivePageView()->GetContentWnd());
    }
    // A listed table in the main window, cx by cy.
    CListedFXTable* MakeListed(std::vector<CString> list, int cx, int cy)
    {
        // One member serves all calls: a table must be destroyed before the next is made, and the
        // returned pointer is not the caller's to delete. The list is set first because the new
        // window already builds its keys from it.
        m_listed.m_list = std::move(list);
        if (!m_listed.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), m_pFrame, 4711))
            return nullptr;
        return &m_listed;
    }
    static std::vector<CString> Symbols(int n)
    {
        std::vector<CString> list;
        for (int i = 0; i < n; ++i) {
            CString strSymbol;
            strSymbol.Format("X%02d.FX", i);
            list.push_back(strSymbol);
        }
        return list;
    }
    COLORREF Color(int nIndex) { return GetColorSetOf(m_pFrame)->GetColor(nIndex); }

    std::unique_ptr<CStockMgr> m_pStockMgr;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    CListedFXTable m_listed;
    std::string m_strConfig;
};

} // namespace

TEST_F(FXTableWndTest, TheRatesPageShowsTheBaseCurrencyAndTheListedOnes)
{
    CFXTableViewWnd* pView = Open("module://6?9");
    ASSERT_NE(pView, nullptr);
    CFXTableWnd* pTable = pView->GetTableWnd();
    ASSERT_EQ(pTable->GetCurrencyCount(), 6);
    ASSERT_EQ(pTable->GetTable()->GetSize(), 7);
    // Header 1 is the base currency, so listed currency k has header k + 1.
    EXPECT_STREQ(pTable->GetHeaderText(1), LoadResString(40562));
    EXPECT_STREQ(pTable->GetHeaderText(2), "美元兌新台幣");
    EXPECT_STREQ(pTable->GetHeaderText(3), "日圓兌新台幣");
    CString strText;
    for (int k = 1; k <= 6; ++k) {
        const double dRate = pTable->GetTable()->GetCellText(0, k, strText);
        EXPECT_GT(dRate, 0) << "currency " << k << " has its rate at once";
        CString strBack;
        EXPECT_NEAR(pTable->GetTable()->GetCellText(k, 0, strBack), 1 / dRate, 1e-9);
        // The comma expression first fills strText and then hands it to the comparison.
        EXPECT_STREQ((pTable->GetTable()->GetCellText(k, k, strText), strText), "1");
    }
    // The yen is worth about a fifth of a New Taiwan dollar, the pound about 41.
    EXPECT_NEAR(pTable->GetTable()->GetCellText(0, 2, strText), 0.21, 0.05);
    EXPECT_NEAR(pTable->GetTable()->GetCellText(0, 6, strText), 41.0, 8.0);

    CRect rc;
    pTable->GetClientRect(&rc);
    CCanvas canvas(pTable, rc.Width(), rc.Height());
    pTable->DrawTable(canvas.DC(), rc);
    EXPECT_EQ(canvas.At(pTable->GetCellRect(0, 0)), Color(345)) << "the corner";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(0, 1)), Color(340)) << "a header";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(2, 0)), Color(340)) << "a header";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(3, 3)), Color(345)) << "the diagonal";
    // Body rows alternate between colours 342 and 343, starting with 342 for table row 0.
    EXPECT_EQ(canvas.At(pTable->GetCellRect(1, 2)), Color(342)) << "row 0";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(2, 1)), Color(343)) << "row 1";
    // The headers name the currencies whole: 美元兌新台幣 is twice as wide as 新台幣.
    const int nBase = canvas.InkWidth(pTable->GetCellRect(0, 1));
    EXPECT_GE(canvas.InkWidth(pTable->GetCellRect(0, 2)), 2 * nBase - 2);
    EXPECT_GE(canvas.InkWidth(pTable->GetCellRect(2, 0)), 2 * nBase - 2);
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "tools/fx-table");
}

TEST_F(FXTableWndTest, AQueryNamingNoMenuShowsTheBaseCurrencyAlone)
{
    CFXTableViewWnd* pView = Open("module://6?77");
    ASSERT_NE(pView, nullptr);
    CFXTableWnd* pTable = pView->GetTableWnd();
    EXPECT_EQ(pTable->GetCurrencyCount(), 0);
    EXPECT_EQ(pTable->GetKeys()->GetSize(), 0);
    ASSERT_EQ(pTable->GetTable()->GetSize(), 1);
    CString strText;
    pTable->GetTable()->GetCellText(0, 0, strText);
    EXPECT_STREQ(strText, "1");
    // The grid has the header and the base currency across, and one row more than that down: 2
    // columns by 3 rows.
    EXPECT_EQ(pTable->GetGridRect().Width(), 2 * pTable->GetColumnWidth());
    EXPECT_EQ(pTable->GetGridRect().Height(), 3 * pTable->GetRowHeight());
}

TEST_F(FXTableWndTest, AChangedCellKeepsItsHighlightForThreeSeconds)
{
    CFXTableViewWnd* pView = Open("module://6?9");
    ASSERT_NE(pView, nullptr);
    CFXTableWnd* pTable = pView->GetTableWnd();
    CTime now(2024, 6, 14, 10, 0, 0);
    const CTime changed = now;
    // The clock holds now by reference, so assigning to now moves the table's time.
    pTable->SetClock([&now] { return now; });
    // The cells go back to dashes, so the same quote arriving again makes a new text and thus a
    // mark.
    pTable->GetTable()->ResetCells();
    ZNSymbolNotify record = Record("JPY.FX", {1});
    pTable->SendMessage(0x464, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    ASSERT_TRUE(pTable->GetTable()->IsCellChanged(0, 2));
    ASSERT_TRUE(pTable->GetTable()->IsCellChanged(2, 0));
    EXPECT_FALSE(pTable->GetTable()->IsCellChanged(0, 3)) << "another currency's cells stay";

    CRect rc;
    pTable->GetClientRect(&rc);
    CCanvas canvas(pTable, rc.Width(), rc.Height());
    pTable->DrawTable(canvas.DC(), rc);
    EXPECT_EQ(canvas.At(pTable->GetCellRect(1, 3)), Color(346));
    EXPECT_EQ(canvas.At(pTable->GetCellRect(3, 1)), Color(346));
    EXPECT_EQ(canvas.At(pTable->GetCellRect(3, 3)), Color(345)) << "the diagonal keeps its colour";
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "tools/fx-table-highlight");

    // The mark must outlast the ticks one and two seconds after the change and end at exactly
    // three.
    for (int nSeconds : {1, 2}) {
        now = changed + CTimeSpan(0, 0, 0, nSeconds);
        pTable->OnTimerTick();
        EXPECT_TRUE(pTable->GetTable()->IsCellChanged(0, 2)) << nSeconds;
    }
    now = changed + CTimeSpan(0, 0, 0, 3);
    pTable->OnTimerTick();
    EXPECT_FALSE(pTable->GetTable()->IsCellChanged(0, 2));
    EXPECT_FALSE(pTable->GetTable()->IsCellChanged(2, 0));
    // The same canvas is painted over, so the row colours must cover the highlight again.
    pTable->DrawTable(canvas.DC(), rc);
    EXPECT_EQ(canvas.At(pTable->GetCellRect(1, 3)), Color(342)) << "row 0";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(3, 1)), Color(342)) << "row 2";
    EXPECT_EQ(canvas.At(pTable->GetCellRect(4, 1)), Color(343)) << "row 3";
}

TEST_F(FXTableWndTest, OnlyTheCurrencysQuotesRepaintItsRowAndColumn)
{
    CListedFXTable* pTable = MakeListed({"TWD.FX", "JPY.FX", "HKD.FX"}, 900, 500);
    ASSERT_NE(pTable, nullptr);
    PumpUntilIdle();
    // A tick counts when its lists contain 1, in first place or later, or are empty; the two
    // exchange kinds leave the cells alone.
    struct Case {
        int nKind;
        std::vector<short> lists;
        BOOL bRepaints;
    } const cases[] = {
        {ZNS_SymbolTick, {1}, TRUE},
        {ZNS_SymbolTick, {3, 1}, TRUE},
        {ZNS_SymbolTick, {}, TRUE},
        {ZNS_SymbolTick, {3}, FALSE},
        {ZNS_SymbolDayStart, {}, TRUE},
        {ZNS_ExchChange, {}, FALSE},
        {ZNS_ExchSymbolChage, {}, FALSE},
    };
    // JPY.FX is currency 2: table row and column 2, grid position 3.
    const CPoint ptRow = pTable->GetCellRect(3, 1).CenterPoint();
    const CPoint ptColumn = pTable->GetCellRect(1, 3).CenterPoint();
    const CPoint ptOther = pTable->GetCellRect(2, 2).CenterPoint();
    for (const Case& c : cases) {
        // Empties the update region, so what is found in it afterwards comes from this message
        // alone.
        pTable->ValidateRect(NULL);
        // The lower-case code must still match JPY.FX.
        ZNSymbolNotify record = Record("jpy.fx", c.lists);
        EXPECT_EQ(pTable->SendMessage(0x464, c.nKind, reinterpret_cast<LPARAM>(&record)), 0);
        CRgn rgn;
        // GetUpdateRgn fills an existing region and cannot make one, hence the empty region first.
        rgn.CreateRectRgn(0, 0, 0, 0);
        ::GetUpdateRgn(pTable->GetSafeHwnd(), static_cast<HRGN>(rgn.GetSafeHandle()), FALSE);
        EXPECT_EQ(rgn.PtInRegion(ptRow.x, ptRow.y), c.bRepaints) << c.nKind << "/" << c.lists.size();
        EXPECT_EQ(rgn.PtInRegion(ptColumn.x, ptColumn.y), c.bRepaints) << c.nKind << "/" << c.lists.size();
        EXPECT_FALSE(rgn.PtInRegion(ptOther.x, ptOther.y)) << c.nKind << "/" << c.lists.size();
    }
}

TEST_F(FXTableWndTest, ACurrencyWithoutKeyKeepsTheLaterOnesUnderTheirHeaders)
{
    CListedFXTable* pTable = MakeListed({"TWD.FX", "NOSUCH.FX", "JPY.FX"}, 900, 500);
    ASSERT_NE(pTable, nullptr);
    // The unknown symbol holds its place with a null key; dropping it would shift the yen's rate
    // to column 2, away from its header.
    ASSERT_EQ(pTable->GetKeys()->GetSize(), 3);
    EXPECT_EQ(pTable->GetKeys()->GetAt(1), nullptr);
    EXPECT_STREQ(pTable->GetHeaderText(3), "NOSUCH.FX");
    EXPECT_STREQ(pTable->GetHeaderText(4), "日圓兌新台幣");
    CString strText;
    EXPECT_NEAR(pTable->GetTable()->GetCellText(0, 3, strText), 0.21, 0.05) << "the yen's rate under the yen";
    pTable->GetTable()->GetCellText(0, 2, strText);
    EXPECT_STREQ(strText, "--");
    // A later quote must also find column 3, not the yen's position among the keys that exist.
    ZNSymbolNotify record = Record("JPY.FX", {1});
    pTable->SendMessage(0x464, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    EXPECT_NEAR(pTable->GetTable()->GetCellText(0, 3, strText), 0.21, 0.05);
    pTable->GetTable()->GetCellText(2, 0, strText);
    EXPECT_STREQ(strText, "--");
}

TEST_F(FXTableWndTest, TheScrollBarsAnswerTheClientSize)
{
    // This table is made just to measure a column and a row, from which the sizes below are built.
    // It must go before MakeListed is called again.
    CListedFXTable* pProbe = MakeListed(Symbols(3), 400, 300);
    ASSERT_NE(pProbe, nullptr);
    const int cw = pProbe->GetColumnWidth();
    const int rh = pProbe->GetRowHeight();
    pProbe->DestroyWindow();
    // Five body rows and five body columns show in the small size.
    const int cxSmall = 24 + 6 * cw + 3;
    const int cySmall = 24 + 7 * rh + 3;
    // With 3 currencies there are 4 body rows, so 6 row heights hold them all and 5 show 3. With
    // 20 there are 21, and 23 row heights hold them.
    struct Case {
        int n;
        int cx;
        int cy;
        BOOL bBars;
        int nRowPage;
        int nColumnPage;
    } const cases[] = {
        {3, 30 + 5 * cw, 30 + 6 * rh, FALSE, 0, 0},
        {3, 24 + 4 * cw + 3, 24 + 5 * rh + 3, TRUE, 3, 3},
        {20, cxSmall, cySmall, TRUE, 5, 5},
        {20, 30 + 22 * cw, 30 + 23 * rh, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        CListedFXTable* pTable = MakeListed(Symbols(c.n), c.cx, c.cy);
        ASSERT_NE(pTable, nullptr);
        EXPECT_EQ(pTable->NeedsVScroll(), c.bBars) << c.n << " " << c.cx;
        EXPECT_EQ(pTable->NeedsHScroll(), c.bBars) << c.n << " " << c.cx;
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        pTable->GetVScroll()->GetScrollInfo(&info);
        // Positions run from 0, the base currency, to n; without bars both the range and the page
        // are 0.
        EXPECT_EQ(info.nMax, c.bBars ? c.n : 0) << c.n << " " << c.cy;
        EXPECT_EQ(static_cast<int>(info.nPage), c.nRowPage) << c.n << " " << c.cy;
        pTable->GetHScroll()->GetScrollInfo(&info);
        EXPECT_EQ(static_cast<int>(info.nPage), c.nColumnPage) << c.n << " " << c.cx;
        pTable->DestroyWindow();
    }

    CListedFXTable* pTable = MakeListed(Symbols(20), cxSmall, cySmall);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->GetVisibleRows(cySmall), 5);
    EXPECT_EQ(pTable->GetVisibleColumns(cxSmall), 5);
    // 21 body rows less a page of 5 leave 16 as the highest first row, so the fourth step is cut
    // from 20 to 16 and the fifth does nothing.
    for (int nExpected : {5, 10, 15, 16, 16}) {
        pTable->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(pTable->GetFirstRow(), nExpected);
    }
    pTable->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(pTable->GetFirstRow(), 16) << "the last row is shown";
    EXPECT_EQ(pTable->GetVScroll()->GetScrollPos(), 16);
    EXPECT_EQ(pTable->GetLastShownRow(), 20);
    pTable->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(pTable->GetFirstRow(), 15);
    for (int i = 0; i < 20; ++i)
        pTable->SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(pTable->GetFirstColumn(), 16) << "a page before the end";
    // SB_PAGEUP and SB_PAGELEFT are the same value, so this moves left: 16 - 5 = 11.
    pTable->SendMessage(WM_HSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(pTable->GetFirstColumn(), 11);
    pTable->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pTable->GetSafeHwnd(), "tools/fx-table-scrolled");

    // Now the whole grid fits; a first row left at 15 would hide rows with no bar to bring them
    // back.
    pTable->MoveWindow(0, 0, 30 + 22 * cw, 30 + 23 * rh);
    EXPECT_EQ(pTable->GetFirstRow(), 0) << "growing back resets the bars";
    EXPECT_EQ(pTable->GetFirstColumn(), 0);
}

TEST_F(FXTableWndTest, TheTableIsPrintedScaledToThePage)
{
    struct Case {
        int nHorz;
        int nVert;
        int cx;
        int cy;
        int nMode;
        int nScale;
        CPoint ptOrigin;
    } const cases[] = {
        {4800, 6600, 800, 600, 1, 5, CPoint(400, 200)},
        {4800, 6600, 800, 600, 2, 5, CPoint(400, 200)},
        {4800, 6600, 800, 600, 0, 5, CPoint(0, 0)},
        {700, 500, 800, 600, 1, 1, CPoint(-50, 200)},
    };
    // In modes 1 and 2 the picture is centred across, (4800 - 800 * 5) / 2 = 400, and starts 200
    // down, while mode 0 starts at the corner. On a page smaller than the picture the scale is
    // still 1, so the origin goes negative: (700 - 800) / 2 = -50.
    for (const Case& c : cases) {
        const int nScale = CmuView::PrintScale(c.nHorz, c.nVert, c.cx, c.cy);
        EXPECT_EQ(nScale, c.nScale) << c.nHorz;
        EXPECT_EQ(CFXTableViewWnd::PrintOrigin(c.nHorz, c.cx, nScale, c.nMode), c.ptOrigin) << c.nHorz << "/" << c.nMode;
    }

    CFXTableViewWnd* pView = Open("module://6?9");
    ASSERT_NE(pView, nullptr);
    CRect rc;
    pView->GetClientRect(&rc);
    // A page the view's size: scale 1 with no header or footer.
    CCanvas canvas(pView, rc.Width(), rc.Height());
    // The page is filled with another colour first, so the cell colours found below must come from
    // Print.
    canvas.DC()->FillSolidRect(&rc, RGB(1, 2, 3));
    pView->Print(canvas.DC(), 1, 0, NULL);
    CFXTableWnd* pTable = pView->GetTableWnd();
    // Table coordinates serve as page coordinates here because nothing is scaled or shifted.
    EXPECT_EQ(canvas.At(pTable->GetCellRect(0, 0)), Color(345));
    EXPECT_EQ(canvas.At(pTable->GetCellRect(3, 3)), Color(345));
}

TEST_F(FXTableWndTest, AHiddenTableHoldsNoKeysAndTheSizeCommandsResizeIt)
{
    CFXTableViewWnd* pView = Open("module://6?9");
    ASSERT_NE(pView, nullptr);
    CFXTableWnd* pTable = pView->GetTableWnd();
    // Hiding gives up the keys but leaves the rates, and showing gets the keys again.
    pView->OnShowView(FALSE);
    EXPECT_EQ(pTable->GetKeys()->GetSize(), 0);
    CString strText;
    EXPECT_GT(pTable->GetTable()->GetCellText(0, 1, strText), 0) << "the rates stay until quotes come";
    pView->OnShowView(TRUE);
    EXPECT_EQ(pTable->GetKeys()->GetSize(), 6);

    const int nWidth = pTable->GetColumnWidth();
    // Command 6105 enlarges, 6106 goes one step back and 6107 returns to the starting size.
    pTable->SendMessage(WM_COMMAND, 6105, 0);
    const int nLarger = pTable->GetColumnWidth();
    EXPECT_GT(nLarger, nWidth);
    // The grid is laid out again in whole columns of the larger width.
    EXPECT_EQ(pTable->GetGridRect().Width() % nLarger, 0);
    EXPECT_GE(pTable->GetGridRect().Width(), 2 * nLarger);
    // Two steps up and one down must end at the width of the first step.
    pTable->SendMessage(WM_COMMAND, 6105, 0);
    pTable->SendMessage(WM_COMMAND, 6106, 0);
    EXPECT_EQ(pTable->GetColumnWidth(), nLarger);
    pTable->SendMessage(WM_COMMAND, 6107, 0);
    EXPECT_EQ(pTable->GetColumnWidth(), nWidth);
}
