// Kind 4 of the tick pane's sub-windows: the price-volume rows as a table,
// highest price first, in as many price and volume column pairs as the
// width holds, coloured against the reference and limit prices, the rows
// holding the last price marked, each row with its range and volume as a
// tool tip. A flat scroll bar sits under the base's buttons.
#pragma once

#include "panes/tick/TickPVHWnd.h"

#include <string>
#include <unordered_map>
#include <vector>

#define TICK_KIND_TICKPVHTABLEWND 4

// What the table's layout measured.
struct CPVHTableLayout {
    CRect rcArea;
    int nPriceWidth = 0;
    int nVolumeWidth = 0;
    int nHeaderHeight = 0;
    int nRowHeight = 0;
    int nGroups = 1;
    int nGap = 0;
    int nRows = 0;

    bool operator==(const CPVHTableLayout& other) const = default;
};

class CTickPVHTableWnd : public CTickPVHWnd {
    DECLARE_DYNCREATE(CTickPVHTableWnd)
public:
    void OnChangeFontSize() override;
    void UpdateScrollBar(BOOL bCentre) override;
    void DrawRows(CDC* pDC, CRect rcPaint) override;

    virtual void DrawTable(CDC* pDC, CRect rcPaint);

    BOOL CalcTableLayout(CDC* pDC, CPVHTableLayout& layout);
    // The first line to show so that the row of the last price sits in the middle.
    int GetCentredTopRow(int nCap);
    CToolTipCtrl* GetRowTips() { return &m_toolTip; }
    // Only the lines whose texts or last-price mark changed since they were
    // painted; a new row count, scroll position or layout repaints all.
    void InvalidateMergedRows() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    // Draws the column groups: line t shows row n - t - 1 of the shown rows
    // (highest price first) with bReversed, else row t.
    void DrawGroups(CDC* pDC, CRect rcPaint, BOOL bReversed);
    void DrawHeader(CDC* pDC, CFont* pFont, CRect rcPrice, CRect rcVolume);
    void DrawRow(CDC* pDC, CFont* pFont, CRect rcPrice, CRect rcVolume, int nRow, int nSlot);

private:
    // What a row shows: its two texts and whether it holds the last price.
    CString GetRowLook(int nRow);
    // The scroll position the lines start at, kept inside the rows.
    int GetFirstLine(int nRows);
    // A row text's extent in the row font selected into pDC: each trade
    // asks the layout again for every row, and all but one of their texts
    // are the same. The extents kept are those of one font and resolution.
    void KeepMeasuresFor(HGDIOBJ hFont, int nDpi);
    CRect MeasureRowText(CDC* pDC, const CString& str);

    // The lines as last painted, one slot a line of the groups.
    struct PaintedLines {
        CPVHTableLayout layout;
        int nPos = -1;
        int nRows = -1;
        BOOL bReversed = FALSE;
        std::vector<CRect> rects;
        std::vector<CString> looks;
    };
    PaintedLines m_painted;
    // The extents measured, for one font on one kind of device.
    std::unordered_map<std::string, CRect> m_measured;
    std::pair<HGDIOBJ, int> m_measuredFor{nullptr, 0};
};
