/*
 * Shows one account's transactions as an HTML page fetched from the query server, drawing the
 * title and account bands itself. StartReport loads fonts, colours and both requests, cuts the
 * layout, subscribes to the account's notices and then sends the query. The answer comes back as a
 * window message carrying the query's handle, and TakeAnswer turns it into a page or an error. The
 * window follows one query at a time, named by m_hVex, and 0 there means none is pending. Reset
 * empties the request records, which also makes later refreshes and notices do nothing.
 */
#include "trade/reports/ReportQueryTransWnd.h"

#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/ReportFormat.h"
#include "trade/reports/ReportMatchWnd.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportWndFrame.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Used both as the code asked for in the request and as the name of the block read from the
// answer, so the two cannot drift apart.
const char kTransCode[] = "Q040";
const int kTitleColor = 1;
const int kBackColor = 2;
const int kInfoColor = 169;
const UINT kTitleText = 50181;
const UINT kTitleTail = 50180;
const UINT kAccountCaption = 50210;
const int kFieldLength = 10;
const int kMsgIDLength = 8;
const int kMsgKeyLength = 16;
// Notices from 1 to 4 are accepted; these two, the ends of that range, ask for the report again.
const WPARAM kMsgHeaderRenewed = 1;
const WPARAM kMsgHeaderReset = 4;

} // namespace

IMPLEMENT_DYNCREATE(CReportQueryTransWnd, CWnd)

BEGIN_MESSAGE_MAP(CReportQueryTransWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_MESSAGE(VEX_WM_NOTIFY, OnVexQueryReady)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMsgNotify)
    ON_MESSAGE(WM_REPORT_REFRESH, OnRefresh)
    ON_MESSAGE(WM_REPORT_COLORSCHEME, OnColorSchemeChange)
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
END_MESSAGE_MAP()

CReportQueryTransWnd::CReportQueryTransWnd()
    : m_rcTitle(0, 0, 0, 0)
    , m_rcInfo(0, 0, 0, 0)
    , m_rcHtml(0, 0, 0, 0)
    , m_hVex(0)
    , m_vexQuery {}
    , m_msgNotice {}
    , m_colors(std::make_shared<CReportColorScheme>())
{
    // DrawWindow reads the colours without a check, so a scheme is set before ApplyColors can
    // reach the main window's.
    m_colors->SetScheme(1);
}

CReportQueryTransWnd::~CReportQueryTransWnd()
{
    VEXCancel(m_hVex);
    VEXRelease(m_hVex);
}

BOOL CReportQueryTransWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    // A class registered here has no background brush, so Windows erases nothing before OnPaint
    // draws the whole client area.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    return CWnd::PreCreateWindow(cs);
}

CReportViewBase* CReportQueryTransWnd::GetHost() const
{
    // NULL before the window exists and also when the parent is no report view, so callers must
    // test it.
    return GetSafeHwnd() != NULL ? dynamic_cast<CReportViewBase*>(GetParent()) : NULL;
}

int CReportQueryTransWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window's creation fail, so a created window has its page control.
    if (CWnd::OnCreate(lpCreateStruct) == -1 || !m_html.Create(this, kHtmlID, m_rcHtml))
        return -1;
    return 0;
}

void CReportQueryTransWnd::ApplyColors()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pFrame == NULL)
        return;
    m_colors->SetScheme(pFrame->GetMatchColorSet());
    if (CColorSet* pColorSet = pFrame->GetColorSet())
        m_html.SetScrollBarColor(pColorSet->GetStyle());
}

// Fills the query request and then the notice request from two service entries of the host. The
// second GetQueryInfo call reuses the same strings, so the first entry must be copied out before
// it. Texts are cut to their field's length first: a notice code of 12 characters keeps its first
// 8.
BOOL CReportQueryTransWnd::LoadRequests()
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strCode, strAccount, strKey, kQueryType) || strAccount.IsEmpty())
        return FALSE;
    CopyReportField(m_vexQuery.szName, sizeof(m_vexQuery.szName), strName.Left(kFieldLength));
    CopyReportField(m_vexQuery.szEntry, sizeof(m_vexQuery.szEntry), strCode.Left(kFieldLength));
    CopyReportField(m_vexQuery.szAccount, sizeof(m_vexQuery.szAccount), strAccount.Left(kFieldLength));
    CopyReportField(m_vexQuery.szCodes, sizeof(m_vexQuery.szCodes), kTransCode);
    if (!pHost->GetQueryInfo(strName, strCode, strAccount, strKey, kNoticeType) || strCode.IsEmpty())
        return FALSE;
    CopyReportField(m_msgNotice.MsgID, sizeof(m_msgNotice.MsgID), strCode.Left(kMsgIDLength));
    CopyReportField(m_msgNotice.MsgKey, sizeof(m_msgNotice.MsgKey), strAccount.Left(kMsgKeyLength));
    return TRUE;
}

