// CArea: the panes of a split layout as rectangles in a size, with a bar
// between neighbours and a border along the edges. Splitting, merging and
// moving a bar keep that tiling; index i is always pane i.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"

#include <vector>

#define MUUI_MAX_PANES 32

// Split kinds: in two side by side or one above the other, in three columns
// or three rows. The pane keeps the first part; the new ones follow it.
#define MUUI_SPLIT_LEFTRIGHT 0
#define MUUI_SPLIT_TOPBOTTOM 1
#define MUUI_SPLIT_COLUMNS 2
#define MUUI_SPLIT_ROWS 3

// Merge kinds: the neighbour that takes the pane over.
#define MUUI_MERGE_LEFT 0
#define MUUI_MERGE_RIGHT 1
#define MUUI_MERGE_ABOVE 2
#define MUUI_MERGE_BELOW 3

// One straight bar: its start across the bar (the right or bottom edge of the
// panes before it), its extent along it, and the panes on either side.
struct CAreaBar {
    BOOL bVertical = TRUE;
    int nPos = 0;
    int nFrom = 0;
    int nTo = 0;
    std::vector<int> before;
    std::vector<int> after;
};

class CArea : public CObject {
public:
    CArea();
    ~CArea() override;
    CArea(const CArea& other);
    CArea& operator=(const CArea& other);

    void SetBar(int nBar) { m_nBar = nBar; }
    int GetBar() const { return m_nBar; }
    void SetBorder(int nBorder) { m_nBorder = nBorder; }
    int GetBorder() const { return m_nBorder; }
    void SetMinSize(int nMinSize) { m_nMinSize = nMinSize; }
    int GetMinSize() const { return m_nMinSize; }

    // No size and no panes; the rectangles stay.
    void Clear();
    // One pane over CX by CY inside the border.
    void InitSingle(int cx, int cy);
    CSize GetSize() const { return m_size; }
    void SetSize(CSize size) { m_size = size; }
    int GetPaneCount() const { return m_nPaneCount; }
    void SetPaneCount(int nCount);
    CRect GetPaneRect(int nIndex) const { return m_rcPane[nIndex]; }
    void SetPaneRect(int nIndex, const CRect& rect) { m_rcPane[nIndex] = rect; }
    // A size, 1 to 32 panes, each inside the size, none empty, none overlapping.
    BOOL IsValid() const;

    // The number of panes a split of NKIND adds: 1, 2, or 0 for no kind.
    static int NewPanesOf(int nKind);
    BOOL CanSplit(int nIndex, int nKind) const;
    BOOL Split(int nIndex, int nKind);
    // The neighbour of NKIND whose edge along the pane is the pane's; -1.
    int FindMergeNeighbour(int nIndex, int nKind) const;
    BOOL CanMergedBy(int nIndex, int nKind) const { return FindMergeNeighbour(nIndex, nKind) >= 0; }
    // The neighbour grows over the pane, which leaves; the panes after it
    // move down one index. The neighbour's new index, or -1.
    int MergedBy(int nIndex, int nKind);
    void RemovePane(int nIndex);

    // To a new size in proportion; the bars and the border keep their widths.
    void ScaleTo(int cx, int cy);

    // The bar under PT, vertical ones first; FALSE on a pane or the border.
    BOOL HitBar(CPoint pt, CAreaBar& bar) const;
    // The range the bar's start may take with every pane NMINSIZE wide.
    void GetBarLimits(const CAreaBar& bar, int nMinSize, int& nLow, int& nHigh) const;
    void MoveBar(const CAreaBar& bar, int nPos);
    // The bar at PTFROM moved towards PTTO, held to NMINSIZE; the panes
    // that changed on either side. FALSE without a bar there.
    BOOL AdjustTrackingPanes(int nMinSize, BOOL bVertical, CPoint ptFrom, CPoint ptTo, std::vector<int>& first,
        std::vector<int>& second);

protected:
    CSize m_size;
    int m_nPaneCount = 0;
    CRect m_rcPane[MUUI_MAX_PANES];
    int m_nBar = 2;
    int m_nBorder = 1;
    int m_nMinSize = 1;

private:
    BOOL FindVerticalBar(CPoint pt, CAreaBar& bar) const;
    CArea Transposed() const;
};
