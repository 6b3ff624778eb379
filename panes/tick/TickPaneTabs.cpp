/*
 * Works out which sub-window kinds the pane can show in its free slot and switches between them.
 * RefreshTabs has BuildPaneKinds fill m_arrPaneKinds, then refreshes the tab strip and copies the
 * kinds used for rotation. A click, a key or the rotation each pick a kind from these arrays and
 * end in SetSubchartKind. Kinds count from 1 while child windows count from 0, so kind 3 is child
 * 2.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

#include <cstdlib>

namespace {

const int kTabStripHeight = 18;
const int kBackColor = 20;
const UINT kQuickWatchKind = 27;

// "3,7" gives 3 and 7. An empty piece becomes 0, so "3,,7" gives 3, 0, 7, while a comma at the end
// adds nothing.
void ParseKinds(const CString& strKinds, CUIntArray& kinds)
{
    kinds.RemoveAll();
    int nStart = 0;
    while (nStart < strKinds.GetLength()) {
        int nComma = strKinds.Find(',', nStart);
        if (nComma < 0)
            nComma = strKinds.GetLength();
        kinds.Add(static_cast<UINT>(atoi(strKinds.Mid(nStart, nComma - nStart))));
        nStart = nComma + 1;
    }
}

} // namespace

void CTickPaneWnd::RefreshTabs()
{
    ClearTabMark(TRUE);
    CTickModeData* pData = GetModeData(1);
    if (pData != NULL && ::IsWindow(m_wndTab.GetSafeHwnd())) {
        m_wndTab.SetTabFont(pData->GetFont(0), FALSE);
        if (CColorSet* pColors = GetColorSetOf(this))
            m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    }
    // The kinds are built before the strip is refreshed, and whether to show it is decided last,
    // once its tabs are known.
    BuildPaneKinds();
    if (::IsWindow(m_wndTab.GetSafeHwnd())) {
        m_wndTab.Refresh();
        const BOOL bShow = pData != NULL && pData->GetShowTab() && m_wndTab.HasTabs();
        m_wndTab.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    CopyRotateKinds();
}

// Narrows the kinds in steps: those requested by the settings, or the whole list when none are,
// less the kinds the layout already fixes, less those the exchange's rights rule out, less those
// whose child window is missing or takes no part in rotation. If nothing is left, one kind is
// chosen from the layout.
void CTickPaneWnd::BuildPaneKinds()
{
    m_bKindChosen = FALSE;
    CTickModeData* pData = GetModeData(1);
    CUIntArray requested;
    if (pData != NULL)
        requested.Copy(*pData->GetActiveRotatePaneIDs());
    m_arrPaneKinds.RemoveAll();
    CString strKinds;
    if (GetPaneKindList(strKinds) && !strKinds.IsEmpty()) {
        CUIntArray listed;
        ParseKinds(strKinds, listed);
        if (requested.GetSize() == 0)
            requested.Copy(listed);
        // The saved layout fixes the kinds, not the run-time single window.
        const int nOverride = pData != NULL ? pData->GetLayoutOverride() : 0;
        if (pData != NULL)
            pData->SetLayoutOverride(0);
        CUIntArray candidates;
        for (INT_PTR i = 0; i < requested.GetSize(); ++i) {
            if (!IsFixedKindOfLayout(requested[i]))
                candidates.Add(requested[i]);
        }
        const int nLayout = pData != NULL ? pData->GetLayout() : 0;
        // When the layout fixes all the requested kinds, one stands in: kind 1 for layout 1, kind
        // 3 for layouts 4 and 5, kind 2 otherwise.
        if (candidates.GetSize() == 0)
            candidates.Add(nLayout == 1 ? 1u : (nLayout == 4 || nLayout == 5 ? 3u : 2u));
        // The override goes back only after IsFixedKindOfLayout, which reads the current layout,
        // has judged each requested kind.
        if (pData != NULL)
            pData->SetLayoutOverride(nOverride);
        CUIntArray allowed;
        // Without a stock key the allowed list stays empty, and the choice falls to the default
        // kind below.
        if (m_pStockKey != NULL)
            FilterByRealtimeRights(m_pStockKey->GetExchID(), allowed, candidates);
        for (INT_PTR i = 0; i < allowed.GetSize(); ++i) {
            // The test for 1 or more drops a 0 left by an empty piece of the list, which would
            // otherwise ask for child -1.
            CTickChildWnd* pChild = allowed[i] >= 1 ? GetChild(static_cast<int>(allowed[i]) - 1) : NULL;
            if (pChild != NULL && pChild->IsRotationCandidate())
                m_arrPaneKinds.Add(allowed[i]);
        }
    }
    if (m_arrPaneKinds.GetSize() > 0)
        return;
    // The flag marks that the kind was picked here and not taken from the list. Layouts other than
    // 1, 2 and 3 get kind 3, or kind 27 when the exchange is not in the user's real-time list. The
    // array can still end up empty if that child is not available.
    m_bKindChosen = TRUE;
    const int nLayout = pData != NULL ? pData->GetCurrentLayout() : 0;
    UINT nKind = 3;
    if (nLayout == 1)
        nKind = 1;
    else if (nLayout == 2 || nLayout == 3)
        nKind = 2;
    else if (m_pStockKey != NULL && !IsExchInUserList(m_pStockKey->GetExchID(), "REALTIMEEXCHAUTH"))
        nKind = kQuickWatchKind;
    CTickChildWnd* pChild = GetChild(static_cast<int>(nKind) - 1);
    if (pChild != NULL && pChild->IsRotationCandidate())
        m_arrPaneKinds.Add(nKind);
}

BOOL CTickPaneWnd::GetPaneKindList(CString& strKinds)
{
    strKinds.Empty();
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL)
        return FALSE;
    // The symbol's own type decides the list; the default list serves when there is no key or the
    // lookup fails.
    if (m_pStockKey == NULL
        || !pMain->GetSubmodeIDs(m_pStockKey->GetSymbolType(), m_pStockKey->GetSubType(), strKinds))
        pMain->GetDefaultSubmodeIDs(strKinds);
    return !strKinds.IsEmpty();
}

// An index outside the list comes back unchanged: with two kinds, index 5 gives 5. Callers that
// need a real kind must check the index first.
UINT CTickPaneWnd::GetPaneKindAt(int i) const
{
    return i >= 0 && i < GetPaneKindCount() ? m_arrPaneKinds[i] : static_cast<UINT>(i);
}

int CTickPaneWnd::IndexOfPaneKind(int nKind) const
{
    for (int i = 0; i < GetPaneKindCount(); ++i) {
        if (static_cast<int>(m_arrPaneKinds[i]) == nKind)
            return i;
    }
    return -1;
}

int CTickPaneWnd::DefaultKindForLayout(int nLayout) const
{
    // With an empty list GetPaneKindAt(0) returns its index, 0, and the layout decides instead.
    if (GetPaneKindAt(0) != 0)
        return static_cast<int>(GetPaneKindAt(0));
    if (nLayout == 1)
        return 1;
    return nLayout == 2 || nLayout == 3 ? 2 : 3;
}

BOOL CTickPaneWnd::GetTabKind(int nTab, UINT* pKind)
{
    if (GetModeData(1) == NULL || pKind == NULL)
        return FALSE;
    *pKind = GetPaneKindAt(nTab);
    return TRUE;
}

// Cuts the strip out of rc, so the caller lays out the rest in what remains. For rc from 0 to 200,
// type 1 gives a strip from 0 to 18 and leaves 18 to 200; type 2 gives 182 to 200 and leaves 0 to
// 182. Other types return an empty rectangle and leave rc as it was.
CRect CTickPaneWnd::TakeTabStripRect(CRect& rc, CTickModeData* pData)
{
    CRect rcTab;
    switch (pData != NULL ? pData->GetTabAlignType() : 0) {
    case 1:
        rcTab = CRect(rc.left, rc.top, rc.right, rc.top + kTabStripHeight);
        rc.top += kTabStripHeight;
        break;
    case 2:
        rcTab = CRect(rc.left, rc.bottom - kTabStripHeight, rc.right, rc.bottom);
        rc.bottom -= kTabStripHeight;
        break;
    default:
        break;
    }
    return rcTab;
}

void CTickPaneWnd::SetTabStripPicture(CTickModeData* pData)
{
    if (pData != NULL && ::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.SetTabBitmap(pData->GetTabAlignType() == 1 ? MUUI_TABS_TOP : MUUI_TABS_BOTTOM);
}

void CTickPaneWnd::InvalidateFreeSlot()
{
    CTickModeData* pData = GetModeData(1);
    const int nLayout = pData != NULL ? pData->GetCurrentLayout() : 0;
    if (nLayout >= 1 && nLayout <= 5) {
        CTickChildWnd* pFree = GetChild(GetLayoutChild(GetFreeSlot(pData)));
        if (pFree != NULL && ::IsWindow(pFree->GetSafeHwnd()))
            pFree->Invalidate();
    }
    Invalidate();
    InvalidateTabStrip();
}

void CTickPaneWnd::ClearTabMark(BOOL bRedraw)
{
    if (!::IsWindow(m_wndTab.GetSafeHwnd()))
        return;
    m_wndTab.SetCurSel(-1);
    if (bRedraw)
        m_wndTab.Invalidate();
}

void CTickPaneWnd::InvalidateTabStrip()
{
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.Invalidate();
}

// Keyboard type 1 steps forward on the numeric multiply key; type 0, also used without parameters,
// steps forward on space and back on backspace. FALSE tells the caller that the key was not used
// here.
BOOL CTickPaneWnd::StepTab(UINT nKey)
{
    CSysParam* pParam = GetSysParam();
    const int nType = pParam != NULL ? pParam->GetKeyBoardType() : 0;
    int nStep = 0;
    if (nType == 1 && nKey == VK_MULTIPLY)
        nStep = 1;
    else if (nType == 0 && nKey == VK_SPACE)
        nStep = 1;
    else if (nType == 0 && nKey == VK_BACK)
        nStep = -1;
    const int nCount = ::IsWindow(m_wndTab.GetSafeHwnd()) ? m_wndTab.GetTabCount() : 0;
    if (nStep == 0 || nCount == 0)
        return FALSE;
    const int nCurrent = m_wndTab.GetCurSel();
    // Adding the count keeps a step back from the first tab in range. With 4 tabs, going back from
    // 0 gives 3, and going on from 3 gives 0.
    const int nNew = ((nCount + nCurrent + nStep) % nCount + nCount) % nCount;
    // With a single tab the step lands where it began; the key still counts as used.
    if (nNew == nCurrent)
        return TRUE;
    UINT nKind = 0;
    return GetTabKind(nNew, &nKind) && SetSubchartKind(static_cast<int>(nKind));
}

void CTickPaneWnd::RotateToNextKind()
{
    UINT nCurrent = 0;
    if (GetModeData(1) == NULL || !::IsWindow(m_wndTab.GetSafeHwnd()) || m_wndTab.GetTabCount() <= 1
        || !GetTabKind(m_wndTab.GetCurSel(), &nCurrent))
        return;
    const INT_PTR nCount = m_arrRotateKinds.GetSize();
    if (nCount == 0)
        return;
    INT_PTR nPos = IndexOfKind(&m_arrRotateKinds, nCurrent);
    // When the current kind is not in the rotation, the last entry with a smaller number stands in
    // for it. With 2, 5, 9 and a current kind of 6, that is 5, so 9 comes next.
    if (nPos < 0) {
        nPos = 0;
        for (INT_PTR i = 0; i < nCount; ++i) {
            if (m_arrRotateKinds[i] < nCurrent)
                nPos = i;
        }
    }
    SetSubchartKind(static_cast<int>(m_arrRotateKinds[(nPos + 1) % nCount]));
}

BOOL CTickPaneWnd::RemoveKind(CUIntArray* pKinds, UINT nKind)
{
    const int nAt = IndexOfKind(pKinds, nKind);
    if (nAt < 0)
        return FALSE;
    pKinds->RemoveAt(nAt);
    return TRUE;
}

// A NULL array gives -1, which makes RemoveKind return FALSE without touching it.
int CTickPaneWnd::IndexOfKind(CUIntArray* pKinds, UINT nKind)
{
    for (INT_PTR i = 0; pKinds != NULL && i < pKinds->GetSize(); ++i) {
        if ((*pKinds)[i] == nKind)
            return static_cast<int>(i);
    }
    return -1;
}

// Layouts 2 and 3 hold kind 1 in a slot of its own, and layouts 4 and 5 hold kinds 1 and 2.
// BuildPaneKinds leaves these out so that the free slot does not repeat them.
BOOL CTickPaneWnd::IsFixedKindOfLayout(UINT nKind)
{
    CTickModeData* pData = GetModeData(1);
    switch (pData != NULL ? pData->GetCurrentLayout() : 0) {
    case 2:
    case 3:
        return nKind == 1;
    case 4:
    case 5:
        return nKind == 1 || nKind == 2;
    default:
        return FALSE;
    }
}

void CTickPaneWnd::OnTabSelChange()
{
    UINT nKind = 0;
    // With no tab selected the index is -1, which GetPaneKindAt would hand back as if it were a
    // kind.
    if (m_wndTab.GetCurSel() >= 0 && GetTabKind(m_wndTab.GetCurSel(), &nKind))
        SetSubchartKind(static_cast<int>(nKind));
}

void CTickPaneWnd::OnTabRotate()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    m_bRotateKinds = !m_bRotateKinds;
    pData->SetRotate(m_bRotateKinds);
    // Switched on after the pane opened, the timer has still to start.
    if (m_bRotateKinds)
        StartKindRotation();
    SetPageModified(1);
}
