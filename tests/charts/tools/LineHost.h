// The chart host the drawing-tool tests place their tools on.
#pragma once

#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolRecord.h"
#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "panes/PaneItem.h"
#include "tests/frame/ActivePagePane.h"
#include "tests/frame/MainFrameFixture.h"

#include <vector>

// Dates are made by plain addition, without a calendar. The last bar, 18, gives 20240619, so the
// valid bars stay within one month.
inline constexpr int kFirstDate = 20240601;

// A K-line chart of one sub-chart "2" over (0, 0, 200, 100): bar n at
// x = 10 + 10 n dated kFirstDate + n, a value v at y = 100 - v; every bar's
// high is 90, its low 10 and its close 50.
class CLineHost : public CToolPaneBase {
public:
    int GetWndType() override { return 0x3002; }
    BOOL GetChartRect(CRect* pRect, int) override
    {
        pRect->SetRect(0, 0, 200, 100);
        return TRUE;
    }
    int GetSubChartCount() override { return 1; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override
    {
        *pName = "2";
        return nSubChart == 0;
    }
    int FindSubChart(LPCSTR pszName, BOOL) override { return CString(pszName) == "2" ? 0 : -1; }
    // Unlike a miss, which leaves pArea untouched, a hit fills in the scale if the caller passed a
    // place for it.
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL) override
    {
        if (!CRect(0, 0, 200, 100).PtInRect(*pPt))
            return -1;
        if (pArea != NULL)
            GetSubChartScale(0, pArea);
        return 0;
    }
    // The area is written for any sub-chart number; the result alone tells whether the number was
    // valid.
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override
    {
        pArea->m_rcArea.SetRect(0, 0, 200, 100);
        pArea->m_rcData = pArea->m_rcArea;
        pArea->m_nFrequency = 8;
        pArea->m_bValid = TRUE;
        return nSubChart == 0;
    }
    // Pixel (40, 30) becomes bar 3, date 20240604 and value 70. Division truncates toward zero, so
    // x = 1 to 9 also counts as bar 0, while x = 0 gives -1 and is refused.
    BOOL PixelToToolPoint(int, const POINT* pPoint, CToolPoint* pTool) override
    {
        *pTool = CToolPoint();
        pTool->nPos = (pPoint->x - 10) / 10;
        pTool->nDate = kFirstDate + pTool->nPos;
        pTool->dValue = 100 - pPoint->y;
        pTool->nHigh = 90;
        pTool->nLow = 10;
        pTool->nClose = 50;
        return pTool->nPos >= 0 && pTool->nPos < 19;
    }
    // The reverse of the mapping above, with y growing downward as the value falls. The bar is
    // checked, the value is not, so a point above or below the chart still counts as in range.
    BOOL ToolPointToPixel(int, const CToolPoint* pTool, POINT* pPoint) override
    {
        pPoint->x = 10 + 10 * pTool->nPos;
        pPoint->y = 100 - static_cast<int>(pTool->dValue);
        return pTool->nPos >= 0 && pTool->nPos < 19;
    }
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange) override
    {
        POINT pt;
        *pInRange = ToolPointToPixel(nSubChart, pPt, &pt);
        *pOut = pt;
        return TRUE;
    }
    // The bar comes from the date alone; the index passed in is ignored. A date outside the 19
    // bars still succeeds, with pExact FALSE and a position beyond the chart.
    BOOL FindToolPoint(int, int nDate, int, double dValue, CToolPoint* pTool, BOOL* pExact) override
    {
        pTool->nPos = nDate - kFirstDate;
        pTool->nDate = nDate;
        pTool->dValue = dValue;
        *pExact = pTool->nPos >= 0 && pTool->nPos < 19;
        return TRUE;
    }
    // Position and date move together, or the point would name two different bars. A positive dy
    // goes down the screen and so lowers the value.
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNew, BOOL*, BOOL*)
        override
    {
        *pOut = *pIn;
        pOut->nPos += dx;
        pOut->nDate += dx;
        pOut->dValue -= dy;
        *pNew = nSubChart;
        return TRUE;
    }
    BOOL SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL) override
    {
        pAnchor->nBarIndex = pPt->nPos;
        return TRUE;
    }
    CPaneItem* GetPaneItem() override { return &m_item; }
    CWnd* GetOwnerPane() override { return m_pOwnerPane; }

    // Held by value, so the records the tools store here go away with the window.
    CPaneItem m_item;
    CWnd* m_pOwnerPane = nullptr;

protected:
    // Hosts are created with new and delete themselves with their window; tests must not delete
    // them.
    void PostNcDestroy() override { delete this; }
};

// A main window with a chart host of symbol 2330.TW holding the focus, whose
// pane is the active one of the page the window shows.
class CToolHostTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pMgr = m_pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        m_pActivePane = OpenActivePagePane(m_pFrame);
        ASSERT_NE(m_pActivePane, nullptr);
        // Needs the active pane from the step before, which NewHost gives to the host as its
        // owner.
        m_pHost = NewHost("2330.TW", 4712);
        ASSERT_NE(m_pHost, nullptr);
        m_pHost->SetFocus();
    }
    // Sent and not posted, so the effects are there when the call returns. The wParam is 0, so a
    // move does not carry the flag of a held button.
    void Send(UINT nMsg, int x, int y) { m_pHost->SendMessage(nMsg, 0, MAKELPARAM(x, y)); }
    // One move straight to the end point, with the button released at the same place.
    void Drag(CPoint from, CPoint to)
    {
        Send(WM_LBUTTONDOWN, from.x, from.y);
        Send(WM_MOUSEMOVE, to.x, to.y);
        Send(WM_LBUTTONUP, to.x, to.y);
    }
    void Key(UINT nMsg, UINT nChar) { m_pHost->SendMessage(nMsg, nChar, 0); }
    const std::vector<CToolRecord>& Tools() const { return m_pHost->m_item.GetToolList(); }

    CLineHost* NewHost(LPCSTR pszKey, UINT nID = 4713)
    {
        auto* pHost = new CLineHost;
        pHost->m_pOwnerPane = m_pActivePane;
        if (!pHost->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), m_pFrame, nID))
            return nullptr;
        pHost->m_item.SetToolSymbol(pszKey);
        return pHost;
    }
    // Looks at the update region without erasing or validating it, so asking twice gives the same
    // answer.
    static BOOL IsInvalid(CWnd* pWnd) { return ::GetUpdateRect(pWnd->GetSafeHwnd(), NULL, FALSE); }
    // The stored record's own tool tests the point.
    BOOL Hits(int nRecord, CPoint pt)
    {
        // Works on a copy, since Tools gives read-only records and the hit test takes a pointer it
        // may write through. The index is not checked and must name an existing record.
        CToolRecord rec = Tools()[static_cast<size_t>(nRecord)];
        return m_pMgr->GetTool(rec.nToolID)->HitTestRecord(m_pHost, &pt, &rec, FALSE, TRUE);
    }

    CToolMgr* m_pMgr = nullptr;
    CWnd* m_pActivePane = nullptr;
    CLineHost* m_pHost = nullptr;
};
