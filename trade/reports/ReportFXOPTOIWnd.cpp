/*
 * Runs the open-interest report window: it asks the query server for a header block and a data
 * block in two independent asynchronous queries and shows the answers. The page kept in the main
 * window chooses the data code and the matching data kind. SetupDataKind() must fill the requests
 * before they are sent. Answers arrive as VEX_WM_NOTIFY, are matched by query handle, copied into
 * m_helper and then drawn as bands or loaded as grid rows. Users without IsShowFutureFin() get no
 * header query and no summary band.
 */
#include "trade/reports/ReportFXOPTOIWnd.h"

#include "base/KeyPoolName.h"
#include "base/MainWindow.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPReportNotify.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportWndFrame.h"

#include <algorithm>
#include <cstring>

namespace {

const int kLinkColor = 169;
const int kSummaryColor = 208;
const int kNegativeColor = 209;
const UINT kTitleTail = 50180;
const UINT kLinkText = 50218;
const char kHeaderCode[] = "Q011";
// The name, entry and account are cut to this many characters before they go into a request.
const size_t kAccountLength = 10;

// A block's header or records copied into a zeroed buffer; empty when the
// size is not positive or the copy fails.
std::vector<BYTE> CopyBytes(IVEXTDFBlock* pBlock, BOOL bHeader)
{
    const int nSize = bHeader ? pBlock->GetHeaderSize() : pBlock->GetRecordSize() * pBlock->GetRecordCount();
    if (nSize <= 0)
        return {};
    std::vector<BYTE> bytes(static_cast<size_t>(nSize), 0);
    const BOOL bCopied = bHeader ? pBlock->CopyHeader(bytes.data(), nSize) : pBlock->CopyRecords(bytes.data(), nSize);
    return bCopied ? bytes : std::vector<BYTE>();
}

// The header and records of a block whose code has a header type.
void TakeHeaderBlock(COrderHelper* pHelper, IVEXTDFBlock* pBlock)
{
    const int nType = GetQueryCodeIndex(pBlock->GetCode());
    if (nType == 0)
        return;
    // The header bytes and then the record bytes go to the same setter under the same type; an
    // empty part is skipped.
    for (BOOL bHeader : { TRUE, FALSE }) {
        const std::vector<BYTE> bytes = CopyBytes(pBlock, bHeader);
        if (!bytes.empty())
            pHelper->SetHeaderTDF(bytes.data(), nType);
    }
}

// Hands the block's records to one of the helper's setters as an array of T. T must match the
// record byte for byte, since the bytes are copied straight over it; a block with another record
// size is dropped whole.
template <typename T>
void TakeRecords(IVEXTDFBlock* pBlock, void (COrderHelper::*pSet)(const T*, int), COrderHelper* pHelper)
{
    const std::vector<BYTE> bytes = CopyBytes(pBlock, FALSE);
    if (bytes.empty() || pBlock->GetRecordSize() != sizeof(T))
        return;
    std::vector<T> records(static_cast<size_t>(pBlock->GetRecordCount()));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(T));
    (pHelper->*pSet)(records.data(), static_cast<int>(records.size()));
}

CString Cut(const CString& str, int nLength)
{
    return str.Left(nLength);
}

} // namespace

IMPLEMENT_DYNAMIC(CReportFXOPTOIWnd, CReportWndBase)

BEGIN_MESSAGE_MAP(CReportFXOPTOIWnd, CReportWndBase)
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(VEX_WM_NOTIFY, OnVexQueryReady)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnQueryNotice)
    ON_MESSAGE(WM_REPORT_REFRESH, OnMuRefresh)
    ON_NOTIFY(XTP_NM_REPORT_HEADER_RCLICK, kReportID, OnReportHeaderMenu)
    ON_NOTIFY(NM_RCLICK, kReportID, OnReportHeaderMenu)
END_MESSAGE_MAP()

