#include "trade/reports/ReportMatchWnd.h"

#include "base/KeyPoolName.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyStore.h"
#include "panes/reports/AuthMatchReportRec.h"
#include "platform/kit/XTPReportNotify.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/MatchGroupData.h"
#include "trade/reports/ReportColumnMenu.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportWndFrame.h"
#include "trade/reports/ZulReportPaintManager.h"

#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

const UINT kAccountCaption = 50000;
const int kTitleColor = 1;
const int kBackColor = 2;
const int kInfoColor = 169;
const int kPageCount = 6;
// "MatchPage" after each page: 1 is no page of its own.
const int kNextPage[kPageCount] = { 2, 2, 3, 4, 5, 0 };

// Notice kinds of 0x478: the message's header renewed, or new records.
const WPARAM kMsgHeaderRenewed = 1;
const WPARAM kMsgNewData = 2;
const WPARAM kMsgNewRecords = 3;
const WPARAM kMsgHeaderReset = 4;

void CopyField(char* pField, size_t nSize, const CString& str)
{
    std::memset(pField, 0, nSize);
    std::strncpy(pField, str, nSize - 1);
}

// The band of height nHeight from the top (or bottom) of *prcRest; what is
// left stays in *prcRest. A rectangle not higher than the band is all band.
CRect CutBand(CRect* prcRest, int nHeight, int nMargin, BOOL bBottom)
{
    CRect rcBand = *prcRest;
    if (prcRest->Height() <= nHeight) {
        prcRest->SetRectEmpty();
        return rcBand;
    }
    if (bBottom) {
        rcBand.top = rcBand.bottom - nHeight;
        prcRest->bottom = rcBand.top;
    } else {
        rcBand.bottom = rcBand.top + nHeight;
        prcRest->top = rcBand.bottom;
    }
    rcBand.DeflateRect(0, nMargin / 2);
    return rcBand;
}

} // namespace

IMPLEMENT_DYNAMIC(CReportMatchWnd, CWnd)

BEGIN_MESSAGE_MAP(CReportMatchWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_MESSAGE(0x464, OnZNDataNotify)
    ON_MESSAGE(0x478, OnMsgNotify)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnMsgQueryReady)
    ON_MESSAGE(WM_REPORT_REFRESH, OnMuRefresh)
    ON_MESSAGE(WM_REPORT_SCROLLED, OnReportScroll)
    ON_MESSAGE(WM_REPORT_COLORSCHEME, OnColorSchemeChange)
    ON_NOTIFY(XTP_NM_REPORT_HEADER_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(NM_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(XTP_NM_REPORT_HYPERLINK, kReportID, OnReportHyperlink)
    ON_NOTIFY(NM_REPORT_HEADERCLICKED, kReportID, OnReportSortChanged)
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
END_MESSAGE_MAP()

CReportMatchWnd::CReportMatchWnd()
    : m_rcTitle(0, 0, 0, 0)
    , m_rcInfo(0, 0, 0, 0)
    , m_rcReport(0, 0, 0, 0)
    , m_rcSummary(0, 0, 0, 0)
    , m_hMsgQuery(0)
    , m_request {}
    , m_colors(std::make_shared<CReportColorScheme>())
    , m_nScrollCode(SB_BOTTOM)
    , m_nScrollPos(-1)
    , m_bQueryPending(false)
{
    m_colors->SetScheme(1);
}

CReportMatchWnd::~CReportMatchWnd()
{
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
}

CReportViewBase* CReportMatchWnd::GetHost() const
{
    return GetSafeHwnd() != NULL ? dynamic_cast<CReportViewBase*>(GetParent()) : NULL;
}

int CReportMatchWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, m_rcReport, this, kReportID))
        return -1;
    if (CMainFrame* pFrame = GetMainFrameOf(this))
        m_colors->SetScheme(pFrame->GetMatchColorSet());
    return 0;
}

void CReportMatchWnd::LoadFonts()
{
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return;
    CString strText;
    CString strDigit;
    pHost->GetFontFaces(strText, strDigit);
    const int nSize = pHost->GetReportFontSize();
    CReportFonts fonts(strText, strDigit, strText, strDigit, nSize, nSize, nSize, nSize);
    m_fonts = fonts;
}

