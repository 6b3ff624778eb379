// The sector pane's index-information window: the members of one index in a
// sortable grid with a few quote columns, a scroll bar and a strip of tabs
// that chooses the column set. The pane's settings keep it switched off: in
// the shipped program it is created hidden, takes its settings and holds no
// members. Its remembered state (active symbol, sort, first row) lives in a
// slot of the sector settings.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/sector/SectorIdxInfoGrid.h"
#include "panes/sector/SectorIdxTabCtrl.h"
#include "quotedata/StockTable.h"

#include <map>
#include <memory>
#include <vector>

class CFieldTextCache;
class CSectorModeData;
class CStockList;

#define SECTOR_IDXINFO_ID 8030
#define SECTOR_IDXINFO_SCROLLBAR_ID 8890
#define SECTOR_IDXINFO_TABS_ID 8891
#define SECTOR_IDXINFO_SCROLL_WIDTH 16
#define SECTOR_IDXINFO_TABS_HEIGHT 18

class CSectorIdxInfo : public CWnd {
public:
    CSectorIdxInfo();
    ~CSectorIdxInfo() override;

    virtual void DrawBackground(CDC*) {}
    virtual void DrawForeground(CDC*) {}
    virtual void DrawContent(CDC*) {}
    // The grid, the scroll bar and the tab strip where they stand, nScale
    // device pixels to a pixel.
    virtual void Print(CDC* pDC, int nScale);
    virtual CSectorModeData* GetModeData();
    virtual void Reset(BOOL bInit);
    virtual void OnColorSetChange();
    virtual void OnFontChange();
    virtual void OnDataNotify(int nKind, void* pData);
    virtual void SetScreenStart(int nRow);
    virtual int GetScreenStart();
    virtual void ShowTabs(BOOL bShow);
    virtual CStockKey* GetActiveStockKey();
    virtual void SetActiveSymbol(const CString& strSymbol);
    virtual void SaveSort(int nFieldId, int nState);
    virtual void OnActiveSymbolChanged(const CString& strSymbol);
    virtual void RestoreActiveSymbol();
    virtual void RestoreSort();
    virtual void BuildColumnIds();
    virtual void OnTabSelChange();
    virtual CStockKey* GetIndexStockKey();
    virtual void GetColumnTitles(CStringArray* pTitles, int nSet);
    virtual BOOL LoadMembers(CStockKey* pIndex);

    // What the pane calls.
    void SetShowHeader(BOOL bShow);
    void SetShowUpDownSymbol(BOOL bShow);
    void SetColumnSet(int nSet);
    int GetColumnSet() const { return m_nColumnSet; }
    void Show(BOOL bShow);
    void RequeryAll();
    void Reload();
    void Refresh(BOOL bRequery);
    void SelectSymbol(const CString& strSymbol);

    // Data (SectorIdxInfoData.cpp).
    static void ParseMemberList(const CString& strText, CStringArray* pOut);
    void SubscribeMembers();
    void BuildBaseStockList();
    void BuildBaseTable();
    void CreateCalcService();
    long CalcBaseVolumeRatio(CStockKey* pKey, CString* pText);
    int GetRatioText(CStockKey* pKey, int nField, CString* pText);
    static BOOL IsRatioField(int nField) { return nField == 159 || nField == SECTOR_RATIO_FIELD; }
    BOOL HasRatioColumn() const;

    // Layout and navigation (SectorIdxInfoLayout.cpp).
    void MeasureTitles();
    void MeasureColumnData(int nCol, int nField);
    void RecalcColumnWidths();
    int GetLastRowIndex();
    BOOL NeedsScrollBar(int cy);
    int ClampTopRow(int nTop, int h);
    void Layout(int cx, int cy);
    void SyncGridScroll();
    BOOL CheckGrownTexts();

