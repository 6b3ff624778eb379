#include "trade/reports/ReportWndBase.h"

#include "base/MainWindow.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/ReportColumnMenu.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportWndFrame.h"
#include "trade/reports/ZulReportPaintManager.h"

namespace {

const int kTitleColor = 1;
const int kBackColor = 2;
const int kSummaryLines = 2;

// Notice kinds of the message data, from the header renewed to the header reset.
const WPARAM kMsgHeaderRenewed = 1;
const WPARAM kMsgHeaderReset = 4;

} // namespace

IMPLEMENT_DYNAMIC(CReportWndBase, CWnd)

BEGIN_MESSAGE_MAP(CReportWndBase, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_MESSAGE(0x464, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMsgNotify)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnMsgQueryReady)
    ON_MESSAGE(WM_REPORT_SCROLLED, OnReportScroll)
    ON_MESSAGE(WM_REPORT_COLORSCHEME, OnColorSchemeChange)
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
END_MESSAGE_MAP()

CReportWndBase::CReportWndBase(UINT nReportID, int nQueryType, int nInfoLines)
    : m_rcTitle(0, 0, 0, 0)
    , m_rcInfo(0, 0, 0, 0)
    , m_rcReport(0, 0, 0, 0)
    , m_rcSummary(0, 0, 0, 0)
    , m_hMsgQuery(0)
    , m_request {}
    , m_bQueryPending(false)
    , m_colors(std::make_shared<CReportColorScheme>())
    , m_nScrollCode(SB_BOTTOM)
    , m_nScrollPos(-1)
    , m_nReportID(nReportID)
    , m_nQueryType(nQueryType)
    , m_nInfoLines(nInfoLines)
{
    m_colors->SetScheme(1);
}

CReportWndBase::~CReportWndBase()
{
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
}

CReportViewBase* CReportWndBase::GetHost() const
{
    return GetSafeHwnd() != NULL ? dynamic_cast<CReportViewBase*>(GetParent()) : NULL;
}

int CReportWndBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, m_rcReport, this, m_nReportID))
        return -1;
    if (IMainWindow* pFrame = GetMainWindowOf(this))
        m_colors->SetScheme(pFrame->GetMatchColorSet());
    return 0;
}

void CReportWndBase::LoadFonts()
{
    LoadReportFonts(GetHost(), &m_fonts);
}

BOOL CReportWndBase::LoadAccountKey()
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strCode, strAccount, strKey, m_nQueryType) || strAccount.IsEmpty())
        return FALSE;
    CopyReportField(m_request.MsgID, sizeof(m_request.MsgID), strCode);
    CopyReportField(m_request.MsgKey, sizeof(m_request.MsgKey), strAccount);
    return TRUE;
}

void CReportWndBase::ShowDataKind(std::shared_ptr<CReportDataBase> pData)
{
    m_data = std::move(pData);
    SetRedraw(FALSE);
    m_report.SetRedraw(FALSE);
    m_data->InitReport();
    m_data->ApplyColors(m_colors);
    m_report.Populate();
    m_report.ExpandAll();
    CRect rcClient;
    GetClientRect(rcClient);
    RecalcLayout(rcClient);
    m_report.AutoFitColumns(TRUE, { -1, 10 });
    m_report.SetRedraw(TRUE);
    SetRedraw(TRUE);
    m_report.RedrawControl();
    Invalidate();
}

void CReportWndBase::ClearScrollInfo()
{
    ClearReportScrollInfo(&m_report);
}

void CReportWndBase::InvalidateBands()
{
    InvalidateRect(m_rcTitle, FALSE);
    InvalidateRect(m_rcInfo, FALSE);
    InvalidateRect(m_rcSummary, FALSE);
}

void CReportWndBase::Reset()
{
    ZNMCancel(m_hMsgQuery);
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    m_pool.ClearPoolStockKey();
    CleanRows();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    m_request = MSGParamQuery {};
    m_nScrollCode = SB_BOTTOM;
    m_nScrollPos = -1;
    m_bQueryPending = false;
    if (m_report.GetSafeHwnd() == NULL)
        return;
    ClearScrollInfo();
    m_report.RedrawControl();
    InvalidateBands();
    UpdateWindow();
}

BOOL CReportWndBase::ClearRows()
{
    if (m_report.GetSafeHwnd() == NULL)
        return FALSE;
    CleanRows();
    m_request.nStatus2 = 0;
    m_request.nStatus3 = 0;
    m_report.GetRecords()->RemoveAll();
    m_report.Populate();
    m_nScrollCode = SB_BOTTOM;
    m_nScrollPos = -1;
    ClearScrollInfo();
    m_report.RedrawControl();
    InvalidateBands();
    UpdateWindow();
    return TRUE;
}

void CReportWndBase::TakeMsgStatus()
{
    CMsgStatus status;
    m_helper.GetMsgStatus(status);
    m_request.nStatus1 = static_cast<int32_t>(status.nStatus1);
    m_request.nStatus2 = static_cast<int32_t>(status.nStatus2);
    m_request.nStatus3 = static_cast<int32_t>(status.nStatus3);
}

BOOL CReportWndBase::RestartMsgQuery()
{
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
    m_hMsgQuery = 0;
    ZNMsgClearBuffer(m_request.MsgID, m_request.MsgKey);
    TakeMsgStatus();
    return ZNMQuery(&m_request, &m_hMsgQuery);
}

