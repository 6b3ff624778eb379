#include "outside/muUI/Area.h"

#include <algorithm>
#include <climits>

namespace {

using Edge = LONG RECT::*;

CRect Transpose(const CRect& rect)
{
    return CRect(rect.top, rect.left, rect.bottom, rect.right);
}

// The rectangle in N parts across LO..HI with BAR between them; the last
// takes what the division leaves.
std::vector<CRect> PartsOf(const CRect& rect, int n, Edge lo, Edge hi, int bar)
{
    std::vector<CRect> parts;
    int each = (rect.*hi - rect.*lo - (n - 1) * bar) / n;
    int pos = rect.*lo;
    for (int k = 0; k < n; ++k) {
        CRect part = rect;
        part.*lo = pos;
        part.*hi = k == n - 1 ? rect.*hi : pos + each;
        parts.push_back(part);
        pos = part.*hi + bar;
    }
    return parts;
}

int Scale(int value, int from, int to)
{
    return static_cast<int>((2LL * value * to + from) / (2LL * from));
}

} // namespace

CArea::CArea() = default;

CArea::~CArea() = default;

CArea::CArea(const CArea& other) : CObject()
{
    *this = other;
}

CArea& CArea::operator=(const CArea& other)
{
    m_size = other.m_size;
    m_nPaneCount = other.m_nPaneCount;
    std::copy(other.m_rcPane, other.m_rcPane + MUUI_MAX_PANES, m_rcPane);
    m_nBar = other.m_nBar;
    m_nBorder = other.m_nBorder;
    m_nMinSize = other.m_nMinSize;
    return *this;
}

void CArea::Clear()
{
    m_size = CSize(0, 0);
    m_nPaneCount = 0;
}

void CArea::InitSingle(int cx, int cy)
{
    m_size = CSize(cx, cy);
    m_nPaneCount = 1;
    m_rcPane[0] = CRect(m_nBorder, m_nBorder, cx - m_nBorder, cy - m_nBorder);
}

void CArea::SetPaneCount(int nCount)
{
    m_nPaneCount = std::clamp(nCount, 0, MUUI_MAX_PANES);
}

BOOL CArea::IsValid() const
{
    if (m_size.cx <= 0 || m_size.cy <= 0 || m_nPaneCount < 1 || m_nPaneCount > MUUI_MAX_PANES)
        return FALSE;
    CRect whole(0, 0, m_size.cx, m_size.cy);
    for (int i = 0; i < m_nPaneCount; ++i) {
        const CRect& rect = m_rcPane[i];
        if (rect.IsRectEmpty() || rect.left < 0 || rect.top < 0 || rect.right > whole.right
            || rect.bottom > whole.bottom)
            return FALSE;
        for (int j = 0; j < i; ++j) {
            CRect overlap;
            if (overlap.IntersectRect(&rect, &m_rcPane[j]))
                return FALSE;
        }
    }
    return TRUE;
}

int CArea::NewPanesOf(int nKind)
{
    switch (nKind) {
    case MUUI_SPLIT_LEFTRIGHT:
    case MUUI_SPLIT_TOPBOTTOM:
        return 1;
    case MUUI_SPLIT_COLUMNS:
    case MUUI_SPLIT_ROWS:
        return 2;
    default:
        return 0;
    }
}

BOOL CArea::CanSplit(int nIndex, int nKind) const
{
    int nNew = NewPanesOf(nKind);
    if (nNew == 0 || nIndex < 0 || nIndex >= m_nPaneCount || m_nPaneCount + nNew > MUUI_MAX_PANES)
        return FALSE;
    const CRect& rect = m_rcPane[nIndex];
    bool columns = nKind == MUUI_SPLIT_LEFTRIGHT || nKind == MUUI_SPLIT_COLUMNS;
    int length = columns ? rect.Width() : rect.Height();
    return (length - nNew * m_nBar) / (nNew + 1) >= std::max(m_nMinSize, 1);
}