    // Read by the tests and the pane.
    CSectorIdxInfoGrid& GetGrid() { return m_grid; }
    CFlatScrollbar& GetScrollBar() { return m_scrollBar; }
    CSectorIdxTabCtrl& GetTabs() { return m_tabs; }
    const CStringArray& GetMembers() const { return m_members; }
    const std::map<CString, int>& GetMemberIndex() const { return m_memberIndex; }
    const std::vector<UINT>& GetWidths() const { return m_widths; }
    const std::vector<int>& GetColumnIds() const { return m_columnIds; }
    CStockkeyPoolMgr& GetPool() { return m_pool; }
    CStockList* GetBaseList() const { return m_pBaseList; }
    const CStockTable& GetBaseTable() const { return m_baseTable; }
    DWORD GetQuoteListId() const { return m_dwQuoteList; }
    int GetTopRow() const { return m_nTopRow; }
    int GetSelRow() const { return m_nSelRow; }
    BOOL IsInitialised() const { return m_bInitialised; }
    BOOL IsRefreshPending() const { return m_bRefreshPending; }
    BOOL IsTabsShown() const { return m_bTabsShown; }
    void SetWidthsForTest(const std::vector<UINT>& widths) { m_widths = widths; }
    // The width fit of RecalcColumnWidths over measured widths, in W pixels.
    static void FitWidths(std::vector<UINT>& widths, int nWidth);

protected:
    // The slot of the settings' per-window arrays.
    virtual int GetSlot() const { return m_nColumnSet != 0 ? 2 : 1; }
    virtual int GetMemberItem() const { return m_nColumnSet != 0 ? 38 : 37; }
    // The column set's field ids and title string ids.
    virtual BOOL GetColumnSetTable(int nSet, std::vector<int>* pFields, std::vector<UINT>* pTitles) const;
    virtual BOOL HasThreeTabs() const { return TRUE; }
    virtual int TabOfSet(int nSet) const { return nSet - 1; }
    virtual int SetOfTab(int nTab) const { return nTab + 1; }
    virtual void StoreTabType(CSectorModeData* pData, int nTab);
    // Whether a changed active symbol reloads the other window.
    virtual BOOL ActiveSymbolReloads() const { return m_nColumnSet == 0; }
    virtual void AfterDataNotify(int, void*) {}
    // The member's row, by its symbol or read ID.
    int FindMember(const CString& strSymbol, CString* pMember) const;
    void MemberUpdate(int nKind, void* pData);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTabCommand();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    CSectorIdxInfoGrid m_grid;
    CSectorIdxTabCtrl m_tabs;
    CFlatScrollbar m_scrollBar;
    CStockkeyPoolMgr m_pool;
    std::unique_ptr<CCalcFieldService> m_pCalc;
    std::unique_ptr<CFieldTextCache> m_pTextCache;
    CStockList* m_pBaseList = NULL;
    CStockTable m_baseTable;
    CStringArray m_members;
    std::map<CString, int> m_memberIndex;
    std::vector<UINT> m_widths;
    std::vector<int> m_columnIds;
    DWORD m_dwQuoteList = 0;
    int m_nTopRow = 0;
    int m_nSelRow = 0;
    int m_nColumnSet = 0;
    int m_nColumnCount = 0;
    int m_nTickCount = 2;
    int m_nSortFieldId = -1;
    CString m_strPrevSymbol;
    BOOL m_bInitialised = FALSE;
    BOOL m_bRecheckWidths = TRUE;
    BOOL m_bTabsShown = FALSE;
    BOOL m_bShowHeader = TRUE;
    BOOL m_bShowUpDown = TRUE;
    std::map<CString, CString> m_listTextCache;
    BOOL m_bRefreshPending = FALSE;

private:
    void Init(BOOL bRebuildColumns);
    void RebuildColumns();
    void LoadAll();
    void ReapplySort();
    void ResetTextCache();
    int GetRowTextHeight();
    CSize ClientSize();
    void SymbolStep(BOOL bEnter);
    void DetachCalc();
    // After a display switch: widths and layout again once there are columns.
    void RefitIfInitialised();
    void LayoutToClient();
    CString JoinedMembers() const;
};
