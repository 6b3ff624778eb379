/*
 * Shows numbered pages of the quote server, either as text in a character grid (tele mode) or
 * through the base class's HTML control. The page directory is read into m_groups when the window
 * is created, and ValidatePageNumber checks typed numbers against it. GoToPage then swaps the data
 * binding, picks the mode and updates the view. Page text reaches the grid through
 * WriteFixPageText, whole or in changed ranges. m_sizeContent, computed from the grid and the
 * caption, drives both the centred layout and the scroll bars.
 */
#include "pages/views/TeleViewWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/ParamParser.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/TextGridWnd.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CTeleViewWnd, CFixViewWnd)

namespace {
const UINT kCaptionID = 6502;
const UINT kPageEditID = 6503;
const UINT kGridID = 6504;
const UINT kGridFontFace = 36023;
const UINT kCaptionText = 37003;
const UINT kNoSuchPage = 37005;
const UINT kStockNotify = 0x464;
// The grid's size at creation; LoadTemplate replaces it with the size of the bound page.
const int kRows = 23;
const int kColumns = 80;
const int kPageEditLimit = 8;
const int kGap = 2;
const int kMargin = 8;
const int kLineStep = 6;
const int kRangeOffset = 22;
const int kColorBack = 20;
const int kColorText = 21;
const char kFirstPage[] = "0100.HK";
const char kBlankPage[] = "9999";
} // namespace

