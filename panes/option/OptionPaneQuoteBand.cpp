// The option pane's quote band under its tables: the call and put quote
// panes and the contract strip, laid out under the splitter, showing the
// chosen (or the chain's first) call and put series.
#include "panes/option/OptionPaneWnd.h"

#include "panes/PaneFrame.h"
#include "panes/option/CallQuotePaneWnd.h"
#include "panes/option/OptCallPutContractWnd.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/PutQuotePaneWnd.h"
#include "quotedata/StockMgr.h"

namespace {

const DWORD kBandStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
// The gap between the tables and the band, which the splitter sits in.
const int kSplitGap = 4;

// An object that has no window, because Create failed or the window is already gone, is left in
// the pointer. The create methods assign a new object straight after, which frees it.
template <class TWnd>
void DestroyBandWindow(std::unique_ptr<TWnd>& pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    pWnd->DestroyWindow();
    pWnd.reset();
}

// This also shows the window, so a pane hidden by BuildQuoteBand comes back as soon as a layout
// gives it a place. A missing pane or one without a window is passed over, so callers need no
// checks of their own.
void MoveBandWindow(CWnd* pWnd, const CRect& rc)
{
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        pWnd->MoveWindow(&rc, TRUE);
        pWnd->ShowWindow(SW_SHOW);
    }
}

} // namespace

// Show type 1 lays out both sides, 2 the calls alone, 3 the puts alone, and 4 has no band. For a
// laid out band pArea comes back with its bottom raised to the split, which leaves the caller the
// tables' part. With type 4 the area stays whole.
BOOL COptionPaneWnd::LayoutQuoteBand(CRect* pArea)
{
    switch (m_nShowType) {
    case 1:
        LayoutQuoteBandSideBySide(pArea);
        break;
    case 2:
    case 3:
        LayoutQuoteBandSingle(pArea);
        break;
    case 4:
        ClearQuoteBandRects();
        break;
    default:
        break;
    }
    return TRUE;
}

void COptionPaneWnd::ClearQuoteBandRects()
{
    for (CRect& rc : m_rcQuoteBand)
        rc.SetRectEmpty();
}

// The header is that of the table on show, the put table only when the puts stand alone. A table
// without a window counts as 0, so the split can be computed before the tables are created.
int COptionPaneWnd::GetBandHeaderHeight() const
{
    const COptionQuoteTableWnd& table = m_nShowType == 3 ? m_tblPut : m_tblCall;
    return table.GetSafeHwnd() != NULL ? table.GetHeaderHeight() : 0;
}

// Divides pArea at the splitter: the tables keep the upper part, and the band's top and bottom go
// out through pTop and pBottom. On FALSE the band rects are emptied, but pArea and both outputs
// stay untouched, so they must not be used.
BOOL COptionPaneWnd::CutQuoteBand(CRect* pArea, int* pTop, int* pBottom)
{
    if (!m_bShowQuote || pArea == NULL) {
        ClearQuoteBandRects();
        return FALSE;
    }
    const int T = pArea->top;
    const int H = pArea->Height();
    const int h = GetBandHeaderHeight();
    const int nLine = m_rcTopLine.Height();
    // After a resize the splitter's old pixel position means nothing, so it is first moved to the
    // remembered share of the new height. With T 100, a ratio of 0.5 and a height grown to 400,
    // its top goes to 300. The flag is then cleared, so later layouts follow the splitter itself.
    if (m_bSplitResized && m_dSplitRatio > 0 && H > 0)
        m_rcSplitter.OffsetRect(0, T + static_cast<int>(H * m_dSplitRatio + 1e-9) - m_rcSplitter.top);
    m_bSplitResized = 0;
    // The ratio is taken anew from the splitter on each layout, which is how a drag gets
    // remembered. A split 29 pixels into a height of 100 gives 0.29, and 0.29 * 100 comes out just
    // under 29 in doubles; the 1e-9 added before each cast keeps it from being cut to 28.
    m_dSplitRatio = m_rcSplitter.top > T && H > 0 ? static_cast<double>(m_rcSplitter.top - T) / H : 0.0;
    // The ratio of a whole split gives it back whole.
    int nSplit = T + static_cast<int>(H * m_dSplitRatio + 1e-9);
    // A ratio of 0 lands exactly on T. Where there is height, the limits below would lift it as
    // well, so this matters for an area with no height.
    if (nSplit == T && T > 0)
        nSplit = T + h + kSplitGap;
    // The split is held between the table header and one line of band. With T 100, H 300, a header
    // of 20 and a line of 24, it may run from 124 to 371.
    if (H > 0) {
        if (nSplit <= T + h + kSplitGap)
            nSplit = T + h + kSplitGap;
        else if (nSplit > T + H - nLine - 5)
            nSplit = T + H - nLine - 5;
    }
    int bt = nSplit + kSplitGap;
    int bb = pArea->bottom;
    // With no room under the split the band becomes zero high at bt instead of getting a bottom
    // above its top.
    if (bb <= bt) {
        bb = bt;
    } else if (bt > bb - nLine - 2) {
        // The last operand keeps the band from climbing over the gap under the split. In the
        // example above a split of 371 gives bt 375 and bb 400; 374 and 102 are both smaller, so
        // 375 stands.
        bt = std::max(std::max(bb - nLine - 2, T + 2), nSplit + kSplitGap);
        bb = std::max(bb, bt);
    }
    // The splitter follows the split it was held to.
    if (!m_rcSplitter.IsRectEmpty() && m_rcSplitter.top != nSplit)
        m_rcSplitter.OffsetRect(0, nSplit - m_rcSplitter.top);
    *pTop = bt;
    *pBottom = bb;
    // Cut last, because T, H and the band's bottom were all read from the uncut area.
    pArea->bottom = nSplit;
    return TRUE;
}

