// The pane of mode 7: the bid/ask statistics of one statistics symbol as a
// series of records at the settings' frequency, shown by a chart above and a
// table below in a split window, under an optional title line.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/PaneWnd.h"
#include "panes/level2/BidAskSplitWnd.h"

#include <vector>

class CBidAskModeData;
class CStockKey;

#define BIDASK_STAT_COLUMNS 13

// One record: time, bid, ask and deal volumes, their counts and averages.
struct CBidAskStatRecord {
    int m_nValues[BIDASK_STAT_COLUMNS];
};

class CBidAskPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CBidAskPaneWnd)
public:
    CBidAskPaneWnd() = default;
    ~CBidAskPaneWnd() override;

    // Entry 0 the chart, entry 1 the table: the split window's pane classes
    // from the entry given on.
    static CRuntimeClass** GetBidAskPaneClassEntry(int nIndex);

    // The pane's settings of mode 7; NULL without them.
    virtual CBidAskModeData* GetBidAskModeData();
    CBidAskSplitWnd* GetSplitWnd() { return &m_wndSplit; }
    CStockKey* GetStockKey() const { return m_pStockKey; }
    int GetTitleHeight();
    // The split window below the title again, its fonts anew, a repaint.
    virtual void Relayout();

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    // The title, the chart and the table, each at its place scaled by nScale.
    int Print(CDC* pDC, int nScale) override;
    void RedrawIfDirty(BOOL bDefer) override;
    void SetPaneActive(BOOL bActive) override;

    // The statistics series. The data types of a DataType: the k-th decimal
    // digit from the right, when not 0, selects type 7 - k.
    static void ParseDataTypes(int nDataType, CUIntArray& types);
    void SetDataTypes(int nDataType);
    static int GetTickListOfType(UINT nType);
    BOOL HasDataType(UINT nType) const;
    void SubscribeSymbol();
    int CalcStatValue(int nIndex, int nField, int nLimitField, BOOL bIncludeLimit);
    void AddStatRecord(int nIndex);
    void RebuildStatSeries();
    void AppendLatestStat();
    void ClearStatSeries() { m_vecStatSeries.clear(); }
    int GetStatValue(int nRecord, int nColumn) const;
    int GetStatCount() const { return static_cast<int>(m_vecStatSeries.size()); }
    BOOL IsStatRecordForMe(int nKind, const void* pRecord);
    const CUIntArray& GetDataTypes() const { return m_arrDataTypes; }
    BOOL IsUsingTickList2() const { return m_bUseTickList2; }
    void Refresh();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateLayout();
    void DrawTitle(CDC* pDC);
    void PlaceSplitWnd();
    // The tick list in force for a data type, and the first type's.
    int GetTickListInForce(UINT nType) const;
    int GetFirstTickList() const;
    // The smallest count over the lists in force; -1 for none.
    int GetCurrentIndex() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CStockkeyPoolMgr m_keyPool{0};
    CStockKey* m_pStockKey = nullptr;
    BOOL m_bSubscribed = FALSE;
    CBidAskSplitWnd m_wndSplit;
    int m_nDataType = 0;
    CUIntArray m_arrDataTypes;
    std::vector<CBidAskStatRecord> m_vecStatSeries;
    BYTE m_bUseTickList2 = FALSE;
    // The entries of the lists the series has read.
    int m_nSeenCount = 0;
};