LRESULT CReportWndBase::OnMsgNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pSymbol = reinterpret_cast<const CMsgSymbol*>(lParam);
    if (wParam < kMsgHeaderRenewed || wParam > kMsgHeaderReset || pSymbol == NULL || m_request.MsgKey[0] == '\0'
        || pSymbol->m_strMsgID != m_request.MsgID || pSymbol->m_strMsgKey != m_request.MsgKey)
        return 0;
    if (wParam == kMsgHeaderRenewed || wParam == kMsgHeaderReset) {
        SendMessage(WM_REPORT_REFRESH, 0, 0);
        return 1;
    }
    TakeMsgStatus();
    if (!m_bQueryPending) {
        // A start that fails leaves nothing outstanding: the next notice asks again.
        if (!ZNMQuery(&m_request, &m_hMsgQuery))
            return 0;
        m_bQueryPending = true;
    }
    return 1;
}

LRESULT CReportWndBase::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
{
    const UINT hQuery = static_cast<UINT>(lParam);
    if (wParam != 0 || hQuery == 0 || hQuery != m_hMsgQuery)
        return 0;
    IMSGData* pData = NULL;
    if (!ZNMGetInterfaceQuery(hQuery, &pData) || pData == NULL || pData->GetErrorCode() != 0) {
        ZNMRelease(hQuery);
        m_hMsgQuery = 0;
        // An unusable result stops nothing: the next notice queries again.
        m_bQueryPending = false;
        return 0;
    }
    if (pData->GetKind() == ZNM_RESULT_FULL)
        CleanMsgResult();
    TakeReportMsgStatus(pData, &m_helper);
    m_helper.SetMsgData(pData);
    ZNMRelease(hQuery);
    m_hMsgQuery = 0;
    ShowMsgResult();
    m_bQueryPending = false;
    return 1;
}

LRESULT CReportWndBase::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    BOOL bShown = FALSE;
    if (!TakeReportQuote(wParam, lParam, &m_pool, m_data.get(), &m_helper, m_colors, &bShown))
        return 0;
    if (bShown)
        OnQuoteShown();
    return 1;
}

LRESULT CReportWndBase::OnReportScroll(WPARAM, LPARAM)
{
    TrackReportScroll(&m_report, &m_nScrollCode, &m_nScrollPos);
    InvalidateRect(m_rcTitle, FALSE);
    return m_data ? m_data->OnQuoteRefresh(&m_helper, &m_pool, m_colors) : 0;
}

void CReportWndBase::RecalcLayout(const CRect& rcClient)
{
    CRect rc;
    const int h1 = CutReportTopBands(this, &m_fonts, rcClient, m_nInfoLines, &m_rcTitle, &m_rcInfo, &rc);
    m_rcSummary = CutReportBand(&rc, kSummaryLines, h1, h1 / 2, TRUE);
    m_rcReport = rc;
    if (m_report.GetSafeHwnd() != NULL)
        m_report.MoveWindow(m_rcReport, TRUE);
    Invalidate();
}

void CReportWndBase::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    SetRedraw(FALSE);
    m_report.SetRedraw(FALSE);
    RecalcLayout(CRect(0, 0, cx, cy));
    if (m_report.GetSafeHwnd() != NULL)
        m_report.AutoFitColumns(TRUE, { -1, 10 });
    m_report.SetRedraw(TRUE);
    SetRedraw(TRUE);
    m_report.RedrawControl();
    Invalidate();
}

void CReportWndBase::OnPaint()
{
    PaintReportBuffered(this, [this](CDC* pDC) { DrawWindow(pDC); });
}

void CReportWndBase::DrawWindow(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    const COLORREF clrBack = m_colors->GetColor(kBackColor);
    pDC->FillSolidRect(rcClient, clrBack);
    if (auto* pPaint = dynamic_cast<CZulReportPaintManager*>(m_report.GetPaintManager()))
        pPaint->m_clrControlBack.SetCustomValue(clrBack);
    DrawTitle(pDC);
    DrawBands(pDC);
}

void CReportWndBase::DrawTitle(CDC* pDC)
{
    CFont* pFont = m_fonts.GetTextFont2();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_colors->GetColor(kTitleColor));
    const CString strPage = GetReportPageText(&m_report);
    const int w = pDC->GetTextExtent(strPage).cx;
    CRect rcText = m_rcTitle;
    rcText.right -= w;
    pDC->DrawText(GetTitleText(pDC, w), rcText, DT_SINGLELINE | DT_VCENTER);
    CRect rcPage = m_rcTitle;
    rcPage.left = rcPage.right - w;
    pDC->DrawText(strPage, rcPage, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

CString CReportWndBase::GetTitleText(CDC*, int)
{
    return m_data ? m_data->GetTitle() : CString();
}

void CReportWndBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_report.GetSafeHwnd() != NULL) {
        ScrollReportByKey(&m_report, nChar);
        // The page number in the title follows the scroll.
        InvalidateRect(m_rcTitle, FALSE);
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CReportWndBase::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    ScrollReportBar(&m_report, nSBCode, nPos);
}

LRESULT CReportWndBase::OnColorSchemeChange(WPARAM, LPARAM)
{
    ApplyReportColorScheme(this, &m_report, m_data.get(), m_colors, kBackColor);
    return 1;
}

void CReportWndBase::OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    BOOL bResult = TRUE;
    ShowColumnMenu(pNotifyStruct, &bResult, &m_report, GetHiddenMenuColumns());
    if (pResult != NULL)
        *pResult = bResult;
    if (bResult && m_data)
        m_data->SaveLayout();
}

void CReportWndBase::OnFontSizeCommand(UINT)
{
    if (m_report.GetSafeHwnd() == NULL)
        return;
    LoadFonts();
    if (!ApplyReportTextFont(&m_report, &m_fonts))
        return;
    PostReportResize(this);
}

void CReportWndBase::OnDestroy()
{
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    CWnd::OnDestroy();
}
