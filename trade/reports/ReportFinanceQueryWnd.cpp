#include "trade/reports/ReportFinanceQueryWnd.h"

#include "base/KeyPoolName.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportNotify.h"
#include "platform/kit/XTPReportRecords.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/ReportColumnMenu.h"
#include "trade/reports/ReportFinanceQueryView.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportMatchWnd.h"
#include "trade/reports/ReportWndFrame.h"
#include "trade/reports/ZulReportPaintManager.h"

#include <cstring>
#include <set>

namespace {

const int kTitleColor = 1;
const int kBackColor = 2;
const int kCreditColor = 150;
const int kInfoLines = 4;
const int kSummaryLines = 2;
const WPARAM kMsgHeaderRenewed = 1;
const WPARAM kMsgHeaderReset = 4;
const char kPositionsCode[] = "F023";
const char kDetailsCode[] = "F024";
const char kSummaryCode[] = "F031";
const char kHoldingCode[] = "F011";

// A block's records, or nothing when it holds none or they cannot be copied.
template <typename T>
std::vector<T> CopyRecords(IVEXTDFBlock* pBlock)
{
    const int nCount = pBlock->GetRecordCount();
    const int nSize = pBlock->GetRecordSize() * nCount;
    if (nSize <= 0 || pBlock->GetRecordSize() != sizeof(T))
        return {};
    std::vector<T> records(static_cast<size_t>(nCount));
    if (!pBlock->CopyRecords(records.data(), nSize))
        return {};
    return records;
}

CCredit CreditOf(const TDFRecord_F023& record)
{
    CCredit credit;
    credit.strSymbol = CString(record.szSymbol, static_cast<int>(strnlen(record.szSymbol, sizeof(record.szSymbol))));
    credit.nQuantity = record.nQuantity;
    credit.nKind = record.nKind;
    credit.dAmount1 = record.nAmount1;
    credit.dAmount2 = record.nAmount2;
    credit.dPrice = record.dPrice;
    credit.nDate = record.nDate;
    credit.dRatio = record.dRatio;
    return credit;
}

} // namespace

IMPLEMENT_DYNAMIC(CReportFinanceQueryWnd, CWnd)

BEGIN_MESSAGE_MAP(CReportFinanceQueryWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_MESSAGE(0x464, OnZNDataNotify)
    ON_MESSAGE(VEX_WM_NOTIFY, OnVexQueryReady)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMsgNotify)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnMsgQueryReady)
    ON_MESSAGE(WM_REPORT_REFRESH, OnMuRefresh)
    ON_MESSAGE(WM_REPORT_SCROLLED, OnReportScroll)
    ON_MESSAGE(WM_REPORT_COLORSCHEME, OnColorSchemeChange)
    ON_NOTIFY(XTP_NM_REPORT_HEADER_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(NM_RCLICK, kReportID, OnReportHeaderMenu)
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
END_MESSAGE_MAP()

CReportFinanceQueryWnd::CReportFinanceQueryWnd()
    : m_rcTitle(0, 0, 0, 0)
    , m_rcInfo(0, 0, 0, 0)
    , m_rcReport(0, 0, 0, 0)
    , m_rcSummary(0, 0, 0, 0)
    , m_hTdfQuery(0)
    , m_tdfRequest {}
    , m_hMsgQuery(0)
    , m_request {}
    , m_bQueryPending(false)
    , m_colors(std::make_shared<CReportColorScheme>())
    , m_nScrollCode(SB_BOTTOM)
    , m_nScrollPos(-1)
{
    m_colors->SetScheme(1);
}

CReportFinanceQueryWnd::~CReportFinanceQueryWnd()
{
    VEXCancel(m_hTdfQuery);
    VEXRelease(m_hTdfQuery);
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
}

CReportViewBase* CReportFinanceQueryWnd::GetHost() const
{
    return GetSafeHwnd() != NULL ? dynamic_cast<CReportViewBase*>(GetParent()) : NULL;
}

int CReportFinanceQueryWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, m_rcReport, this, kReportID))
        return -1;
    if (CMainFrame* pFrame = GetMainFrameOf(this))
        m_colors->SetScheme(pFrame->GetMatchColorSet());
    return 0;
}

void CReportFinanceQueryWnd::LoadFonts()
{
    LoadReportFonts(GetHost(), &m_fonts);
}