CReportFXOPTOIWnd::CReportFXOPTOIWnd()
    : CReportWndBase(kReportID, kQueryType, 1)
    , m_rcLink(0, 0, 0, 0)
    , m_bLinkHover(FALSE)
    , m_headerRequest {}
    , m_dataRequest {}
    , m_hHeaderQuery(0)
    , m_hDataQuery(0)
{
}

// Also covers a window that never went through OnDestroy().
CReportFXOPTOIWnd::~CReportFXOPTOIWnd()
{
    VEXCancel(m_hHeaderQuery);
    VEXRelease(m_hHeaderQuery);
    VEXCancel(m_hDataQuery);
    VEXRelease(m_hDataQuery);
}

IMainWindow* CReportFXOPTOIWnd::GetFrame() const
{
    return GetSafeHwnd() != NULL ? GetMainWindowOf(const_cast<CReportFXOPTOIWnd*>(this)) : NULL;
}

// With no main window to ask, the figures count as allowed.
BOOL CReportFXOPTOIWnd::IsShowFutureFin() const
{
    IMainWindow* pFrame = GetFrame();
    return pFrame == NULL || pFrame->IsShowFutureFin();
}

int CReportFXOPTOIWnd::GetSalesMenuKind() const
{
    IMainWindow* pFrame = GetFrame();
    return pFrame != NULL ? pFrame->GetSalesMenuType() : 0;
}

// The queries go out only after SetupDataKind() has filled the requests and the message key, and
// AddMsgRef() has succeeded.
void CReportFXOPTOIWnd::StartReport()
{
    m_pool.Init(ZUL_KEYPOOL_NAME);
    if (GetHost() == NULL)
        return;
    LoadFonts();
    if (SetupDataKind() && GetHost()->AddMsgRef(kQueryType, m_strSubscribedID, m_strSubscribedKey))
        SendQueries();
}

// The first code goes into the header request, the second into the data request. The page numbers
// here, in MakeDataKind() and in SwitchLayout() must agree. A page without codes makes
// SetupDataKind() fail.
std::vector<std::string> CReportFXOPTOIWnd::PageCodes(int nPage) const
{
    switch (nPage) {
    case 0: return { kHeaderCode, "Q030" };
    case 1: return { kHeaderCode, "Q050" };
    case 2: return { kHeaderCode, "Q020" };
    default: return {};
    }
}

std::shared_ptr<CMatchListData> CReportFXOPTOIWnd::MakeDataKind(int nPage)
{
    switch (nPage) {
    case 0: return std::make_shared<CFXOPTOICollectQueryData>(&m_report, &m_fonts);
    case 1: return std::make_shared<CFXOPTOIClassificationQueryData>(&m_report, &m_fonts);
    case 2: return std::make_shared<CFXOPTOffsetQueryData>(&m_report, &m_fonts);
    default: return nullptr;
    }
}

// Prepares everything that depends on the current page: codes, requests, message key and data
// kind. It sends nothing itself; StartReport() sends the queries afterwards and SwitchLayout() a
// refresh. On most failures the grid has already been cleared.
BOOL CReportFXOPTOIWnd::SetupDataKind()
{
    IMainWindow* pFrame = GetFrame();
    if (m_report.GetSafeHwnd() == NULL || pFrame == NULL)
        return FALSE;
    m_report.ClearReport();
    // SwitchLayout() gives sales kind 1 page 1 only. The page is corrected in the main window
    // itself, because later calls read it from there.
    if (ForcesSalesPage() && GetSalesMenuKind() == 1 && (pFrame->GetFXOIPage() == 0 || pFrame->GetFXOIPage() == 2))
        pFrame->SetFXOIPage(1);
    const int nPage = pFrame->GetFXOIPage();
    std::vector<std::string> codes = PageCodes(nPage);
    if (codes.empty())
        return FALSE;
    m_codes = codes;
    if (!LoadQueryRequests(m_codes) || !LoadMsgKey())
        return FALSE;
    m_data = MakeDataKind(nPage);
    if (!m_data)
        return FALSE;
    ShowDataKind(m_data);
    return TRUE;
}