BEGIN_MESSAGE_MAP(CTeleViewWnd, CFixViewWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(kStockNotify, OnStockNotify)
END_MESSAGE_MAP()

CTeleViewWnd::CTeleViewWnd()
{
    m_strSymbol = kFirstPage;
    SetGroup("HK", ZN_FIXPAGE_ROOT_GROUP);
}

CTeleViewWnd::~CTeleViewWnd()
{
    ClearGroups();
}

void CTeleViewWnd::SetGroup(const CString& strSymbol, int nGroupID)
{
    m_strGroupSymbol = strSymbol;
    m_nGroupID = nGroupID;
}

// Reads two levels: the entries under the root group, their sub-groups, and the page symbols of
// each sub-group. The old directory goes first, so after a failure m_groups holds just the groups
// read in full before it.
BOOL CTeleViewWnd::LoadGroups()
{
    ClearGroups();
    void* pRoot = nullptr;
    int nRoot = 0;
    if (!ZNGetSubGroup(m_nGroupID, "", &pRoot, &nRoot))
        return FALSE;
    const auto* pEntries = static_cast<const ZNGroupEntry*>(pRoot);
    BOOL bComplete = TRUE;
    for (int i = 0; i < nRoot && bComplete; ++i) {
        // The group copies its entry, which is why the server's blocks can be freed at the end.
        auto pGroup = std::make_unique<CTelePageGroup>(pEntries[i]);
        if (pEntries[i].m_bHasSubGroups != 0) {
            void* pSubs = nullptr;
            int nSubs = 0;
            // A failure clears bComplete, which stops both loops while the ZNFreeBuffer calls
            // after them still run.
            bComplete = ZNGetSubGroup(pEntries[i].m_nGroupID, pEntries[i].m_szCode, &pSubs, &nSubs);
            const auto* pSubEntries = static_cast<const ZNGroupEntry*>(pSubs);
            for (int j = 0; bComplete && j < nSubs; ++j) {
                auto pSub = std::make_unique<CTelePageGroup>(pSubEntries[j]);
                void* pSymbols = nullptr;
                int nSymbols = 0;
                bComplete = ZNGetGroupSymbol(pSubEntries[j].m_nGroupID, pSubEntries[j].m_szCode, &pSymbols, &nSymbols, 1);
                // The symbol block now belongs to pSub, unlike the two entry blocks, which are
                // freed in this method.
                pSub->SetSymbols(static_cast<ZNGroupSymbol*>(pSymbols), nSymbols);
                pGroup->AddSubGroup(std::move(pSub));
            }
            ZNFreeBuffer(pSubs);
        }
        if (bComplete)
            m_groups.push_back(std::move(pGroup));
    }
    ZNFreeBuffer(pRoot);
    return bComplete;
}

void CTeleViewWnd::ClearGroups()
{
    m_groups.clear();
}

// Empty text passes too; ValidatePageNumber pads it to "0000".
BOOL CTeleViewWnd::IsPageDigits(const CString& strText)
{
    if (strText.GetLength() > 4)
        return FALSE;
    for (int i = 0; i < strText.GetLength(); ++i)
        if (strText[i] < '0' || strText[i] > '9')
            return FALSE;
    return TRUE;
}

// Rewrites strText into the full page symbol: with the group symbol "HK", both "100" and "100.hk"
// become "0100.HK". A wrong suffix or a non-digit leaves strText as it was, but a page missing
// from the directory has already been rewritten when FALSE comes back.
BOOL CTeleViewWnd::ValidatePageNumber(CString& strText)
{
    CString strNumber = strText;
    const int nDot = strNumber.ReverseFind('.');
    if (nDot >= 0) {
        CString strSuffix = strNumber.Mid(nDot + 1);
        // Only the typed side is raised to upper case, so the group symbol must be in upper case
        // to match.
        strSuffix.MakeUpper();
        if (strSuffix != m_strGroupSymbol)
            return FALSE;
        strNumber = strNumber.Left(nDot);
    }
    if (!IsPageDigits(strNumber))
        return FALSE;
    while (strNumber.GetLength() < 4)
        strNumber = "0" + strNumber;
    // Tested before the lookup, as the blank page is accepted without a directory entry.
    const BOOL bBlank = strNumber == kBlankPage;
    strText = strNumber + "." + m_strGroupSymbol;
    if (bBlank)
        return TRUE;
    for (const auto& pGroup : m_groups)
        if (pGroup->FindPageSymbol(strText) != nullptr)
            return TRUE;
    return FALSE;
}

BOOL CTeleViewWnd::GoToPage(const CString& strText)
{
    const BOOL bBlank = strText == kBlankPage;
    CString strPage = strText;
    // Works on a copy, because validation rewrites its argument.
    if (!ValidatePageNumber(strPage)) {
        ShowMessageStr(this, LoadResString(kNoSuchPage), 0);
        return FALSE;
    }
    // The page already shown counts as success and is not bound again.
    if (strPage == m_strSymbol)
        return TRUE;
    // The new symbol has to be in place before StartData binds it.
    m_strSymbol = strPage;
    StopData();
    if (!bBlank)
        StartData();
    // The mode is settled before InitialUpdate. A bound page says itself whether it is text; if
    // nothing was bound, the previous mode stays.
    if (bBlank)
        m_bTeleMode = TRUE;
    else if (m_pStockKey != NULL)
        m_bTeleMode = GetPageAttr().m_bText != 0;
    // The blank page binds nothing: its grid is emptied here.
    if (bBlank && m_pGrid != NULL)
        m_pGrid->SetGridSize(m_pGrid->GetRowCount(), m_pGrid->GetColumnCount());
    InitialUpdate();
    return TRUE;
}

// Blank input gives FALSE without the message that an unknown page brings.
BOOL CTeleViewWnd::OnPageEnter()
{
    if (m_editPage.GetSafeHwnd() == NULL)
        return FALSE;
    CString strText;
    m_editPage.GetWindowText(strText);
    strText.Trim();
    return !strText.IsEmpty() && GoToPage(strText);
}

// TRUE means that the focus has just moved; FALSE covers both a missing box and one that has the
// focus already.
BOOL CTeleViewWnd::FocusPageEdit()
{
    if (m_editPage.GetSafeHwnd() == NULL || ::GetFocus() == m_editPage.GetSafeHwnd())
        return FALSE;
    m_editPage.SetFocus();
    return TRUE;
}

// A character typed anywhere in the view goes to the page box first; Enter
// there turns the page.
BOOL CTeleViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR) {
        if (FocusPageEdit())
            return FALSE;
        // Enter is consumed here, as a single-line edit would only beep at it.
        if (pMsg->wParam == '\r' && pMsg->hwnd == m_editPage.GetSafeHwnd()) {
            OnPageEnter();
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// The caption stands on the view's background in its text colour; the page
// box keeps the edit's own colours.
HBRUSH CTeleViewWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CFixViewWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    CColorSet* pColors = GetColorSetOf(this);
    if (nCtlColor == CTLCOLOR_EDIT || pColors == NULL)
        return hBrush;
    const COLORREF crBack = pColors->GetColor(kColorBack);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(pColors->GetColor(kColorText));
    // The brush is a member because Windows goes on using it after this handler returns; it is
    // rebuilt only when the colour changes.
    if (m_crBrush != crBack) {
        m_brushBack.DeleteObject();
        m_brushBack.CreateSolidBrush(crBack);
        m_crBrush = crBack;
    }
    return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

void CTeleViewWnd::OnSetFocus(CWnd* pOldWnd)
{
    CFixViewWnd::OnSetFocus(pOldWnd);
    FocusPageEdit();
}

// A change of the directory's root group reads the directory again; the page
// shown stays.
LRESULT CTeleViewWnd::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    // lParam points to the changed group's ID as a short. Other groups' changes go to the base
    // class.
    if (wParam == ZNS_GroupChange && lParam != 0 && *reinterpret_cast<const short*>(lParam) == m_nGroupID) {
        LoadGroups();
        return 1;
    }
    return CFixViewWnd::OnStockNotify(wParam, lParam);
}

// The directory is read before the first page binds; the view starts on the
// waiting text until a page is bound.
int CTeleViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    LoadGroups();
    // Calls CTextViewWnd directly, passing over CFixViewWnd's level.
    if (CTextViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pStockKey != NULL)
        return 0;
    if (!SetTemplate(GetStartHtml()))
        return -1;
    return OnColorSetChange() ? 0 : -1;
}