void CReportMatchWnd::StartReport()
{
    m_pool.Init(ZUL_KEYPOOL_NAME);
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return;
    LoadFonts();
    if (SetupDataKind())
        pHost->SubscribeQueryMessages(kQueryType, m_strSubscribedID, m_strSubscribedKey);
}

BOOL CReportMatchWnd::LoadAccountKey()
{
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return FALSE;
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (!pHost->GetQueryInfo(strName, strCode, strAccount, strKey, kQueryType) || strAccount.IsEmpty())
        return FALSE;
    CopyField(m_request.MsgID, sizeof(m_request.MsgID), strCode);
    CopyField(m_request.MsgKey, sizeof(m_request.MsgKey), strAccount);
    return TRUE;
}

BOOL CReportMatchWnd::SetupDataKind()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (m_report.GetSafeHwnd() == NULL || pFrame == NULL)
        return FALSE;
    m_report.ClearReport();
    if (!LoadAccountKey())
        return FALSE;
    std::shared_ptr<CReportDataBase> pData;
    switch (pFrame->GetMatchPage()) {
    case 0:
        pData = std::make_shared<CMatchSortDataTime>(&m_report, &m_fonts);
        break;
    case 2:
        pData = std::make_shared<CMatchQueryData>(&m_report, &m_fonts);
        break;
    case 3:
        pData = std::make_shared<CMatchTradeMergerData>(&m_report, &m_fonts);
        break;
    case 4:
        pData = std::make_shared<CMatchArrangeByAuthNoData>(&m_report, &m_fonts);
        break;
    case 5:
        pData = std::make_shared<CMatchStatisticsByBSData>(&m_report, &m_fonts);
        break;
    default:
        pData = std::make_shared<CMatchSortDataTime>(&m_report, &m_fonts);
        pFrame->SetMatchPage(0);
        break;
    }
    m_data = pData;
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
    return TRUE;
}

void CReportMatchWnd::SwitchLayout()
{
    if (CMainFrame* pFrame = GetMainFrameOf(this)) {
        const int nPage = pFrame->GetMatchPage();
        pFrame->SetMatchPage(kNextPage[nPage >= 0 && nPage < kPageCount ? nPage : 0]);
    }
    SetupDataKind();
    SendMessage(WM_REPORT_REFRESH, 0, 0);
}

void CReportMatchWnd::ClearScrollInfo()
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    m_report.SetScrollInfo(SB_VERT, &si, TRUE);
}

void CReportMatchWnd::InvalidateBands()
{
    InvalidateRect(m_rcTitle, FALSE);
    InvalidateRect(m_rcInfo, FALSE);
    InvalidateRect(m_rcSummary, FALSE);
}

void CReportMatchWnd::Reset()
{
    ZNMCancel(m_hMsgQuery);
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    m_pool.ClearPoolStockKey();
    m_helper.CleanGroupOrderMatchData();
    m_helper.CleanMsgData();
    m_helper.CleanMsgStatus();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    m_request = MSGParamQuery {};
    m_nScrollCode = SB_BOTTOM;
    m_nScrollPos = -1;
    m_bQueryPending = false;
    if (m_report.GetSafeHwnd() != NULL)
        ClearScrollInfo();
    if (GetSafeHwnd() == NULL)
        return;
    m_report.RedrawControl();
    InvalidateBands();
    UpdateWindow();
}

BOOL CReportMatchWnd::ClearRows()
{
    if (m_report.GetSafeHwnd() == NULL)
        return FALSE;
    m_helper.CleanGroupOrderMatchData();
    m_helper.CleanMsgData();
    m_helper.CleanMsgStatus();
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

void CReportMatchWnd::TakeMsgStatus()
{
    CMsgStatus status;
    m_helper.GetMsgStatus(status);
    m_request.nStatus1 = static_cast<int32_t>(status.nStatus1);
    m_request.nStatus2 = static_cast<int32_t>(status.nStatus2);
    m_request.nStatus3 = static_cast<int32_t>(status.nStatus3);
}

LRESULT CReportMatchWnd::OnMsgNotify(WPARAM wParam, LPARAM lParam)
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

LRESULT CReportMatchWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!ClearRows())
        return 0;
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
    m_hMsgQuery = 0;
    ZNMsgClearBuffer(m_request.MsgID, m_request.MsgKey);
    TakeMsgStatus();
    return ZNMQuery(&m_request, &m_hMsgQuery);
}