BOOL CReportFXOPTOIWnd::LoadQueryRequests(const std::vector<std::string>& codes)
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strEntry;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryAccount(strName, strEntry, strAccount, strKey, 0))
        return FALSE;
    // Both queries are for the same account and differ in their code.
    for (VEXParamQueryTDF* pRequest : { &m_headerRequest, &m_dataRequest }) {
        CopyReportField(pRequest->szName, sizeof(pRequest->szName), Cut(strName, kAccountLength));
        CopyReportField(pRequest->szEntry, sizeof(pRequest->szEntry), Cut(strEntry, kAccountLength));
        CopyReportField(pRequest->szAccount, sizeof(pRequest->szAccount), Cut(strAccount, kAccountLength));
    }
    if (!codes.empty())
        CopyReportField(m_headerRequest.szCodes, sizeof(m_headerRequest.szCodes), codes[0].c_str());
    if (codes.size() > 1)
        CopyReportField(m_dataRequest.szCodes, sizeof(m_dataRequest.szCodes), codes[1].c_str());
    return TRUE;
}

// Makes the same host call as LoadQueryRequests(), but with kQueryType. The second and third
// results, cut to 8 and 16 characters, become the MsgID and MsgKey that OnQueryNotice() compares
// with.
BOOL CReportFXOPTOIWnd::LoadMsgKey()
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryAccount(strName, strCode, strAccount, strKey, kQueryType))
        return FALSE;
    CopyReportField(m_request.MsgID, sizeof(m_request.MsgID), Cut(strCode, 8));
    CopyReportField(m_request.MsgKey, sizeof(m_request.MsgKey), Cut(strAccount, 16));
    return TRUE;
}

// Each old handle is released and set to 0 before its new query starts, so a late notice for the
// old one no longer matches. If the header query cannot be sent, the data query is not tried.
BOOL CReportFXOPTOIWnd::SendQueries()
{
    if (IsShowFutureFin()) {
        VEXRelease(m_hHeaderQuery);
        m_hHeaderQuery = 0;
        if (!VEXAsyncQueryTDF(&m_headerRequest, &m_hHeaderQuery))
            return FALSE;
    }
    VEXRelease(m_hDataQuery);
    m_hDataQuery = 0;
    return SendDataQuery();
}

BOOL CReportFXOPTOIWnd::SendDataQuery()
{
    // An empty code counts as success with nothing sent.
    return m_dataRequest.szCodes[0] == '\0' || VEXAsyncQueryTDF(&m_dataRequest, &m_hDataQuery);
}

// Leaves the header figures alone: a data answer may come after the header answer and must not
// wipe it.
void CReportFXOPTOIWnd::CleanResultData()
{
    m_helper.CleanOISummary();
    m_helper.CleanOIDetail();
    m_helper.CleanOffsetData();
}

void CReportFXOPTOIWnd::InvalidateBands()
{
    CReportWndBase::InvalidateBands();
    // RecalcLayout() cuts the link out of m_rcInfo, so it needs a call of its own.
    if (HasFinanceLink())
        InvalidateRect(m_rcLink, FALSE);
}

void CReportFXOPTOIWnd::CleanRows()
{
    CleanResultData();
    m_helper.CleanHeaderFutOpt();
}

LRESULT CReportFXOPTOIWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!ClearRows())
        return 0;
    // The flag stays set in both requests until Reset() blanks them.
    m_headerRequest.nFlag = 1;
    m_dataRequest.nFlag = 1;
    if (IsShowFutureFin()) {
        VEXCancel(m_hHeaderQuery);
        m_hHeaderQuery = 0;
        if (!VEXAsyncQueryTDF(&m_headerRequest, &m_hHeaderQuery))
            return 0;
    }
    VEXCancel(m_hDataQuery);
    m_hDataQuery = 0;
    return SendDataQuery() ? 1 : 0;
}

