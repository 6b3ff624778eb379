// The quote band's strip of computed option values: ten rows of the chosen
// call and put series side by side under a middle title column (show type
// 1), or one side right of the titles (2 the calls, 3 the puts). It holds
// the two series in a key pool of its own and takes their quotes from the
// quote hub itself; the option pane chooses the series (0x65C, 0x65D).
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/ContractGridPainter.h"
#include "platform/mfc.h"

#include <vector>

class CStockKey;

#define OPTION_CONTRACT_STRIP_ID 9142
#define WM_OPTION_CALL_CONTRACT 0x65C
#define WM_OPTION_PUT_CONTRACT 0x65D

class COptCallPutContractWnd : public CWnd {
    DECLARE_DYNCREATE(COptCallPutContractWnd)
public:
    static constexpr int kRows = 10;

    COptCallPutContractWnd();
    ~COptCallPutContractWnd() override;

    virtual void InitialUpdate();
    virtual BYTE IsInitialized() const { return m_bInitialized; }
    // The strip takes its quotes from the hub: what the option pane hands
    // on is not needed.
    virtual void OnPaneDataNotify(WPARAM, LPARAM, int) {}
    virtual void Print(CDC* pDC, int nScale);
    // Off, the pool lets both series go; on, it takes them again.
    virtual void SetActive(BOOL bActive);
    virtual void DrawContent(CDC* pDC);

    void SetShowType(int nShowType) { m_nShowType = nShowType; }
    int GetShowType() const { return m_nShowType; }
    // Copies of the fonts, one standing for the other when NULL; FALSE for two NULLs.
    BOOL SetFonts(CFont* pTitleFont, CFont* pValueFont);
    BOOL UpdateCallTexts();
    BOOL UpdatePutTexts();
    // A computed option value of the side's series against its underlying;
    // "--" without one.
    void FormatOptionFieldText(int nField, BOOL bCall, CString& strOut);
    // The two series' IDs joined by ",".
    CString GetPoolSymbolList();
    const CStringArray& GetBothTexts() const { return m_arrBothTexts; }
    const CStringArray& GetCallTexts() const { return m_arrCallTexts; }
    const CStringArray& GetPutTexts() const { return m_arrPutTexts; }
    CStockKey* GetCallKey() const { return m_pCallKey; }
    CStockKey* GetPutKey() const { return m_pPutKey; }
    CFont* GetTitleFont() { return &m_fontTitle; }
    CFont* GetValueFont() { return &m_fontValue; }
    CContractGridPainter* GetPainter() { return &m_grid; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The hub forgets the window, which the band makes anew each time it shows.
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnCallContract(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPutContract(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // One side's series: the key shown so far goes unless it is the same.
    LRESULT TakeContract(WPARAM wParam, BOOL bCall);
    // The ten values of one side into the texts of show types 1 and 2 or 3.
    BOOL UpdateSideTexts(BOOL bCall);
    CStockKey* HoldKey(const CString& strSymbol);
    void Repaint();

    BYTE m_bInitialized = 0;
    CStringArray m_arrBothTexts;
    CStringArray m_arrCallTexts;
    CStringArray m_arrPutTexts;
    std::vector<COLORREF> m_arrCellColors;
    std::vector<CFont*> m_arrColumnFonts;
    CFont m_fontTitle;
    CFont m_fontValue;
    CStockKey* m_pCallKey = NULL;
    CStockKey* m_pPutKey = NULL;
    CString m_strCallID;
    CString m_strPutID;
    CStockkeyPoolMgr m_pool {0};
    CContractGridPainter m_grid;
    int m_nShowType = 1;
};
