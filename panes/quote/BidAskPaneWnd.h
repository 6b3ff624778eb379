// The pane of mode 7: the bid/ask statistics of one statistics symbol as a
// series of records at the settings' frequency, shown by a chart above and a
// table below in a split window, under an optional title line.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/PaneWnd.h"
#include "panes/level2/BidAskSplitWnd.h"

#include <memory>
#include <vector>

class CBidAskModeData;
class CShortcutCodeMap;
class CStockKey;

#define BIDASK_PANE_MENU 8501
// A drawing tool was switched on (second parameter 1) or off.
#define WM_DRAWTOOL_MODE 0x603
#define BIDASK_FIRST_CHART_COMMAND 8515
#define BIDASK_LAST_CHART_COMMAND 8524
#define BIDASK_FIRST_FREQ_COMMAND 8512
#define BIDASK_LAST_FREQ_COMMAND 8514

#define BIDASK_STAT_COLUMNS 13

// One record: time, bid, ask and deal volumes, their counts and averages.
struct CBidAskStatRecord {
    int m_nValues[BIDASK_STAT_COLUMNS];
};

class CBidAskPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CBidAskPaneWnd)
public:
    CBidAskPaneWnd();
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

    BOOL IsPopupOpen() const { return m_bPopupOpen; }
    void SetPopupOpen(BOOL bOpen) { m_bPopupOpen = bOpen; }
    // Always TRUE: the current settings take the new ones and every difference shows.
    BOOL ApplySettings(CBidAskModeData* pCur, CBidAskModeData* pNew);
    // The split window's parts in line with ShowChart and ShowTable.
    void ApplyPaneVisibility(BOOL bHadChart, BOOL bHadTable);
    // Type names a chart of the list in force, else its first.
    void ValidateChartType();
    // Drops the chart commands whose chart is not in the list in force.
    void PruneChartMenu(CMenu* pMenu);
    // The frequency of commands 8512 to 8514; 0 for another.
    static int FreqOfCommand(UINT nID);

    void InitialUpdate() override;
    void ApplyModeData(CModeData* pData) override;
    void EnableDrawTool(BOOL bEnable) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    CWnd* GetDrawToolWnd() override;
    BOOL ExecuteCommandText(CString* pText) override;
    CString GetPaneTitle(BOOL bFull) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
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
    // The title is drawn in colour 25 for a symbol of an exchange the login is not authorised for.
    BOOL IsSymbolAuthorized() const;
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
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnShowTitle();
    afx_msg void OnUpdateShowTitle(CCmdUI* pCmdUI);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnChartType(UINT nID);
    afx_msg void OnUpdateChartType(CCmdUI* pCmdUI);
    afx_msg void OnFreq(UINT nID);
    afx_msg void OnUpdateFreq(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSettings(CCmdUI* pCmdUI);
    afx_msg void OnSettings();
    afx_msg void OnPageCommand();
    afx_msg LRESULT OnActiveSymbolChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginCommand(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // A new frequency: the series again and the parts told; FALSE when it was in force.
    BOOL ChangeFreq(int nFreq);
    // The chart steps by nDelta entries of its list.
    void StepChart(int nDelta);

    CStockkeyPoolMgr m_keyPool{0};
    CStockKey* m_pStockKey = nullptr;
    BOOL m_bSubscribed = FALSE;
    CBidAskSplitWnd m_wndSplit;
    int m_nDataType = 0;
    CUIntArray m_arrDataTypes;
    std::vector<CBidAskStatRecord> m_vecStatSeries;
    BYTE m_bUseTickList2 = FALSE;
    BOOL m_bPopupOpen = FALSE;
    int m_nSavedShowCol[12] = {};
    std::unique_ptr<CShortcutCodeMap> m_pShortcutMap;
    // The entries of the lists the series has read.
    int m_nSeenCount = 0;
};