BOOL CTeleViewWnd::CreateContent()
{
    m_pGrid = std::make_unique<CTextGridWnd>();
    if (!m_pGrid->Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridID))
        return FALSE;
    if (!m_pGrid->SetGridFont(LoadResString(kGridFontFace)) || !m_pGrid->SetGridSize(kRows, kColumns))
        return FALSE;
    if (!CFixViewWnd::CreateContent())
        return FALSE;
    const CString strCaption = LoadResString(kCaptionText);
    // Height 16 stands in when there is no caption to measure.
    CSize extent(0, 16);
    {
        CClientDC dc(this);
        if (!strCaption.IsEmpty())
            extent = dc.GetTextExtent(strCaption);
    }
    // An empty caption still leaves the page box a width.
    m_sizeCaptionChar = CSize(strCaption.IsEmpty() ? 8 : std::max<int>(1, extent.cx / strCaption.GetLength()), extent.cy);
    if (!m_wndCaption.Create(strCaption, WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(0, 0, extent.cx, extent.cy), this,
            kCaptionID)
        || !m_editPage.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10 * m_sizeCaptionChar.cx, m_sizeCaptionChar.cy), this,
            kPageEditID))
        return FALSE;
    // Leaves room for four digits, a dot and a short suffix, as in "0100.HK".
    m_editPage.LimitText(kPageEditLimit);
    // This order matters: the content size needs the caption's measure taken above, and the layout
    // needs the content size.
    UpdateContentSize();
    ShowTeleMode(m_bTeleMode);
    RecalcLayout();
    return TRUE;
}

// Each window is checked for a handle, so this also works after CreateContent has stopped halfway.
void CTeleViewWnd::DestroyContent()
{
    CFixViewWnd::DestroyContent();
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndCaption), static_cast<CWnd*>(&m_editPage)})
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->DestroyWindow();
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL)
        m_pGrid->DestroyWindow();
    m_pGrid.reset();
}

void CTeleViewWnd::UpdateContentSize()
{
    if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL)
        return;
    CRect rcGrid;
    m_pGrid->GetWindowRect(&rcGrid);
    // Example: a grid of 640 by 368 with a caption height of 16 gives 648 by 368 + 16 + 4 + 8 =
    // 396.
    m_sizeContent = CSize(rcGrid.Width() + kMargin, rcGrid.Height() + m_sizeCaptionChar.cy + 2 * kGap + kMargin);
}

// Grid and HTML control share one place, so showing one hides the other; the hidden one is also
// disabled and takes no input.
void CTeleViewWnd::ShowTeleMode(BOOL bShow)
{
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL) {
        m_pGrid->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        m_pGrid->EnableWindow(bShow);
    }
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL) {
        pHtml->ShowWindow(bShow ? SW_HIDE : SW_SHOW);
        pHtml->EnableWindow(!bShow);
    }
}

BOOL CTeleViewWnd::LoadTemplate()
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (m_pGrid == NULL || pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return FALSE;
    ShowTeleMode(m_bTeleMode);
    // A new page starts at its top left corner.
    if (m_bHScroll)
        SetScrollPos(SB_HORZ, 0);
    if (m_bVScroll)
        SetScrollPos(SB_VERT, 0);
    if (!m_bTeleMode)
        return CFixViewWnd::LoadTemplate();
    // Without a known page size the grid keeps the one it has.
    if (GetRowCount() > 0 && GetColumnCount() > 0) {
        m_pGrid->SetGridSize(GetRowCount(), GetColumnCount());
        RecalcLayout();
    }
    return TRUE;
}

BOOL CTeleViewWnd::Redraw()
{
    const BOOL bResult = CFixViewWnd::Redraw();
    Invalidate(TRUE);
    return bResult;
}

