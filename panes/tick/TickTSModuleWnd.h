// The money market's deals as a time-and-sales list: each deal's time, rate,
// volume, category, kind, term and status, a revision in the rising colour
// and a cancellation in the falling one. The page's filter text (0x700)
// keeps only the deals it names; 0x800 reloads the rows and 0x801 shows one
// deal kind (low word 1 or 2, 0 both). Its state text "n&m" is the filter's
// category bits and the kind shown.
#pragma once

#include "panes/tick/MoneyMarketFilter.h"
#include "panes/tick/RUVBaseWnd.h"

#define WM_MM_RELOAD_ROWS 0x800
#define WM_MM_SELECT_KIND 0x801

class CTickTSModuleWnd : public RUVBaseWnd {
    DECLARE_DYNCREATE(CTickTSModuleWnd)
public:
    CTickTSModuleWnd();

    int GetLayoutIndex(int nSymbolType) override;
    CString GetColumnTitle(int nColumnId) override;
    void RebuildRows(BOOL bReset) override;
    // The category, kind and status columns are as wide as their widest text.
    std::pair<std::vector<int>, BOOL> CalcRowWidths() override;
    void DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex, int nColumnId,
        int nRightLimit, int nSymbolType) override;

    // The deal a record names shows: the filter's, then the kind's choice.
    BOOL IsRowShown(int nTick);
    // The text of a volume, category, kind, term or status cell; string 39128
    // outside their range.
    static CString FieldText(int nField, int nValue);
    // A deal's rate as the rate chart shows it; string 39128 when not above 0.
    static CString RateText(CStockAttr* pAttr, int nRate);
    // The colour slot of a record's status.
    static int StatusColor(int nStatus);
    CString GetListStateText() const;
    // Bounded to the known categories and kinds; FALSE, nothing changed, for junk.
    BOOL SetListStateText(const CString& strState);
    int GetKindFilter() const { return m_nKindFilter; }
    const CMoneyMarketFilter& GetFilter() const { return m_filter; }

protected:
    afx_msg LRESULT OnSetFilterText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReloadRows(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectKind(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void Reload();

    CMoneyMarketFilter m_filter;
    // 0 both kinds, else the one kind shown.
    int m_nKindFilter = 0;
};
