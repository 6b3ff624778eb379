// CQTLadderWnd3: the price ladder of the variant-3 quick-trade window, its
// child 6632 inside a four-pixel frame. Orders and cancels go to the
// window's IQuickTradeOwner. Its cells take their colours from a table of
// fourteen (background, text) pairs the settings may replace; in keyboard
// mode two markers stand at equal distances from the last price, the arrows
// move them and order at their prices, and the key table's other keys
// cancel or centre. The lock (the side-bar status) pins the limit rows and
// keeps the last price centred.
#pragma once

#include "trade/quicktrade/QTLadderHost.h"
#include "trade/quicktrade/QTMutReportCtrl3.h"

class CSideBarStatus;
class CTradeBarSetting3;
class IQuickTradeOwner;

// The user's orders of one side at one price.
using QTPriceLevel = CQTOrderLevel;

#define QT_LADDER3_COLOURS 14
#define QT_LADDER3_KEYS 10

class CQTLadderWnd3 : public CQTLadderHost {
public:
    CQTLadderWnd3();
    // The window goes while the pane is whole.
    ~CQTLadderWnd3() override;

    void SetPool(CStockkeyPoolMgr* pPool);
    void SetOwner(IQuickTradeOwner* pOwner) { m_pOwner = pOwner; }
    // Also puts the markers back.
    BOOL SetSymbol(const CString& strSymbol) override;
    BOOL SetOrders(CPtrArray* pOrders) { return SetWorkingOrders(pOrders); }
    BOOL UpdatePriceLevel(double dPrice, int nSide, CMapStringToPtr* pOrders)
    {
        return UpdatePriceOrders(dPrice, nSide, pOrders);
    }
    // pStatus may be NULL; FALSE for no setting.
    BOOL ApplySettings(CTradeBarSetting3* pSetting, CSideBarStatus* pStatus);
    void FocusLadder();
    BOOL IsLocked() const { return GetLock(); }
    BOOL IsTotalsRow(int nRow) { return IsSummaryRow(nRow); }
    // The last price's row in the middle of the rows shown.
    void CentreLastPrice();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CQTMutReportCtrl3* GetGrid() const;
    int GetKeyboardMode() const { return m_nKeyboardMode; }
    int GetBuyMarker() const { return m_nBuyMarker; }
    int GetSellMarker() const { return m_nSellMarker; }
    double GetBuyMarkerPrice() const { return m_dBuyMarkerPrice; }
    double GetSellMarkerPrice() const { return m_dSellMarkerPrice; }
    // A colour index's pair; FALSE for an index without a slot.
    BOOL GetSlotColours(int nKey, COLORREF& clrBack, COLORREF& clrText) const;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CQTLadderGrid> NewGrid() const override;
    BOOL BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps) override;
    BOOL DoSendOrder(int nBS, int nPriceType, double dPrice) override;
    BOOL DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) override;
    BOOL DoCancelAt(double dPrice, int nBS) override;
    BOOL DoCancelSide(int nBS) override;
    void Unlock() override { }
    BOOL CentresWhenLocked() const override { return FALSE; }
    BOOL CentresAfterLock() const override { return TRUE; }
    void CentreOnSymbol() override { CentreLastPrice(); }
    int RowToUpdate(int nRow, int nFirst, int nLast) override;
    const COLUMNDESC* LadderColumns() const override;
    void OnPricesBuilt(int nOldCurRow) override;
    void ColourCell(CQTReportItemText* pItem, int nKey) override;
    void ColourPriceCell(CQTReportItemText* pItem, int nRow, CStockKey* pKey) override;
    int SummaryPriceKey() const override;
    BOOL IsOrderColumn(int nColumn) const override;
    void OnFooterCommandDone(UINT nID) override;
    CXTPReportRecord* NewRecord(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons) const override;
    void CentreAfterRebuild() override { CentreLastPrice(); }

private:
    struct Slot {
        int nKey;
        COLORREF clrBack;
        COLORREF clrText;
    };

    void ToggleLock();
    void ResetMarkers();
    void ClampMarkers();
    // Up (bUp) or Down moves both markers one row apart from the last price.
    void MoveMarkers(BOOL bUp);
    BOOL HasKey(int nAction) const;
    void RefreshRows(std::initializer_list<int> rows);

    IQuickTradeOwner* m_pOwner = nullptr;
    int m_nKeyboardMode = 0;
    CUIntArray m_arrKeyActions;
    Slot m_slots[QT_LADDER3_COLOURS];
    int m_nBuyMarker = -1;
    int m_nSellMarker = -1;
    double m_dBuyMarkerPrice = 0;
    double m_dSellMarkerPrice = 0;
    BOOL m_bFirstBuilt = FALSE;
    CMap<UINT, UINT, int, int> m_mapKeys;
};