int COptionPaneWnd::LayoutQuoteBandSideBySide(CRect* pArea)
{
    return LayoutBandParts(pArea, TRUE);
}

int COptionPaneWnd::LayoutQuoteBandSingle(CRect* pArea)
{
    return LayoutBandParts(pArea, FALSE);
}

// Returns 1 when the band was laid out and 0 when it is switched off. The rects hold the first
// quote pane, the contract strip and, side by side only, the put pane, in that order.
int COptionPaneWnd::LayoutBandParts(CRect* pArea, BOOL bSideBySide)
{
    int bt = 0;
    int bb = 0;
    if (!CutQuoteBand(pArea, &bt, &bb))
        return 0;
    const int L = pArea->left;
    // The last part runs to the area's right edge and so takes up the gaps and the rounding. A
    // width of 600 from 0 gives 0-200, 202-402 and 404-600 side by side, or 0-400 and 402-600 for
    // one side.
    const int W = pArea->Width();
    // Side by side a third each; one side alone two thirds and the strip.
    m_rcQuoteBand[0].SetRect(L, bt, L + (bSideBySide ? W / 3 : 2 * W / 3), bb);
    const int nStripLeft = m_rcQuoteBand[0].right + 2;
    m_rcQuoteBand[1].SetRect(nStripLeft, bt, bSideBySide ? nStripLeft + W / 3 : pArea->right, bb);
    if (bSideBySide)
        m_rcQuoteBand[2].SetRect(m_rcQuoteBand[1].right + 2, bt, pArea->right, bb);
    else
        m_rcQuoteBand[2].SetRectEmpty();
    // The first place belongs to the puts when they are shown alone, otherwise to the calls.
    MoveBandWindow(m_nShowType == 3 ? static_cast<CWnd*>(m_pPutQuotePane.get()) : m_pCallQuotePane.get(),
        m_rcQuoteBand[0]);
    MoveBandWindow(m_pContractStrip.get(), m_rcQuoteBand[1]);
    if (bSideBySide)
        MoveBandWindow(m_pPutQuotePane.get(), m_rcQuoteBand[2]);
    return 1;
}

template <class TPane>
BOOL COptionPaneWnd::CreateQuotePane(std::unique_ptr<TPane>& pPane, UINT nID)
{
    // The old window goes first, so two windows with the same child ID never stand under the pane
    // together.
    DestroyBandWindow(pPane);
    pPane = std::make_unique<TPane>();
    // The window starts with an empty rect and gets its size from LayoutBandParts. If Create
    // fails, the object stays behind without a window, which is why users of these pointers test
    // GetSafeHwnd as well as NULL.
    if (!pPane->Create(NULL, "", kBandStyle, CRect(), this, nID))
        return FALSE;
    if (COptionModeData* pData = GetOptionModeData())
        pPane->SetQuoteFont(pData->GetFontSize(), pData->GetTextFontFace(), pData->GetDigitFontFace());
    pPane->InitialUpdate();
    return TRUE;
}

BOOL COptionPaneWnd::CreateCallQuotePane()
{
    return CreateQuotePane(m_pCallQuotePane, OPTION_CALL_QUOTE_PANE_ID);
}

BOOL COptionPaneWnd::CreatePutQuotePane()
{
    return CreateQuotePane(m_pPutQuotePane, OPTION_PUT_QUOTE_PANE_ID);
}