BOOL CReportQueryTransWnd::SendQuery()
{
    // The earlier query is dropped first. Should its answer still arrive, its handle no longer
    // equals m_hVex and OnVexQueryReady ignores it.
    VEXCancel(m_hVex);
    VEXRelease(m_hVex);
    m_hVex = 0;
    return VEXAsyncQueryTDF(&m_vexQuery, &m_hVex);
}

void CReportQueryTransWnd::StartReport()
{
    LoadReportFonts(GetHost(), &m_fonts);
    if (m_html.GetSafeHwnd() == NULL)
        return;
    ApplyColors();
    m_html.Clear();
    if (!LoadRequests())
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    // The bands are cut using the fonts, so the layout is redone now that these are loaded.
    RecalcLayout(rcClient);
    // LoadRequests succeeds only with a host, so GetHost needs no test here. Subscribing comes
    // before the query, so a notice sent while the query runs is not missed; without a
    // subscription no query goes out.
    if (GetHost()->SubscribeQueryMessages(kNoticeType, m_strSubscribedID, m_strSubscribedKey))
        SendQuery();
}

void CReportQueryTransWnd::Reset()
{
    VEXCancel(m_hVex);
    VEXRelease(m_hVex);
    m_hVex = 0;
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    // An empty szAccount stops OnRefresh and an empty MsgKey stops OnMsgNotify, until LoadRequests
    // fills them again.
    m_vexQuery = VEXParamQueryTDF {};
    m_msgNotice = MSGParamQuery {};
    m_html.SetBody(CReportHtmlCtrl::kEmptyBody);
    m_html.Clear();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

BOOL CReportQueryTransWnd::LoadAnswer(IVEXTDF* pTDF)
{
    IVEXTDFBlock* pBlock = NULL;
    if (pTDF == NULL || !pTDF->GetBlock(kTransCode, &pBlock) || pBlock == NULL)
        return FALSE;
    // The records are read as one run of bytes: 3 records of 200 bytes give 600. The size is
    // tested before it becomes a vector's length, where a negative int would turn into a huge one.
    const int nSize = pBlock->GetRecordCount() * pBlock->GetRecordSize();
    if (nSize <= 0)
        return FALSE;
    std::vector<char> bytes(static_cast<size_t>(nSize), '\0');
    if (!pBlock->CopyRecords(bytes.data(), nSize))
        return FALSE;
    // Records without a NUL are read to their end, never past it.
    CString strBody(bytes.data(), static_cast<int>(strnlen(bytes.data(), bytes.size())));
    strBody.TrimRight();
    m_html.SetBody(strBody);
    m_html.Render();
    return TRUE;
}

LRESULT CReportQueryTransWnd::OnVexQueryReady(WPARAM wParam, LPARAM lParam)
{
    const unsigned long hQuery = static_cast<unsigned long>(lParam);
    // Only a zero wParam with the pending query's handle is taken; any other handle is left
    // untouched for its owner.
    if (wParam != 0 || hQuery == 0 || hQuery != m_hVex)
        return 0;
    IVEXTDF* pTDF = NULL;
    const BOOL bTaken = VEXGetInterfaceAsyncQueryTDF(hQuery, &pTDF) && pTDF != NULL && TakeAnswer(pTDF, 0);
    // The answer was obtained through this handle, so it is released only after TakeAnswer is done
    // with it. Zeroing m_hVex then keeps SendQuery, Reset and the destructor from releasing the
    // same handle again.
    VEXRelease(hQuery);
    m_hVex = 0;
    return bTaken ? 1 : 0;
}

// The result tells whether the query completed, not whether a page was found: a complete answer
// gives TRUE even if LoadAnswer shows nothing.
BOOL CReportQueryTransWnd::TakeAnswer(IVEXTDF* pTDF, int nKind)
{
    if (pTDF->GetState() == VEX_TDF_STATE_ASYNC_COMPLETE) {
        LoadAnswer(pTDF);
        return TRUE;
    }
    // The page of an earlier answer is not this one's: none shows again.
    m_html.SetBody(CReportHtmlCtrl::kEmptyBody);
    m_html.Clear();
    if (GetHost() != NULL)
        GetHost()->ShowQueryError(nKind, static_cast<int>(pTDF->GetState()));
    return FALSE;
}

LRESULT CReportQueryTransWnd::OnMsgNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pSymbol = reinterpret_cast<const CMsgSymbol*>(lParam);
    // An empty key means no account is loaded. Both the ID and the key must match, since notices
    // for other subscriptions can reach this window too.
    if (pSymbol == NULL || m_msgNotice.MsgKey[0] == '\0' || pSymbol->m_strMsgID != m_msgNotice.MsgID
        || pSymbol->m_strMsgKey != m_msgNotice.MsgKey || wParam < kMsgHeaderRenewed || wParam > kMsgHeaderReset)
        return 0;
    if (wParam == kMsgHeaderRenewed || wParam == kMsgHeaderReset) {
        // SendMessage runs OnRefresh before it returns, so the new query has already been tried
        // when the notice is answered with 1.
        SendMessage(WM_REPORT_REFRESH, 0, 0);
        return 1;
    }
    return TakeReadyNotice(pSymbol) ? 1 : 0;
}

