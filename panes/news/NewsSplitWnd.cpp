/*
 * Arranges the headline title and the article view as one or two panes and keeps the settings in
 * step with what the user drags. SetDetailVisible adds or removes the article through
 * SplitForDetail and MergedBy, while a splitter drag runs through OnMouseMove and ends in
 * OnLButtonUp, which may fold a pane and stores the new type and heights. The layout lives in
 * m_area, which is copied to m_areaBase after a split or merge. With two panes the title is at
 * index 0 and the article at index 1.
 */
#include "panes/news/NewsSplitWnd.h"

#include "panes/PaneFrame.h"
#include "panes/news/NewsDetailWnd.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsPaneWnd.h"
#include "panes/news/NewsTitleWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CNewsSplitWnd, CMUSplitWnd)

BEGIN_MESSAGE_MAP(CNewsSplitWnd, CPaneSplitWnd)
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

BOOL IsTitle(CWnd* pWnd)
{
    return dynamic_cast<CNewsTitleWnd*>(pWnd) != NULL;
}

BOOL IsDetail(CWnd* pWnd)
{
    return dynamic_cast<CNewsDetailWnd*>(pWnd) != NULL;
}

} // namespace

BOOL CNewsSplitWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CPaneSplitWnd::PreCreateWindow(cs);
}

CNewsModeData* CNewsSplitWnd::GetNewsModeData() const
{
    auto* pPane = dynamic_cast<CNewsPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetNewsModeData() : NULL;
}

CNewsChildWnd* CNewsSplitWnd::GetChild(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? dynamic_cast<CNewsChildWnd*>(GetPane(nIndex)) : NULL;
}

CNewsTitleWnd* CNewsSplitWnd::GetTitleWnd() const
{
    CNewsTitleWnd* pTitle = NULL;
    for (int i = 0; i < GetPaneCount(); ++i)
        if (auto* p = dynamic_cast<CNewsTitleWnd*>(GetPane(i)))
            pTitle = p;
    return pTitle;
}

CNewsDetailWnd* CNewsSplitWnd::GetDetailWnd() const
{
    return GetPaneCount() >= 2 ? dynamic_cast<CNewsDetailWnd*>(GetPane(1)) : NULL;
}

void CNewsSplitWnd::SetActiveChild(CWnd* pChild)
{
    if (pChild == m_pActive)
        return;
    if (auto* pOld = dynamic_cast<CNewsChildWnd*>(m_pActive)) {
        if (GetPaneIndex(pOld) >= 0) {
            pOld->SetActive(FALSE);
            if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(pOld))
                pTitle->SetListActive(FALSE);
        }
    }
    // NULL is allowed and leaves no active child; OnSetFocus then falls back to the first pane.
    m_pActive = pChild;
    if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(pChild))
        pTitle->SetListActive(TRUE);
}

BOOL CNewsSplitWnd::SplitForDetail(CWnd* pPane, CNewsModeData* pData)
{
    if (pPane == NULL || !CanSplit(pPane, MUUI_SPLIT_TOPBOTTOM))
        return FALSE;
    CRect rcOld;
    pPane->GetWindowRect(&rcOld);
    ScreenToClient(&rcOld);
    rcOld.InflateRect(1, 1);
    // Read before the split, since the two new rectangles have to share out exactly this area.
    const CRect R = m_area.GetPaneRect(0);
    if (!Split(pPane, MUUI_SPLIT_TOPBOTTOM, pData))
        return FALSE;
    int nTop = 1;
    int nDown = 1;
    if (pData != NULL)
        pData->GetSplitRatio(nTop, nDown);
    const int S = m_area.GetBar();
    const int H = R.Height();
    // The bar's height comes off first and the lower pane takes the rounding: with H 300, a bar of
    // 4 and a ratio of 1:2, top is 297 * 1 / 3 = 99 and bottom 300 - 4 - 99 = 197. A ratio that
    // adds up to zero cannot be divided by, so it splits in half.
    const int top = nTop + nDown > 0 ? (H - S + 1) * nTop / (nTop + nDown) : (H - S) / 2;
    const int bottom = H - S - top;
    m_area.SetPaneRect(0, CRect(R.left, R.top, R.right, R.top + top));
    m_area.SetPaneRect(1, CRect(R.left, R.top + top + S, R.right, R.top + top + S + bottom));
    // When the article was the pane being split, the new title came second. The swap happens
    // before the windows are placed, so each takes the rectangle of its final index.
    if (IsDetail(pPane))
        std::swap(m_pPanes[0], m_pPanes[1]);
    for (int i = 0; i < GetPaneCount(); ++i) {
        SetPaneWindowPos(i, m_area.GetPaneRect(i));
        GetPane(i)->ShowWindow(SW_SHOWNA);
    }
    m_areaBase = m_area;
    InvalidateRect(&rcOld, TRUE);
    OnLayoutChanged(MUUI_LAYOUT_SPLIT);
    return TRUE;
}

