// The settings of an option chain pane: the product shown, whether the rows
// are a month's strikes or a strike's months, the sides shown, the columns
// and their kept widths, the selected month or strike with its scroll
// position, the sort, paging and the quote band's products.
#pragma once

#include "panes/ModeData.h"

class COptionModeData : public CModeData {
    DECLARE_DYNCREATE(COptionModeData)
public:
    static constexpr int MODE = 6;
    // The symbol-group type of the option catalogue.
    static constexpr int SYMBOL_GROUP_TYPE = 5;

    COptionModeData();
    COptionModeData(const COptionModeData& other);
    COptionModeData& operator=(const COptionModeData& other);
    ~COptionModeData() override;

    // "CycleSec" outside 3..180 becomes 3; the product's exchange suffix
    // "TE" becomes "TW".
    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    // "symbol" or "type,group,subgroup" (the subgroup's first symbol),
    // either before a "|" or ";"; what follows them is not used.
    void SetParam(const CString& strParam, int nArg) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // "SymbolID", "Type" and "CycleMode" have no default: a page without one
    // fails, keeping what was read before it.
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    // The first related spot of the product, for the mode a tab switches to.
    BOOL QuerySymbolID(CString* pOut) override;
    // An empty product takes the option catalogue's first.
    BOOL GetSymbolID(CString* pOut) override;
    // A symbol found in the catalogue's product list; stored unless bTestOnly.
    BOOL CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly) override;
    int FindSymbolGroup(CString* pSymbol) override;
    void ClearActiveSymbol() override { m_strSymbolID.Empty(); }
    void ClearNonUserSettings() override { InitIfNeeded(); }
    void ResetActiveSymbol() override;

    // Fonts and kept widths go back to the defaults of a mode never set up.
    void InitIfNeeded();

    // The catalogue's product IDs, each followed by ","; FALSE without the
    // catalogue or at a missing row.
    static BOOL GetOptionProductList(CString* pOut);
    // The product list holds strSymbol (as a part of it, too); pOut then
    // takes the symbol.
    static BOOL IsOptionProduct(const CString& strSymbol, CString* pOut);
    static void GetDefaultTitleIDs(CUIntArray* pOut);
    static int GetSymbolGroupType() { return SYMBOL_GROUP_TYPE; }

    CString GetLoadedSymbolID() const { return m_strLoadedSymbolID; }
    int GetType() const { return m_nType; }
    void SetType(int n) { m_nType = n; }
    int GetShowType() const { return m_nShowType; }
    void SetShowType(int n) { m_nShowType = n; }
    int GetPriceSortType() const { return m_nPriceSortType; }
    void SetPriceSortType(int n) { m_nPriceSortType = n; }
    int GetFieldType() const { return m_nFieldType; }
    void SetFieldType(int n) { m_nFieldType = n; }
    int GetSpreadQuoteType() const { return m_nSpreadQuoteType; }
    void SetSpreadQuoteType(int n) { m_nSpreadQuoteType = n; }
    int GetShowQuote() const { return m_nShowQuote; }
    void SetShowQuote(int n) { m_nShowQuote = n; }
    int GetShowArbitrage() const { return m_nShowArbitrage; }
    void SetShowArbitrage(int n) { m_nShowArbitrage = n; }
    int GetCycleMode() const { return m_nCycleMode; }
    void SetCycleMode(int n) { m_nCycleMode = n; }
    int GetCycleSec() const { return m_nCycleSec; }
    void SetCycleSec(int n) { m_nCycleSec = n; }
    int GetFirstCol() const { return m_nFirstCol; }
    void SetFirstCol(int n) { m_nFirstCol = n; }
    int GetGridAlign() const { return m_nGridAlign; }
    void SetGridAlign(int n) { m_nGridAlign = n; }
    int GetFitColumnWidth() const { return m_nFitColumnWidth; }
    void SetFitColumnWidth(int n) { m_nFitColumnWidth = n; }

    CUIntArray* GetTitleIDs() { return &m_arrTitleIDs; }
    void SetTitleIDs(const CUIntArray& ids) { m_arrTitleIDs.Copy(ids); }
    CUIntArray* GetCallGridColWidths() { return &m_arrCallGridColWidth; }
    void SetCallGridColWidths(const CUIntArray& widths) { m_arrCallGridColWidth.Copy(widths); }
    CUIntArray* GetPutGridColWidths() { return &m_arrPutGridColWidth; }
    void SetPutGridColWidths(const CUIntArray& widths) { m_arrPutGridColWidth.Copy(widths); }
    CUIntArray* GetSpreadQuoteGridColWidths() { return &m_arrSpreadQuoteGridColWidth; }
    void SetSpreadQuoteGridColWidths(const CUIntArray& widths) { m_arrSpreadQuoteGridColWidth.Copy(widths); }

    CString GetActiveItem() const { return m_strActiveItem; }
    void SetActiveItem(const CString& str) { m_strActiveItem = str; }
    CString GetScrollPosInfo() const { return m_strScrollPosInfo; }
    void SetScrollPosInfo(const CString& str) { m_strScrollPosInfo = str; }
    CString GetCallProdID() const { return m_strCallProdID; }
    void SetCallProdID(const CString& str) { m_strCallProdID = str; }
    CString GetPutProdID() const { return m_strPutProdID; }
    void SetPutProdID(const CString& str) { m_strPutProdID = str; }
    CString GetSymbolGroupInfo() const { return m_strSymbolGroupInfo; }
    void SetSymbolGroupInfo(const CString& str) { m_strSymbolGroupInfo = str; }
    CString GetPriceGapInfo() const { return m_strPriceGapInfo; }
    void SetPriceGapInfo(const CString& str) { m_strPriceGapInfo = str; }

    int GetCall() const { return m_nCall; }
    int GetSortColumn() const { return m_nSortColumn; }
    int GetAscending() const { return m_nAscending; }
    void SetSort(int nCall, int nSortColumn, int nAscending);
    CRect GetSeparator() const { return m_rcSeparator; }
    void SetSeparator(int left, int top, int right, int bottom) { m_rcSeparator.SetRect(left, top, right, bottom); }

private:
    void CopyOptionFields(const COptionModeData& src);
    // The first symbol of the subgroup of a "type,group,subgroup" path; empty
    // when a part is not found.
    static CString FirstSymbolOfGroupPath(const CString& strPath);

    CString m_strSymbolID;
    CString m_strLoadedSymbolID;
    int m_nType = 1;
    int m_nShowType = 1;
    int m_nPriceSortType = 1;
    int m_nFieldType = 1;
    int m_nSpreadQuoteType = 1;
    int m_nShowQuote = 0;
    int m_nShowArbitrage = 0;
    int m_nCycleMode = 1;
    int m_nCycleSec = 5;
    CUIntArray m_arrTitleIDs;
    CUIntArray m_arrCallGridColWidth;
    CUIntArray m_arrPutGridColWidth;
    CUIntArray m_arrSpreadQuoteGridColWidth;
    CString m_strActiveItem;
    CString m_strScrollPosInfo;
    int m_nCall = 1;
    int m_nSortColumn = -1;
    int m_nAscending = 0;
    int m_nFirstCol = -1;
    int m_nGridAlign = 1;
    int m_nFitColumnWidth = 1;
    CString m_strCallProdID;
    CString m_strPutProdID;
    CRect m_rcSeparator;
    CString m_strSymbolGroupInfo;
    CString m_strPriceGapInfo;
};