// Takes only notices that carry this window's MsgID and MsgKey. Codes 1 and 4 start everything
// again through WM_REPORT_REFRESH; 2 and 3 go to TakeReadyNotice().
LRESULT CReportFXOPTOIWnd::OnQueryNotice(WPARAM wParam, LPARAM lParam)
{
    const auto* pSymbol = reinterpret_cast<const CMsgSymbol*>(lParam);
    if (wParam < 1 || wParam > 4 || pSymbol == NULL || pSymbol->m_strMsgID != m_request.MsgID
        || pSymbol->m_strMsgKey != m_request.MsgKey)
        return 0;
    if (wParam == 1 || wParam == 4) {
        SendMessage(WM_REPORT_REFRESH, 0, 0);
        return 1;
    }
    return TakeReadyNotice(pSymbol) ? 1 : 0;
}

// The notice carries a handle but not which of the two queries it belongs to, so it is offered to
// both, and the one that does not own it returns at once.
LRESULT CReportFXOPTOIWnd::OnVexQueryReady(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        return 0;
    const unsigned long hQuery = static_cast<unsigned long>(lParam);
    OnHeaderQueryDone(0, hQuery);
    OnDataQueryDone(0, hQuery);
    return 1;
}

// Returns the answer only when it is complete. The handle then stays open, and the caller must
// release it once the answer has been read. Otherwise the handle is released and zeroed here, and
// an error is shown if there is an interface to take the state from and a host to show it.
IVEXTDF* CReportFXOPTOIWnd::TakeResult(int nKind, unsigned long* phQuery)
{
    IVEXTDF* pTDF = NULL;
    if (VEXGetInterfaceAsyncQueryTDF(*phQuery, &pTDF) && pTDF != NULL && pTDF->GetState() == VEX_TDF_STATE_ASYNC_COMPLETE)
        return pTDF;
    if (pTDF != NULL && GetHost() != NULL)
        GetHost()->ShowQueryError(nKind, static_cast<int>(pTDF->GetState()));
    VEXRelease(*phQuery);
    *phQuery = 0;
    return NULL;
}

BOOL CReportFXOPTOIWnd::OnHeaderQueryDone(int nKind, unsigned long hQuery)
{
    // A query that is not running has the handle 0, so a 0 in the notice must not count as a
    // match.
    if (hQuery == 0 || hQuery != m_hHeaderQuery)
        return FALSE;
    IVEXTDF* pTDF = TakeResult(nKind, &m_hHeaderQuery);
    if (pTDF == NULL)
        return FALSE;
    LoadHeaderAnswer(pTDF);
    VEXRelease(m_hHeaderQuery);
    m_hHeaderQuery = 0;
    return TRUE;
}

void CReportFXOPTOIWnd::LoadHeaderAnswer(IVEXTDF* pTDF)
{
    // Only the header goes: a data answer that came first keeps its rows.
    m_helper.CleanHeaderFutOpt();
    for (int i = 0; i < pTDF->GetBlockCount(); ++i) {
        IVEXTDFBlock* pBlock = NULL;
        if (m_codes.empty() || !pTDF->GetBlock(m_codes[0].c_str(), &pBlock) || pBlock == NULL)
            continue;
        m_helper.SetReportDate(pBlock->GetReportDate());
        TakeHeaderBlock(&m_helper, pBlock);
    }
    InvalidateBands();
}

BOOL CReportFXOPTOIWnd::OnDataQueryDone(int nKind, unsigned long hQuery)
{
    if (hQuery == 0 || hQuery != m_hDataQuery)
        return FALSE;
    IVEXTDF* pTDF = TakeResult(nKind, &m_hDataQuery);
    if (pTDF == NULL)
        return FALSE;
    // The rows are built from the helper after the handle has gone.
    LoadDataAnswer(pTDF, FALSE);
    VEXRelease(m_hDataQuery);
    m_hDataQuery = 0;
    LoadRows();
    return TRUE;
}

