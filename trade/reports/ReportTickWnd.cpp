/*
 * Sets up a tick pane as one side of a report page and turns its mouse input into click reports.
 * The constructor fills the settings before any window exists, and the pane reaches them through
 * GetModeData. Left clicks come through the message handlers, right clicks are caught earlier, in
 * PreTranslateMessage, and both end in TellClicked.
 */
#include "trade/reports/ReportTickWnd.h"

#include "trade/reports/ReportTickChildWnds.h"

namespace {

const int kLayout = 3;
const int kSubchart = 2;
const int kFontSize = 12;
const int kChartKind = 1;
const int kQuoteKind = 2;

} // namespace

IMPLEMENT_DYNCREATE(CReportTickWnd, CTickPaneWnd)

BEGIN_MESSAGE_MAP(CReportTickWnd, CTickPaneWnd)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
END_MESSAGE_MAP()

CReportTickWnd::CReportTickWnd()
{
    SetUp(m_data, "TSE.TW");
}

void CReportTickWnd::SetUp(CTickModeData& data, LPCTSTR lpszSymbol)
{
    data.CheckSymbol(lpszSymbol, TRUE, FALSE);
    data.SetLayout(kLayout);
    data.SetSubchart(kSubchart);
    data.SetShowTab(0);
    data.SetFontSize(kFontSize);
    data.SetInd(0);
    data.SetShowInd(0);
    data.SetShowBenchmark(FALSE);
}

CTickModeData* CReportTickWnd::GetModeData(int)
{
    // The mode is ignored: whichever one is asked for, the pane gets this window's single settings
    // object.
    return &m_data;
}

CRuntimeClass* CReportTickWnd::GetChildClass(int nIndex)
{
    if (nIndex == kChartKind)
        return RUNTIME_CLASS(CReportTickChartWnd);
    if (nIndex == kQuoteKind)
        return RUNTIME_CLASS(CReportTickQuoteWnd);
    // The pane keeps a sub-window of every kind; its layout shows only these two.
    return CTickPaneWnd::GetChildClass(nIndex);
}

void CReportTickWnd::SetPageModified(int)
{
}

BOOL CReportTickWnd::PreTranslateMessage(MSG* pMsg)
{
    // IsChild also covers windows nested deeper, so the sub-windows count as part of the pane.
    const BOOL bMine = pMsg->hwnd == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), pMsg->hwnd);
    if (bMine && pMsg->message == WM_RBUTTONDOWN) {
        TellClicked();
        return TRUE;
    }
    // The release is swallowed too, because default handling of WM_RBUTTONUP would produce a
    // WM_CONTEXTMENU.
    if (bMine && (pMsg->message == WM_RBUTTONUP || pMsg->message == WM_CONTEXTMENU))
        return TRUE;
    return CTickPaneWnd::PreTranslateMessage(pMsg);
}

void CReportTickWnd::PostNcDestroy()
{
}

int CReportTickWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CTickPaneWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CReportTickWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CReportTickWnd::OnContextMenu(CWnd*, CPoint)
{
}

void CReportTickWnd::OnMouseMove(UINT, CPoint)
{
}

void CReportTickWnd::TellClicked()
{
    // Sent, not posted: the parent has dealt with the click before the handler returns. GetSide is
    // virtual, so the right window reports 2 through this same code.
    if (CWnd* pView = GetParent())
        pView->SendMessage(WM_REPORT_TICKCLICKED, GetSide(), WM_REPORT_TICKCLICKED);
}

void CReportTickWnd::OnLButtonDown(UINT, CPoint)
{
    TellClicked();
}

void CReportTickWnd::OnLButtonDblClk(UINT, CPoint)
{
    TellClicked();
}

void CReportTickWnd::OnRButtonDown(UINT, CPoint)
{
    TellClicked();
}

// Takes the font commands 6105 to 6107 and does nothing, so they leave the size from SetUp alone.
void CReportTickWnd::OnFontSizeCommand(UINT)
{
}

IMPLEMENT_DYNCREATE(CReportTickWndR, CReportTickWnd)

CReportTickWndR::CReportTickWndR()
{
    // The base constructor has already filled m_data; this fills m_data2, the object GetModeData
    // returns here.
    SetUp(m_data2, "1101.TW");
}

CTickModeData* CReportTickWndR::GetModeData(int)
{
    return &m_data2;
}
