// The grouped kinds of the stock match report: the fills arranged by order
// number, and the fills of each symbol with its buy and sell totals. Each
// group's fill rows are followed by a buy subtotal when it bought, a sell
// subtotal when it sold, and a blank row; the kinds build every cell and
// colour themselves.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/reports/MatchListData.h"

#include <vector>

class CStockKey;

class CMatchGroupData : public CMatchListData {
public:
    CMatchGroupData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
        std::vector<COLUMNDESC> columns, UINT nTitleID, const int* pnCellColors);

    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    // The rows on screen whose STOCK cell names the symbol's key take its
    // last price; a refresh gives every row its own key's.
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol) override;

    // Colours of the cells: NO, STOCK, buy, sell, MATCHVOL, MATCHAMOUNT,
    // price up, down, unchanged, subtotal rows.
    enum CellColor { NoColor, StockColor, BuyColor, SellColor, VolColor, AmountColor, UpColor, DownColor, FlatColor,
        SubtotalColor, CellColorCount };

protected:
    // The fills of each group, in the order they are shown.
    virtual BOOL GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups) = 0;
    BOOL HasNoColumn() const { return m_bNoColumn; }

private:
    // A cell: its text and number, its text colour, its tooltip and the
    // scheme colour of its background (-1 the report's).
    struct CCell {
        CString strText;
        double dValue;
        int nColor;
        CString strTooltip;
        int nBack = -1;
    };
    void AddRow(const std::vector<CCell>& cells, ColorSchemePtr pColors);
    static void ApplyCell(CXTPReportRecordItem* pItem, const CCell& cell, ColorSchemePtr pColors);
    // The last price cell of a symbol, coloured by its change.
    CCell LivePriceCell(const CString& strSymbol, CStockKey* pKey) const;
    // A price cell at the symbol's quote field 10 or 11 shows it.
    static void MarkLimitPrice(CCell& cell, const CString& strSymbol, CStockKey* pKey);
    // The rows on screen: the scrolled page, or all while they fit; FALSE
    // when the scroll bar cannot say.
    BOOL GetShownRows(int& nFirst, int& nCount) const;
    int StockItem() const { return m_bNoColumn ? 1 : 0; }
    int LivePriceItem() const { return static_cast<int>(m_columns.size()) - 1; }
    std::vector<CCell> FillCells(const COrder& fill, CStockKey* pKey);
    std::vector<CCell> SubtotalCells(const std::vector<COrder>& fills, char cSide);
    CString FormatVolume(const COrder& first, int nQuantity) const;

    int m_anCellColors[CellColorCount];
    BOOL m_bNoColumn;
};

class CMatchArrangeByAuthNoData : public CMatchGroupData {
public:
    CMatchArrangeByAuthNoData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);

protected:
    BOOL GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups) override;
};

class CMatchStatisticsByBSData : public CMatchGroupData {
public:
    CMatchStatisticsByBSData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);

protected:
    BOOL GetGroups(COrderHelper* pHelper, std::vector<std::vector<COrder>>& groups) override;
};