LRESULT CReportMatchWnd::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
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
    if (pData->GetKind() == ZNM_RESULT_FULL) {
        m_helper.CleanGroupOrderMatchData();
        m_helper.CleanMsgData();
        m_helper.CleanMsgStatus();
    }
    TakeReportMsgStatus(pData, &m_helper);
    m_helper.SetMsgData(pData);
    ZNMRelease(hQuery);
    m_hMsgQuery = 0;
    if (m_data)
        m_data->LoadData(&m_helper, &m_pool, m_colors, m_nScrollCode, m_nScrollPos, TRUE);
    m_bQueryPending = false;
    InvalidateBands();
    return 1;
}

LRESULT CReportMatchWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam < 3 || wParam > 6 || lParam == 0)
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    std::string_view code;
    if (!CStockkeyStore::RecordCode(nKind, pRecord, code) || code.empty() || m_pool.DoZNSDataNotify(nKind, pRecord) == 0)
        return 0;
    const CString strSymbol(std::string(code).c_str());
    CStockKey* pKey = m_pool.GetPoolStockKey(strSymbol);
    if (pKey != NULL)
        pKey->UpdateQuote();
    if (m_data && m_data->ContainsSymbol(&m_helper, &m_pool, strSymbol))
        m_data->OnQuoteUpdate(&m_helper, &m_pool, strSymbol, m_colors);
    return 1;
}

LRESULT CReportMatchWnd::OnReportScroll(WPARAM, LPARAM)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (m_report.GetSafeHwnd() != NULL && m_report.GetScrollInfo(SB_VERT, &si, SIF_ALL) && si.nPage > 0) {
        const UINT nLast = static_cast<UINT>(si.nMax) / si.nPage + 1;
        const UINT nCurrent = (static_cast<UINT>(si.nPos) + si.nPage - 1) / si.nPage + 1;
        if (nLast == nCurrent) {
            m_nScrollCode = SB_BOTTOM;
            m_nScrollPos = -1;
        } else {
            m_nScrollCode = SB_THUMBPOSITION;
            m_nScrollPos = static_cast<short>(si.nPos);
        }
    }
    InvalidateRect(m_rcTitle, FALSE);
    return m_data ? m_data->OnQuoteRefresh(&m_helper, &m_pool, m_colors) : 0;
}

void CReportMatchWnd::RecalcLayout(const CRect& rcClient)
{
    CRect rc = rcClient;
    rc.DeflateRect(2, 2);
    const int h1 = CalcReportRowHeight(this, &m_fonts);
    const int h2 = CalcReportRowHeight2(this, &m_fonts);
    const int m = h1 / 2;
    m_rcTitle = CutBand(&rc, h2 + 1 + m, m, FALSE);
    m_rcInfo = CutBand(&rc, h1 + 1 + m, m, FALSE);
    m_rcSummary = CutBand(&rc, 2 * h1 + 2 + m, m, TRUE);
    m_rcReport = rc;
    if (m_report.GetSafeHwnd() != NULL)
        m_report.MoveWindow(m_rcReport, TRUE);
    Invalidate();
}

void CReportMatchWnd::OnSize(UINT nType, int cx, int cy)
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

void CReportMatchWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height()))
        return;
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    DrawWindow(&memDC);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}

void CReportMatchWnd::DrawWindow(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    const COLORREF clrBack = m_colors->GetColor(kBackColor);
    pDC->FillSolidRect(rcClient, clrBack);
    if (auto* pPaint = dynamic_cast<CZulReportPaintManager*>(m_report.GetPaintManager()))
        pPaint->m_clrControlBack.SetCustomValue(clrBack);
    DrawTitle(pDC);
    DrawInfoBand(pDC);
    if (m_data)
        m_summary.DrawAuthMatchSummary(pDC, m_data.get(), &m_infoTable, &m_helper, m_rcSummary, m_colors, &m_fonts);
}

