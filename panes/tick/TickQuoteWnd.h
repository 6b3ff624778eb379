// The quote field board of a tick pane: the fields of the pane's symbol as
// caption and value pairs in rows of two, chosen per symbol type by a
// display template, and by display type a ratio bar, a second field table
// with two market-mode buttons, a five-level table or two broker lists
// below them. It paints into the pane's off-screen buffer.
#pragma once

#include "panes/tick/TickInfoItem.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickQuoteCells.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

class CFontRef;
class CMUTwoStateBtn;
class CStockAttr;

#define QDT_SYMBOL_TYPES 42
#define QDT_FIELDS 30
#define QDT_LOWER_FIRST 16
#define QDT_BROKERS 20
#define IDC_MARKET_MODE1 1101
#define IDC_MARKET_MODE2 1102

class CTickQuoteWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickQuoteWnd)
public:
    CTickQuoteWnd();
    ~CTickQuoteWnd() override;

    virtual void InitQDTTable();
    virtual CString GetFieldTitle(int nField);
    virtual void CreateButtons();
    virtual void CalcButtonRect(int nSymbolType, CRect* pRect);
    virtual void DrawAll(CDC* pDC, CRect rcClient, CRect rcClip);
    virtual void DoDrawQDT_123(CDC* pDC, CRect rc, CStockAttr* pAttr);
    virtual void DrawQDTParts(CDC* pDC, CRect rc, CStockAttr* pAttr);
    virtual BOOL GetQDTType(CStockAttr* pAttr, int* pType);
    virtual void DrawFieldValue(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign);
    virtual int FormatFieldValue(int nField, CString& strText);

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // TRUE when the notification changed what the board shows.
    BOOL OnActiveSymbolZNDataNotify(int nKind, void* pParam, BOOL bFlag);
    BOOL IsBoardSymbol(CStockKey* pKey);
    // Tick series 5 for types 2, 3, 4, 11 and 15, 9 for 12 and 27, else -1.
    int GetTickSeriesOfType();
    static int GetTickSeriesOfType(CStockKey* pKey);
    void RequestInfoData(CStockKey* pKey);
    BOOL UpdateBrokerData(CStockKey* pKey);
    BOOL LoadBrokerData();

    // Lays out the cells of the display type for the client rectangle less a pixel a side.
    void CalcCells();
    void CalcQDT_1(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void CalcQDT_2(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void CalcQDT_3(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void CalcQDT_4(CDC* pDC, CRect rcArea, CStockKey* pKey);
    void CalcQDT_5(CDC* pDC, CRect rcArea, CStockKey* pKey);
    // One line at the rectangle's left, or its right with flag 2, centred in
    // height and unclipped, in the DC's font; flag 0x8000 with a font first
    // keeps the text's tail that fits.
    void DrawCellText(CDC* pDC, CString strText, const CRect* pRect, UINT nFlags, CFontRef* pFont);
    void SetUpperColumnGap(int nGap) { m_nLastUpperGap = nGap; }
    int GetUpperColumnGap() const { return m_nLastUpperGap; }
    void SetLowerColumnGap(int nGap) { m_nLastLowerGap = nGap; }
    int GetLowerColumnGap() const { return m_nLastLowerGap; }
    void MoveButtons(CRect rcRow);
    void ShowButtons(BOOL bShow);
    void ResetLastWidths();
    void MeasureDigitSize(CDC* pDC);
    void MeasureTextSize(CDC* pDC);
    CSize GetDigitSize() const { return m_szDigit; }
    CSize GetTextSize() const { return m_szText; }
    int GetRowHeight() const { return std::max(m_szText.cy, m_szDigit.cy); }

    // The first value drawn at pt by the last paint: (true, its field), else (false, 1).
    std::pair<bool, int> HitTestField(CPoint pt) const;
    // Every value the last paint drew, with its field.
    const std::vector<std::pair<CRect, int>>& GetFieldAreas() const { return m_arrFieldArea; }
    // The ratio bar's two shares, as it draws them.
    void GetBarTexts(CString* pLeft, CString* pRight);
    int GetMarketMode() const { return m_nMarketMode; }
    CMUTwoStateBtn* GetModeButton(int nID) const;
    const CTickQuoteCells& GetCells() const { return m_cells; }
    int GetBuyBrokerCount() const { return m_nBuyBroker; }
    int GetSellBrokerCount() const { return m_nSellBroker; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMarketMode1();
    afx_msg void OnMarketMode2();
    DECLARE_MESSAGE_MAP()

    // Button 1101 gives mode 1, 1102 mode 2; the mode data keeps it as "TSEMarket".
    void SetMarketMode(int nMode);

    void DrawQDT1(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT3(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT5(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT6(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT7(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawBar(CDC* pDC, CRect rcBar);
    void DrawFieldTitle(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign, UINT nFormat,
                        BOOL bTrendMark);
    void DrawFieldGridFrom(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, BOOL bUpper);
    // The five levels as text rows under a row of the totals and captions.
    void DrawLevelRows(CDC* pDC, CRect rc, int nRows);
    // Rows of caption and value pairs in four equal columns.
    void DrawPlainRows(CDC* pDC, CRect rc, const int* pFields, int nCount);
    int GetLevelCount();
    // The fields of display type 4 for a symbol type, the left column's first.
    static const int* GetTemplate4Fields(int nSymbolType, int* pCount);
    // Templates 4 and 5: nRows rows of the fields' pairs over nUpperHeight pixels.
    void LayoutGridOf(CDC* pDC, CRect rcArea, const int* pFields, int nRows, int nUpperHeight);
    // The caption widths of a run of template fields in the text font.
    void MeasureTitles(CDC* pDC, const int* pFields, int nCount, int* anWidths);
    // The measuring record of a value font, looked up again only when the font changes.
    CFontRef* ValueFontRef(CFont* pFont);
    void ReloadMinuteStats(BOOL bRebuild);
    // The ratio bar's values are loaded when next drawn.
    void ReloadBarValues();
    CArray<int, int>* GetBarValues();
    int GetTextGap(CDC* pDC);

    CTickQuoteCells m_cells;
    // The columns of the last draw, cleared with the widths whenever the
    // size, the symbol or the font changes.
    int m_anLastUpperWidth[4] = {};
    int m_anLastLowerWidth[6] = {};
    int m_nLastUpperGap = 0;
    int m_nLastLowerGap = 0;
    int m_aQDTField[QDT_SYMBOL_TYPES][QDT_FIELDS] = {};
    int m_aQDTCount[QDT_SYMBOL_TYPES][2] = {};
    CArray<int, int> m_arrBarValue;
    BOOL m_bBarValuesStale = TRUE;
    CTickInfoItem m_aBuyBroker[QDT_BROKERS];
    CTickInfoItem m_aSellBroker[QDT_BROKERS];
    int m_nBuyBroker = 0;
    int m_nSellBroker = 0;
    std::vector<std::pair<CRect, int>> m_arrFieldArea;
    std::unique_ptr<CStockKey> m_pCompareKey;
    CColorSet* m_pBoardColorSet = NULL;
    CSize m_szText;
    CSize m_szDigit;
    int m_nLevelCount = -1;
    CString m_strLevelAttr;
    BYTE m_bWidthDirty = FALSE;
    std::pair<int, int> m_LastQuote {INT_MIN, INT_MIN};
    std::pair<HFONT, CFontRef*> m_valueFontRef {NULL, NULL};
    std::unique_ptr<CMUTwoStateBtn> m_pBtn1101;
    std::unique_ptr<CMUTwoStateBtn> m_pBtn1102;
    int m_nMarketMode = 2;
};
