// The window of mode 2, the index bar pane: one cell per shown bar item, in
// the settings' order. A bar item is one statistic of one of six index
// symbols, drawn as a two-row ratio bar of the statistic now and 15 minutes
// earlier, with its title, side labels and a tip of the numbers.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/index/IndexPaneWnd.h"

#include <memory>
#include <vector>

class CBarModeData;
class CFontRef;

#define BAR_PANE_MENU 8301
#define BAR_FIRST_ITEM_COMMAND 8212
#define BAR_LAST_ITEM_COMMAND 8272

// A cell's bar as last drawn and the tip text built with it.
struct BarCell {
    static constexpr int TIP_SIZE = 520;
    CRect rcBar;
    char szTip[TIP_SIZE] = {};
};

class CBarPaneWnd : public CIndexPaneWnd {
    DECLARE_DYNCREATE(CBarPaneWnd)
public:
    // Title and bar on one line, or the title on a line of its own.
    static constexpr int LAYOUT_TWO_LINE = 100;
    static constexpr int LAYOUT_ONE_LINE = 101;
    static constexpr int LAYOUT_NO_TITLE = 102;
    static constexpr int SYMBOL_COUNT = 6;

    CBarPaneWnd();
    ~CBarPaneWnd() override;

    // The six index symbols by symbol index.
    static LPCTSTR GetIndexSymbol(int nIndex);
    static int GetItemSymbolIndex(UINT nCode);
    static UINT GetItemTitleID(UINT nCode);
    // The item kind (1 to 13) of a catalogue code, 0 outside the catalogue.
    static int GetItemKind(UINT nCode);
    // The tick list the item reads; -1 outside the catalogue.
    static int GetItemTickList(UINT nCode);

    virtual CBarModeData* GetBarModeData();
    // The codes the pane draws: of BarID, those Select holds and the catalogue knows.
    std::vector<UINT> GetDrawnCodes();
    int GetCellCount() const { return m_nCellCount; }
    // Record n of the cells, NULL before the first set-up or past the count.
    const BarCell* GetCell(int n) const;
    int GetLayout() const { return m_nLayout; }
    BOOL IsRedrawPending() const { return m_bRedrawPending; }
    CStockkeyPoolMgr& GetKeyPool() { return m_keyPool; }
    // The pool's key of a symbol index; NULL when the pool does not hold it.
    virtual CStockKey* GetSymbolKey(int nSymbol) const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void RedrawIfDirty(BOOL bSkip) override;
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;

    // Subscription and cell records, in the order a rebuild runs them.
    void SubscribeSymbols();
    void AllocCells();
    void FreeCells();
    void RequestTicks();
    void Rebuild();
    BOOL ApplySettings(CBarModeData* pMine, CBarModeData* pNew);

    // Whether a notification record of a kind names the tick list of the key.
    static BOOL MatchesNotify(int nKind, const void* pRecord, int nTickList, CStockKey* pKey);
    void InvalidateItemCells(int nSymbol, int nTickList);

    // Cell layout of the current cell m_nCell.
    int CalcTitleWidth(CDC* pDC);
    CRect CalcTitleRect(int nTitleWidth, int nHeight, int nLayout);
    CRect CalcBarRect(const CRect& rcTitle, CFontRef* pFont, int nLayout, int nWidth, CDC* pDC);

    // The tick-list reads the cells share; a position past the list reads
    // as a record without time.
    static int FindTickMinutesBack(CStockKey* pKey, int p, int nList, int nMinutes);
    static int FindFirstTickWithData(CStockKey* pKey, int p, int nList, std::initializer_list<int> fields);
    int GetLastTickField(int nList, int nField, int p, int nSymbol);
    int GetTickFieldChange(int nList, int nField, int nSymbol, int p, int nFrom);
    double GetTickRatio(BOOL bNow, int p, int nFrom, int nSymbol, UINT nCode, int nField);
    static void SumTickVolumeByDirection(int nFrom, int nTo, CStockKey* pKey, int* pUp, int* pDown);

    // Shares of a row in hundredths of a percent, after the row's rounding.
    static void CalcShares(const UINT* pValues, BOOL bFivePart, int* pShares);
    // Paints the current cell's bar and stores its tip text.
    void DrawRatioBar(CDC* pDC, CFontRef* pFont, CRect rcBar, const CUIntArray& now, const CUIntArray& cmp,
        BOOL bFivePart, BOOL bCmpOnTop, CString strLeftLabel, CString strRightLabel, CString strTime,
        CString strTitle, int nKind);

protected:
    CModeData* GetIndexModeData() override;
    CDC* GetPrintMemDC(int cx, int cy, BOOL bRecreate) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnSettings();
    afx_msg void OnToggleItem(UINT nID);
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static CDC* GetBarPaneMemDC(int cx, int cy, BOOL bRecreate);
    void DrawItems(CDC* pDC);
    void DrawItemTitle(CDC* pDC, const CRect& rc, const CString& strTitle, int nLayout, int nSymbol);
    // The common first steps of every kind: layout, title, latest position
    // and time; FALSE when the rows stay 0.
    struct CCellFrame {
        CFontRef* pFont = nullptr;
        CRect rcBar;
        CStockKey* pKey = nullptr;
        int p = -1;
        CString strTime;
    };
    BOOL BeginCell(CDC* pDC, const CString& strTitle, int nSymbol, int nList, CCellFrame* pFrame);
    void EndCell(CDC* pDC, const CCellFrame& frame, const CUIntArray& now, const CUIntArray& cmp, int nKind,
        const CString& strTitle);

    void DrawItemKind1(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);
    void DrawItemKind2(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);
    void DrawItemKind3(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);
    void DrawItemKind4(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, UINT nCode);
    void DrawItemKind5To10(CDC* pDC, int nList, int nFieldA, int nFieldB, CRect rcClient, CString strTitle,
        CBarModeData* pData, int nSymbol);
    void DrawItemKind11(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);
    void DrawItemKind12(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);
    void DrawItemKind13(CDC* pDC, CRect rcClient, CString strTitle, CBarModeData* pData, int nSymbol);

    int m_nCell = 0;
    int m_nCellCount = 0;
    CStockkeyPoolMgr m_keyPool;
    std::unique_ptr<std::vector<BarCell>> m_pCells;
    std::unique_ptr<char[]> m_pszTipText;
    std::unique_ptr<WCHAR[]> m_pwszTipText;
    int m_nLayout = LAYOUT_ONE_LINE;
    BOOL m_bRedrawPending = FALSE;
};
