#include "panes/option/CallQuotePaneWnd.h"
#include "panes/option/CallReportTickQuoteWnd.h"
#include "panes/option/OptCallPutContractWnd.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/PutQuotePaneWnd.h"
#include "panes/option/PutReportTickQuoteWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptionQuoteBandTest = zultest::COptionPaneFixture;

void ShowQuote(CTestOptionPane* pPane)
{
    pPane->m_data.SetShowQuote(1);
}

CString FirstRealSeries(COptionPaneWnd* pPane, BOOL bCall)
{
    for (const SERIESREC* pSeries : bCall ? pPane->GetCurGroup()->calls : pPane->GetCurGroup()->puts)
        if (!pSeries->IsPlaceholder())
            return pSeries->szSymbol;
    return CString();
}

// A parent that keeps the context menus its children hand up.
class CMenuCatcher : public CWnd {
public:
    HWND m_hFrom = NULL;
    CPoint m_point {-1, -1};

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point)
    {
        m_hFrom = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
        m_point = point;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuCatcher, CWnd)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

} // namespace

TEST_F(OptionQuoteBandTest, EachBandPaneHasThePlainSubWindowAndItsSidesBoardAndNoOtherKind)
{
    CCallQuotePaneWnd call;
    CPutQuotePaneWnd put;
    for (int n : {0, 3, 47, 48}) {
        EXPECT_EQ(call.GetChildClass(n), nullptr) << n;
        EXPECT_EQ(put.GetChildClass(n), nullptr) << n;
    }
    EXPECT_EQ(call.GetChildClass(1), RUNTIME_CLASS(CTickChildWnd));
    EXPECT_EQ(put.GetChildClass(1), RUNTIME_CLASS(CTickChildWnd));
    EXPECT_EQ(call.GetChildClass(2), RUNTIME_CLASS(CCallReportTickQuoteWnd));
    EXPECT_EQ(put.GetChildClass(2), RUNTIME_CLASS(CPutReportTickQuoteWnd));
}

TEST_F(OptionQuoteBandTest, TheBandShowsTheFirstRealSeriesOfEachSideOnItsQuoteBoards)
{
    CTestOptionPane* pPane = Open(1, 1, 800, ShowQuote);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetCurGroup(), nullptr);
    CCallQuotePaneWnd* pCall = pPane->GetCallQuotePane();
    CPutQuotePaneWnd* pPut = pPane->GetPutQuotePane();
    ASSERT_NE(pCall, nullptr);
    ASSERT_NE(pPut, nullptr);
    ASSERT_NE(pPane->GetContractStrip(), nullptr);
    for (CCallQuotePaneWnd* pBand : {pCall, static_cast<CCallQuotePaneWnd*>(pPut)}) {
        // Exactly the two kinds were made, and the board is what shows.
        EXPECT_NE(pBand->GetChild(0), nullptr);
        EXPECT_NE(pBand->GetChild(1), nullptr);
        EXPECT_EQ(pBand->GetChild(2), nullptr);
        EXPECT_EQ(pBand->GetLayoutChild(0), 1);
        EXPECT_TRUE(pBand->GetChild(1)->IsWindowVisible());
    }
    EXPECT_TRUE(pPut->GetChild(1)->IsKindOf(RUNTIME_CLASS(CPutReportTickQuoteWnd)));
    const CString strCall = FirstRealSeries(pPane, TRUE);
    const CString strPut = FirstRealSeries(pPane, FALSE);
    EXPECT_EQ(pPane->m_data.GetCallProdID(), strCall);
    EXPECT_EQ(pPane->m_data.GetPutProdID(), strPut);
    CString strShown;
    ASSERT_TRUE(pCall->GetActiveSymbolID(&strShown));
    EXPECT_EQ(strShown, strCall);
    ASSERT_TRUE(pPut->GetActiveSymbolID(&strShown));
    EXPECT_EQ(strShown, strPut);
    EXPECT_EQ(pPane->GetContractStrip()->GetPoolSymbolList(), strCall + "," + strPut);
    // The band never marks the page.
    const int nModified = pPane->m_nPageModified;
    pCall->SetPageModified(2);
    EXPECT_EQ(pPane->m_nPageModified, nModified);
}