BOOL COptionPaneWnd::CreateContractStrip()
{
    DestroyBandWindow(m_pContractStrip);
    m_pContractStrip = std::make_unique<COptCallPutContractWnd>();
    if (!m_pContractStrip->Create(NULL, "", kBandStyle, CRect(), this, OPTION_CONTRACT_STRIP_ID))
        return FALSE;
    if (GetOptionModeData() != NULL)
        m_pContractStrip->SetFonts(GetPaneFont(0), GetPaneFont(2));
    m_pContractStrip->InitialUpdate();
    return TRUE;
}

void COptionPaneWnd::DestroyCallQuotePane()
{
    DestroyBandWindow(m_pCallQuotePane);
}

void COptionPaneWnd::DestroyPutQuotePane()
{
    DestroyBandWindow(m_pPutQuotePane);
}

void COptionPaneWnd::DestroyContractStrip()
{
    DestroyBandWindow(m_pContractStrip);
}

// Panes are made afresh on each call, so the new windows have neither a place nor a series until a
// layout and ShowProduct follow.
void COptionPaneWnd::BuildQuoteBand()
{
    if (!m_bShowQuote || m_nShowType == 4) {
        DestroyCallQuotePane();
        DestroyPutQuotePane();
        DestroyContractStrip();
        return;
    }
    if (m_nShowType == 1 || m_nShowType == 2)
        CreateCallQuotePane();
    if (m_nShowType == 1 || m_nShowType == 3)
        CreatePutQuotePane();
    CreateContractStrip();
    // A pane of the side no longer shown stays out of sight.
    if (m_nShowType == 3 && m_pCallQuotePane != NULL && m_pCallQuotePane->GetSafeHwnd() != NULL)
        m_pCallQuotePane->ShowWindow(SW_HIDE);
    if (m_nShowType == 2 && m_pPutQuotePane != NULL && m_pPutQuotePane->GetSafeHwnd() != NULL)
        m_pPutQuotePane->ShowWindow(SW_HIDE);
}

void COptionPaneWnd::SetStripShowType()
{
    if (m_bShowQuote && m_nShowType != 4 && m_pContractStrip != NULL)
        m_pContractStrip->SetShowType(m_nShowType);
}

// The quote pane receives the characters, the strip the address of the CString, so the two message
// forms can't be swapped. Both pointers are good only during the call, which is why the messages
// are sent and not posted. An empty symbol is passed on like any other.
void COptionPaneWnd::ShowProduct(BOOL bCall, const CString& strSymbol)
{
    CWnd* pPane = bCall ? static_cast<CWnd*>(m_pCallQuotePane.get()) : m_pPutQuotePane.get();
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
        pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
    if (m_pContractStrip != NULL && m_pContractStrip->GetSafeHwnd() != NULL) {
        const UINT nMsg = bCall ? WM_OPTION_CALL_CONTRACT : WM_OPTION_PUT_CONTRACT;
        m_pContractStrip->SendMessage(nMsg, reinterpret_cast<WPARAM>(&strSymbol), nMsg);
    }
}

// Defaults for both sides are used only when neither has a product. If just one is empty, that
// side is skipped and keeps nothing; a product that fails IsValidProduct is replaced by the
// default of its own side alone.
void COptionPaneWnd::ApplyModeProducts()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || (pData->GetCallProdID().IsEmpty() && pData->GetPutProdID().IsEmpty())) {
        SetDefaultProducts(TRUE, TRUE);
        return;
    }
    BOOL bCallBad = FALSE;
    BOOL bPutBad = FALSE;
    for (BOOL bCall : {TRUE, FALSE}) {
        const CString strID = bCall ? pData->GetCallProdID() : pData->GetPutProdID();
        if (strID.IsEmpty() || !m_bShowQuote)
            continue;
        if (IsValidProduct(strID))
            ShowProduct(bCall, strID);
        else
            (bCall ? bCallBad : bPutBad) = TRUE;
    }
    if (bCallBad || bPutBad)
        SetDefaultProducts(bCallBad, bPutBad);
}

// Picks the first series of each asked side that has a row (nRow of 0 or more), stores it in the
// mode data and shows it. A side with no such series keeps its earlier product.
void COptionPaneWnd::SetDefaultProducts(BOOL bCall, BOOL bPut)
{
    if (!m_bShowQuote || m_pCurGroup == NULL)
        return;
    COptionModeData* pData = GetOptionModeData();
    for (BOOL bSide : {TRUE, FALSE}) {
        if (!(bSide ? bCall : bPut))
            continue;
        CString strSymbol;
        for (const SERIESREC* pSeries : bSide ? m_pCurGroup->calls : m_pCurGroup->puts) {
            if (pSeries != NULL && pSeries->nRow >= 0) {
                strSymbol = pSeries->szSymbol;
                break;
            }
        }
        if (strSymbol.IsEmpty())
            continue;
        if (pData != NULL)
            bSide ? pData->SetCallProdID(strSymbol) : pData->SetPutProdID(strSymbol);
        ShowProduct(bSide, strSymbol);
    }
}

