// The base of the tick pane's price-volume windows: for the pane's symbol,
// the volume traded at each price, today alone (tick series 54) or over the
// stored several days with today's trading added. It keeps the rows, caps
// them to a zoom level's count by merging neighbouring prices, and carries
// the five buttons at the right edge: fewer, more and all rows, today and
// several days. The source and the zoom live in the pane's settings
// ("PVHFreq", "PVHZoom").
#pragma once

#include "outside/MUPVHssion/SessionArray.h"
#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickChildWnd.h"

#define PVH_ID_FEWER 7601
#define PVH_ID_MORE 7602
#define PVH_ID_ALL 7603
#define PVH_ID_TODAY 7604
#define PVH_ID_DAYS 7605
#define PVH_ID_SCROLLBAR 7606
#define PVH_FREQ_TODAY 1
#define PVH_FREQ_DAYS 2
#define PVH_BUTTON_SIZE 16
#define PVH_ROW_TIP_FIRST 0x8000

class CTickPVHWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPVHWnd)
public:
    CTickPVHWnd();
    ~CTickPVHWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void OnColorSetChange() override;
    void Print(CDC* pDC, int nScale) override;

    virtual void LayoutControls();
    // Buttons 7605, 7604, 7603, 7602, 7601, then the scroll bar: a 16-pixel
    // column at the right edge, cells from the bottom up, the rest (at least
    // 20 pixels) the bar's; a control without room gets an empty one.
    virtual void GetControlRects(CRect* pDays, CRect* pToday, CRect* pAll, CRect* pMore, CRect* pFewer,
        CRect* pScrollBar);
    virtual BOOL IsSupportedSymbol();
    virtual void UpdateScrollBar(BOOL bCentre);
    virtual void UpdatePriceRange();
    // The kind's name after the notice's "no" text.
    virtual UINT GetNoticeNameString();
    // The rows as the kind shows them, within rcPaint.
    virtual void DrawRows(CDC* pDC, CRect rcPaint);

    BOOL SavePVHFreq();
    BOOL LoadPVHFreq();
    BOOL SavePVHZoom();
    BOOL LoadPVHZoom();
    void DrawUnsupportedNotice(CDC* pDC, CRect rc);
    BOOL NeedTodayTicks(CStockKey* pKey);
    // TRUE when an entry was merged. A series now shorter than what was
    // merged (a new symbol, a restarted day) is replayed from its start.
    BOOL MergeTodayTicks(BOOL bRestart);
    void LoadStoredDays();
    void ClearSourceArrays();
    void BuildShowArray(CStockKey* pKey);
    // FALSE when the quote or the stored days carry no date.
    BOOL CompareStoredDate(CStockKey* pKey, BOOL* pbOtherDay);
    void ApplyZoom(BOOL bReset);
    // 10 to 160 rows for levels 1 to 5; 320 for every other level, 0 (all) included.
    static int GetZoomRowCount(int nZoom);
    // The smallest level 1 to 6 whose count holds the shown rows; 7 when none does.
    int FindFittingZoom();
    void UpdateFreqButtons();
    BOOL GetRowTexts(int nRow, CString& strPrice, CString& strVolume);
    // A row's tool tip: its price, or its range, and its volume.
    CString GetRowTip(const CSession& row, const CString& strVolume);
    // Quote field 48; -1 without one.
    long GetLastPrice();
    virtual CRect GetContentRect(BOOL bLessScrollBar);
    BOOL IsOwnNotify(int nKind, const void* pData);

    const CSessionArray& GetShownRows() const { return m_arrShow; }
    int GetShownCount() const { return m_arrShow.fnGetSize(); }
    int GetZoom() const { return m_nZoom; }
    int GetFreq() const { return m_nFreq; }
    BOOL IsPriceOrder() const { return m_bPriceOrder; }
    CFlatScrollbar* GetScrollBar() { return &m_scrollBar; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnZoomCommand(UINT nID);
    afx_msg void OnFreqCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

    // The zoom buttons' and the period buttons' work; bMarkPage marks the
    // page as changed.
    void ApplyZoomCommand(UINT nID, BOOL bMarkPage);
    void ApplyFreqCommand(UINT nID, BOOL bMarkPage);
    void CreateToolTips();
    // The scroll bar under the buttons, in the colour set's style.
    BOOL CreateScrollBar();
    int GetColorStyle();
    // The rows, or the notice for a symbol the kind does not show.
    void PaintRows(CDC* pDC, CRect rc);
    CTickModeData* GetPaneModeData();
    // The rows' tool tips, one tool a row, ids counted up from PVH_ROW_TIP_FIRST.
    void ClearRowTips(CToolTipCtrl* pTip, int* pnCount);
    void AddRowTip(CToolTipCtrl* pTip, int* pnCount, const CString& strTip, const CRect& rc);
    // The tip of line slot nSlot (its id PVH_ROW_TIP_FIRST + nSlot) set anew.
    void SetSlotTip(CToolTipCtrl* pTip, int* pnCount, int nSlot, const CString& strTip, const CRect& rc);
    // A trade merged into the rows: the base repaints them all.
    virtual void InvalidateMergedRows() { InvalidateOrDefer(); }

    // The data asked for afresh and the rows rebuilt, with a reset zoom or the kept one.
    void RebuildAll(CStockKey* pKey, BOOL bResetZoom);
    // After the rows changed: the scroll bar and the price scale follow.
    void AfterRowsChanged(BOOL bCentre);
    void ResetRows();
    void FocusPane();
    // The scroll bar and the five buttons printed at their places.
    void PrintControls(CDC* pDC, int nScale);

    BOOL m_bScrollPositioned = FALSE;
    CSessionArray m_arrToday;
    int m_nLastTick = -1;
    CSessionArray m_arrDays;
    CSessionArray m_arrShow;
    int m_nZoom = 0;
    int m_nFreq = PVH_FREQ_TODAY;
    CMUIconButton m_btnFewer;
    CMUIconButton m_btnMore;
    CMUIconButton m_btnAll;
    CMUTwoStateBtn m_btnToday;
    CMUTwoStateBtn m_btnDays;
    CToolTipCtrl m_toolTip;
    CFlatScrollbar m_scrollBar;
    BOOL m_bPriceOrder = TRUE;
    long m_nUpLimit;
    long m_nDownLimit;
    int m_nRowTips = 0;
};