void CReportFinanceQueryWnd::StartReport()
{
    m_pool.Init(ZUL_KEYPOOL_NAME);
    if (GetHost() == NULL)
        return;
    LoadFonts();
    // The message query follows the first notice the subscription brings.
    if (SetupDataKind() && GetHost()->SubscribeQueryMessages(kQueryType, m_strSubscribedID, m_strSubscribedKey))
        SendQuery();
}

BOOL CReportFinanceQueryWnd::LoadAccountKey()
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strCode, strAccount, strKey, kQueryType) || strAccount.IsEmpty())
        return FALSE;
    CopyReportField(m_request.MsgID, sizeof(m_request.MsgID), strCode);
    CopyReportField(m_request.MsgKey, sizeof(m_request.MsgKey), strAccount);
    return TRUE;
}

void CReportFinanceQueryWnd::TakeMsgStatus()
{
    CMsgStatus status;
    m_helper.GetMsgStatus(status);
    m_request.nStatus1 = static_cast<int32_t>(status.nStatus1);
    m_request.nStatus2 = static_cast<int32_t>(status.nStatus2);
    m_request.nStatus3 = static_cast<int32_t>(status.nStatus3);
}

void CReportFinanceQueryWnd::CleanMsg()
{
    m_helper.CleanMsgData();
    m_helper.CleanMsgStatus();
}

BOOL CReportFinanceQueryWnd::LoadQueryRequest(const std::vector<std::string>& codes)
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strEntry;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strEntry, strAccount, strKey, kQueryType) || strAccount.IsEmpty())
        return FALSE;
    CString strCodes;
    for (const std::string& code : codes)
        strCodes += (strCodes.IsEmpty() ? "" : ",") + CString(code.c_str());
    CopyReportField(m_tdfRequest.szName, sizeof(m_tdfRequest.szName), strName);
    CopyReportField(m_tdfRequest.szEntry, sizeof(m_tdfRequest.szEntry), strEntry);
    CopyReportField(m_tdfRequest.szAccount, sizeof(m_tdfRequest.szAccount), strAccount);
    CopyReportField(m_tdfRequest.szCodes, sizeof(m_tdfRequest.szCodes), strCodes);
    return TRUE;
}

void CReportFinanceQueryWnd::SetQueryCodes(const std::string* pCodes, int nCount)
{
    m_codes.assign(pCodes, pCodes + (pCodes != NULL && nCount > 0 ? nCount : 0));
}

BOOL CReportFinanceQueryWnd::SendQuery()
{
    VEXRelease(m_hTdfQuery);
    m_hTdfQuery = 0;
    return VEXQueryTDF(&m_tdfRequest, &m_hTdfQuery);
}

std::shared_ptr<CFinanceQueryData> CReportFinanceQueryWnd::MakeDataKind(int nSalesMenuKind)
{
    if (nSalesMenuKind != 0)
        return std::make_shared<CFinanceQueryPreData>(&m_report, &m_fonts);
    return std::make_shared<CFinanceDetailPreData>(&m_report, &m_fonts);
}

BOOL CReportFinanceQueryWnd::SetupDataKind()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (m_report.GetSafeHwnd() == NULL || pFrame == NULL)
        return FALSE;
    m_report.ClearReport();
    std::shared_ptr<CFinanceQueryData> pData = MakeDataKind(pFrame->GetSalesMenuType());
    const std::vector<std::string> codes = pData->GetQueryCodes();
    SetQueryCodes(codes.data(), static_cast<int>(codes.size()));
    if (!LoadQueryRequest(m_codes) || !LoadAccountKey())
        return FALSE;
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

void CReportFinanceQueryWnd::ClearScrollInfo()
{
    ClearReportScrollInfo(&m_report);
}

void CReportFinanceQueryWnd::InvalidateBands()
{
    InvalidateRect(m_rcTitle, FALSE);
    InvalidateRect(m_rcInfo, FALSE);
    InvalidateRect(m_rcSummary, FALSE);
}

