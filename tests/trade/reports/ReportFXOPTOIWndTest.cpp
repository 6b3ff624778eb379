// The open-interest report on its page: the pages and their query codes by
// sales-menu kind, the message server's notices, the order in which the
// header and data answers arrive, the three kinds' rows, cells and colours,
// the saved column layout of both windows, and the finance link's place.
#include "trade/reports/ReportFXOPTOI.h"

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecords.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/reports/FakeTDF.h"
#include "trade/reports/AuthMatchReportRecordItemText.h"
#include "trade/reports/ReportFXOPTOIWnd2.h"
#include "trade/reports/ReportMatchWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

namespace {

const char kAccount[] = "0012345";

TDFLeg_OI Leg(const char* pszSymbol, char cSide, int nVolume, int nProfit, double dBalance)
{
    TDFLeg_OI leg {};
    std::strncpy(leg.szSymbol, pszSymbol, sizeof leg.szSymbol - 1);
    leg.cSide = cSide;
    leg.nDate = 20261230;
    std::strncpy(leg.szAuthNo, "A0001", sizeof leg.szAuthNo - 1);
    leg.nMatchNo = 1234;
    leg.dMatchPrice = 17000;
    leg.nVolume = nVolume;
    leg.nProfit = nProfit;
    leg.dBalance = dBalance;
    leg.dInitialMargin = 184000;
    leg.dHoldingMargin = 138000;
    return leg;
}

// Two entries: FITX bought, and a combination of two legs.
std::string Positions()
{
    TDFRecord_Q030 single {};
    single.nKind = 1;
    single.legs[0] = Leg("NOSUCH1", 'B', 2, 4000, 17000);
    TDFRecord_Q030 combo {};
    combo.nKind = 3;
    combo.legs[0] = Leg("NOSUCH2", 'S', 1, -1500, -3);
    combo.legs[1] = Leg("NOSUCH3", 'B', 1, 0, 0);
    return Bytes(single) + Bytes(combo);
}

std::string Offsets()
{
    TDFRecord_Q020 offset {};
    offset.open = Leg("NOSUCH1", 'B', 1, 0, 0);
    offset.close = Leg("NOSUCH1", 'S', 1, 0, 0);
    offset.close.nMatchNo = 77;
    offset.nVolume = 1;
    offset.dProfit = -2000;
    return Bytes(offset);
}

class ReportFXOPTOIWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.StartSession("u1");
        }
        g_pStockMgr = &m_hub;
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_pFrame->LoadSalesMenuType();
        m_pFrame->SetQueryAccount(kAccount, "");
        m_pView = static_cast<CReportFXOPTOI*>(RUNTIME_CLASS(CReportFXOPTOI)->CreateObject());
        ASSERT_TRUE(m_pView->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 900, 600, m_pFrame->m_hWnd, nullptr));
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        g_pStockMgr = NULL;
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CLanguagePackDesktop::TearDown();
    }

    CReportFXOPTOIWnd& Window() { return m_pView->GetReportWnd(); }
    void LogIn()
    {
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    }
    void SetSalesMenu(const char* pszValue)
    {
        MUSSetUserExtra(pszValue);
        m_pFrame->LoadSalesMenuType();
    }
    CString Cell(int nRow, int nItem)
    {
        return Window().GetReport().GetRecords()->GetAt(nRow)->GetItem(nItem)->GetCaption(nullptr);
    }
    void LoadData(const char* pszCode, const std::string& records, WORD nSize)
    {
        CFakeTDF answer(VEX_TDF_STATE_ASYNC_COMPLETE);
        answer.m_blocks.push_back(std::make_unique<CFakeBlock>(pszCode, std::string(), records, nSize));
        Window().LoadDataAnswer(&answer, TRUE);
    }
    void LoadHeader(double dFirst)
    {
        TDFHeader_Q011 header {};
        header.adFigures[0] = dFirst;
        header.adFigures[6] = -5;
        CFakeTDF answer(VEX_TDF_STATE_ASYNC_COMPLETE);
        answer.m_blocks.push_back(std::make_unique<CFakeBlock>("Q011", Bytes(header), std::string(), 0));
        Window().LoadHeaderAnswer(&answer);
    }

    CStockMgr m_hub;
    CMainFrame* m_pFrame = nullptr;
    CReportFXOPTOI* m_pView = nullptr;
};

} // namespace