TEST_F(OptionQuoteBandTest, TheSplitKeepsItsShareAndStaysBelowTheHeaderAndAboveALineOfBand)
{
    CTestOptionPane* pPane = Open(1, 1, 800, ShowQuote);
    ASSERT_NE(pPane, nullptr);
    const int nHeader = pPane->GetTable(TRUE)->GetHeaderHeight();
    const int nLine = pPane->GetTopLineRect().Height();
    struct Case {
        int nSplitter;
        int nSplit;
    } cases[] = {
        {100, 100},               // a third of 300 stays a third
        {2, nHeader + 4},         // above the header: just below it
        {299, 300 - nLine - 5},   // into the band's last line: a line above the bottom
    };
    for (const Case& c : cases) {
        CRect rcArea(0, 50, 600, 350);
        pPane->SetSplitterRect(CRect(0, 50 + c.nSplitter, 600, 52 + c.nSplitter));
        ASSERT_TRUE(pPane->LayoutQuoteBand(&rcArea));
        EXPECT_EQ(rcArea.bottom, 50 + c.nSplit) << c.nSplitter;
        const CRect* pBand = pPane->GetQuoteBandRects();
        EXPECT_EQ(pBand[0].top, 50 + c.nSplit + 4) << c.nSplitter;
        EXPECT_EQ(pBand[1].left, pBand[0].right + 2);
        EXPECT_EQ(pBand[2].left, pBand[1].right + 2);
        EXPECT_EQ(pBand[2].right, 600);
    }
    CRect rcArea(0, 50, 600, 350);
    pPane->SetSplitterRect(CRect(0, 150, 600, 152));
    pPane->LayoutQuoteBand(&rcArea);
    EXPECT_DOUBLE_EQ(pPane->GetSplitRatio(), 1.0 / 3);
    // A pane made taller keeps the share, not the pixels.
    pPane->MoveWindow(0, 0, 1280, 600);
    const CRect rcBody = pPane->GetSplitterRect();
    pPane->MoveWindow(0, 0, 1280, 900);
    EXPECT_GT(pPane->GetSplitterRect().top, rcBody.top);
}

TEST_F(OptionQuoteBandTest, ASideShownAloneHasItsPaneOverTwoThirdsAndTheStripBesideIt)
{
    CTestOptionPane* pPane = Open(1, 2, 800, ShowQuote);
    ASSERT_NE(pPane, nullptr);
    EXPECT_NE(pPane->GetCallQuotePane(), nullptr);
    EXPECT_EQ(pPane->GetPutQuotePane(), nullptr);
    ASSERT_NE(pPane->GetContractStrip(), nullptr);
    EXPECT_EQ(pPane->GetContractStrip()->GetShowType(), 2);
    CRect rcArea(0, 50, 600, 350);
    pPane->SetSplitterRect(CRect(0, 150, 600, 152));
    pPane->LayoutQuoteBand(&rcArea);
    const CRect* pBand = pPane->GetQuoteBandRects();
    EXPECT_EQ(pBand[0], CRect(0, 154, 400, 350));
    EXPECT_EQ(pBand[1], CRect(402, 154, 600, 350));
    EXPECT_TRUE(pBand[2].IsRectEmpty());
}

TEST_F(OptionQuoteBandTest, AProductBelongsToTheShownChainOrBeforeOneToTheProductsPrefix)
{
    CTestOptionPane* pPane = Open(1, 1, 800, ShowQuote);
    ASSERT_NE(pPane, nullptr);
    const CString strCall = FirstRealSeries(pPane, TRUE);
    EXPECT_TRUE(pPane->IsValidProduct(strCall));
    CString strLower = strCall;
    strLower.MakeLower();
    EXPECT_TRUE(pPane->IsValidProduct(strLower));
    EXPECT_FALSE(pPane->IsValidProduct(""));
    // Of the product but of no month the chain lists.
    EXPECT_FALSE(pPane->IsValidProduct("TXO00C99999.TF"));
    // A kept product the chain does not list gives way to the first real call.
    pPane->m_data.SetCallProdID("TXO00C99999.TF");
    pPane->ApplyModeProducts();
    EXPECT_EQ(pPane->m_data.GetCallProdID(), strCall);

    // Before any chain the prefix before the first "." decides, in any case.
    CTestOptionPane empty(1, 1);
    EXPECT_TRUE(empty.IsValidProduct("txo00c18000.TF"));
    EXPECT_FALSE(empty.IsValidProduct("TXF00.TF"));
}