BOOL CTeleViewWnd::ShowFields(const char* pData, int nCount, const char* pszNames)
{
    if (!m_bTeleMode)
        return CFixViewWnd::ShowFields(pData, nCount, pszNames);
    // The data is the page's whole text, hence offset 0; the field names have no use in a
    // character grid.
    return WriteFixPageText(0, pData, nCount);
}

BOOL CTeleViewWnd::OnFixPageNotify(int nKind, const char* pRecord)
{
    if (!m_bTeleMode)
        return CFixViewWnd::OnFixPageNotify(nKind, pRecord);
    // The order counts: the key takes in the record first, and only then can it tell whether this
    // page was updated.
    if (pRecord == NULL || m_pStockKey == NULL || m_pStockKey->OnZNSDataNotify(nKind, pRecord) == 0
        || !m_pStockKey->IsFixPageUpdated(GetPageID()))
        return FALSE;
    // The record's text may fill it to its end without a terminating zero.
    const CString strRanges(pRecord + kRangeOffset,
        static_cast<int>(strnlen(pRecord + kRangeOffset, static_cast<size_t>(ZN_NOTIFY_SIZE - kRangeOffset))));
    const char* pData = NULL;
    // The record may list the changed parts as pairs of start and length. Only these are read and
    // written, so the rest of the grid stays untouched.
    if (!strRanges.IsEmpty()) {
        CParamParser parser;
        parser.fnParseParam(strRanges);
        for (int i = 0; i < parser.fnGetLength(); ++i) {
            int nStart = 0;
            int nLength = 0;
            // A pair that cannot be read is skipped; the others still apply.
            if (!parser.fnGetParamPair(i, nStart, nLength))
                continue;
            const int nRead = m_pStockKey->ReadFixPageField(GetPageID(), nStart, nLength, &pData);
            if (nRead > 0)
                WriteFixPageText(nStart, pData, nRead);
        }
        return TRUE;
    }
    // No ranges: the page is read and shown whole.
    const int nLength = GetPageAttr().m_nLength;
    if (m_pStockKey->ReadFixPageField(GetPageID(), 0, nLength, &pData) > 0)
        ShowFields(pData, nLength, NULL);
    return TRUE;
}

BOOL CTeleViewWnd::OnColorSetChange()
{
    if (!m_bTeleMode)
        return CFixViewWnd::OnColorSetChange();
    Invalidate(TRUE);
    return TRUE;
}

// Lays running text over the grid's rows from character offset nStart. With 80 columns, offset 170
// is row 2, column 10; of 100 characters, 70 fill that row and 30 go to the start of row 3.
BOOL CTeleViewWnd::WriteFixPageText(int nStart, LPCSTR pData, int nLength)
{
    if (m_pGrid == NULL || pData == NULL || nLength < 1 || nStart < 0)
        return FALSE;
    int nColumns = m_pGrid->GetColumnCount();
    if (nColumns < 1)
        return FALSE;
    int nRow = nStart / nColumns;
    int nColumn = nStart % nColumns;
    // Text beyond the last row is dropped.
    while (nLength > 0 && nRow < m_pGrid->GetRowCount()) {
        int n = std::min(nLength, nColumns - nColumn);
        m_pGrid->SetText(nRow, nColumn, pData, n, TRUE);
        pData += n;
        nLength -= n;
        ++nRow;
        nColumn = 0;
    }
    return TRUE;
}