// Replaces the data results but not the header. The block's own code picks the record type, and
// any other code is tried as a header block. With bRows FALSE the caller has to call LoadRows()
// itself.
void CReportFXOPTOIWnd::LoadDataAnswer(IVEXTDF* pTDF, BOOL bRows)
{
    CleanResultData();
    for (int i = 0; i < pTDF->GetBlockCount(); ++i) {
        IVEXTDFBlock* pBlock = NULL;
        if (m_codes.size() < 2 || !pTDF->GetBlock(m_codes[1].c_str(), &pBlock) || pBlock == NULL)
            continue;
        m_helper.SetReportDate(pBlock->GetReportDate());
        const std::string code = pBlock->GetCode();
        if (code == "Q020")
            TakeRecords<TDFRecord_Q020>(pBlock, &COrderHelper::SetOffsetData, &m_helper);
        else if (code == "Q030")
            TakeRecords<TDFRecord_Q030>(pBlock, &COrderHelper::SetRecordOISummaryTDF, &m_helper);
        else if (code == "Q050")
            TakeRecords<TDFRecord_Q050>(pBlock, &COrderHelper::SetRecordOIDetailTDF, &m_helper);
        else
            TakeHeaderBlock(&m_helper, pBlock);
    }
    if (bRows)
        LoadRows();
}

// Rebuilds the grid from m_helper, clearing the old rows first. The bands are redrawn even when no
// data kind is set.
void CReportFXOPTOIWnd::LoadRows()
{
    if (m_data)
        m_data->LoadData(&m_helper, &m_pool, m_colors, m_nScrollCode, m_nScrollPos, TRUE);
    InvalidateBands();
}

void CReportFXOPTOIWnd::SwitchLayout()
{
    IMainWindow* pFrame = GetFrame();
    if (pFrame == NULL)
        return;
    // Kind 1 stays on page 1: (0 + 1) % 1 is 0, so it only gets a refresh. Other kinds go round,
    // and from page 2 (2 + 1) % 3 leads back to page 0. If the current page is not in the list,
    // nothing happens.
    const std::vector<int> pages = GetSalesMenuKind() == 1 ? std::vector<int> { 1 } : std::vector<int> { 0, 1, 2 };
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != pFrame->GetFXOIPage())
            continue;
        pFrame->SetFXOIPage(pages[(i + 1) % pages.size()]);
        // The new page's codes must be in the requests before the refresh sends them.
        SetupDataKind();
        SendMessage(WM_REPORT_REFRESH, 0, 0);
        return;
    }
}

void CReportFXOPTOIWnd::Reset()
{
    if (IsShowFutureFin())
        VEXCancel(m_hHeaderQuery);
    VEXCancel(m_hDataQuery);
    // With the data code blank, SendDataQuery() sends nothing until SetupDataKind() has filled the
    // requests again.
    m_headerRequest = VEXParamQueryTDF {};
    m_dataRequest = VEXParamQueryTDF {};
    CReportWndBase::Reset();
}

std::set<int> CReportFXOPTOIWnd::GetHiddenMenuColumns()
{
    IMainWindow* pFrame = GetFrame();
    if (pFrame != NULL && pFrame->GetFXOIPage() == 1 && GetSalesMenuKind() == 1)
        return { 0, 5, 10, 11 };
    return {};
}

