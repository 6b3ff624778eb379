// CStockTradeRec: the base of every row of the report grids: one COrder
// shown (not owned), the row's colours by the trade service's row colour
// mode, the texts the grid measures virtual rows by, and the data behind
// the row's pickers and spin boxes.
#pragma once

#include "outside/muTrade/PickerDataProvider.h"
#include "outside/muTrade/SpinTableProvider.h"
#include "platform/kit.h"

#include <any>
#include <climits>
#include <memory>

class CColorSet;
class COrder;
class CMutVolPicker;
class CStockKey;
class CTableNumSpinCtrl;
class CViewTitleReport;
class CTradeReportPane;
class CQuickReportPane;
class CRowCmdLinkArray;
class CMutRecItemComboSpin;

class CStockTradeRec : public CXTPReportRecord, public CPickerDataProvider, public CSpinTableProvider {
    DECLARE_DYNAMIC(CStockTradeRec)
public:
    CStockTradeRec() = default;
    // The order-entry row of a basket: its cells by the order's market
    // kind, the row's check and its two button strips, which the row's
    // cells take. The row shows pOrder; the view deletes it. No cells for
    // a NULL order.
    CStockTradeRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    ~CStockTradeRec() override;

    // Futures and options entry; strategy legs take the fixed one.
    void AddFutOptOrderCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    void AddFutOptFixedOrderCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder);

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    virtual CString GetColumnText(CWnd* pParent, CXTPReportRow* pRow, int nItem);
    // The caption of a cell of a virtual-mode row of a view's grid, which
    // the row's item metrics draw and the grid measures; empty in the base.
    virtual CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem);
    virtual CString GetTradeReportColumnText(CTradeReportPane* pPane, CXTPReportRow* pRow, int nItem);
    virtual CString GetQuickReportColumnText(CQuickReportPane* pPane, CXTPReportRow* pRow, int nItem);
    virtual COLORREF GetSideColor();
    virtual COLORREF GetRowBkColor(int nRow);

    // The text the grid measures a virtual row's cell by, for its parent.
    CString GetColumnTextFor(CWnd* pParent, CXTPReportRow* pRow, int nItem);

    CStockTradeRec* SetOrder(COrder* pOrder)
    {
        m_pOrder = pOrder;
        return this;
    }
    COrder* GetOrder() { return m_pOrder; }
    const COrder* GetOrder() const { return m_pOrder; }
    // The word a detail row keeps for its dialog, which reads it back when
    // it works out the quantity each entry left open.
    void SetDetailKind(int nKind) { m_nDetailKind = nKind; }
    int GetDetailKind() const { return m_nDetailKind; }
    void SetUserData(const std::any& data) { m_anyData = data; }
    std::any GetUserData() const { return m_anyData; }
    void SetMarked(BOOL bMarked) { m_bMarked = bMarked ? 1 : 0; }
    BOOL IsMarked() const { return m_bMarked; }
    void SetMaxVolume(int nMax) { m_nMaxVolume = nMax; }
    void SetPriceFixed(BOOL bFixed) { m_bPriceFixed = bFixed ? 1 : 0; }
    BOOL IsPriceFixed() const { return m_bPriceFixed; }
    // A strategy leg's limit price was taken from a quote: later quotes
    // leave it.
    void SetPriceInitialised(BOOL bInitialised) { m_bPriceInitialised = bInitialised ? 1 : 0; }
    BOOL IsPriceInitialised() const { return m_bPriceInitialised; }

    static void SetSideTextColor(CXTPReportRecordItem* pItem, COrder* pOrder, BOOL bSecondLeg);
    static void SetSideTextColorByTSID(CXTPReportRecordItem* pItem, CString strTSID, int nBS);
    static CString GetPriceFormat(int nDecimals);
    static int GetRowIndexInParent(CXTPReportRow* pRow);
    // The order of the row that holds the cell; NULL when there is none.
    static COrder* OrderOfItem(CXTPReportRecordItem* pItem);
    // A fresh key of a symbol, with its quote; NULL when the symbol has none.
    static std::unique_ptr<CStockKey> FindStockKey(const CString& strSymbol);

    void CalcItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    // A virtual row's metrics: the caption GetCellCaption gives for the
    // grid's view, then the base row's colours and fonts.
    void CalcCaptionMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    // Text and background both from the grid's colour set, or, for a side
    // background or without a set, both as CalcItemMetrics gives them.
    void CalcItemMetricsColorSet(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    void ApplyColorSetMetrics(int nMode, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
        XTP_REPORTRECORDITEM_METRICS* pMetrics, CColorSet* pColorSet);
    void CalcItemMetricsVirtual(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);

    int FillPickerData(CObject* pPicker) override;
    BOOL SetupVolumePicker(CMutVolPicker* pPicker);
    double GetSpinValue(void* pUserData, int nSteps, CTableNumSpinCtrl* pSpin, double dValue) override;
    int GetSpinFormat(void* pUserData, CTableNumSpinCtrl* pSpin, CString& strFormat) override;

protected:
    void AddStockOrderCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    void AddForeignOrderCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    void AddHKOrderTypeCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    void AddHKMarketCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
    CMutRecItemComboSpin* AddItemPrice(CMutRecItemComboSpin* pPrice);

    // The background of the row colour mode nMode (0 side, 1 alternating by
    // the row's place, colour-set entries when pColorSet is given).
    void ApplyRowColorMode(int nMode, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics,
        CColorSet* pColorSet);
    double GetPriceSpinValue(int nSteps, double dValue);
    double GetVolumeSpinValue(int nSteps, double dValue);

    COrder* m_pOrder = nullptr;
    int m_nDetailKind = 0;
    std::any m_anyData;
    BYTE m_bMarked = 0;
    int m_nMaxVolume = INT_MAX;
    BYTE m_bPriceFixed = 1;
    BYTE m_bPriceInitialised = 0;
};

// The text of a price kind when a price cell shows no number.
CString GetOrderPriceTypeText(const COrder* pOrder);
CString GetPriceTypeText(int nTradeType, int nPriceType);