TEST_F(ReportFXOPTOIWndTest, PagesFollowTheSavedPageAndTheSalesMenuKind)
{
    const struct {
        const char* pszSalesMenu;
        int nSavedPage;
        int nPage;
        const char* pszCode;
        int nColumns;
    } cases[] = {
        { "", 0, 0, "Q030", 10 },
        { "", 1, 1, "Q050", 13 },
        { "", 2, 2, "Q020", 8 },
        { "SalesMenu=ZORE", 0, 1, "Q050", 13 },
        { "SalesMenu=ZORE", 2, 1, "Q050", 13 },
        { "", 3, 3, "", 0 },
    };
    for (const auto& c : cases) {
        SetSalesMenu(c.pszSalesMenu);
        m_pFrame->SetFXOIPage(c.nSavedPage);
        LogIn();
        EXPECT_EQ(m_pFrame->GetFXOIPage(), c.nPage) << c.pszSalesMenu << c.nSavedPage;
        EXPECT_STREQ(Window().GetDataRequest().szCodes, c.pszCode) << c.nSavedPage;
        EXPECT_EQ(Window().GetReport().GetColumns()->GetCount(), c.nColumns) << c.nSavedPage;
        EXPECT_STREQ(Window().GetDataRequest().szAccount, c.nColumns != 0 ? kAccount : "");
        m_pFrame->SetQueryLoggedIn(FALSE);
    }
    SetSalesMenu("");
    m_pFrame->SetFXOIPage(0);
    LogIn();
    for (int nNext : { 1, 2, 0 }) {
        m_pView->SendMessage(WM_COMMAND, ID_REPORT_PREV_LAYOUT, 0);
        EXPECT_EQ(m_pFrame->GetFXOIPage(), nNext);
    }
    SetSalesMenu("SalesMenu=ZORE");
    m_pFrame->SetFXOIPage(1);
    Window().SwitchLayout();
    EXPECT_EQ(m_pFrame->GetFXOIPage(), 1) << "sales-menu kind 1 stays on the detail";
    EXPECT_EQ(Window().GetHiddenMenuColumns(), (std::set<int> { 0, 5, 10, 11 }));
}

TEST_F(ReportFXOPTOIWndTest, TheMessageServersNoticesOfTheAccountFetchReadyAnswers)
{
    LogIn();
    const CString strID = Window().GetHeaderRequest().szEntry;
    VEXSimAcceptTDFReady(TRUE);
    VEXSimTakeTDFReady();
    CMsgSymbol symbol(0, 0, strID, kAccount, kAccount, 0);
    CMsgSymbol other(0, 0, strID, "9999999", "9999999", 0);
    const struct {
        CMsgSymbol* pSymbol;
        WPARAM nKind;
        const char* pszLine;
        LRESULT nResult;
        const char* pszReady;
    } cases[] = {
        { &symbol, 2, "1212345678901234567890", 1, "1234567890123456" },
        { &symbol, 3, "99ABCDEFGHIJKLMNOP", 0, "" },
        { &other, 2, "1212345678901234567890", 0, "" },
        { &symbol, 5, "1212345678901234567890", 0, "" },
    };
    for (const auto& c : cases) {
        c.pSymbol->m_arRecords.RemoveAll();
        c.pSymbol->m_arRecords.Add("old");
        c.pSymbol->m_arRecords.Add(c.pszLine);
        c.pSymbol->m_nFirst = 0;
        c.pSymbol->m_nCount = 2;
        EXPECT_EQ(Window().SendMessage(WM_ZUL_MESSAGEDATA, c.nKind, reinterpret_cast<LPARAM>(c.pSymbol)), c.nResult)
            << c.pszLine;
        EXPECT_STREQ(VEXSimTakeTDFReady(), c.pszReady) << c.pszLine;
    }
    VEXSimAcceptTDFReady(FALSE);
    LoadData("Q030", Positions(), sizeof(TDFRecord_Q030));
    ASSERT_EQ(Window().GetReport().GetRecords()->GetCount(), 3);
    EXPECT_EQ(Window().SendMessage(WM_ZUL_MESSAGEDATA, 1, reinterpret_cast<LPARAM>(&symbol)), 1);
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 0) << "a header notice queries again";
    EXPECT_EQ(Window().GetDataRequest().nFlag, 1);
    EXPECT_EQ(Window().SendMessage(VEX_WM_NOTIFY, 1, 0), 0);
    const unsigned long hData = Window().GetDataQuery();
    EXPECT_EQ(Window().SendMessage(VEX_WM_NOTIFY, 0, static_cast<LPARAM>(hData + 1000)), 1) << "a foreign handle";
    EXPECT_EQ(Window().GetDataQuery(), hData);
}

TEST_F(ReportFXOPTOIWndTest, AHeaderAfterTheDataKeepsTheRows)
{
    LogIn();
    LoadData("Q030", Positions(), sizeof(TDFRecord_Q030));
    LoadHeader(1000000);
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 3);
    ASSERT_NE(Window().GetHelper().ViewLayoutOISummary(), nullptr) << "the helper keeps the positions";
    EXPECT_EQ(Window().GetHelper().ViewLayoutOISummary()->size(), 2u);
    CString texts[6];
    BOOL negative[6] = {};
    ASSERT_TRUE(Window().FormatSummaryFigures(texts, negative));
    EXPECT_STREQ(texts[0], "1,000,000");
    EXPECT_TRUE(negative[1]) << "figure 6 is negative";
    LoadHeader(5);
    LoadData("Q030", Positions(), sizeof(TDFRecord_Q030));
    ASSERT_TRUE(Window().FormatSummaryFigures(texts, negative));
    EXPECT_STREQ(texts[0], "5") << "header first, then data: both show";
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 3) << "a repeated answer leaves one copy";
}

