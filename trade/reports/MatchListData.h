// The list kinds of the stock match report: orders with their fills by
// time, the fills alone, and orders with what filled of them merged. Their
// rows build their own cells; a kind chooses the list of the message result
// and the row class, and keeps its columns' part of the host's layout text.
#pragma once

#include "trade/reports/ReportDataBase.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

class CReportViewBase;
class CStockKey;

// Colour ids of a kind's header, rows and summary.
struct CMatchListColors {
    int nHeaderText;
    int nHeaderTop;
    int nHeaderBottom;
    int nSeparator;
    int nEvenRow;
    int nOddRow;
    // Summary captions 50011 to 50014, then 50015 and 50016 positive and negative.
    int anSummary[8];
};

class CMatchListData : public CReportDataBase {
public:
    CMatchListData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
        std::vector<COLUMNDESC> columns, UINT nTitleID, const CMatchListColors& colors);

    void SaveLayout() override;
    CString GetTitle() override;
    void ApplyColors(ColorSchemePtr pColors) override;
    COLORREF GetSummaryColor(UINT nID, ColorSchemePtr pColors, BOOL bPositive) override;
    std::vector<std::string> GetColumnTags() override;
    BOOL InitPaintManager() override;
    BOOL InitColumns() override;
    // The rows' live cells follow the symbol's quote; group rows never do.
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol) override;

    // A caption of the quantity columns for the main window's sales-menu kind.
    static UINT SalesCaption(UINT nCaptionID, int nSalesMenuKind);

    // A column of the rows' own class.
    static COLUMNDESC ListColumn(int nItem, UINT nCaptionID, int nAlignment, int nWidth = 80);

protected:
    // The key of the symbol in the pool, added to it first; NULL without a
    // symbol or a pool.
    static CStockKey* PoolKey(CStockkeyPoolMgr* pPool, const CString& strSymbol);

    // A row cell that shows a quote field: its item and the field.
    struct CLiveCell {
        int nItem;
        int nField;
    };

    CReportViewBase* GetHost() const;
    // The live cells of the rows of pOnly (every row with a key when NULL,
    // each key's quote updated first); whether a row changed.
    BOOL UpdateLiveRows(CStockKey* pOnly);

    std::string m_strKind;
    std::vector<COLUMNDESC> m_columns;
    UINT m_nTitleID;
    CMatchListColors m_colors;
    std::vector<CLiveCell> m_liveCells;
};

class CMatchSortDataTime : public CMatchListData {
public:
    CMatchSortDataTime(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
};

class CMatchQueryData : public CMatchListData {
public:
    CMatchQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
};

class CMatchTradeMergerData : public CMatchListData {
public:
    CMatchTradeMergerData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
};