// The content block is centred; the page box stands right-aligned above the
// grid with its caption to its left.
void CTeleViewWnd::RecalcLayout()
{
    if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcGrid;
    m_pGrid->GetWindowRect(&rcGrid);
    // Content larger than the client area starts at the edge instead of a negative offset. For a
    // client width of 800 and content of 648, x is 76 + 4 = 80.
    const int x = std::max(0, (rcClient.Width() - m_sizeContent.cx) / 2) + kMargin / 2;
    const int y = std::max(0, (rcClient.Height() - m_sizeContent.cy) / 2) + m_sizeCaptionChar.cy + 2 * kGap + kMargin / 2;
    m_pGrid->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    // The HTML control gets the grid's exact rectangle, so a change of mode does not shift the
    // page.
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SetWindowPos(NULL, x, y, rcGrid.Width(), rcGrid.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_editPage.GetSafeHwnd() == NULL)
        return;
    CRect rcEdit;
    m_editPage.GetWindowRect(&rcEdit);
    // Puts the box's right edge on the grid's right edge.
    const int nEditLeft = x + rcGrid.Width() - rcEdit.Width();
    const int nEditTop = y - 2 * kGap - rcEdit.Height();
    m_editPage.SetWindowPos(NULL, nEditLeft, nEditTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_wndCaption.GetSafeHwnd() == NULL)
        return;
    CRect rcCaption;
    m_wndCaption.GetWindowRect(&rcCaption);
    m_wndCaption.SetWindowPos(NULL, nEditLeft - 6 - rcCaption.Width(), nEditTop, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Bars show while the content block is larger than the client area; the
// size counted is the one without the bars shown now.
void CTeleViewWnd::OnSize(UINT nType, int cx, int cy)
{
    // Minimized or tiny sizes are ignored, so the bars keep their last state.
    if (nType == SIZE_MINIMIZED || cx <= 4 || cy <= 4)
        return;
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
    const int nBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const int nBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    // cx and cy exclude the bars shown now; adding them back makes the decision independent of the
    // present bars.
    const int nFullWidth = cx + (m_bVScroll ? nBarWidth : 0);
    const int nFullHeight = cy + (m_bHScroll ? nBarHeight : 0);
    BOOL bNeedH = nFullWidth < m_sizeContent.cx;
    BOOL bNeedV = nFullHeight < m_sizeContent.cy;
    // One bar takes room from the other direction and can make the second necessary. With content
    // of 648 by 396, a full area of 655 by 380 and bars of 17, the vertical bar leaves 638, so the
    // horizontal one is needed too.
    if (bNeedV && !bNeedH)
        bNeedH = nFullWidth - nBarWidth < m_sizeContent.cx;
    if (bNeedH && !bNeedV)
        bNeedV = nFullHeight - nBarHeight < m_sizeContent.cy;
    // A bar about to appear will shrink the client area, so its width is taken off beforehand.
    const int nPageH = cx - (bNeedV && !m_bVScroll ? nBarWidth : 0);
    const int nPageV = cy - (bNeedH && !m_bHScroll ? nBarHeight : 0);
    const struct {
        int nBar;
        BOOL bNeed;
        int nContent;
        int nPage;
    } bars[] = {{SB_HORZ, bNeedH, m_sizeContent.cx, nPageH}, {SB_VERT, bNeedV, m_sizeContent.cy, nPageV}};
    for (const auto& bar : bars) {
        ShowScrollBar(bar.nBar, bar.bNeed);
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = bar.nContent;
        info.nPage = static_cast<UINT>(std::max(0, bar.nPage));
        SetScrollInfo(bar.nBar, &info, TRUE);
        EnableScrollBar(bar.nBar, bar.bNeed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    }
    // Stored last, since the sums above need the previous state of the bars.
    m_bHScroll = bNeedH;
    m_bVScroll = bNeedV;
}

// Works out the target position without moving anything; codes not listed return the present
// position, which makes ScrollTo shift by 0.
int CTeleViewWnd::StepScroll(int nBar, UINT nSBCode, UINT nPos, int nContent) const
{
    const int nPosNow = GetScrollPos(nBar);
    // MFC's limit is the maximum less the page size plus 1. With content 648 and page 500 it is
    // 149, so the last position is 148, where the content's end meets the edge.
    const int nLast = GetScrollLimit(nBar) - 1;
    switch (nSBCode) {
    case SB_LINEUP:
        return std::max(0, nPosNow - kLineStep);
    case SB_LINEDOWN:
        return std::min(nLast, nPosNow + kLineStep);
    // The step is the whole content extent, so a page up or down lands at one end.
    case SB_PAGEUP:
        return std::max(0, nPosNow - nContent);
    case SB_PAGEDOWN:
        return std::min(nLast, nPosNow + nContent);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return static_cast<int>(nPos);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return nLast;
    default:
        return nPosNow;
    }
}

void CTeleViewWnd::ScrollTo(int nBar, int nPos)
{
    // Read before the position changes, as the shift is old minus new: going from 0 to 6 moves the
    // child windows by -6.
    const int nPosNow = GetScrollPos(nBar);
    SetScrollPos(nBar, nPos, TRUE);
    if (nBar == SB_HORZ)
        ScrollWindow(nPosNow - nPos, 0);
    else
        ScrollWindow(0, nPosNow - nPos);
}

void CTeleViewWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ScrollTo(SB_HORZ, StepScroll(SB_HORZ, nSBCode, nPos, m_sizeContent.cx));
    CFixViewWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CTeleViewWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ScrollTo(SB_VERT, StepScroll(SB_VERT, nSBCode, nPos, m_sizeContent.cy));
    CFixViewWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}