TEST_F(ReportFXOPTOIWndTest, TheKindsShowOneRowPerLeg)
{
    LogIn();
    LoadData("Q030", Positions(), sizeof(TDFRecord_Q030));
    EXPECT_STREQ(Cell(0, 0), "");
    EXPECT_STREQ(Cell(1, 0), "1") << "a combination's first leg";
    EXPECT_STREQ(Cell(2, 0), "2");
    EXPECT_STREQ(Cell(0, 1), "NOSUCH1") << "without a key the symbol";
    EXPECT_STREQ(Cell(0, 3), "17000.00");
    EXPECT_STREQ(Cell(0, 4), "2");
    EXPECT_STREQ(Cell(0, 6), "--");
    EXPECT_STREQ(Cell(0, 7), "138,000");
    EXPECT_STREQ(Cell(0, 9), "17000.000");
    CReportColorScheme scheme;
    scheme.SetScheme(m_pFrame->GetMatchColorSet());
    auto* pProfit = dynamic_cast<CAuthMatchReportRecordItemText*>(
        Window().GetReport().GetRecords()->GetAt(1)->GetItem(5));
    ASSERT_NE(pProfit, nullptr);
    COLORREF clr = 0;
    ASSERT_TRUE(pProfit->GetSelectedColor(&clr));
    EXPECT_EQ(clr, scheme.GetColor(218)) << "a loss";

    m_pFrame->SetFXOIPage(0);
    Window().SwitchLayout();
    LoadData("Q050", Positions(), sizeof(TDFRecord_Q050));
    ASSERT_EQ(Window().GetReport().GetRecords()->GetCount(), 3);
    EXPECT_STREQ(Cell(0, 3), "2026/12/30");
    EXPECT_STREQ(Cell(0, 4), "A0001");
    EXPECT_STREQ(Cell(0, 5), "00001234");

    Window().SwitchLayout();
    LoadData("Q020", Offsets(), sizeof(TDFRecord_Q020));
    ASSERT_EQ(Window().GetReport().GetRecords()->GetCount(), 2);
    EXPECT_STREQ(Cell(0, 3), "00000077") << "the closing leg first";
    EXPECT_STREQ(Cell(0, 7), "-2,000");
    EXPECT_STREQ(Cell(1, 6), "") << "the opening leg has no volume";
}

TEST_F(ReportFXOPTOIWndTest, TheDetailLayoutHoldsInBothWindows)
{
    m_pFrame->SetFXOIPage(1);
    LogIn();
    CXTPReportColumns* pColumns = Window().GetReport().GetColumns();
    pColumns->Find(2)->SetVisible(FALSE);
    pColumns->Find(8)->SetVisible(FALSE);
    Window().GetDataKind()->SaveLayout();
    m_pFrame->SetQueryLoggedIn(FALSE);
    LogIn();
    EXPECT_FALSE(pColumns->Find(2)->IsVisible()) << "BS";
    EXPECT_FALSE(pColumns->Find(8)->IsVisible()) << "OIPL";
    EXPECT_TRUE(pColumns->Find(1)->IsVisible());

    auto* pSecond = static_cast<CReportFXOPTOIWnd2*>(RUNTIME_CLASS(CReportFXOPTOIWnd2)->CreateObject());
    ASSERT_TRUE(pSecond->CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 600, 400), m_pView, 1));
    pSecond->StartReport();
    CXTPReportColumns* pSecondColumns = pSecond->GetReport().GetColumns();
    ASSERT_EQ(pSecondColumns->GetCount(), 13);
    EXPECT_TRUE(pSecondColumns->Find(0)->IsVisible()) << "untagged";
    EXPECT_TRUE(pSecondColumns->Find(1)->IsVisible()) << "CONTRACT";
    EXPECT_FALSE(pSecondColumns->Find(2)->IsVisible()) << "BS";
    EXPECT_FALSE(pSecondColumns->Find(8)->IsVisible()) << "OIPL";
    pSecond->SwitchLayout();
    EXPECT_EQ(m_pFrame->GetFXOIPage(), 0);
    EXPECT_EQ(pSecondColumns->GetCount(), 7) << "the real-time summary";
    pSecond->DestroyWindow();
    delete pSecond;
}

TEST_F(ReportFXOPTOIWndTest, WithoutTheFinanceFlagOnlyTheDataGoesBesideTheLink)
{
    MUSSetUserExtra("ShowFutureFin=0");
    m_pFrame->LoadSalesMenuType();
    ASSERT_FALSE(m_pFrame->IsShowFutureFin());
    LogIn();
    EXPECT_EQ(Window().GetHeaderQuery(), 0u);
    const CRect rcLink = Window().GetLinkRect();
    ASSERT_FALSE(rcLink.IsRectEmpty());
    EXPECT_TRUE(Window().GetSummaryRect().IsRectEmpty()) << "no summary band";
}
