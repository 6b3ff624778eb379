// The data kinds of the open-interest reports: the positions' summary, their
// detail by match, the day's offsets, and the second window's real-time
// summary and detail. One row per leg of COrderHelper's entries, flat and in
// entry order; the price cells follow the live quote and are marked at the
// day's limits.
#pragma once

#include "trade/reports/MatchListData.h"

#include <set>
#include <string>
#include <vector>

class COrder;
class CXTPReportRecord;
struct CPairOrder;
typedef std::vector<CPairOrder> CPairOrderVector;

// What sets one kind apart: its columns and colours by item id.
struct CFXOPTOIKindTable {
    const char* pszKind;
    UINT nTitleID;
    UINT nFirstCaption;
    int nColumns;
    std::set<int> leftItems;
    int nSummaryColor;
    // The item that shows the leg's name, the live price item, the
    // quote-tested price items.
    int nNameItem;
    int nLiveItem;
    std::set<int> testedItems;
    // Items hidden with sales-menu kind 1, and whether the kind needs a main
    // window for its columns.
    std::set<int> salesHidden;
    BOOL bNeedsFrame;
};

class CFXOPTOIQueryData : public CMatchListData {
public:
    BOOL InitColumns() override;
    BOOL InitPaintManager() override;
    COLORREF GetSummaryColor(UINT nID, ColorSchemePtr pColors, BOOL bPositive) override;
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol) override;

    // Colour ids of a cell by item (the scheme's colour 1 for none).
    virtual int CellColor(int nItem, const COrder& leg, double dValue, CStockKey* pKey) const = 0;
    // The text of a cell of a leg (bSecond for a position's second leg).
    virtual CString CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const = 0;

protected:
    CFXOPTOIQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, CFXOPTOIKindTable table);
    // The entries of the kind's view of pHelper; NULL without a result.
    virtual CPairOrderVector* View(COrderHelper* pHelper) const = 0;
    virtual void AddEntry(const CPairOrder& entry, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors);
    // The leg's row; FALSE when a record or a cell could not be added.
    BOOL AddLegRow(COrder& leg, BOOL bSecond, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors, int nCells);
    int GetSalesMenuKind() const;
    // The visibility of the columns by their tags; positions past the tags stay visible.
    virtual std::vector<BOOL> ReadVisibility();
    // The live cells of a row whose name item shows the key's name.
    void UpdatePriceCells(CXTPReportRecord* pRecord, CStockKey* pKey, ColorSchemePtr pColors);

    CFXOPTOIKindTable m_table;
};

// The summary by position (page 0): category, contract, side, match price,
// open volume, its profit or loss, live price, both margins, balance.
class CFXOPTOICollectQueryData : public CFXOPTOIQueryData {
public:
    CFXOPTOICollectQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    int CellColor(int nItem, const COrder& leg, double dValue, CStockKey* pKey) const override;
    CString CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const override;

protected:
    CPairOrderVector* View(COrderHelper* pHelper) const override;
};

// The detail by match (page 1): the summary's cells with the match date,
// authorisation and match numbers.
class CFXOPTOIClassificationQueryData : public CFXOPTOIQueryData {
public:
    CFXOPTOIClassificationQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    int CellColor(int nItem, const COrder& leg, double dValue, CStockKey* pKey) const override;
    CString CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const override;

protected:
    CFXOPTOIClassificationQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, CFXOPTOIKindTable table);
    CPairOrderVector* View(COrderHelper* pHelper) const override;
};

// The day's offsets (page 2): the closing leg's row, then (but for
// sales-menu kind 1) the opening leg's without volume and profit.
class CFXOPTOffsetQueryData : public CFXOPTOIQueryData {
public:
    CFXOPTOffsetQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    int CellColor(int nItem, const COrder& leg, double dValue, CStockKey* pKey) const override;
    CString CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const override;
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;

protected:
    CPairOrderVector* View(COrderHelper* pHelper) const override;
    void AddEntry(const CPairOrder& entry, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
};

// The second window's summary: the summary's columns without the category
// and the margins.
class CFXOPTOIRealTimeQueryData : public CFXOPTOIQueryData {
public:
    CFXOPTOIRealTimeQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    int CellColor(int nItem, const COrder& leg, double dValue, CStockKey* pKey) const override;
    CString CellText(int nItem, const COrder& leg, BOOL bSecond, CStockKey* pKey) const override;

protected:
    CPairOrderVector* View(COrderHelper* pHelper) const override;
};

// The second window's detail: the detail kind whose saved segment names
// ten of its columns by their own tags.
class CFXOPTOIClassificationQueryData2 : public CFXOPTOIClassificationQueryData {
public:
    CFXOPTOIClassificationQueryData2(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    std::vector<std::string> GetColumnTags() override;
    void SaveLayout() override;

protected:
    std::vector<BOOL> ReadVisibility() override;
};
