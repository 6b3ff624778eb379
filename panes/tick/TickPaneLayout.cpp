/*
 * Decides which child window sits in which slot for layouts 1 to 5 and computes the rectangles of
 * those windows, the title and the tab strip. ApplyLayout fills m_nLayoutChild and shows the
 * windows; placing them is a separate step, in which DrawLayout measures with child 0, divides the
 * client area through SplitExtent and moves the windows through FinishArrangement. The last slot
 * of a layout is the free one: ShowSubchart changes its window, and SetSubchartKind also stores
 * the choice. The slot array is shared state, so a slot's window has to be hidden before its entry
 * is overwritten.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "tools/AlertExamineFrame.h"
#include "tools/AlertTextPane.h"

#include <algorithm>

namespace {

const int kTabHeight = 18;
// These are child indexes, one less than kinds 1 and 2. The two commands below belong to the same
// windows.
const int kChartIndex = 0;
const int kBoardIndex = 1;
const int kChartBoardGap = 10;
const int kChartCommand = TICK_SHOW_KIND_FIRST;
const int kBoardCommand = TICK_SHOW_KIND_FIRST + 1;

} // namespace

// The free slot is the last one the layout fills, the one whose kind can change. Missing data or
// an unknown layout gives slot 0.
int CTickPaneWnd::GetFreeSlot(CTickModeData* pData)
{
    switch (pData != NULL ? pData->GetCurrentLayout() : 0) {
    case 1:
        return 0;
    case 2:
    case 3:
        return 1;
    case 4:
    case 5:
        return 2;
    default:
        return 0;
    }
}

// Tests that the window exists, not that it is visible: a window hidden with SW_HIDE keeps its
// handle and still passes.
BOOL CTickPaneWnd::IsShownSlot(int nSlot) const
{
    // A window object loses its handle when its window is destroyed.
    CTickChildWnd* pChild = GetChild(GetLayoutChild(nSlot));
    return pChild != NULL && pChild->GetSafeHwnd() != NULL;
}

// Reads the slot's current entry, so call it before storing a new child there. The window is
// hidden, not destroyed, and can be shown again.
void CTickPaneWnd::HideSlotWindow(int nSlot)
{
    if (!IsShownSlot(nSlot))
        return;
    CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
    pChild->ShowWindow(SW_HIDE);
    pChild->OnWindowStatus(FALSE);
}

void CTickPaneWnd::ShowSlotWindow(int nSlot)
{
    CTickChildWnd* pChild = GetChild(GetLayoutChild(nSlot));
    if (pChild == NULL)
        return;
    // Runs on each show, with the child index as the window's ID. Creation can fail, hence the
    // handle check before the window is used.
    pChild->CreateSubWnd(this, static_cast<UINT>(m_nLayoutChild[nSlot]));
    if (!::IsWindow(pChild->GetSafeHwnd()))
        return;
    pChild->ShowWindow(SW_SHOW);
    pChild->OnWindowStatus(TRUE);
}

void CTickPaneWnd::MoveSlotWindow(int nSlot, const CRect& rc)
{
    if (!IsShownSlot(nSlot))
        return;
    CTickChildWnd* pChild = GetChild(m_nLayoutChild[nSlot]);
    // Moves without a repaint and then invalidates, so the child is painted once at its final
    // place.
    pChild->MoveWindow(&rc, FALSE);
    pChild->Invalidate();
}

// Clears the slots in a first pass and shows windows in a later one. A child can move from one
// slot to another between layouts, and hiding it after it was shown again would make it vanish.
// Without mode data the pane is left with no slot filled.
void CTickPaneWnd::ApplyLayout(UINT nLayout)
{
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        HideSlotWindow(nSlot);
        m_nLayoutChild[nSlot] = -1;
    }
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    // Falls back to the layout's default when the saved kind is not among the pane's kinds. The
    // saved setting itself is not changed.
    const int nKind = IndexOfPaneKind(pData->GetSubchart()) >= 0 ? pData->GetSubchart()
                                                                : DefaultKindForLayout(static_cast<int>(nLayout));
    switch (nLayout) {
    case 1:
        // A hosted class that is available takes precedence over the kind. Otherwise the kind
        // becomes a child index, for example kind 27 becomes child 26.
        m_nLayoutChild[0] = PrepareHostedChild(pData) != NULL ? TICK_CHILD_HOSTED : nKind - 1;
        break;
    case 2:
    case 3:
        m_nLayoutChild[0] = kChartIndex;
        m_nLayoutChild[1] = nKind - 1;
        break;
    case 4:
    case 5:
        m_nLayoutChild[0] = kChartIndex;
        m_nLayoutChild[1] = kBoardIndex;
        m_nLayoutChild[2] = nKind - 1;
        break;
    default:
        break;
    }
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot)
        ShowSlotWindow(nSlot);
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.ShowWindow(pData->GetShowTab() && m_wndTab.HasTabs() ? SW_SHOW : SW_HIDE);
}

// Keeps the hosted object while the class name stays the same. A new object is made before the old
// one is removed, so an unknown or unsuitable class leaves the old one in place and returns NULL,
// which sends ApplyLayout back to the normal kind.
CTickChildWnd* CTickPaneWnd::PrepareHostedChild(CTickModeData* pData)
{
    const CString& strClass = pData->GetSubClass();
    // A reference to the array entry, so assigning pHosted below updates m_pChild itself.
    CTickChildWnd*& pHosted = m_pChild[TICK_CHILD_HOSTED];
    if (strClass.IsEmpty())
        return NULL;
    if (pHosted == NULL || strClass != pHosted->GetRuntimeClass()->m_lpszClassName) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(strClass);
        CObject* pMade = pClass != NULL ? pClass->CreateObject() : NULL;
        // FromName can find a class that is no pane child. The cast rejects it, and pMade is
        // deleted here because nothing else owns it.
        auto* pChild = dynamic_cast<CTickChildWnd*>(pMade);
        if (pChild == NULL) {
            delete pMade;
            return NULL;
        }
        // The window goes before its C++ object, while the derived class can still handle the
        // destroy messages.
        if (pHosted != NULL && ::IsWindow(pHosted->GetSafeHwnd()))
            pHosted->DestroyWindow();
        delete pHosted;
        pHosted = pChild;
        pHosted->SetOwnerPane(this);
        pHosted->SetHtmlSink(&m_wndHtmlSink);
    }
    // Asked on each call, so an object that is unavailable now stays in the array and can be used
    // later.
    return pHosted->IsAvailable() ? pHosted : NULL;
}

// Divides a length between two windows by the sizes they ask for. With an extent of 600 from 0 and
// no gap: 200 and 250 both fit in a half, so the first gets nShare; 400 and 150 fit together, so
// the first gets 400 and the second the remaining 200; 500 and 400 both exceed a half and do not
// fit, so they shrink in proportion. The gap is not taken off nExtent here, so a caller that wants
// it counted in the fit test must subtract it first.
void CTickPaneWnd::SplitExtent(int nStart, int nEnd, int nExtent, int nFirst, int nSecond, int nGap, int nShare,
    int* pFirstEnd, int* pSecondStart)
{
    const int nHalf = nExtent / 2;
    // The second window keeps the far end; these place the first from the start.
    auto firstGets = [&](int nSize) {
        *pFirstEnd = nStart + nSize;
        *pSecondStart = *pFirstEnd + nGap;
    };
    auto secondTakes = [&](int nSize) {
        *pSecondStart = nEnd - nSize;
        *pFirstEnd = *pSecondStart - nGap;
    };
    if (nFirst + nSecond <= nExtent) {
        if (nFirst <= nHalf && nSecond <= nHalf)
            firstGets(nShare);
        else if (nFirst > nHalf)
            firstGets(nFirst);
        else
            secondTakes(nSecond);
    } else if (nFirst > nHalf && nSecond > nHalf) {
        // For 500 and 400 in 600 this gives 500 * 600 / 900 = 333. The product is formed in long
        // long so that large sizes cannot overflow int.
        firstGets(static_cast<int>(static_cast<long long>(nFirst) * nExtent / (nFirst + nSecond)));
    } else if (nFirst > nHalf) {
        // Too little room and just the first is oversized: the second keeps its size and the first
        // shrinks. With 500 and 200 in 600, the first ends at 400.
        secondTakes(nSecond);
    } else {
        firstGets(nFirst);
    }
}

// Takes the taller of two sample characters, adds 8 percent and 2 pixels: 20 becomes 21 + 2 = 23.
// The height is returned even when the title is switched off, so callers test GetShowTitle
// themselves.
int CTickPaneWnd::GetTitleHeight(CDC* pDC)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return 5;
    CClientDC screen(this);
    CDC* pMeasure = pDC != NULL ? pDC : &screen;
    const int nText = CTickChildWnd::GetSampleHeight(pMeasure, pData->GetLargerFont(0), "國");
    const int nDigit = CTickChildWnd::GetSampleHeight(pMeasure, pData->GetLargerFont(1), "0");
    return std::max(nText, nDigit) * 108 / 100 + 2;
}

void CTickPaneWnd::ApplyTitle(CRect& rc, int nTitleHeight)
{
    CTickModeData* pData = GetModeData(1);
    if (pData != NULL && pData->GetShowTitle())
        rc.top += nTitleHeight;
}

BOOL CTickPaneWnd::IsTabStripPlaced()
{
    CTickModeData* pData = GetModeData(1);
    return pData != NULL && pData->GetShowTab() && m_wndTab.HasTabs() && !IsBorderlessFullScreenOf(this);
}

BOOL CTickPaneWnd::PlaceTabStrip(CRect& rcFrom, CRect& rcTab)
{
    rcTab.SetRectEmpty();
    if (!IsTabStripPlaced())
        return FALSE;
    rcTab = TakeTabStripRect(rcFrom, GetModeData(1));
    return TRUE;
}

void CTickPaneWnd::ShowTabStripAsSet()
{
    CTickModeData* pData = GetModeData(1);
    if (!::IsWindow(m_wndTab.GetSafeHwnd()) || pData == NULL)
        return;
    const BOOL bShow = !IsBorderlessFullScreenOf(this) && pData->GetShowTab() && m_wndTab.HasTabs();
    m_wndTab.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// Expects three rectangles, used or not; a slot without a window is skipped by MoveSlotWindow. The
// strip's visibility is set last, after it has its new place.
void CTickPaneWnd::FinishArrangement(const CRect* pRects, const CRect& rcTab, BOOL bTabPlaced)
{
    for (int nSlot = 0; nSlot < 3; ++nSlot)
        MoveSlotWindow(nSlot, pRects[nSlot]);
    if (bTabPlaced && ::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.MoveWindow(&rcTab);
    ShowTabStripAsSet();
}

// Computes and applies positions; the DC is used for measuring text. Child 0 supplies the
// measurements in every layout, even where another window fills the slot, so it must exist.
void CTickPaneWnd::DrawLayout(CDC* pDC, int nLayout)
{
    CRect rc;
    GetClientRect(&rc);
    CTickChildWnd* pMeasure = GetChild(0);
    // With no symbol or no measuring child, the windows and the tab strip shrink to empty
    // rectangles so that nothing stale stays on screen.
    if (m_pStockKey == NULL || pMeasure == NULL) {
        for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot)
            MoveSlotWindow(nSlot, CRect());
        HideGroupStrip();
        if (::IsWindow(m_wndTab.GetSafeHwnd()))
            m_wndTab.MoveWindow(CRect());
        CacheTitleRect();
        return;
    }
    CTickModeData* pData = GetModeData(1);
    const BOOL bTitle = pData != NULL && pData->GetShowTitle();
    const int nTitle = GetTitleHeight(pDC);
    CRect rcs[3] = {rc, rc, rc};
    CRect rcTab;
    int nFirstEnd = 0;
    int nSecondStart = 0;
    switch (nLayout) {
    case 1: {
        ApplyTitle(rc, nTitle);
        PlaceGroupStrip(pDC, rc);
        const BOOL bPlaced = PlaceTabStrip(rc, rcTab);
        // Copied after both strips have been placed, so the window gets what they leave of rc.
        rcs[0] = rc;
        FinishArrangement(rcs, rcTab, bPlaced && !rcTab.IsRectEmpty());
        break;
    }
    case 2: {
        if (!::IsWindow(m_wndTab.GetSafeHwnd()))
            break;
        const BOOL bPlaced = IsTabStripPlaced();
        const int nMin = (bTitle ? nTitle : 0) + (bPlaced ? kTabHeight : 0);
        // With a title of 23 and tabs of 18 the minimum is 41. A client height of 40 collapses
        // both windows instead of producing negative heights.
        if (rc.Height() < nMin) {
            rcs[0] = rcs[1] = CRect();
            FinishArrangement(rcs, CRect(), bPlaced);
            break;
        }
        if (!IsShownSlot(0))
            break;
        // Measured before the title is taken off, so the halves refer to the full client height.
        // With 600 high, a title of 23, no group strip and both wishes within 300, the first
        // window ends at 323 and the second runs from 333 to 600.
        const int nExtent = rc.Height();
        const int nFirst = pMeasure->GetHalfHeight(pDC, rc);
        const int nSecond = pMeasure->CalcBoardHeight(pDC);
        ApplyTitle(rc, nTitle);
        PlaceGroupStrip(pDC, rc);
        rcs[0] = rcs[1] = rc;
        SplitExtent(rc.top, rc.bottom, nExtent, nFirst, nSecond, kChartBoardGap, nExtent / 2, &nFirstEnd,
            &nSecondStart);
        rcs[0].bottom = nFirstEnd;
        rcs[1].top = nSecondStart;
        PlaceTabStrip(rcs[1], rcTab);
        FinishArrangement(rcs, rcTab, bPlaced);
        break;
    }
    case 3: {
        if (!IsShownSlot(0))
            break;
        const int nExtent = rc.Width();
        SplitExtent(rc.left, rc.right, nExtent, pMeasure->GetHalfWidth(pDC, rc), pMeasure->CalcBoardWidth(pDC), 0,
            nExtent / 2, &nFirstEnd, &nSecondStart);
        rcs[0].right = nFirstEnd;
        rcs[1].left = nSecondStart;
        // The title and the group strip lower just the left window; the right one keeps the full
        // height. GetTitleRect narrows the title to match.
        ApplyTitle(rcs[0], nTitle);
        PlaceGroupStrip(pDC, rcs[0]);
        const BOOL bPlaced = PlaceTabStrip(rcs[1], rcTab);
        FinishArrangement(rcs, rcTab, bPlaced);
        break;
    }
    case 4: {
        if (!::IsWindow(m_wndTab.GetSafeHwnd()) || !IsShownSlot(0))
            break;
        const int nExtent = rc.Width();
        const int nWide = std::max(pMeasure->CalcBoardWidth(pDC), pMeasure->CalcBoardWideWidth(pDC));
        SplitExtent(rc.left, rc.right, nExtent, nExtent / 2, nWide, 0, nExtent / 2, &nFirstEnd, &nSecondStart);
        rcs[0].right = nFirstEnd;
        rcs[1].left = nSecondStart;
        ApplyTitle(rcs[0], nTitle);
        PlaceGroupStrip(pDC, rcs[0]);
        // Copied after the split by width, so both right-hand windows share one column.
        rcs[2] = rcs[1];
        const int nGap = 2 * pMeasure->GetTextHeight(pDC, 0, FALSE, TRUE) / 3;
        const int nBoard = pMeasure->CalcBoardHeight(pDC);
        // The gap is removed from the extent first, and the board gets its wanted height as its
        // share. In a column of 620 with a gap of 20, wishes of 280 and 200 put the board at 0 to
        // 280 and the lower window at 300.
        SplitExtent(rcs[1].top, rcs[1].bottom, rcs[1].Height() - nGap, nBoard,
            pMeasure->CalcBoardCompactHeight(pDC), nGap, nBoard, &nFirstEnd, &nSecondStart);
        rcs[1].bottom = nFirstEnd;
        rcs[2].top = nSecondStart;
        const BOOL bPlaced = PlaceTabStrip(rcs[2], rcTab);
        FinishArrangement(rcs, rcTab, bPlaced);
        break;
    }
    case 5: {
        if (!IsShownSlot(0))
            break;
        ApplyTitle(rc, nTitle);
        PlaceGroupStrip(pDC, rc);
        const int nExtent = rc.Height();
        rcs[0] = rcs[1] = rcs[2] = rc;
        // The two lower windows stand side by side, so the row is sized for the taller one.
        const int nBoard = std::max(pMeasure->CalcBoardHeight(pDC), pMeasure->CalcBoardCompactHeight(pDC));
        SplitExtent(rc.top, rc.bottom, nExtent, pMeasure->GetHalfHeight(pDC, rc), nBoard, 0, nExtent / 2,
            &nFirstEnd, &nSecondStart);
        rcs[0].bottom = nFirstEnd;
        rcs[1].top = nSecondStart;
        rcs[2] = rcs[1];
        const int nRow = rcs[1].Width();
        SplitExtent(rcs[1].left, rcs[1].right, nRow, pMeasure->CalcBoardWidth(pDC), pMeasure->CalcBoardWideWidth(pDC),
            0, nRow / 2, &nFirstEnd, &nSecondStart);
        rcs[1].right = nFirstEnd;
        rcs[2].left = nSecondStart;
        const BOOL bPlaced = PlaceTabStrip(rcs[2], rcTab);
        FinishArrangement(rcs, rcTab, bPlaced);
        break;
    }
    default:
        break;
    }
    // Must follow the moves: in layouts 3 and 4 the title's width depends on the width slot 1 has
    // just received.
    CacheTitleRect();
}

void CTickPaneWnd::CacheTitleRect()
{
    CTickModeData* pData = GetModeData(1);
    m_rcTitle = pData != NULL ? GetTitleRect(pData->GetCurrentLayout(), FALSE) : CRect();
}

// Returns the whole title bar, or with bSymbolText just the area of the symbol text, which the
// mouse handlers use for hit tests. It is empty when the title is off or there is no text.
CRect CTickPaneWnd::GetTitleRect(int nLayout, BOOL bSymbolText)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || !pData->GetShowTitle())
        return CRect();
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rc = rcClient;
    if ((nLayout == 3 || nLayout == 4) && IsShownSlot(1)) {
        CRect rcRight;
        GetChild(m_nLayoutChild[1])->GetClientRect(&rcRight);
        rc.right -= rcRight.Width();
    }
    rc.bottom = rc.top + GetTitleHeight(NULL);
    if (bSymbolText) {
        CString strText;
        if (m_pStockKey == NULL)
            pData->GetSymbolID(&strText);
        else
            strText = GetSymbolDisplayNameEx(m_strPoolSymbol, "", pData->GetShowSymbolID(), FALSE);
        if (strText.IsEmpty())
            return CRect();
        CClientDC dc(this);
        CFont* pFont = pData->GetLargerFont(0);
        CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
        const CSize size = dc.GetTextExtent(strText);
        if (pOld != NULL)
            dc.SelectObject(pOld);
        rc.left += 2;
        rc.bottom += 1;
        rc.right = rc.left + size.cx;
        // The text moves right to clear the icon. An icon 16 wide puts its left edge at 2 + 16 + 8
        // = 26.
        if (!m_rcTitleIcon.IsRectEmpty())
            rc.OffsetRect(m_rcTitleIcon.Width() + 8, 0);
    }
    rc.right = std::min(rc.right, rcClient.right);
    return rc;
}

// Stores a kind chosen by the user and shows it. Returns TRUE at once if that kind is already
// saved, and FALSE without saving if the free slot has no window.
BOOL CTickPaneWnd::SetSubchartKind(int nKind)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    auto* pInspectFrame = pInspector != NULL ? dynamic_cast<CAlertInspectFrame*>(pInspector->GetFrame()) : NULL;
    if (pInspectFrame != NULL && pInspectFrame->IsShown())
        pMain->HideAlertInspector();
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    if (nKind == pData->GetSubchart())
        return TRUE;
    if (!IsShownSlot(GetFreeSlot(pData)))
        return FALSE;
    pData->SetSubchart(nKind);
    ShowSubchart(nKind);
    SetPageModified(1);
    m_bKindChosen = TRUE;
    if (GetPaneFrameOf(this) != NULL)
        RefreshFrameTabs();
    return TRUE;
}

void CTickPaneWnd::ShowSubchart(int nKind)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    const int nLayout = pData->GetCurrentLayout();
    if (nLayout < 1 || nLayout > 5)
        return;
    const int nSlot = GetFreeSlot(pData);
    if (!IsShownSlot(nSlot))
        return;
    HideSlotWindow(nSlot);
    m_nLayoutChild[nSlot] = nKind - 1;
    ShowSlotWindow(nSlot);
    CClientDC dc(this);
    DrawLayout(&dc, nLayout);
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.SelectCurrentKind();
    // The title names the kind shown, in every layout.
    const CRect rcTitle = GetTitleRect(nLayout, FALSE);
    InvalidateRect(&rcTitle);
}

CString CTickPaneWnd::GetSubWindowTitle()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return CString();
    const int nTab = ::IsWindow(m_wndTab.GetSafeHwnd()) ? m_wndTab.GetCurSel() : -1;
    const int nKind = nTab >= 0 ? m_wndTab.GetKindAt(nTab) : pData->GetSubchart();
    return nKind >= 1 && nKind <= TICK_KIND_COUNT ? LoadResString(TICK_KIND_NAME_BASE + static_cast<UINT>(nKind))
                                                   : CString();
}

// The first command ID stands for kind 1, so the ID of TICK_SHOW_KIND_FIRST + 26 selects kind 27.
void CTickPaneWnd::OnShowKind(UINT nID)
{
    SetSubchartKind(static_cast<int>(nID) - (TICK_SHOW_KIND_FIRST - 1));
}

void CTickPaneWnd::OnUpdateShowKind(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    const int nKind = static_cast<int>(pCmdUI->m_nID) - (TICK_SHOW_KIND_FIRST - 1);
    const int nLayout = pData->GetCurrentLayout();
    // In layout 1 no kind is checked until the user has picked one, since the slot may hold a
    // hosted class.
    if (nLayout == 1 && !m_bKindChosen)
        pCmdUI->SetCheck(0);
    else
        pCmdUI->SetCheck(nKind == m_wndTab.GetCurrentKind() ? 1 : 0);
    // The layout itself puts these windows in slots 0 and 1. Their entries are checked and
    // disabled, so the user cannot also choose them for the free slot.
    const BOOL bChartFixed = static_cast<int>(pCmdUI->m_nID) == kChartCommand && nLayout >= 2 && nLayout <= 5;
    const BOOL bBoardFixed = static_cast<int>(pCmdUI->m_nID) == kBoardCommand && (nLayout == 4 || nLayout == 5);
    if (bChartFixed || bBoardFixed)
        pCmdUI->SetCheck(1);
    pCmdUI->Enable(!bChartFixed && !bBoardFixed);
}

void CTickPaneWnd::PlaceGroupStrip(CDC* pDC, CRect& rc)
{
    CTickModeData* pData = GetModeData(1);
    if (m_pStockKey == NULL || pData == NULL || !pData->GetShowGroupInfo() || m_vecGroupTags.empty())
        HideGroupStrip();
    else
        LayoutGroupStrip(pDC, &rc);
}