// Cuts the client area from the top into title, info band and, for users who may see the figures,
// summary band; the grid gets the rest.
void CReportFXOPTOIWnd::RecalcLayout(const CRect& rcClient)
{
    CRect rc;
    const int h1 = CutReportTopBands(this, &m_fonts, rcClient, 1, &m_rcTitle, &m_rcInfo, &rc);
    const int m = h1 / 2;
    // A user who sees the figures has no link: none kept from the last one.
    m_rcLink.SetRectEmpty();
    if (HasFinanceLink() && GetFrame() != NULL && !IsShowFutureFin()) {
        CString strLink;
        strLink.LoadString(kLinkText);
        m_rcLink = m_rcInfo;
        // The link takes its text width at the right end of the info band. With a band from 0 to
        // 500 and a text 80 wide, it covers 420 to 500 and the band then ends at 420. In a narrow
        // window it stops at the band's left edge.
        m_rcLink.left = std::max(m_rcInfo.left, m_rcInfo.right - CalcTextWidth(this, strLink, m_fonts.GetTextFont()));
        // One pixel row stays free under the link for the hover underline.
        m_rcLink.bottom = std::max(m_rcLink.top, m_rcLink.bottom - 1);
        m_rcInfo.right = m_rcLink.left;
    }
    // The empty rectangle makes DrawSummaryBand() return without drawing.
    m_rcSummary = IsShowFutureFin() ? CutReportBand(&rc, 2, h1, m, TRUE) : CRect(0, 0, 0, 0);
    m_rcReport = rc;
    if (m_report.GetSafeHwnd() != NULL)
        m_report.MoveWindow(m_rcReport, TRUE);
    Invalidate();
}

void CReportFXOPTOIWnd::DrawBands(CDC* pDC)
{
    DrawInfoBand(pDC);
    DrawSummaryBand(pDC);
}

// Puts up to eight spaces between the title and the tail, fewer when the page text leaves less
// room.
CString CReportFXOPTOIWnd::GetTitleText(CDC* pDC, int nPageWidth)
{
    CString strTail;
    strTail.LoadString(kTitleTail);
    const CString strTitle = m_data ? m_data->GetTitle() : CString();
    // At least 1, because it is a divisor below.
    const int nSpace = std::max(1, static_cast<int>(pDC->GetTextExtent(" ").cx));
    const int nRest = m_rcTitle.Width() - nPageWidth - pDC->GetTextExtent(strTitle).cx - pDC->GetTextExtent(strTail).cx;
    // With a space 4 wide and 20 left over, min(32, 20) / 4 gives 5 spaces. A negative rest gives
    // none.
    const int nFiller = std::max(0, std::min(8 * nSpace, nRest));
    return strTitle + CString(' ', nFiller / nSpace) + strTail;
}

