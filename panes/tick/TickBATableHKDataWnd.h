// The Hong Kong broker queue of the pane's symbol as rows to draw: per side
// one four-digit row per broker queued at each level from the best price,
// an empty row for a level without brokers, the spread marker ("-1s",
// "+1s" ...) between levels, and the firm names of the broker table beside
// them. Draws nothing itself: the broker queue window and the bid/ask
// ladder derive from it.
#pragma once

#include "panes/tick/HKQueueData.h"
#include "panes/tick/TickNoToolChildWnd.h"

#include <functional>
#include <vector>

class CTickBATableHKDataWnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTickBATableHKDataWnd)
public:
    // The key library's list of the queue, and the broker table's info type.
    static constexpr int kQueueList = 9;
    static constexpr int kBrokerTable = 7;

    CTickBATableHKDataWnd();
    ~CTickBATableHKDataWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The window sits in a Hong Kong page: the pane is an ancestor, not the parent.
    BOOL IsPaneReady() override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // TRUE when the queue loaded; the arrays are emptied first either way.
    BOOL LoadBrokerData();
    // FALSE without a key or for a key that is no Hong Kong stock.
    BOOL HandleDataPart();
    BOOL InitHkBrokerData(CStockKey* pKey, int nTickType);
    void ClearBrokerData();
    // The first range of the table holding the number; NULL when none does.
    static const CStringArray* FindBrokerEntry(const CPtrArray* pTable, CString strBroker);
    void FillBrokerRows(int nSide, CStringArray* pRows);
    int GetBrokerRowCount(int nSide) const;
    int GetBestPriceText(CStockKey* pKey, int nSide, CString* pText) const;
    int GetLevelCount(int nLevel, int nSide) const;

    // Side 0 bid, 1 ask.
    const CStringArray& GetRows(int nSide) const { return nSide == 0 ? m_arrBidRows : m_arrAskRows; }
    const CStringArray& GetNames(int nSide) const { return nSide == 0 ? m_arrBidNames : m_arrAskNames; }
    // A spread marker row: known by where it was made, never by its text,
    // which a firm name could resemble.
    BOOL IsMarkerRow(int nSide, INT_PTR i) const;
    const CUIntArray& GetLevelBrokerCounts(int nSide) const { return nSide == 0 ? m_arrBidCounts : m_arrAskCounts; }
    const CUIntArray& GetLineCounts() const { return m_arrLineCounts; }
    const CHKQueueData& GetQueue() const { return m_queue; }
    BOOL IsDataChanged() const { return m_bDataChanged; }
    void ClearDataChanged() { m_bDataChanged = FALSE; }

    // The paint of the derived windows: the clip box filled with the
    // background in the pane's buffer (the paint DC without one), DRAW on it
    // while the pane is ready, and the box copied to the window. Only a
    // paint brings a clip box: another DC draws nothing.
    void PaintClipBox(CDC* pDC, const std::function<void(CDC*)>& draw);
    // Printing's background; FALSE when there is nothing more to print.
    BOOL PrintBackground(CDC* pDC);
    // Text in a cell, the cell filled first unless CRBACK is 0.
    static void DrawCellText(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText, COLORREF crBack,
        UINT nFormat);

protected:
    // A font of the pane's settings: 0 the text face, 1 the digits; NULL without them.
    CFont* GetFontOfType(int nType);
    // Asks the key for the queue under the number its library keeps it by.
    static void RequestQueue(CStockKey* pKey);
    static BOOL IsHongKongStock(CStockKey* pKey);

    CHKQueueData m_queue;
    CUIntArray m_arrBidCounts;
    CUIntArray m_arrAskCounts;
    // The larger of the two sides' broker counts, level by level.
    CUIntArray m_arrLineCounts;
    const CPtrArray* m_pBrokerTable = NULL;
    CStringArray m_arrBidRows;
    CStringArray m_arrAskRows;
    CStringArray m_arrBidNames;
    CStringArray m_arrAskNames;
    std::vector<bool> m_abMarkers[2];
    BOOL m_bDataChanged = FALSE;
};