BOOL CArea::Split(int nIndex, int nKind)
{
    if (!CanSplit(nIndex, nKind))
        return FALSE;
    bool columns = nKind == MUUI_SPLIT_LEFTRIGHT || nKind == MUUI_SPLIT_COLUMNS;
    std::vector<CRect> parts = columns ? PartsOf(m_rcPane[nIndex], NewPanesOf(nKind) + 1, &RECT::left, &RECT::right, m_nBar)
                                       : PartsOf(m_rcPane[nIndex], NewPanesOf(nKind) + 1, &RECT::top, &RECT::bottom, m_nBar);
    m_rcPane[nIndex] = parts[0];
    for (size_t k = 1; k < parts.size(); ++k)
        m_rcPane[m_nPaneCount++] = parts[k];
    return TRUE;
}

int CArea::FindMergeNeighbour(int nIndex, int nKind) const
{
    if (nIndex < 0 || nIndex >= m_nPaneCount || nKind < MUUI_MERGE_LEFT || nKind > MUUI_MERGE_BELOW)
        return -1;
    bool sideways = nKind == MUUI_MERGE_LEFT || nKind == MUUI_MERGE_RIGHT;
    Edge lo = sideways ? &RECT::left : &RECT::top;
    Edge hi = sideways ? &RECT::right : &RECT::bottom;
    Edge alongLo = sideways ? &RECT::top : &RECT::left;
    Edge alongHi = sideways ? &RECT::bottom : &RECT::right;
    bool before = nKind == MUUI_MERGE_LEFT || nKind == MUUI_MERGE_ABOVE;
    const CRect& pane = m_rcPane[nIndex];
    for (int j = 0; j < m_nPaneCount; ++j) {
        const CRect& other = m_rcPane[j];
        bool touches = before ? other.*hi + m_nBar == pane.*lo : pane.*hi + m_nBar == other.*lo;
        if (j != nIndex && touches && other.*alongLo == pane.*alongLo && other.*alongHi == pane.*alongHi)
            return j;
    }
    return -1;
}

int CArea::MergedBy(int nIndex, int nKind)
{
    int nNeighbour = FindMergeNeighbour(nIndex, nKind);
    if (nNeighbour < 0)
        return -1;
    m_rcPane[nNeighbour].UnionRect(&m_rcPane[nNeighbour], &m_rcPane[nIndex]);
    RemovePane(nIndex);
    return nNeighbour > nIndex ? nNeighbour - 1 : nNeighbour;
}

void CArea::RemovePane(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nPaneCount)
        return;
    std::copy(m_rcPane + nIndex + 1, m_rcPane + m_nPaneCount, m_rcPane + nIndex);
    --m_nPaneCount;
}

void CArea::ScaleTo(int cx, int cy)
{
    if (m_size.cx <= 0 || m_size.cy <= 0)
        return;
    // A bar's start scales as a point; the pane after it starts a bar later.
    for (int i = 0; i < m_nPaneCount; ++i) {
        CRect& rect = m_rcPane[i];
        rect.left = rect.left <= m_nBorder ? m_nBorder : Scale(rect.left - m_nBar, m_size.cx, cx) + m_nBar;
        rect.top = rect.top <= m_nBorder ? m_nBorder : Scale(rect.top - m_nBar, m_size.cy, cy) + m_nBar;
        rect.right = rect.right >= m_size.cx - m_nBorder ? cx - m_nBorder : Scale(rect.right, m_size.cx, cx);
        rect.bottom = rect.bottom >= m_size.cy - m_nBorder ? cy - m_nBorder : Scale(rect.bottom, m_size.cy, cy);
    }
    m_size = CSize(cx, cy);
}