void CReportFXOPTOIWnd::DrawInfoBand(CDC* pDC)
{
    CBookReportFutOpt* pReport = m_helper.FutOptSummary();
    if (pReport == NULL)
        return;
    const BOOL bFin = IsShowFutureFin();
    // m_infoTable also draws the summary band, so each band must set its dims and texts again
    // before it draws.
    m_infoTable.SetDims(bFin ? 3 : 1, bFin ? 3 : 1, 1);
    CString texts[3];
    texts[0] = CString(m_headerRequest.szEntry) + " - " + m_headerRequest.szAccount;
    for (int i = 0; i < 2; ++i) {
        CString str;
        // Figures 1 and 7 are shown here, figures 0 and 2 to 6 in the summary band.
        str.Format("%.0f", pReport->adFigures[i == 0 ? 1 : 7]);
        texts[i + 1] = COrderUtil::ConvertNumber(str, -1);
    }
    const COLORREF clr = m_colors->GetColor(kLinkColor);
    const COLORREF colors[3] = { clr, clr, clr };
    m_infoTable.SetTexts(texts, NULL, colors);
    m_infoTable.Draw(m_rcInfo, pDC, m_fonts.GetTextFont(), m_fonts.GetDigitFont(), GetSalesMenuKind() != 0 ? 50210 : 50215);
    if (!HasFinanceLink() || m_rcLink.IsRectEmpty())
        return;
    CFont* pOld = m_fonts.GetTextFont() != NULL ? pDC->SelectObject(m_fonts.GetTextFont()) : NULL;
    CString strLink;
    strLink.LoadString(kLinkText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clr);
    pDC->DrawText(strLink, CRect(m_rcLink), DT_SINGLELINE | DT_VCENTER);
    // This is the row just below m_rcLink, the same one that OnMouseMove() invalidates.
    if (m_bLinkHover)
        pDC->FillSolidRect(m_rcLink.left, m_rcLink.bottom, m_rcLink.Width(), 1, clr);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

// Both arrays need room for six entries. Without a header report it returns FALSE and leaves them
// untouched.
BOOL CReportFXOPTOIWnd::FormatSummaryFigures(CString* pTexts, BOOL* pbNegative)
{
    CBookReportFutOpt* pReport = m_helper.FutOptSummary();
    if (pReport == NULL)
        return FALSE;
    // Maps the cell to the figure it shows: cell 1 takes figure 6, cell 2 figure 5.
    static const int s_figures[6] = { 0, 6, 5, 4, 3, 2 };
    for (int i = 0; i < 6; ++i) {
        const double dValue = pReport->adFigures[s_figures[i]];
        CString str;
        // Cells 2 and 3, from figures 5 and 4, are percentages: 12.5 becomes "12.50%" before
        // ConvertNumber(). The others are rounded to whole numbers.
        if (i == 2 || i == 3)
            str.Format("%.2f%s", dValue, "%");
        else
            str.Format("%.0f", dValue);
        pTexts[i] = COrderUtil::ConvertNumber(str, -1);
        // Written this way, a NaN also counts as negative.
        pbNegative[i] = !(dValue >= 0);
    }
    return TRUE;
}

void CReportFXOPTOIWnd::DrawSummaryBand(CDC* pDC)
{
    CString texts[6];
    BOOL negative[6] = {};
    if (m_rcSummary.IsRectEmpty() || !FormatSummaryFigures(texts, negative))
        return;
    COLORREF colors[6];
    for (int i = 0; i < 6; ++i)
        colors[i] = m_colors->GetColor(negative[i] ? kNegativeColor : kSummaryColor);
    m_infoTable.SetDims(3, 6, 1);
    m_infoTable.SetTexts(texts, NULL, colors);
    m_infoTable.Draw(
        m_rcSummary, pDC, m_fonts.GetTextFont(), m_fonts.GetDigitFont(), GetSalesMenuKind() != 0 ? 50190 : 50200);
}

void CReportFXOPTOIWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (HasFinanceLink()) {
        m_bLinkHover = m_rcLink.PtInRect(point);
        // Only the underline depends on the hover state, so only its row is repainted.
        InvalidateRect(CRect(m_rcLink.left, m_rcLink.bottom, m_rcLink.right, m_rcLink.bottom + 1), FALSE);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CReportFXOPTOIWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    IMainWindow* pFrame = GetFrame();
    // m_rcLink is empty for users who see the figures, and an empty rectangle contains no point,
    // so their clicks go on to CWnd.
    if (HasFinanceLink() && pFrame != NULL && m_rcLink.PtInRect(point)) {
        CString strUrl;
        strUrl.Format("module://13?%s", m_headerRequest.szAccount);
        pFrame->OpenUrl(strUrl, 0);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// Windows reports the second press of a quick pair as a double click; here it counts as one more
// click.
void CReportFXOPTOIWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

// Cancels the queries while the window still exists. The handles are set to 0 because the
// destructor goes over them again.
void CReportFXOPTOIWnd::OnDestroy()
{
    if (IsShowFutureFin()) {
        VEXCancel(m_hHeaderQuery);
        VEXRelease(m_hHeaderQuery);
        m_hHeaderQuery = 0;
    }
    VEXCancel(m_hDataQuery);
    VEXRelease(m_hDataQuery);
    m_hDataQuery = 0;
    CReportWndBase::OnDestroy();
}
