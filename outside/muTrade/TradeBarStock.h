// CTradeBarStock: the securities order page of a trade bar: account,
// symbol, side, trade type, an order-type choice that follows the credit
// the account may trade on, price type, a price stepped by the symbol's
// ticks, lots and the symbol's live bid, ask and last. Its button hands the
// order it keeps to the view holding the bar: sent at once in bar mode 0,
// added to the basket in mode 1.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muUI/NumEdit.h"

#include <vector>

// Stock order types the page offers.
#define MUT_OT_CASH 0
#define MUT_OT_MARGIN 1
#define MUT_OT_SHORT 2

// Credit bits of an account.
#define MUT_CREDIT_MARGIN 0x01
#define MUT_CREDIT_SHORT 0x02

#define MUT_STOCKPAGE_TEMPLATE 4610
#define MUT_STOCKPAGE_ACCOUNT 1001
#define MUT_STOCKPAGE_SYMBOL 1002
#define MUT_STOCKPAGE_BUY 1003
#define MUT_STOCKPAGE_SELL 1004
#define MUT_STOCKPAGE_TRADETYPE 1005
#define MUT_STOCKPAGE_ORDERTYPE 1006
#define MUT_STOCKPAGE_PRICETYPE 1007
#define MUT_STOCKPAGE_PRICE 1008
#define MUT_STOCKPAGE_PRICESPIN 1009
#define MUT_STOCKPAGE_LOTS 1010
#define MUT_STOCKPAGE_BID 1011
#define MUT_STOCKPAGE_ASK 1012
#define MUT_STOCKPAGE_LAST 1013
#define MUT_STOCKPAGE_SEND 1014

class CStockKey;

class CTradeBarStock : public CTradeBarCtxBase {
public:
    CTradeBarStock();
    explicit CTradeBarStock(UINT nIDTemplate);
    ~CTradeBarStock() override;

    int GetCreditType() const { return m_nCreditType; }
    void SetCreditType(int nCreditType) { m_nCreditType = nCreditType; }

    // Cash always; margin and short where the credit bits allow them. The
    // selection falls back to the first choice when nSelect is not offered.
    void SetupOTSelection(int nCreditType, int nSelect);
    const std::vector<int>& GetOrderTypeChoices() const { return m_anOrderTypes; }
    int GetSelectedOrderType() const { return m_nSelected; }
    // The trade type (ZK_TT) the page's orders take.
    void SetTradeType(int nTradeType);
    int GetTradeType() const { return m_nTradeType; }

    // The emerging-stock page: orders of market kind 5 and trade type 9,
    // in shares at a limit, for the emerging board's symbols only. A symbol
    // of the other board leaves the page as it changes.
    void SetEmerging(BOOL bEmerging);
    BOOL IsEmerging() const { return m_bEmerging; }
    int GetDealType() const override;
    BOOL LoadOrder(const COrder& order) override;
    BOOL SyncAccount() override;
    // A new login starts on the buy side: the last user's sell is not the
    // next one's.
    void OnServiceState(LPCTSTR lpszTSID, int nState, int nArg) override;
    // The fields as an order; FALSE, with the reason shown, for a symbol the
    // market does not list or the page does not trade, no account, or no
    // price or lots.
    virtual BOOL BuildOrder(COrder& order);
    // Builds the kept order and hands it to the bar's owner.
    BOOL SubmitOrder();
    // The price moves nSteps of the symbol's ticks (negative: down).
    BOOL StepPrice(int nSteps);
    // The live prices of the symbol shown, from its quote.
    void RefreshQuote();
    const COrder& GetKeptOrder() const { return m_sendOrder; }

protected:
    BOOL OnInitDialog() override;
    // The send button says what it does: 加入 in a basket's mode, else 送出.
    void SetWndMode(int nMode) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The kind of the service's accounts the page offers.
    virtual int GetAccountKind() const;
    virtual void FillChoices();
    // The shares or contracts one unit of the lots box stands for.
    virtual int GetLotUnit(int nTradeType) const;
    // The text (a format taking the symbol) that refuses a symbol of the
    // market's type nType; 0 when the page trades it.
    virtual UINT GetSymbolTypeRefusal(int nType) const;
    // What a bare code typed takes when the market lists it so; empty for none.
    virtual CString GetSymbolSuffix() const;
    // The price nSteps of the symbol's ticks from dPrice, as the price box
    // shows it; empty where no price is left.
    virtual CString SteppedPrice(CStockKey* pKey, double dPrice, int nSteps) const;
    // A new symbol was typed (empty: none); the page may fit its fields.
    virtual void OnSymbolTaken(const CString&) {}
    // The symbol's quote key while the page watches it; NULL otherwise.
    CStockKey* SymbolKey() const;
    CString ItemText(UINT nID) const;
    // Under the program's name, as its other boxes are.
    static void ShowMessage(CWnd* pOwner, const CString& strText);
    void SetItemText(UINT nID, const CString& strText);
    static void SelectByData(CWnd* pCombo, DWORD_PTR nData);
    static DWORD_PTR SelectedData(CWnd* pCombo, DWORD_PTR nDefault);
    static void AddChoice(CWnd* pCombo, const CString& strText, int nValue);

private:
    void FillAccounts();
    void ShowOrderTypes();
    // Empties the symbol and its price when the market lists it on the other board.
    void DropSymbolOfOtherBoard();
    // The symbol typed, pooled for its quote; the last one let go.
    void WatchSymbol();
    // The symbol typed; a bare stock code the market lists with the
    // market's suffix takes it, in the field too.
    CString SymbolText();
    // The price box takes as many decimals as the symbol's ticks have.
    void FitPriceForm();

    int m_nCreditType = 0;
    std::vector<int> m_anOrderTypes {MUT_OT_CASH};
    int m_nSelected = MUT_OT_CASH;
    int m_nTradeType = 0;
    BOOL m_bEmerging = FALSE;
    CString m_strWatched;
    COrder m_sendOrder;
    // The price takes the symbol's tick decimals, the quantity whole
    // numbers; neither a sign.
    CNumEdit m_edPrice;
    CNumEdit m_edLots;
    // The account combo's item data indexes these ids.
    std::vector<CString> m_accountIDs;
};
