// The cross-rate grid of the FX table page: a title line, a header row and
// column naming the base currency and the listed currencies, the rates of a
// CFXRateTable in the body, and the cells that just changed highlighted for
// about three seconds. Its currencies come from the configuration menu the
// page's address query numbers, each "Name" a symbol, each "Url" its
// direction flag.
#pragma once

#include "base/FontSetting.h"
#include "frame/TimerSink.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUI/FlatScrollbar.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "tools/FXRateTable.h"

#include <functional>
#include <memory>

class CMemDCCache;
class CStockKey;

#define FXTABLE_VSCROLL_ID 9575
#define FXTABLE_HSCROLL_ID 9576
#define FXTABLE_CORNER_ID 9578

class CFXTableWnd : public CWnd {
    DECLARE_DYNAMIC(CFXTableWnd)
public:
    CFXTableWnd();
    ~CFXTableWnd() override;
    CFXTableWnd(const CFXTableWnd&) = delete;
    CFXTableWnd& operator=(const CFXTableWnd&) = delete;

    // Hidden tables hold no keys, so that they take no quotes.
    void OnShowView(BOOL bShow);
    // The window at its own client size; the caller has set the mapping.
    void PrintTo(CDC* pDC, int nScale);

    // The symbols and flags of the menu the page's query numbers; empty
    // without a document, menu set or menu.
    virtual BOOL GetCurrencyList(CStringArray& symbols, CStringArray& flags);
    // One key slot per listed currency, NULL where no key could be made.
    void LoadSymbols();
    void ReleaseKeys();
    void RebuildTable();
    // The strips of currency k's row and column where they are shown.
    void InvalidateCurrency(int k);
    void RecalcColumnWidth();
    void RecalcGridRect();
    void UpdateScrollBars();
    void DrawTable(CDC* pDC, const CRect& rcUpdate);
    void OnTimerTick();
    LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);

    // Body columns and rows a client width or height shows.
    int GetVisibleColumns(int w) const;
    int GetVisibleRows(int h) const;
    BOOL NeedsVScroll() const;
    BOOL NeedsHScroll() const;
    int GetLastShownColumn() const;
    int GetLastShownRow() const;
    // The cell at grid position (row, column), position 0 the headers, row
    // position counted below the title line.
    CRect GetCellRect(int nRowPos, int nColPos) const;
    // Header index h: 1 the base currency, h >= 2 currency h - 2 by its key's
    // name, by its listed symbol when it has no key.
    CString GetHeaderText(int h) const;

    int GetCurrencyCount() const { return m_nCount; }
    int GetFirstRow() const { return m_nFirstRow; }
    int GetFirstColumn() const { return m_nFirstColumn; }
    int GetColumnWidth() const { return m_nColumnWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    CRect GetGridRect() const { return m_rcGrid; }
    CFXRateTable* GetTable() const { return m_pTable.get(); }
    CPtrArray* GetKeys() { return &m_keys; }
    CFlatScrollbar* GetVScroll() { return &m_wndVScroll; }
    CFlatScrollbar* GetHScroll() { return &m_wndHScroll; }
    // The clock of change marks and their expiry.
    void SetClock(std::function<CTime()> clock) { m_clock = std::move(clock); }

    static const int kBarSize = 16;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnStockNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    class CTickSink : public ITimerSink {
    public:
        explicit CTickSink(CFXTableWnd* pOwner) : m_pOwner(pOwner) {}
        void OnTimerTick() override { m_pOwner->OnTimerTick(); }

    private:
        CFXTableWnd* m_pOwner;
    };

    // The first row or column after a scroll code; nFirst when nothing moves.
    static int StepScroll(UINT nSBCode, UINT nPos, int nFirst, int nPage, int nLast, UINT nLineBack, UINT nLineOn);
    void AfterScroll();
    void Relayout();
    COLORREF GetSetColor(int nIndex) const;
    CRect GetDrawLimit() const;
    // Where grid position p of a row or column starts, or -1 when table index i is not shown.
    int RowPosOf(int i) const;
    int ColumnPosOf(int i) const;
    static CMemDCCache* GetMemDCCache();

    CTickSink m_sink;
    int m_nColumnWidth = 80;
    int m_nRowHeight = 24;
    int m_nCount = 0;
    int m_nFirstRow = 0;
    int m_nFirstColumn = 0;
    CSize m_sizeLast;
    CRect m_rcGrid;
    CFontSetting m_font;
    CStringArray m_symbols;
    CStringArray m_flags;
    CPtrArray m_keys;
    std::unique_ptr<CFXRateTable> m_pTable;
    // The quote server's subscription of the keys' symbols; 0 without one.
    ZNHANDLE m_hQuote = 0;
    CFlatScrollbar m_wndVScroll;
    CFlatScrollbar m_wndHScroll;
    CButton m_btnCorner;
    std::function<CTime()> m_clock;
};
