// The Vosk edition's Hong Kong basket: the ten-column basket with the
// order's exchange, rows in the Hong Kong market layout, a market price
// that keeps the typed price, and only single orders taken from the bar.
#pragma once

#include "trade/views/ViewTradeMHK.h"

class CViewVoskTradeMHK : public CViewTradeMHK {
    DECLARE_DYNCREATE(CViewVoskTradeMHK)
public:
    BOOL BuildColumns() override;
    // Only without the Hong Kong price setting does the price button go.
    void ArrangeButtons() override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    // 0x537 -2: the order checked, asked about when it fails, and added
    // without an account given; any other command is the order view's.
    LRESULT OnVoskTradeCommand(WPARAM wParam, LPARAM lParam);

protected:
    DWORD GetRowLayout() const override;
    BOOL KeepsPriceAtMarket() const override { return TRUE; }
    // The exchange's name from the order's service.
    void PrepareRowOrder(COrder& order) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