void CReportMatchWnd::DrawTitle(CDC* pDC)
{
    CFont* pFont = m_fonts.GetTextFont2();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_colors->GetColor(kTitleColor));
    const CString strPage = GetReportPageText(&m_report);
    const int w = pDC->GetTextExtent(strPage).cx;
    CRect rcText = m_rcTitle;
    rcText.right -= w;
    if (m_data)
        pDC->DrawText(m_data->GetTitle(), rcText, DT_SINGLELINE | DT_VCENTER);
    CRect rcPage = m_rcTitle;
    rcPage.left = rcPage.right - w;
    pDC->DrawText(strPage, rcPage, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CReportMatchWnd::DrawInfoBand(CDC* pDC)
{
    CString strCaption;
    strCaption.LoadString(kAccountCaption);
    CFont* pFont = m_fonts.GetTextFont();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_colors->GetColor(kInfoColor));
    CString strText;
    strText.Format("%s : %s - %s", strCaption.GetString(), m_request.MsgID, m_request.MsgKey);
    pDC->DrawText(strText, CRect(m_rcInfo), DT_SINGLELINE | DT_VCENTER);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CReportMatchWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_report.GetSafeHwnd() != NULL) {
        switch (nChar) {
        case VK_PRIOR: m_report.SendMessage(WM_VSCROLL, SB_PAGEUP, 0); break;
        case VK_NEXT: m_report.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0); break;
        case VK_END: m_report.SendMessage(WM_VSCROLL, SB_BOTTOM, 0); break;
        case VK_HOME: m_report.SendMessage(WM_VSCROLL, SB_TOP, 0); break;
        case VK_UP: m_report.SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
        case VK_DOWN: m_report.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
        case VK_LEFT: m_report.SendMessage(WM_HSCROLL, SB_LINELEFT, 0); break;
        case VK_RIGHT: m_report.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); break;
        default: break;
        }
        InvalidateRect(m_rcTitle, FALSE);
        InvalidateRect(m_rcInfo, FALSE);
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CReportMatchWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const BOOL bWithPosition = nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK;
    m_report.SendMessage(WM_VSCROLL, bWithPosition ? MAKEWPARAM(nSBCode, static_cast<WORD>(nPos)) : nSBCode, 0);
}

LRESULT CReportMatchWnd::OnColorSchemeChange(WPARAM, LPARAM)
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pFrame == NULL)
        return 1;
    // The rows hold this scheme object: its new number reaches them all.
    m_colors->SetScheme(pFrame->GetMatchColorSet());
    if (m_data)
        m_data->ApplyColors(m_colors);
    if (auto* pPaint = dynamic_cast<CZulReportPaintManager*>(m_report.GetPaintManager()))
        pPaint->m_clrControlBack.SetCustomValue(m_colors->GetColor(kBackColor));
    m_report.RedrawControl();
    Invalidate();
    return 1;
}

void CReportMatchWnd::OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    BOOL bResult = TRUE;
    ShowColumnMenu(pNotifyStruct, &bResult, &m_report, std::set<int>());
    if (pResult != NULL)
        *pResult = bResult;
    if (bResult && m_data)
        m_data->SaveLayout();
}

void CReportMatchWnd::OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
    if (pItem == NULL || pItem->pRow == NULL || pItem->nHyperlink < 0)
        return;
    auto* pRec = dynamic_cast<CAuthMatchReportRec*>(pItem->pRow->GetRecord());
    if (pRec == NULL || pRec->GetStockKey() == NULL)
        return;
    CString strID;
    pRec->GetStockKey()->GetID(strID, 0);
    if (!strID.IsEmpty() && GetParent() != NULL)
        GetParent()->SendMessage(WM_REPORT_SYMBOL, reinterpret_cast<WPARAM>(strID.GetString()), 0);
}

void CReportMatchWnd::OnReportSortChanged(NMHDR*, LRESULT*)
{
    if (m_data)
        m_data->SaveLayout();
}

void CReportMatchWnd::OnFontSizeCommand(UINT)
{
    if (m_report.GetSafeHwnd() == NULL)
        return;
    LoadFonts();
    CXTPReportPaintManager* pPaint = m_report.GetPaintManager();
    CFont* pFont = m_fonts.GetTextFont();
    if (pPaint == NULL || pFont == NULL)
        return;
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    pPaint->SetCaptionFont(lf);
    pPaint->SetTextFont(lf);
    PostReportResize(this);
}

void CReportMatchWnd::OnDestroy()
{
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    CWnd::OnDestroy();
}
