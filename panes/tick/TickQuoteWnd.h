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
#include <functional>
#include <initializer_list>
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
    // A row of the display templates: the symbol types it serves, its upper
    // and its lower fields.
    struct CTemplateRow {
        std::initializer_list<int> types;
        std::initializer_list<int> upper;
        std::initializer_list<int> lower;
    };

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
    // DrawCellText's flags: right-aligned; a caption too long is drawn in a
    // smaller size, else ends in an ellipsis; a figure too wide is drawn
    // whole in a smaller size.
    static constexpr UINT kCellRight = 2;
    static constexpr UINT kCellEndEllipsis = 0x4000;
    static constexpr UINT kCellShorten = 0x8000;
    // A figure as the last paint drew it: its text, what was written and where.
    struct CDrawnFigure {
        CString strText;
        CString strShown;
        CRect rcText;
    };
    // One line at the rectangle's left, or its right with kCellRight, centred
    // in height and unclipped, in the DC's font. With kCellShorten and the
    // font (of type nFontType) a figure wider than the rectangle is drawn in
    // the largest smaller size of the font table that holds it whole, and
    // only at the table's smallest size keeps the tail that fits; with
    // kCellEndEllipsis a caption so (in the text font) keeps its head.
    void DrawCellText(CDC* pDC, CString strText, const CRect* pRect, UINT nFlags, CFontRef* pFont,
                      int nFontType = 1);
    // The font of type nFontType nSteps sizes below the board's; NULL past
    // the table's smallest size or without mode data.
    CFontRef* GetSmallerFontOf(int nSteps, int nFontType);
    // The largest font below the board's size in which the text is at most
    // nWidth wide, else the smallest; NULL without a smaller size.
    CFontRef* FitCellFont(CDC* pDC, const CString& strText, int nWidth, int nFontType);
    const std::vector<CDrawnFigure>& GetDrawnFigures() const { return m_arrFigure; }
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

    // Column widths. Measuring only raises a width; clearing is the only way down.
    void ResetUpperWidths(BOOL bForce);
    void ResetLowerWidths();
    void ResetBrokerWidths();
    void SaveUpperWidths(CArray<int, int>& arrWidths);
    void RestoreUpperWidths(const CArray<int, int>& arrWidths);
    void CalcTitleWidths(CDC* pDC, int n, const int* pFields);
    void CalcTitleWidthsFrom(CDC* pDC, int nStart, int n, const int* pFields);
    void CalcValueWidths(CDC* pDC, int n, const int* pFields);
    void CalcValueWidthsFrom(CDC* pDC, int nStart, int n, const int* pFields);
    // The widest left and right value of a run of template fields as they read now.
    CTickQuoteCells::CValueWidths MeasureValueWidths(CDC* pDC, int nStart, int n, const int* pFields);
    // Display types 1 to 5 lay their pairs out again once a value has grown
    // past what the cells were laid out for, so a figure is never cut.
    void FitCellsToValues();
    void CalcLevelHeaderWidths(CDC* pDC);
    void CalcLevelColumnWidths(CDC* pDC);
    void CalcLevelPriceWidths(CDC* pDC);
    void CalcLevelBarWidths(CDC* pDC);
    void EqualiseOuterColumns();
    void CalcBrokerWidths(CDC* pDC);
    // The upper widths as caption and value columns; an overflowing row
    // narrows its captions first.
    int FitUpperColumns(CRect rc, int* pGap);
    // The upper widths as the four figure columns of the level table without bars.
    int FitLevelColumns(CRect rc, int* pGap);
    int FitLowerColumns(CRect rc, int* pGap);
    int FitBrokerColumns(CRect rc, int* pGap);
    BOOL DistributeWidths(int nTotal, int* pWidths, int nCount);
    const int* GetUpperWidths() const { return m_anUpperWidth; }
    const int* GetLowerWidths() const { return m_anLowerWidth; }
    const int* GetBrokerWidths() const { return m_anBrokerWidth; }
    void SetUpperWidths(const int anWidths[4]) { std::copy(anWidths, anWidths + 4, m_anUpperWidth); }
    void SetLowerWidths(const int anWidths[6]) { std::copy(anWidths, anWidths + 6, m_anLowerWidth); }
    void SetBrokerWidths(const int anWidths[6]) { std::copy(anWidths, anWidths + 6, m_anBrokerWidth); }

    // Field drawing.
    // A total bid or ask volume in parentheses, as the quote tables format it.
    static void FormatTotal(CStockKey* pKey, int nField, CString& strText);
    int GetMarkWidth(CDC* pDC, int nField, int nValue);
    void DrawFieldRatio(CDC* pDC, CRect rcText, CRect rcBounds, int nField);
    int DrawFieldRows(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, int nGap, int nFixedWidth,
                      BOOL bSkipLevelFields);
    void DrawFieldGrid(CDC* pDC, int nCount, CRect rc, const int* pFields, int nGap, int nFixedWidth,
                       BOOL bSkipLevelFields, BOOL bUpper);
    void DrawFieldGridFrom(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, int nGap,
                           int nFixedWidth, BOOL bSkipLevelFields, BOOL bUpper);
    // The bottom the row after the last one drawn would have.
    int DrawLevelsNoBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows);
    int DrawLevelsWithBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows);
    // The largest of the ten level volumes, 0 when none is positive.
    int GetMaxLevelVolume();
    void DrawBrokerTable(CDC* pDC, CRect rc, int nGap, int nFixedWidth);
    void SumBrokerVolumes(double* pBuy, double* pSell);
    int DrawFieldTable(CDC* pDC, int nCount, CRect rc, const int* pFields, int nGap, int nFixedWidth,
                       BOOL bSkipLevelFields);
    // FALSE only when extended attribute 7 says 1.
    BOOL IsBarShown(CStockAttr* pAttr);

    // The direct procedures place everything while they draw.
    void DrawQDT1Direct(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT2Direct(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT3Direct(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT5Direct(CDC* pDC, CRect rc, CStockAttr* pAttr);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMarketMode1();
    afx_msg void OnMarketMode2();
    DECLARE_MESSAGE_MAP()

    // The template table cleared and filled from the rows.
    void LoadTemplateRows(const CTemplateRow* pRows, size_t nRows);
    // Button 1101 gives mode 1, 1102 mode 2; the mode data keeps it as "TSEMarket".
    void SetMarketMode(int nMode);
    // An index's lists of the second market, which mode 2 reads.
    void RequestMarketLists();

    // The procedure of a display type, of the laid-out set or the direct one.
    void DrawDisplayType(CDC* pDC, CRect rc, CStockAttr* pAttr, int nType, BOOL bDirect);
    void DrawQDT1(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT3(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT5(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT6(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawQDT7(CDC* pDC, CRect rc, CStockAttr* pAttr);
    void DrawTimedStep(CStockAttr* pAttr, const char* pszLine, const std::function<void()>& step);
    void DrawBar(CDC* pDC, CRect rcBar);
    // A share of the ratio bar among the figures the paint drew.
    void RememberBarShare(CDC* pDC, CFont* pFont, const CString& strText, CRect rc, UINT nAlign);
    void DrawFieldTitle(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign, UINT nFormat,
                        BOOL bTrendMark);
    int GetLevelCount();
    // The letter after a last price for the data's kind or the trading state,
    // empty when none applies; the data's kind only in a session when bInTradingOnly.
    static CString GetLastPriceLetter(CStockKey* pKey, BOOL bInTradingOnly, int* pColor);
    // The last price's mark at the right of *pText, which then ends left of it;
    // FALSE when the tick mark does not fit and the value is not to be drawn.
    BOOL DrawLastPriceMark(CDC* pDC, CRect* pText, int nValue);
    // The change's triangle left of its text, which then starts right of it;
    // FALSE when the cell has no room for the triangle and a digit.
    BOOL DrawChangeTriangle(CDC* pDC, CRect* pText, const CString& strText, BOOL bUp, COLORREF crText);
    void DrawLimitValue(CDC* pDC, CRect rcText, CRect rcBounds, const CString& strText, int nAlign, CFont* pFont,
                        int nBack, int nColor);
    static int GetTradeVolumeColor(CStockKey* pKey);
    // One text flush right in a board font, shortened with an ellipsis to rc.
    void DrawBoardText(CDC* pDC, const CString& strText, CRect rc, int nFontType, COLORREF crText,
                       COLORREF crBack);
    // The five-level table in rcL with nRows rows, fitted to rcFit from nGap:
    // with bars when they are wide enough and some level has volume.
    void DrawLevelTable(CDC* pDC, CRect rcL, int nRows, CRect rcFit, int nGap, BOOL bEqualise);
    // Fields 130 and 186 for the sub types that show them, else NULL; their
    // widths measured; their rows drawn, with the height they took.
    static const int* GetExtraFields(CStockAttr* pAttr);
    void CalcExtraWidths(CDC* pDC, CStockAttr* pAttr);
    int DrawExtraRows(CDC* pDC, CRect rc, CStockAttr* pAttr, int nGap, int nFixed);
    // With extended attribute 8 at 1: the lower fields, or the best bid and
    // ask for the symbol of string 60085; the height they took.
    int DrawLowerOrBest(CDC* pDC, CRect rcRest, CStockAttr* pAttr, const int* pFields, int nLower, int nGap,
                        int nFixed);
    // The ratio bar from y when shown, then the level table by extended
    // attribute 8 (none at 1, six rows without it, else its value plus one).
    void DrawBarAndLevels(CDC* pDC, CRect rc, int y, CStockAttr* pAttr, int nLevelAttr, const CString& strLevelAttr);
    void DrawQDT4Type6(CDC* pDC);
    void DoDrawQDT4Type6(CDC* pDC, CRect rc, CStockAttr* pAttr, const int* pFields, int nCount);
    // Keeps the widths as the last drawn; TRUE when they differed.
    static BOOL RememberLastWidths(int* anLast, const int* anWidths, int nCount);

    // The fields of display type 4 for a symbol type, the left column's first.
    static const int* GetTemplate4Fields(int nSymbolType, int* pCount);
    // Templates 4 and 5: nRows rows of the fields' pairs over nUpperHeight pixels.
    void LayoutGridOf(CDC* pDC, CRect rcArea, const int* pFields, int nRows, int nUpperHeight);
    // The caption column widths of a run of template fields, field by field,
    // as the board's measuring left them.
    void TitleColumnsOf(int nCount, int* anWidths) const;
    // The measuring record of a value font, looked up again only when the font changes.
    CFontRef* ValueFontRef(CFont* pFont);
    void ReloadMinuteStats(BOOL bRebuild);
    // The ratio bar's values are loaded when next drawn.
    void ReloadBarValues();
    CArray<int, int>* GetBarValues();
    int GetTextGap(CDC* pDC);
    // What display types 1 to 5 lay out for now, and what their values need.
    CTickQuoteCells::CValueWidths MeasureLayoutValues(CDC* pDC, CStockAttr* pAttr, int nType);

    CTickQuoteCells m_cells;
    // The value widths the cells were laid out for: they only grow until the
    // symbol or the font changes.
    CTickQuoteCells::CValueWidths m_laidValues;
    int m_anUpperWidth[4] = {};
    int m_anLowerWidth[6] = {};
    int m_anBrokerWidth[6] = {};
    int m_nOuterWidth = 0;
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
    std::vector<CDrawnFigure> m_arrFigure;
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