void CNewsSplitWnd::SetDetailVisible(BOOL bShow)
{
    auto* pOwner = dynamic_cast<CNewsPaneWnd*>(GetParent());
    if (pOwner == NULL || GetPaneCount() == 0)
        return;
    CNewsModeData* pData = GetNewsModeData();
    if (bShow) {
        if (GetPaneCount() == 1) {
            // The new pane's class must be set before the split: it is the one the lone pane is
            // not.
            SetPaneClass(IsTitle(GetPane(0)) ? pOwner->GetPaneClass(1) : pOwner->GetPaneClass(0));
            SplitForDetail(GetPane(0), pData);
            SetActiveChild(GetPane(0));
        } else {
            SetActiveChild(NULL);
        }
        return;
    }
    if (GetPaneCount() == 2) {
        MergedBy(GetPane(1), MUUI_MERGE_ABOVE);
    } else if (IsDetail(GetPane(0))) {
        // An article alone cannot just be removed, because a pane has to remain. A title is split
        // in first, SplitForDetail moves the article to index 1, and the merge then takes it away.
        SetPaneClass(pOwner->GetPaneClass(0));
        if (SplitForDetail(GetPane(0), pData))
            MergedBy(GetPane(1), MUUI_MERGE_ABOVE);
    }
    m_areaBase = m_area;
    SetActiveChild(GetPane(0));
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    // Focus is taken just when this frame is the active one, so a change in a background pane does
    // not pull the keyboard away.
    if (pFrame != NULL && pFrame->IsActivePaneFrame() && GetPane(0) != NULL)
        GetPane(0)->SetFocus();
}

int CNewsSplitWnd::GetMinHeightOf(int nIndex) const
{
    CNewsChildWnd* pChild = GetChild(nIndex);
    return pChild != NULL ? pChild->GetMinHeight() : 0;
}

// Moves the border between the panes when one is too short and the other has height to spare. With
// heights 200 and 30 and minimums 20 and 50, the top becomes 200 - (50 - 30) = 180 and the bottom
// 50. If both are short, nothing moves.
void CNewsSplitWnd::KeepMinHeights()
{
    if (GetPaneCount() != 2 || GetChild(0) == NULL || GetChild(1) == NULL)
        return;
    CRect r0 = m_area.GetPaneRect(0);
    CRect r1 = m_area.GetPaneRect(1);
    const int min0 = GetMinHeightOf(0);
    const int min1 = GetMinHeightOf(1);
    const int T = r0.Height();
    const int B = r1.Height();
    int nNewT = T;
    if (T > min0 && B < min1)
        nNewT = T - (min1 - B);
    else if (T < min0 && B > min1)
        nNewT = min0;
    nNewT = std::clamp(nNewT, 0, T + B);
    if (nNewT == T)
        return;
    const int nShift = nNewT - T;
    r0.bottom += nShift;
    r1.top += nShift;
    SetPaneWindowPos(0, r0);
    SetPaneWindowPos(1, r1);
}

void CNewsSplitWnd::OnSize(UINT nType, int cx, int cy)
{
    if (GetPaneCount() > 0 && nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_area.GetSize() != CSize(cx, cy)) {
        int nMin = 0;
        for (int i = 0; i < GetPaneCount(); ++i)
            nMin += GetMinHeightOf(i);
        // Too low for both minimums and the bar: the old layout stays, since a resize could
        // squeeze a pane below its minimum.
        if (GetPaneCount() == 2 && cy < nMin + m_area.GetBar())
            return;
        CPaneSplitWnd::OnSize(nType, cx, cy);
        KeepMinHeights();
    }
    Invalidate(FALSE);
}

void CNewsSplitWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    auto* pOwner = dynamic_cast<CNewsPaneWnd*>(GetParent());
    if (pOwner == NULL || !pOwner->IsReady())
        return;
    if (m_bTracking && GetPaneCount() == 2) {
        CRect rc;
        GetClientRect(&rc);
        const int m = 2 * m_area.GetBorder();
        const int t = rc.top + m;
        const int b = rc.bottom - m;
        const int min0 = GetMinHeightOf(0);
        const int min1 = GetMinHeightOf(1);
        const int y = point.y;
        // Past an edge the drag is free: its release there folds that pane.
        if (y > t && y < b) {
            // With t 2, b 302 and a lower minimum of 50, a drag to 280 leaves 22 below and is held
            // at 302 - 50 = 252.
            if (y - t > min0 && b - y < min1)
                point.y = b - min1;
            else if (y - t < min0 && b - y > min1)
                point.y = t + min0;
            else if (y - t < min0 && b - y < min1)
                return;
        }
    }
    CPaneSplitWnd::OnMouseMove(nFlags, point);
}

void CNewsSplitWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Read first, as the base handler may end the tracking.
    const BOOL bTracking = m_bTracking;
    CPaneSplitWnd::OnLButtonUp(nFlags, point);
    if (bTracking && GetPaneCount() == 2) {
        CRect rc;
        GetClientRect(&rc);
        if (point.y <= rc.top)
            MergedBy(GetPane(0), MUUI_MERGE_BELOW);
        else if (point.y >= rc.bottom)
            MergedBy(GetPane(1), MUUI_MERGE_ABOVE);
        m_areaBase = m_area;
    }
    CNewsModeData* pData = GetNewsModeData();
    if (!bTracking || pData == NULL)
        return;
    if (GetPaneCount() == 1) {
        // The type records which panes are left: 1 for the title alone, 4 for the article alone, 2
        // for both.
        pData->SetType(IsTitle(GetPane(0)) ? 1 : 4);
        SetActiveChild(GetPane(0));
    } else if (GetPaneCount() == 2) {
        // Plain pixel heights serve as the ratio; SplitForDetail divides by their sum, so they
        // hold at another window size.
        pData->SetSplitRatio(m_area.GetPaneRect(0).Height(), m_area.GetPaneRect(1).Height());
        pData->SetType(2);
    }
}

void CNewsSplitWnd::OnSetFocus(CWnd* pOldWnd)
{
    CPaneSplitWnd::OnSetFocus(pOldWnd);
    // The remembered child may have been merged away since, so it must still be a pane.
    CWnd* pTarget = m_pActive != NULL && GetPaneIndex(m_pActive) >= 0 ? m_pActive : GetPane(0);
    if (pTarget != NULL)
        pTarget->SetFocus();
}

void CNewsSplitWnd::InitialUpdateChildren()
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (CNewsChildWnd* pChild = GetChild(i))
            pChild->InitialUpdate();
}

void CNewsSplitWnd::ApplyFontToChildren()
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (CNewsChildWnd* pChild = GetChild(i))
            pChild->OnFontChange();
}

void CNewsSplitWnd::ResetChildren()
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (CNewsChildWnd* pChild = GetChild(i))
            pChild->ResetContent();
}

void CNewsSplitWnd::OnColorSetChange()
{
    Invalidate();
    for (int i = 0; i < GetPaneCount(); ++i)
        if (CNewsChildWnd* pChild = GetChild(i))
            pChild->OnColorSetChange();
}

void CNewsSplitWnd::InvalidateDetail()
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (auto* pDetail = dynamic_cast<CNewsDetailWnd*>(GetPane(i)))
            pDetail->InvalidateAll();
}

void CNewsSplitWnd::OnNewsRefresh()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(GetPane(i)))
            pTitle->OnNewsRefresh();
        else if (auto* pDetail = dynamic_cast<CNewsDetailWnd*>(GetPane(i)))
            pDetail->ClearNews();
    }
}

void CNewsSplitWnd::NotifyNewsChanged(BOOL bRedraw)
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (CNewsChildWnd* pChild = GetChild(i))
            pChild->OnNewsChanged(bRedraw);
}
