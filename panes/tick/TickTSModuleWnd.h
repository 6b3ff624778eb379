// The money market's deals as a time-and-sales list. Its own symbols' rows
// show each deal's time, category, kind, term, volume, rate and status; other
// symbols get the plain time-and-sales columns of their class. The page's
// filter text (0x700) keeps a term range, categories and one kind, and may
// ask for paired deals only; 0x800 reloads the rows and 0x801 shows one kind
// (low word 1 or 2, 0 both). A revision or cancellation is no row of its
// own: the deal it names shows its fields and its status colour. The state
// text "n&m" is the category bits and the kind shown.
#pragma once

#include "panes/tick/RUVBaseWnd.h"

#include <vector>

#define WM_MM_RELOAD_ROWS 0x800
#define WM_MM_SELECT_KIND 0x801

// The money market's symbol type and its column class.
#define MM_SYMBOL_TYPE 32
#define MM_COLUMN_CLASS 5
#define MM_CATEGORY_BITS 6

#define MM_COLOR_ROW_ODD 384
#define MM_COLOR_ROW_EVEN 385
#define MM_COLOR_REVISED 379
#define MM_COLOR_CANCELLED 380
#define MM_COLOR_TITLE_BACK 386
#define MM_COLOR_TITLE_TEXT 387
#define MM_COLOR_CELL_FRAME 388

class CTickTSModuleWnd : public RUVBaseWnd {
    DECLARE_DYNCREATE(CTickTSModuleWnd)
public:
    CTickTSModuleWnd();

    int GetLayoutIndex(int nSymbolType) override;
    CString GetColumnTitle(int nColumnId) override;
    CRect GetHeaderRect(CDC* pDC, BOOL bReserve) override;
    int GetColumnGap(CRect rcHeader, CRect rcBody, int nColumns) override;
    void RebuildRows(BOOL bReset) override;
    // The category, kind and status columns are as wide as their widest text.
    std::pair<std::vector<int>, BOOL> CalcRowWidths() override;
    void DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow) override;
    void DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap) override;
    void DrawRows(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap) override;
    void DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rcCell, int nColumnId, int nRightLimit) override;
    void DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex, int nColumnId,
        int nRightLimit, int nSymbolType) override;

    const int* GetColumnIds(int nClass) const { return m_aColumnIds[nClass]; }
    // The row colour of a status at a row position; FALSE (colour 20) for an
    // unknown status or without colours.
    BOOL GetRowColor(int nStatus, int nRow, COLORREF* pColor) const;
    // The colour slot GetRowColor takes; 0 for an unknown status.
    static int RowColorIndex(int nStatus, int nRow);
    void DrawTitleCellFrame(CDC* pDC, CRect rcCell, int nFieldID, int nRight);
    void DrawCellFrame(CDC* pDC, CRect rcCell, int nRow, int nFieldID, int nRight);
    // The deal whose fields a row shows: the first revision or cancellation
    // of the same deal id, else the row's own; sets the row's status.
    void ResolveRowMatch(int nTick);
    int GetRowStatus() const { return m_nRowStatus; }
    int GetMatchedTick() const { return m_nMatchedTick; }

    // The text of a category, kind or status; string 39128 outside their range.
    static CString FieldText(int nField, int nValue);
    // A deal's rate as the rate charts show it; string 39128 when not above 0.
    static CString RateText(CStockAttr* pAttr, int nRate);
    // The deal's amount in millions, quote field 128 its unit; string 39128
    // for none.
    static CString VolumeText(CStockKey* pKey, int nVolume);
    // The text of a row's cell as the list draws it.
    CString CellText(int nRowIndex, int nField);

    // Parts "terms-categories-kind[,paired]"; FALSE, nothing changed, for an
    // empty text. A part that cannot be read keeps what was read before it.
    BOOL SetFilterText(const CString& strText);
    CString GetListStateText() const;
    // Bounded to the known categories and kinds; FALSE, nothing changed, for junk.
    BOOL SetListStateText(const CString& strState);
    // 0 to 2 are kept; anything else shows both kinds and answers FALSE.
    BOOL SetKindFilter(int n);
    int GetKindFilter() const { return m_nKindFilter; }
    int GetMinTerm() const { return m_nMinTerm; }
    int GetMaxTerm() const { return m_nMaxTerm; }
    UINT GetCategoryBits() const { return m_nCategories; }
    BOOL IsPairedOnly() const { return m_bPairedOnly; }

protected:
    afx_msg LRESULT OnSetFilterText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReloadRows(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectKind(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void Reload();

private:
    BOOL IsDealSelected(CStockKey* pKey, int nTick);
    // The deal a row's fields come from.
    int ShownTick(int nRowIndex) const;
    void DrawFramedCell(CDC* pDC, CRect rcCell, int nRight, COLORREF crFill);

    int m_nKindFilter = 0;
    int m_nMinTerm = 1;
    int m_nMaxTerm = 180;
    // Bit n keeps category n.
    UINT m_nCategories = (1u << MM_CATEGORY_BITS) - 1;
    BOOL m_bPairedOnly = FALSE;
    int m_nRowStatus = 0;
    int m_nMatchedTick = -1;
    std::vector<int> m_aPairedTicks;
};