void CReportFinanceQueryWnd::Reset()
{
    VEXCancel(m_hTdfQuery);
    ZNMCancel(m_hMsgQuery);
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    m_pool.ClearPoolStockKey();
    m_helper.CleanCredit();
    m_helper.CleanHolding();
    CleanMsg();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    m_tdfRequest = VEXParamQueryTDF {};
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

BOOL CReportFinanceQueryWnd::ClearRows()
{
    if (m_report.GetSafeHwnd() == NULL)
        return FALSE;
    m_helper.CleanCredit();
    m_helper.CleanHolding();
    CleanMsg();
    m_tdfRequest.nFlag = 1;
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

LRESULT CReportFinanceQueryWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!ClearRows())
        return 0;
    VEXCancel(m_hTdfQuery);
    m_hTdfQuery = 0;
    m_tdfRequest.nFlag = 1;
    if (!SendQuery())
        return 0;
    ZNMCancel(m_hMsgQuery);
    ZNMRelease(m_hMsgQuery);
    m_hMsgQuery = 0;
    ZNMsgClearBuffer(m_request.MsgID, m_request.MsgKey);
    TakeMsgStatus();
    m_bQueryPending = ZNMQuery(&m_request, &m_hMsgQuery) != FALSE;
    return m_bQueryPending ? 1 : 0;
}

LRESULT CReportFinanceQueryWnd::OnMsgNotify(WPARAM wParam, LPARAM lParam)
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

LRESULT CReportFinanceQueryWnd::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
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
        CleanMsg();
    TakeReportMsgStatus(pData, &m_helper);
    // The message data feed the match summary alone; the rows stay.
    m_helper.SetMsgData(pData);
    ZNMRelease(hQuery);
    m_hMsgQuery = 0;
    m_bQueryPending = false;
    InvalidateRect(m_rcSummary, FALSE);
    return 1;
}

void CReportFinanceQueryWnd::LoadAnswer(IVEXTDF* pTDF)
{
    CBookReport report;
    CCreditVector positions;
    m_helper.CleanHolding();
    // Every code is looked for: an answer without one table still gives the
    // tables after it.
    for (const std::string& strCode : m_codes) {
        IVEXTDFBlock* pBlock = NULL;
        if (!pTDF->GetBlock(strCode.c_str(), &pBlock) || pBlock == NULL)
            continue;
        const std::string code = pBlock->GetCode();
        if (code == kPositionsCode) {
            for (const TDFRecord_F023& record : CopyRecords<TDFRecord_F023>(pBlock))
                positions.push_back(CreditOf(record));
        } else if (code == kDetailsCode) {
            for (const TDFRecord_F024& record : CopyRecords<TDFRecord_F024>(pBlock))
                positions.push_back(CreditOf(record.position));
        } else if (code == kHoldingCode) {
            const std::vector<TDFRecord_F011> holdings = CopyRecords<TDFRecord_F011>(pBlock);
            m_helper.SetRecordHoldingTDF(holdings.data(), static_cast<int>(holdings.size()));
        } else if (code == kSummaryCode && pBlock->GetHeaderSize() == sizeof(TDFHeader_F031)) {
            TDFHeader_F031 header {};
            if (pBlock->CopyHeader(&header, sizeof(header))) {
                report.nStatus = header.nStatus;
                report.c1 = header.dFinancingLimit;
                report.c2 = header.dFinancingLeft;
                report.c3 = header.dShortLimit;
                report.c4 = header.dShortLeft;
                report.c5 = header.dRatio;
                report.c6 = header.dLoan;
                report.c7 = header.dCollateral;
            }
        }
    }
    m_helper.SetCredit(report, positions);
    if (m_data)
        m_data->LoadData(&m_helper, &m_pool, m_colors, m_nScrollCode, m_nScrollPos, TRUE);
    m_summary.CalcMaintenanceRatio(&m_helper, &m_pool);
    InvalidateBands();
}

LRESULT CReportFinanceQueryWnd::OnVexQueryReady(WPARAM wParam, LPARAM lParam)
{
    const unsigned long hQuery = static_cast<unsigned long>(lParam);
    if (wParam != 0 || hQuery == 0 || hQuery != m_hTdfQuery)
        return 0;
    IVEXTDF* pTDF = NULL;
    if (!VEXGetInterfaceQueryTDF(hQuery, &pTDF) || pTDF == NULL || pTDF->GetState() != VEX_TDF_STATE_COMPLETE) {
        if (pTDF != NULL && GetHost() != NULL)
            GetHost()->ShowQueryError(0, static_cast<int>(pTDF->GetState()));
        VEXRelease(hQuery);
        m_hTdfQuery = 0;
        return 0;
    }
    LoadAnswer(pTDF);
    VEXRelease(hQuery);
    m_hTdfQuery = 0;
    return 1;
}