BOOL CArea::FindVerticalBar(CPoint pt, CAreaBar& bar) const
{
    if (m_nBar <= 0)
        return FALSE;
    int nSeed = -1;
    for (int i = 0; i < m_nPaneCount; ++i) {
        const CRect& rect = m_rcPane[i];
        if (rect.PtInRect(pt))
            return FALSE;
        if (nSeed < 0 && pt.y >= rect.top && pt.y < rect.bottom) {
            if (pt.x >= rect.right && pt.x < rect.right + m_nBar)
                nSeed = i, bar.nPos = rect.right;
            else if (pt.x >= rect.left - m_nBar && pt.x < rect.left)
                nSeed = i, bar.nPos = rect.left - m_nBar;
        }
    }
    if (nSeed < 0)
        return FALSE;
    bar.bVertical = TRUE;
    bar.before.clear();
    bar.after.clear();
    bar.nFrom = m_rcPane[nSeed].top;
    bar.nTo = m_rcPane[nSeed].bottom;
    // The straight run of the bar: every pane along it that touches the run
    // so far, across the crossings of bars from either side.
    std::vector<bool> taken(m_nPaneCount, false);
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < m_nPaneCount; ++i) {
            const CRect& rect = m_rcPane[i];
            bool isBefore = rect.right == bar.nPos;
            bool isAfter = rect.left == bar.nPos + m_nBar;
            if (taken[i] || !(isBefore || isAfter) || rect.top > bar.nTo + m_nBar || rect.bottom + m_nBar < bar.nFrom)
                continue;
            taken[i] = true;
            grew = true;
            (isBefore ? bar.before : bar.after).push_back(i);
            bar.nFrom = std::min(bar.nFrom, static_cast<int>(rect.top));
            bar.nTo = std::max(bar.nTo, static_cast<int>(rect.bottom));
        }
    }
    return !bar.before.empty() && !bar.after.empty();
}

CArea CArea::Transposed() const
{
    CArea area(*this);
    area.m_size = CSize(m_size.cy, m_size.cx);
    for (int i = 0; i < m_nPaneCount; ++i)
        area.m_rcPane[i] = Transpose(m_rcPane[i]);
    return area;
}

BOOL CArea::HitBar(CPoint pt, CAreaBar& bar) const
{
    if (FindVerticalBar(pt, bar))
        return TRUE;
    if (!Transposed().FindVerticalBar(CPoint(pt.y, pt.x), bar))
        return FALSE;
    bar.bVertical = FALSE;
    return TRUE;
}

void CArea::GetBarLimits(const CAreaBar& bar, int nMinSize, int& nLow, int& nHigh) const
{
    Edge lo = bar.bVertical ? &RECT::left : &RECT::top;
    Edge hi = bar.bVertical ? &RECT::right : &RECT::bottom;
    nLow = bar.nPos;
    nHigh = bar.nPos;
    int low = INT_MIN;
    int high = INT_MAX;
    for (int i : bar.before)
        low = std::max(low, static_cast<int>(m_rcPane[i].*lo) + nMinSize);
    for (int i : bar.after)
        high = std::min(high, static_cast<int>(m_rcPane[i].*hi) - m_nBar - nMinSize);
    nLow = std::min(low, bar.nPos);
    nHigh = std::max(high, bar.nPos);
}

void CArea::MoveBar(const CAreaBar& bar, int nPos)
{
    Edge lo = bar.bVertical ? &RECT::left : &RECT::top;
    Edge hi = bar.bVertical ? &RECT::right : &RECT::bottom;
    for (int i : bar.before)
        m_rcPane[i].*hi = nPos;
    for (int i : bar.after)
        m_rcPane[i].*lo = nPos + m_nBar;
}

BOOL CArea::AdjustTrackingPanes(int nMinSize, BOOL bVertical, CPoint ptFrom, CPoint ptTo, std::vector<int>& first,
    std::vector<int>& second)
{
    CAreaBar bar;
    if (bVertical ? !FindVerticalBar(ptFrom, bar) : !Transposed().FindVerticalBar(CPoint(ptFrom.y, ptFrom.x), bar))
        return FALSE;
    bar.bVertical = bVertical;
    int nLow = 0;
    int nHigh = 0;
    GetBarLimits(bar, nMinSize, nLow, nHigh);
    MoveBar(bar, std::clamp(static_cast<int>(bVertical ? ptTo.x : ptTo.y), nLow, nHigh));
    first = bar.before;
    second = bar.after;
    return TRUE;
}
