// The edition's baskets (order buckets) as the trade layout names them: the
// securities basket and the emerging-market one here, the futures one on
// top of them. Each collects the orders its trade bar hands over, lets the
// user correct and check them and sends the checked rows. The buttons sit
// in groups under their labels, with a clock label showing the minute.
#pragma once

#include "platform/kit/XTButton.h"
#include "trade/editions/ColorLabel.h"
#include "trade/views/ViewTradeM.h"

#include <array>

#define RAVBASKET_TEMPLATE_ID 25240
// The market-price fill, and sending the checked rows.
#define RAVBASKET_MARKETPRICE_ID 753
#define RAVBASKET_SEND_ID 755
// The labels: the check, price and order groups', and the clock.
#define RAVBASKET_CHECKLABEL_ID 760
#define RAVBASKET_CLOCK_ID 761
#define RAVBASKET_PRICELABEL_ID 762
#define RAVBASKET_ORDERLABEL_ID 763

class CViewRAVTradeM : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeM)
public:
    CViewRAVTradeM();

    void OnInitialUpdate() override;
    // "[%Y-%m-%d %H:%M]" of the present minute.
    void UpdateClock();
    CColorLabel* GetClockLabel() { return &m_labels[kClockLabel]; }
    CColorLabel* GetLabel(int nIndex) { return &m_labels[static_cast<size_t>(nIndex)]; }
    // Every row but the fixed-price ones at the market, or in simulated
    // trading at the limit its side's quote fits.
    virtual void FillMarketPrices();
    // A stock row turned back to a limit order starts at its trade type's
    // price, not at its side's best quote.
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    // A stock quantity above the most an order may carry becomes that most,
    // in the cell and in the order alike; a fraction or a negative number
    // is refused and the cell shows the order's quantity again.
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    // The Delete key asks first, as a row's delete button does.
    BOOL ConfirmKeyDelete() override;
    // The edition's row: CRAVStockTradeRec.
    CStockTradeRec* CreateOrderRow(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder,
        CRowCmdLinkArray* pButtons2) override;

protected:
    static constexpr size_t kClockLabel = 1;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The controls the basket base does not move follow the select-all
    // button down by the order bar's height.
    void FollowSelectAll(int nTemplateTop, const std::array<int, 7>& tops);

    std::array<CColorLabel, 4> m_labels;
    CXTButton m_btnDelete;
    CXTButton m_btnSend;
};

class CViewRAVTradeMEmerge : public CViewRAVTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMEmerge)
public:
    CViewRAVTradeMEmerge();
};