LRESULT CReportFinanceQueryWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    BOOL bShown = FALSE;
    if (!TakeReportQuote(wParam, lParam, &m_pool, m_data.get(), &m_helper, m_colors, &bShown))
        return 0;
    // The band shows the new ratio now, not at its next repaint.
    const double dBefore = m_summary.GetMaintenanceRatio();
    if (bShown && m_summary.CalcMaintenanceRatio(&m_helper, &m_pool) != dBefore)
        InvalidateRect(m_rcInfo, FALSE);
    return 1;
}

LRESULT CReportFinanceQueryWnd::OnReportScroll(WPARAM, LPARAM)
{
    TrackReportScroll(&m_report, &m_nScrollCode, &m_nScrollPos);
    InvalidateRect(m_rcTitle, FALSE);
    return m_data ? m_data->OnQuoteRefresh(&m_helper, &m_pool, m_colors) : 0;
}

void CReportFinanceQueryWnd::RecalcLayout(const CRect& rcClient)
{
    CRect rc;
    const int h1 = CutReportTopBands(this, &m_fonts, rcClient, kInfoLines, &m_rcTitle, &m_rcInfo, &rc);
    m_rcSummary = CutReportBand(&rc, kSummaryLines, h1, h1 / 2, TRUE);
    m_rcReport = rc;
    if (m_report.GetSafeHwnd() != NULL)
        m_report.MoveWindow(m_rcReport, TRUE);
    Invalidate();
}

void CReportFinanceQueryWnd::OnSize(UINT nType, int cx, int cy)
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

void CReportFinanceQueryWnd::OnPaint()
{
    PaintReportBuffered(this, [this](CDC* pDC) { DrawWindow(pDC); });
}

void CReportFinanceQueryWnd::DrawWindow(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    const COLORREF clrBack = m_colors->GetColor(kBackColor);
    pDC->FillSolidRect(rcClient, clrBack);
    if (auto* pPaint = dynamic_cast<CZulReportPaintManager*>(m_report.GetPaintManager()))
        pPaint->m_clrControlBack.SetCustomValue(clrBack);
    DrawTitle(pDC);
    m_summary.DrawCreditSummary(pDC, m_data.get(), &m_creditTable, &m_helper, m_rcInfo,
        reinterpret_cast<const char*>(&m_tdfRequest), &m_pool, m_colors->GetColor(kCreditColor), &m_fonts);
    if (m_data)
        m_summary.DrawAuthMatchSummary(pDC, m_data.get(), &m_infoTable, &m_helper, m_rcSummary, m_colors, &m_fonts);
}

BOOL CReportFinanceQueryWnd::FormatCreditSummary(CString* pTexts, int* pnStatus)
{
    return m_summary.FormatCreditSummary(&m_helper, reinterpret_cast<const char*>(&m_tdfRequest), pTexts, pnStatus);
}

void CReportFinanceQueryWnd::DrawTitle(CDC* pDC)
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

void CReportFinanceQueryWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_report.GetSafeHwnd() != NULL) {
        ScrollReportByKey(&m_report, nChar);
        InvalidateRect(m_rcTitle, FALSE);
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CReportFinanceQueryWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    ScrollReportBar(&m_report, nSBCode, nPos);
}

LRESULT CReportFinanceQueryWnd::OnColorSchemeChange(WPARAM, LPARAM)
{
    ApplyReportColorScheme(this, &m_report, m_data.get(), m_colors, kBackColor);
    return 1;
}

void CReportFinanceQueryWnd::OnReportHeaderMenu(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    BOOL bResult = TRUE;
    ShowColumnMenu(pNotifyStruct, &bResult, &m_report, std::set<int>());
    if (pResult != NULL)
        *pResult = bResult;
    if (bResult && m_data)
        m_data->SaveLayout();
}

void CReportFinanceQueryWnd::OnFontSizeCommand(UINT)
{
    if (m_report.GetSafeHwnd() == NULL)
        return;
    LoadFonts();
    if (!ApplyReportTextFont(&m_report, &m_fonts))
        return;
    PostReportResize(this);
}

void CReportFinanceQueryWnd::OnDestroy()
{
    if (m_report.GetSafeHwnd() != NULL)
        m_report.ClearReport();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    CWnd::OnDestroy();
}
