// The window of mode 16, the performance pane: how a main symbol and up to
// six compared symbols moved over a chosen period. A header line with the
// main symbol's latest bar, the comparison chart, and a date-range strip at
// the bottom; the pane steps through its watch list by command or timer.
#pragma once

#include "base/DateRangeBar.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "panes/PaneWnd.h"

#include <array>
#include <vector>

class CEffectCompareWnd;
class CEffectModeData;
class CColorSet;
class CStockKey;
class CStockList;

#define EFFECT_PANE_MENU 9653

// The main symbol's latest bar as the header shows it.
struct CEffectFigures {
    static constexpr int NO_VALUE = static_cast<int>(0x80000000);
    int nDate = 0;
    int nTime = 0;
    int nOpen = 0;
    int nClose = 0;
    int nChange = NO_VALUE;
    int nHigh = 0;
    int nLow = 0;
    int nPercent = NO_VALUE;
    int nTickVolume = 0;
    int nVolume = 0;
    int nRefClose = 0;
    int nLimitUp = 0;
    int nLimitDown = 0;
};

class CEffectPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CEffectPaneWnd)
public:
    static constexpr UINT ID_CHART = 9206;
    static constexpr UINT ID_DATEBAR = 9207;
    static constexpr UINT ID_ROTATE_TIMER = 3;

    CEffectPaneWnd();
    ~CEffectPaneWnd() override;

    // The frequency of FreqType 0..5 (8..13); an adjusted one falls back
    // to its plain form for a key without adjusted data; 8 without either.
    static int GetFrequency(CStockKey* pKey, CEffectModeData* pData);
    // The entries cleaned: one equal to the main symbol, or a repeat of an
    // earlier one, emptied; how many were.
    static int RemoveDuplicateSymbols(CStringArray& symbols, const CString& strMain);
    // The watch-list step from the current symbol: 6204 back, 6205 on,
    // wrapping; the first entry for a symbol not in the list.
    static CString StepInList(const CStringArray& list, const CString& strCurrent, UINT nID);

    CEffectModeData* GetEffectModeData();
    CStockKey* GetMainStockKey();
    CStockKey* GetCompareKey(int i);
    CEffectCompareWnd* GetChart() const { return m_pChart; }
    const CEffectFigures& GetFigures() const { return m_figures; }
    // What the header puts after the close: yuan for stocks, points for
    // indexes and the like, nothing for the rest.
    static CString PriceUnitText(CStockKey* pKey);
    // What the header's fit test multiplies its widths by: 1.1 on a printer
    // unless the digit font's face begins with a Latin letter, else 1.0.
    static double PrintFactor(CDC* pDC, CFont* pDigit);
    const CStringArray& GetCompareSymbols() const { return m_saCompareSymbols; }

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    CObject* GetActiveSymbolList() override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    BOOL AcceptSymbol(CString* pSymbol) override;
    CWnd* GetDrawToolWnd() override;
    CString GetPaneTitle(BOOL bWithSymbol) override;
    void SetPaneActive(BOOL bActive) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    BOOL SetSymbol(const CString& strSymbol, BOOL bForce);
    void StepSymbol(UINT nID, BOOL bAnnounce);
    // Adds or removes a compared symbol; the message string id of a refusal,
    // else 0.
    UINT AddCompareSymbol(const CString& strSymbol);
    UINT RemoveCompareSymbol(const CString& strSymbol);
    void RecalcLayout(CRect rc);

    // The header: the newest history bars, with the live quote as a new or
    // merged bar, and the figures of the newest against the one before.
    void RequestHistory(CStockKey* pKey, int nFreq);
    void ComputeFigures();
    BOOL BuildLastBars(CStockKey* pKey, MUHistData* pBars);
    static BOOL IsNewPeriod(int nDate1, int nDate2, int nFreq);
    static BOOL HasBadge(CStockKey* pKey);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAddToList();
    afx_msg void OnResetSystemPages();
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnSettings();
    afx_msg void OnAddCompare();
    afx_msg void OnRemoveCompare();
    afx_msg void OnStepSymbol(UINT nID);
    afx_msg void OnUpdateStepSymbol(CCmdUI* pCmdUI);
    afx_msg void OnFrequency(UINT nID);
    afx_msg void OnUpdateFrequency(CCmdUI* pCmdUI);
    afx_msg void OnRange(UINT nID);
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI);
    afx_msg void OnToggleHidePrice();
    afx_msg void OnUpdateHidePrice(CCmdUI* pCmdUI);
    afx_msg void OnToggleDrawTitle();
    afx_msg void OnUpdateDrawTitle(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void LoadWatchList();
    void LoadMainKey();
    void LoadCompareKeys();
    void FeedChart();
    void ApplyRangeToDateBar();
    void StartRotation();
    void StopRotation();
    CString ResolveSymbolBoxText();
    void WriteOthersID();
    // The close opaque: marked at the day's limits, else coloured against
    // the reference close.
    void DrawPriceValue(CDC* pDC, CColorSet* pColors, CRect rc, const CString& strText, int nClose);
    // The main symbol's alert mark, a square of side nSide at w's left;
    // w.left moves past it when it is shown.
    void DrawAlertMark(CDC* pDC, const CString& strID, CRect& w, int nSide, int nGap);
    void DrawHeader(CDC* pDC, CEffectModeData* pData, CRect rcTitle);
    void DrawBadge(CDC* pDC, CEffectModeData* pData, const CRect& rcSquare);
    // The quote mark's explanation, else the badge's; empty without either.
    CString GetBadgeTip();
    void AppendQuoteBar(CStockKey* pKey, MUHistData* pBars, int nToday);
    void MergeQuoteIntoBar(CStockKey* pKey, MUHistData* pBars);
    int LivePrice(CStockKey* pKey, BOOL* pHas) const;

    CEffectCompareWnd* m_pChart = nullptr;
    CRect m_rcTitle;
    CRect m_rcChart;
    CRect m_rcDateBar;
    CRect m_rcBadge;
    CSymbolAlertMark m_alertMark;
    CStockKey* m_pMainKey = nullptr;
    std::array<CStockKey*, 6> m_pCompareKeys{};
    CStringArray m_saCompareSymbols;
    CStockkeyPoolMgr m_keyPool;
    CStockList* m_pWatchList = nullptr;
    CEffectFigures m_figures;
    CDateRangeBar m_dateBar;
    BOOL m_bNameHot = FALSE;
    CRect m_rcName;
    BOOL m_bRotate = FALSE;
    std::array<MUHistData, 3> m_bars{};
    std::vector<MUHistData> m_hist;
    int m_nHistAckDate = 0;
    int m_nHistCount = 0;
};