TEST_F(OptionQuoteBandTest, ARowButtonsSeriesGoToTheBandAndTheMenuItemTogglesIt)
{
    CTestOptionPane* pPane = Open(1, 1, 800, ShowQuote);
    ASSERT_NE(pPane, nullptr);
    const std::vector<HITRECT>& hits = pPane->GetHitRecords(FALSE);
    ASSERT_GT(hits.size(), 2u);
    const CPoint pt = hits[2].rect.CenterPoint();
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pPane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    const CString strPut = pPane->GetCurGroup()->puts[static_cast<size_t>(pPane->GetCurGroup()->nTopRow + 2)]->szSymbol;
    CString strShown;
    ASSERT_TRUE(pPane->GetPutQuotePane()->GetActiveSymbolID(&strShown));
    EXPECT_EQ(strShown, strPut);
    CString strStrip;
    pPane->GetContractStrip()->GetPutKey()->GetID(strStrip, 0);
    EXPECT_EQ(strStrip, strPut);

    const int nHeard = m_hub.GetNotifyWndCount();
    pPane->SendMessage(WM_COMMAND, OPTION_SHOW_QUOTE_ID, 0);
    EXPECT_EQ(pPane->m_data.GetShowQuote(), 0);
    // The strip's window leaves the hub with it.
    EXPECT_EQ(m_hub.GetNotifyWndCount(), nHeard - 1);
    EXPECT_EQ(pPane->GetCallQuotePane(), nullptr);
    EXPECT_EQ(pPane->GetContractStrip(), nullptr);
    EXPECT_TRUE(pPane->GetQuoteBandRects()[0].IsRectEmpty());
    pPane->SendMessage(WM_COMMAND, OPTION_SHOW_QUOTE_ID, 0);
    EXPECT_NE(pPane->GetCallQuotePane(), nullptr);
    EXPECT_EQ(pPane->m_nPageModified, 2);
}

TEST_F(OptionQuoteBandTest, TheFontHandedOverSetsSizeAndFacesOrWithSizeZeroOnlyTheSystemFaces)
{
    CCallQuotePaneWnd pane;
    CTickModeData* pData = pane.GetModeData(1);
    const int nSize = pData->GetFontSize();
    const CString strFace = pData->GetTextFontFace();
    pane.SetQuoteFont(0, "A", "B");
    EXPECT_EQ(pData->GetFontSize(), nSize);
    EXPECT_EQ(pData->GetTextFontFace(), strFace);
    EXPECT_TRUE(pData->GetSystemFace());
    pane.SetQuoteFont(12, "A", "B");
    EXPECT_EQ(pData->GetFontSize(), 12);
    EXPECT_EQ(pData->GetTextFontFace(), "A");
    EXPECT_EQ(pData->GetDigitFontFace(), "B");
    EXPECT_FALSE(pData->GetSystemFace());
}

TEST_F(OptionQuoteBandTest, ARightClickBesideTheNameGoesToTheParentAsReceived)
{
    CMenuCatcher parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
        CWnd::FromHandle(m_hParent), 1));
    auto* pPane = new CCallQuotePaneWnd;
    ASSERT_TRUE(pPane->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, OPTION_CALL_QUOTE_PANE_ID));
    pPane->InitialUpdate();
    CPoint pt(200, 250);
    pPane->ClientToScreen(&pt);
    ASSERT_FALSE(pPane->GetNameRect().PtInRect(CPoint(200, 250)));
    pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(parent.m_hFrom, pPane->GetSafeHwnd());
    EXPECT_EQ(parent.m_point, pt);
    pPane->DestroyWindow();
    delete pPane;
    parent.DestroyWindow();
}
