// The single-price orders of the pane's symbol (tick array 32), a row each
// in time, price and volume under one caption. The array arrives by pages:
// the window asks for it, grows its rows as pages are told, and asks for
// the pages of the rows scrolled to whose contents have not come yet. Rows
// after the first of a run with the same time show the run's number there,
// except the first row on screen, which shows its time.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "panes/tick/RUVBaseWnd.h"

#include <map>

#define SINGLEPRICE_TICKLIST 32

class CTickSingleBAOrderWnd : public RUVBaseWnd {
    DECLARE_DYNCREATE(CTickSingleBAOrderWnd)
public:
    // Rows looked at above the first one shown when asking for missing pages.
    static constexpr int kLookBehind = 500;

    CTickSingleBAOrderWnd();

    void DrawContent(CDC* pDC) override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnWindowStatus(BOOL bShown) override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsRotationCandidate() override;

    CRect GetHeaderRect(CDC* pDC, BOOL bReserve) override;
    CRect GetScrollBarRect() override;
    CRect GetBodyRect(CDC* pDC, BOOL bReserve) override;
    void OnTicksAdded(BOOL bIndexType) override;
    void OnLastTickChanged() override;
    int GetRowFieldString(int nEntry, int nField, CString& strText, int nOption) override;
    int GetRowField(int nEntry, int nField) override;
    void RebuildRows(BOOL bReset) override;
    void DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow) override;
    void DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap) override;
    void DrawRows(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap) override;
    void DrawTimeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex, int nColumnId,
        int nRightLimit, int nSymbolType) override;
    BOOL IsTickUpdated(int nKind) override;
    int GetLayoutIndex(int nSymbolType) override;
    BOOL UpdateExtraTicks(CStockKey* pKey, BOOL bNeeded) override;
    BOOL HasExtraTicks(CStockAttr* pAttr) override;

    void RequestMissingPages();
    // FALSE when a row from 500 above *pFirst to *pLast has no price yet;
    // both become the array positions of the first and last such row, -1
    // when there is none.
    BOOL FindMissingRange(int nKind, int* pFirst, int* pLast);
    // A page notice (kind 6 of array 32) appends the positions up to its end.
    BOOL ExtendTickIndex(void* pRecord);
    void AdjustForTimeStrip(CDC* pDC, CRect* pRect);
    int GetRowListSize() const { return GetRowCount(); }
    // The run number the time column shows for an entry; 0 for none.
    int GetRunNumber(int nEntry) const;
    // The time column of a row: its run number, or its time in the first
    // row on screen and outside runs.
    CString GetTimeCellText(int nRowIndex, int nField = MU_FIELD_TIME);

protected:
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

    void RebuildRunMap();
    // Row nRow of rows h high from the list's top; painted now with bUpdate.
    void InvalidateRow(const CRect& rcList, int nRow, int h, BOOL bUpdate);

    std::map<int, int> m_mapRuns;
    int m_nReady = 0;
};