void COptionPaneWnd::ResetDefaultProducts()
{
    SetDefaultProducts(TRUE, TRUE);
}

// An empty symbol is shown but not stored, so a caller that wants a stored product emptied must do
// so itself, as OnRowCommand does. A side that is not on show is still stored.
void COptionPaneWnd::SetProducts(CString strCall, CString strPut)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || !m_bShowQuote)
        return;
    if (!strCall.IsEmpty())
        pData->SetCallProdID(strCall);
    if (!strPut.IsEmpty())
        pData->SetPutProdID(strPut);
    if (m_nShowType != 3)
        ShowProduct(TRUE, strCall);
    if (m_nShowType != 2)
        ShowProduct(FALSE, strPut);
}

BOOL COptionPaneWnd::IsValidProduct(CString strSymbol)
{
    COptionModeData* pData = GetOptionModeData();
    if (strSymbol.IsEmpty() || pData == NULL)
        return FALSE;
    // The chain's series decide; before a chain, the product's prefix.
    if (!m_mapSeriesIDs.empty()) {
        // The keys are compared one by one without regard to case, so a symbol that differs only
        // in case still counts as the chain's.
        for (const auto& entry : m_mapSeriesIDs)
            if (!entry.first.IsEmpty() && entry.first.CompareNoCase(strSymbol) == 0)
                return TRUE;
        return FALSE;
    }
    CString strID;
    pData->GetSymbolID(&strID);
    // With an ID of "ABC.X" the dot is at 3, and any symbol starting with "abc" in either case
    // passes. No dot, or one in front, leaves no prefix to compare and fails.
    const int nDot = strID.Find('.');
    return nDot > 0 && strSymbol.Left(nDot).CompareNoCase(strID.Left(nDot)) == 0;
}

void COptionPaneWnd::ForwardRefresh()
{
    if (!m_bShowQuote)
        return;
    for (CWnd* pWnd : GetShownBandWindows())
        pWnd->SendMessage(WM_MU_REFRESH, 0, 0);
}

void COptionPaneWnd::ForwardDataNotify(WPARAM wParam, LPARAM lParam, int n)
{
    if (!m_bShowQuote)
        return;
    // The strip is called directly because it also takes n, which a message with two parameters
    // has no room for.
    for (CWnd* pWnd : GetShownBandWindows()) {
        if (pWnd == m_pContractStrip.get())
            m_pContractStrip->OnPaneDataNotify(wParam, lParam, n);
        else
            pWnd->SendMessage(WM_ZUL_QUOTEDATA, wParam, lParam);
    }
}

// Gives the windows of the current show type, so a hidden pane of the other side gets no refresh
// or data. The pointers are borrowed; a list kept across BuildQuoteBand would point to deleted
// windows.
std::vector<CWnd*> COptionPaneWnd::GetShownBandWindows() const
{
    std::vector<CWnd*> windows;
    auto add = [&windows](CWnd* pWnd) {
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
            windows.push_back(pWnd);
    };
    if (m_nShowType == 1 || m_nShowType == 2)
        add(m_pCallQuotePane.get());
    if (m_nShowType == 1 || m_nShowType == 3)
        add(m_pPutQuotePane.get());
    add(m_pContractStrip.get());
    return windows;
}

BOOL COptionPaneWnd::PushBandFonts()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return TRUE;
    // Each window there is: a band of one side has no pane of the other.
    for (CCallQuotePaneWnd* pPane : {m_pCallQuotePane.get(), static_cast<CCallQuotePaneWnd*>(m_pPutQuotePane.get())})
        if (pPane != NULL)
            pPane->SetQuoteFont(pData->GetFontSize(), pData->GetTextFontFace(), pData->GetDigitFontFace());
    if (m_pContractStrip != NULL)
        m_pContractStrip->SetFonts(GetPaneFont(0), GetPaneFont(2));
    return TRUE;
}

BOOL COptionPaneWnd::OnBandFontChanged()
{
    return PushBandFonts();
}

BOOL COptionPaneWnd::UpdateBandFonts()
{
    return PushBandFonts();
}