LRESULT CReportQueryTransWnd::OnRefresh(WPARAM, LPARAM)
{
    if (m_html.GetSafeHwnd() == NULL || m_vexQuery.szAccount[0] == '\0')
        return 0;
    // The flag stays set for later queries too, until Reset clears the whole request.
    m_vexQuery.nFlag = 1;
    m_msgNotice.nStatus2 = 0;
    m_msgNotice.nStatus3 = 0;
    m_html.Clear();
    InvalidateRect(m_rcTitle, FALSE);
    InvalidateRect(m_rcInfo, FALSE);
    // Paints the bands now, before the query is sent, instead of waiting for the next paint
    // message.
    UpdateWindow();
    return SendQuery() ? 1 : 0;
}

void CReportQueryTransWnd::RecalcLayout(const CRect& rcClient)
{
    CutReportTopBands(this, &m_fonts, rcClient, 1, &m_rcTitle, &m_rcInfo, &m_rcHtml);
    if (m_html.GetSafeHwnd() != NULL)
        m_html.MoveWindow(m_rcHtml, TRUE);
    Invalidate();
}

void CReportQueryTransWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last bands, which the next real size replaces.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        RecalcLayout(CRect(0, 0, cx, cy));
}

void CReportQueryTransWnd::OnPaint()
{
    PaintReportBuffered(this, [this](CDC* pDC) { DrawWindow(pDC); });
}

void CReportQueryTransWnd::DrawWindow(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    pDC->FillSolidRect(rcClient, m_colors->GetColor(kBackColor));
    CFont* pFont = m_fonts.GetTextFont();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_colors->GetColor(kTitleColor));
    const CString strTitle = CStrUtil::LoadResourceString(kTitleText);
    const CString strTail = CStrUtil::LoadResourceString(kTitleTail);
    // At least 1, as the filler's width is divided by it below.
    const int nSpace = std::max(1, static_cast<int>(pDC->GetTextExtent(" ").cx));
    const int nRest = m_rcTitle.Width() - pDC->GetTextExtent(strTitle).cx - pDC->GetTextExtent(strTail).cx;
    // The gap between title and tail is eight spaces, or fewer if the band is narrow. With spaces
    // of 4 pixels and 20 pixels left, min(32, 20) gives 20, so 5 spaces; with nothing left the gap
    // is 0.
    const int nFiller = std::max(0, std::min(8 * nSpace, nRest));
    pDC->DrawText(strTitle + CString(' ', nFiller / nSpace) + strTail, CRect(m_rcTitle), DT_SINGLELINE | DT_VCENTER);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    const CString strAccount = CString(m_vexQuery.szEntry) + " - " + m_vexQuery.szAccount;
    const COLORREF clrInfo = m_colors->GetColor(kInfoColor);
    m_infoTable.SetDims(1, 1, 1);
    m_infoTable.SetTexts(&strAccount, NULL, &clrInfo);
    m_infoTable.Draw(m_rcInfo, pDC, m_fonts.GetTextFont(), m_fonts.GetDigitFont(), kAccountCaption);
}

void CReportQueryTransWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The page has no ends to jump to.
    ScrollReportByKey(&m_html, nChar, FALSE);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CReportQueryTransWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_html.GetSafeHwnd() != NULL)
        ScrollReportBar(&m_html, nSBCode, nPos);
}

LRESULT CReportQueryTransWnd::OnColorSchemeChange(WPARAM, LPARAM)
{
    if (GetMainWindowOf(this) == NULL)
        return 1;
    // The colours are read before the page is rendered and the window repainted; the answer
    // already held is used, without a new query.
    ApplyColors();
    m_html.Render();
    m_html.Invalidate();
    Invalidate();
    return 1;
}

void CReportQueryTransWnd::OnFontSizeCommand(UINT)
{
    if (m_html.GetSafeHwnd() == NULL)
        return;
    // Fonts are reloaded before the resize is posted, because the band heights depend on them.
    LoadReportFonts(GetHost(), &m_fonts);
    // The page takes the new sizes without a new query.
    m_html.Render();
    PostReportResize(this);
}

void CReportQueryTransWnd::OnDestroy()
{
    // The page control is a child and still exists at this point, so it can be cleared. A pending
    // query is left to the destructor.
    if (m_html.GetSafeHwnd() != NULL)
        m_html.Clear();
    CReportViewBase::UnsubscribeQueryMessages(m_strSubscribedID, m_strSubscribedKey);
    CWnd::OnDestroy();
}
