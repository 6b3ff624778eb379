// COrder: one order of the trade side, as order tickets, alerts and the
// order texts read and fill it. Texts are UTF-8.
#pragma once

#include "outside/muTrade/TimeMs.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>
#include <variant>
#include <vector>

class CMsgSymbol;
struct CCredit;
struct CGroupOrder;
struct ZKP_PURCHASEQUERY_REC;
struct ZKP_QUERYCREDIT_REC;
struct ZKP_QUERYHISORDER2_REC;
struct ZKP_QUERYMATCH_RECORD;
struct ZKP_QUERYORDER_RECORD;
struct ZKP_QUERYORDERDETAIL_RECORD;
struct ZKP_QUERYTRANS_RECORD;
struct ZKP_TFX_QUERYHISMATCH_REC;
struct ZKP_TFX_QUERYHISWITHDRAW_REC;
struct ZKP_TFX_QUERYMATCH_RECORD;
struct ZKP_TFX_QUERYORDERDETAIL_RECORD;
struct ZKP_TFX_QUERYORDER_RECORD;
struct ZKP_UNGAINS_REC;
class CStockKey;
class CXTPReportRecord;
class CXTPPropExchange;
class RUVServiceInfo;

// The figures of the extension block.
#define MUT_ORDER_EXT_INTS 24
// A subscription's figures (ImportStockPurchaseQueryData).
#define MUT_PQ_DATES 2
#define MUT_PQ_DATE_COUNT 7
#define MUT_PQ_CAN_APPLY 9
#define MUT_PQ_CAN_CANCEL 10

// m_dwFlags bits.
#define MUT_OF_PARTCANCEL 0x2
#define MUT_OF_STRATEGY 0x400
// m_dwFlags2: what the order allows.
#define MUT_OA_CANCEL 0x1
#define MUT_OA_MODIFY 0x2
#define MUT_OA_PRICE 0x4
// m_dwEntryKind bits of a Hong Kong order's layout.
#define MUT_EK_LOTS 0x2
#define MUT_EK_AUCTION 0x4

// IsValid's and CheckVolValid's codes (ORDER_CHECK_ERROR).
#define ORDER_CHECK_OK 1
#define ORDER_CHECK_NOSYMBOL 2
#define ORDER_CHECK_SIDE 3
#define ORDER_CHECK_VOLZERO 4
#define ORDER_CHECK_VOLMAX 5
#define ORDER_CHECK_PRICE 6
#define ORDER_CHECK_ACCOUNT 7

// Where a credit position keeps its collateral and guarantee (ints of the
// extension block) and the query server's maintenance ratio (a double).
#define MUT_EXT_COLLATERAL 0
#define MUT_EXT_GUARANTEE 1
#define MUT_EXTD_SERVERRATIO 1

// The no-value mark of a price.
#define MUT_NO_PRICE (-2147483648.0)

// MergeOptFutID's codes.
#define MUT_MERGE_OK 0
#define MUT_MERGE_FAILED 105

// State codes of an order in a query result: nothing, part or all filled.
#define MUT_STATE_UNFILLED 500
#define MUT_STATE_PARTFILLED 501
#define MUT_STATE_FILLED 502

// Report flags (m_nReportFlags).
#define MUT_RPT_ORDER 0x01
#define MUT_RPT_NEW 0x02
#define MUT_RPT_FILL 0x04
#define MUT_RPT_NOREFRESH 0x10
#define MUT_RPT_CANCEL 0x20
#define MUT_RPT_QTYCHANGE 0x40
#define MUT_RPT_FAILED 0x80
#define MUT_RPT_LIKENEW 0x800
#define MUT_RPT_PRICECHANGE 0x1000

// Status bits of a send (m_dwFlags): the service took the order; it took
// it as a pre-order, outside the product's session, for the next one (a
// sent order's bit, which a queried order's part-cancel mark shares); it
// has no trade date.
#define MUT_ORDER_ACCEPTED 0x01
#define MUT_ORDER_PREORDER 0x02
#define MUT_ORDER_NOTDATE 0x08

// The origin code (COrder::m_vOrigin) of an order the mini trade popup hands on.
#define MUT_ORIGIN_MINITRADE 1002

// A pointer that copies of its holder do not take over.
template <class T>
class CUncopiedPtr {
public:
    CUncopiedPtr() = default;
    CUncopiedPtr(const CUncopiedPtr&) { }
    CUncopiedPtr& operator=(const CUncopiedPtr&) { return *this; }
    CUncopiedPtr& operator=(T* p)
    {
        m_p = p;
        return *this;
    }
    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }

private:
    T* m_p = nullptr;
};

class COrder {
public:
    COrder();

    // Product kind (0 stocks, 5 and 10 futures, 6 options, 9, 100 to 199
    // foreign) and the code COrderUtil converts it to.
    // A strategy leg's kind, its deal: 1 futures, 2 option.
    int GetLegKind() const { return m_nDeal; }
    void SetLegKind(int nKind) { m_nDeal = nKind; }
    // The symbol's last traded price as a strategy leg last saw it.
    double GetCurrentPrice() const { return m_dPrice2; }
    void SetCurrentPrice(double dPrice) { m_dPrice2 = dPrice; }
    int GetProductKind() const { return m_nProductKind; }
    void SetProductKind(int nKind) { m_nProductKind = nKind; }
    char GetProductCode() const { return m_cProductCode; }
    void SetProductCode(char cCode) { m_cProductCode = cCode; }
    // The market of COrderUtil::Transform.
    int GetMarket() const { return m_nMarket; }
    void SetMarket(int nMarket) { m_nMarket = nMarket; }

    // Order kind (5 and 6 the futures opening and closing kinds, 16 the
    // combined one), side 'B' or 'S', order type and its second field.
    int GetOrderKind() const { return m_nOrderKind; }
    void SetOrderKind(int nKind) { m_nOrderKind = nKind; }
    char GetSide() const { return static_cast<char>(m_nBS); }
    void SetSide(char cSide) { m_nBS = cSide; }
    int GetOrderType() const { return m_nOrderType; }
    void SetOrderType(int nType) { m_nOrderType = nType; }
    int GetOrderType2() const { return m_nOrderType2; }
    void SetOrderType2(int nType) { m_nOrderType2 = nType; }

    // Trade type (0 board lots, 2 odd lots, 5 ...), as the service numbers it.
    int GetTradeType() const { return m_nTradeType; }
    void SetTradeType(int nType) { m_nTradeType = nType; }

    // Price type (0 limit, 4 market), price and its decimals (negative unset).
    int GetPriceType() const { return m_nPriceType; }
    void SetPriceType(int nType) { m_nPriceType = nType; }
    double GetPrice() const { return m_dPrice; }
    void SetPrice(double dPrice) { m_dPrice = dPrice; }
    int GetPriceDecimals() const { return m_nPriceDecimals; }
    void SetPriceDecimals(int nDecimals) { m_nPriceDecimals = nDecimals; }

    // Time in force 'R', 'I' or 'F', and the trigger condition of a
    // conditional order (0, 1, 3).
    char GetTimeInForce() const { return static_cast<char>(m_nCondition); }
    void SetTimeInForce(char cTimeInForce) { m_nCondition = cTimeInForce; }
    int GetCondition() const { return m_nTrigger; }
    void SetCondition(int nCondition) { m_nTrigger = nCondition; }
    // The record number: the tab of its group document an order opens at in
    // the trade view (1 for the tickets a symbol or an alert makes).
    int GetRecord() const { return m_nRecord; }
    void SetRecord(int nRecord) { m_nRecord = nRecord; }

    // Quantity and the order's own lot size (0: the market's).
    int GetQuantity() const { return m_nQty; }
    void SetQuantity(int nQuantity) { m_nQty = nQuantity; }
    int GetVolUnit() const;
    void SetVolUnit(int nUnit) { m_nVolUnit = nUnit; }

    // Texts: the caller's first text (the trade pane's), the symbol, its
    // name, the two id parts of an option or futures order, the account.
    const CString& GetText1() const { return m_strText1; }
    void SetText1(LPCTSTR lpszText) { m_strText1 = lpszText; }
    const CString& GetSymbol() const { return m_strSymbol; }
    // The second leg's symbol; empty for a single order.
    const CString& GetSymbol2() const { return m_strSymbol2; }
    void SetSymbol(LPCTSTR lpszSymbol) { m_strSymbol = lpszSymbol; }
    void SetSymbol2(LPCTSTR lpszSymbol) { m_strSymbol2 = lpszSymbol; }
    const CString& GetName() const { return m_strName; }
    void SetName(LPCTSTR lpszName) { m_strName = lpszName; }
    const CString& GetOptID() const { return m_strOptID; }
    void SetOptID(LPCTSTR lpszID) { m_strOptID = lpszID; }
    const CString& GetFutID() const { return m_strFutID; }
    void SetFutID(LPCTSTR lpszID) { m_strFutID = lpszID; }
    const CString& GetAccount() const { return m_strAccount; }
    void SetAccount(LPCTSTR lpszAccount) { m_strAccount = lpszAccount; }
    const CString& GetTSID() const { return m_strTSID; }
    void SetTSID(LPCTSTR lpszTSID) { m_strTSID = lpszTSID; }
    // The client's order id sent with a new order, and the service's reply.
    const CString& GetClientID() const { return m_strClientID; }
    void SetClientID(LPCTSTR lpszID) { m_strClientID = lpszID; }
    const CString& GetOrderNo() const { return m_strOrderNo; }
    void SetOrderNo(LPCTSTR lpszOrderNo) { m_strOrderNo = lpszOrderNo; }
    int GetReplyCode() const { return m_nReplyCode; }
    const CString& GetReplyText() const { return m_strReplyText; }
    void SetReply(int nCode, LPCTSTR lpszText)
    {
        m_nReplyCode = nCode;
        m_strReplyText = lpszText;
    }

    // The symbol of an option or futures order from its two id parts:
    // both joined by lpszSeparator ("/" when empty), or the one given.
    // MUT_MERGE_FAILED when neither is given or the market has no such ids.
    static int MergeOptFutID(int nMarket, LPCTSTR lpszOptID, LPCTSTR lpszFutID, CString& strOut, LPCTSTR lpszSeparator);
    // The id of a two-leg order from its legs (sides 'B' or 'S'): a futures
    // spread (deal 6) is COrderUtil::MakeFutureMProdID of the legs; an
    // option combination (deal 3) names each leg with its side,
    // "TXO...C.TF" legs giving "TXO...CB/TXO...PS.TF". MUT_MERGE_FAILED for
    // another deal, a missing leg or side, or legs of two markets; pBuf is
    // not written.
    static int MergeOptFutID(CString& strOut, char* pBuf, int nDeal, const CString& strSymbol1, int nSide1,
        const CString& strSymbol2, int nSide2);

    // 1 when volumes are shown in board lots.
    int GetVolUnitType() const;
    // The name of the unit volumes are shown in: board lots, shares or
    // contracts; empty for a deal without one.
    CString GetVolUnitTypeString() const;

    // The symbol as the rows show it: the display form (else the symbol),
    // nMode 1 with its market suffix, 0 the code alone; a two-leg order
    // shows both legs joined by "/".
    CString FormatSymbolString(int nMode) const;
    // The order-type text: the credit word of m_nOrderType (strings 48000
    // to 48006, 16 string 48009) when nCreditType allows credit, else
    // empty for cash orders.
    CString FormatOTString(int nCreditType, int nShowCash, int nReserved) const;
    // The largest volume an order of the symbol may have, in the volume
    // unit the rows show: 499 board lots or 999 odd shares on the Taiwan
    // market, 1000 contracts, 1000000 shares elsewhere.
    int GetMaxVol(CStockKey* pKey) const;
    // 1 when the order may be sent, else an ORDER_CHECK_ERROR code.
    int IsValid() const;
    // ORDER_CHECK_OK when the volume is at least one unit and at most
    // GetMaxVol; else the code of the failed bound.
    int CheckVolValid(CStockKey* pKey) const;
    // The holding's value at dPrice: volume times price, less the average
    // cost for a sell; the amount into dValue. FALSE without a volume.
    BOOL CalcHoldPrice(double dPrice, double& dValue) const;
    // A Hong Kong market order's price: the key's best price for the side
    // (the ask for a buy, the bid for a sell), put onto the exchange's
    // spread table; dPrice is kept when the key has none. 1 when set.
    int CalcPricePT4HK(CStockKey* pKey, double& dPrice, BOOL bBuy) const;
    // A price put onto the Hong Kong spread table, rounded down.
    static double FitPriceHK(double dPrice);
    // A price moved nSteps of the Hong Kong spread table's steps (negative:
    // down) from its place on the table; never below 0.
    static double StepPriceHK(double dPrice, int nSteps);
    // Clears what a send's answer writes, so the order can go again.
    void ResetNewOrderResData();
    // Every field, by its member's name.
    virtual void DoPropExchange(CXTPPropExchange* pPX);

    // The order, fill or position of one of the trading proxy's records;
    // FALSE for NULL or a record without its id, the order then unchanged.
    BOOL ImportQueryResData(const ZKP_QUERYORDER_RECORD* pRecord);
    BOOL ImportMatchResData(const ZKP_QUERYMATCH_RECORD* pRecord);
    BOOL ImportQueryFutOptData(const ZKP_TFX_QUERYORDER_RECORD* pRecord);
    BOOL ImportFutOptQueryMatchData(const ZKP_TFX_QUERYMATCH_RECORD* pRecord);
    BOOL ImportFutOptHisMatchData(const ZKP_TFX_QUERYHISMATCH_REC* pRecord);
    // One past withdrawal of a futures account: its date and application
    // time, the kind in m_nQty, the amount in m_dPrice, the bank's code and
    // account, the status and where it was applied from.
    BOOL ImportFutOptQueryWithdrawData(const ZKP_TFX_QUERYHISWITHDRAW_REC* pRecord);
    BOOL ImportGEPHisOrderResData(const ZKP_QUERYHISORDER2_REC* pRecord);
    BOOL ImportRAVStockUnGAINData(const ZKP_UNGAINS_REC* pRecord);
    // A subscription: its symbol, name (also the first text), price, lot
    // (m_nQty, the second lot m_nQty2), fee (m_adExt[0]), the application's
    // key as the client id, the record's date (m_tTradeDate), the status
    // text (m_strMessage), its seven dates as yyyymmdd from
    // m_anExt[MUT_PQ_DATES], and whether it may be applied for and
    // withdrawn (m_anExt[MUT_PQ_CAN_APPLY], m_anExt[MUT_PQ_CAN_CANCEL]).
    BOOL ImportStockPurchaseQueryData(const ZKP_PURCHASEQUERY_REC* pRecord);
    // A settled deal as the depository moved its shares: the trade date,
    // symbol, order type, side, shares in m_nQty and the price; the deal's
    // value as a 64-bit figure in figures 4 and 5, the net settlement as a
    // money figure in 0 and 1, the fee (2), tax (7), interest (8), deposit
    // (9), loan (10), collateral (11) and lending fee (12), and the shares
    // moved in 6: in for a buy, out (negative) for a sale.
    BOOL ImportBookStockResData(const ZKP_QUERYTRANS_RECORD* pRecord);
    // A credit position: order type 1 financed, 2 sold short; the shares
    // opened in m_nQty at m_dPrice on m_tOrderDate. Figure 0 the shares
    // repaid; each amount of a position twice, opened and what is still
    // open on the shares not repaid: the loan (1, 2), the collateral (3, 4),
    // the buyer's own part or deposit (5, 6) and, of a short sale, the
    // collateral and proceeds together (12, open only); the interest due
    // as a money figure in 10 and 11.
    BOOL ImportBookCreditResData(const ZKP_QUERYCREDIT_REC* pRecord);
    // Hong Kong orders and fills come in the securities records.
    BOOL ImportHKQueryResData(const ZKP_QUERYORDER_RECORD* pRecord);
    BOOL ImportHKQueryMatchData(const ZKP_QUERYMATCH_RECORD* pRecord);
    // A row of a query result: a credit position (kind in the order type,
    // shares filled, opened at the fill price on the order date), an order
    // with its fills, or one fill. FALSE without a symbol, the order then
    // unchanged.
    BOOL ImportOrder(const CCredit& credit);
    BOOL ImportOrder(const CGroupOrder& group);
    BOOL ImportOrder(const COrder& fill);
    // One entry of an order's history into a copy of the order: the entry
    // kind in m_dwFlags2, what the entry ordered, cancelled or filled, the
    // open quantity after it in m_nQty2 and its time.
    BOOL ImportQueryDetailData(const ZKP_QUERYORDERDETAIL_RECORD* pRecord);
    BOOL ImportFutOptQueryDetailData(const ZKP_TFX_QUERYORDERDETAIL_RECORD* pRecord);

    virtual ~COrder() = default;
    COrder(const COrder&) = default;
    COrder& operator=(const COrder&) = default;

    // The record's fields, in record order. Deal types (ZK_DEAL): 0 Taiwan
    // securities, 1 futures, 2 options, 3 option combination, 4 Hong Kong
    // securities, 5 foreign securities, 6 futures combination.
    int m_nDeal = 0;
    // ZK_TT.
    int m_nTradeType = 0;
    // 'B', 'S', else neither; the first leg's in combinations.
    int m_nBS = '\0';
    int m_nOrderType = 0;
    // 0 limit; 1 to 5 the named price kinds.
    int m_nPriceType = 0;
    // Position effect 0 to 3; 4 none.
    int m_nOpenClose = 4;
    // 'R' ROD, 'I' IOC, 'F' FOK.
    int m_nCondition = 'R';
    // MUT_OF_* bits.
    DWORD m_dwFlags = 0;
    time_t m_tOrderDate = 0;
    // Below 1 none; -1 shown "--".
    time_t m_tTime2 = 0;
    time_t m_tOrderTime = 0;
    CTimeMs m_tmTime3;
    double m_dPrice = 0.0;
    // Orders: the symbol's current price; bank records: an amount.
    double m_dPrice2 = 0.0;
    double m_dMatchPrice = 0.0;
    // -1 not set.
    int m_nPriceDecimals = -1;
    int m_nMatchDecimals = -1;
    int m_nQty = 0;
    int m_nMatchQty = 0;
    int m_nCancelQty = 0;
    int m_nChangeQty = 0;
    int m_nQty2 = 0;
    // MUT_OA_* actions the order allows.
    DWORD m_dwFlags2 = 0;
    // 1 success.
    int m_nResult = 0;
    CString m_strTSID;
    CString m_strAccountText3;
    CString m_strAccountName;
    CString m_strBroker;
    CString m_strBroker2;
    CString m_strSymbol;
    CString m_strSymbolDisp;
    CString m_strSymbol2;
    CString m_strSymbolDisp2;
    CString m_strOrderSeq;
    CString m_strOrderNo;
    CString m_strMessage;
    CString m_strSourceText;
    char m_chSource = '\0';
    CString m_strCurrencyName;
    CString m_strMarketName;
    CString m_strMarket;
    int m_nMarketAttr = 0;
    std::variant<std::monostate, double> m_vExtValue1;
    std::variant<std::monostate, double> m_vExtValue2;
    // An extended value as a figure; 0 where none was given.
    static double ExtFigure(const std::variant<std::monostate, double>& value)
    {
        const double* pValue = std::get_if<double>(&value);
        return pValue != nullptr ? *pValue : 0;
    }
    // Each import fills the figures its own way; 24 ints or 12 doubles.
    union {
        int m_anExt[MUT_ORDER_EXT_INTS];
        double m_adExt[MUT_ORDER_EXT_INTS / 2];
    };
    int m_anOIAdjust[4] = {0, 0, 0, 0};
    // Of a two-leg position: the second leg's side, average price and the
    // price delivered with the position.
    int m_nLegBS = '\0';
    double m_dLegMatchPrice = 0.0;
    double m_dLegRefPrice = 0.0;
    BOOL m_bSelected = FALSE;
    // MUT_EK_* layout bits of a Hong Kong order.
    DWORD m_dwEntryKind = 0;
    // The grid row that shows the order, carried by its copies so that a
    // sent copy finds its row again.
    CXTPReportRecord* m_pGridRecord = NULL;
    // The two values of the order's market in the service's market list;
    // -1 until set.
    int m_anMarketValue[2] = {-1, -1};
    // A foreign order's currency code and exchange code, and the shown
    // name of the exchange.
    CString m_strCurrency;
    CString m_strExchange;
    CString m_strExchangeName;
    // The row of a virtual-mode grid the order came from; -1 none.
    int m_nGridRow = -1;
    // The order in which a query's results came.
    int m_nSequence = 0;

    // Fields of the report notifier.
    int m_nSubType = 0;
    char m_cOrderFlag = '\0';
    // MUT_RPT_* bits.
    int m_nReportFlags = 0;
    time_t m_tShowUntil = 0;
    time_t m_tTradeDate = 0;
    CTimeMs m_tmReport;
    CTimeMs m_tmReport2;
    int m_nPriceFormat = 0;
    int m_nAccountType = 0;
    int m_nQty4 = 0;
    // The report code, and what the service's report list says of it.
    int m_nStatusCode = 0;
    // Of an order in a query result: MUT_STATE_*, 0 when the result says nothing.
    int m_nStateCode = 0;
    int m_nReportValue = 0;
    CString m_strReportName;
    CString m_strReportText;
    CString m_strUID;
    CString m_strNote;
    CString m_strSymbolName;
    CString m_strSymbolSuffix;
    CString m_strStatusName;
    CString m_strCmdTemplate;
    CString m_strDisplay2;
    CString m_strPriceUnit;
    char m_cReportAttr = '\0';
    char m_cSide1 = '\0';
    char m_cSide2 = '\0';
    double m_dPrice1 = 0.0;
    // Chooses between the two displays of a report of deal 4.
    std::variant<std::monostate, bool, int, CString> m_vDisplay;
    // Where the order was made, when it says: MUT_ORIGIN_MINITRADE the mini
    // trade popup, over whose window the send's refusals are shown.
    std::variant<std::monostate, int> m_vOrigin;
    CMsgSymbol* m_pMsgSymbol = NULL;
    int m_nService = 0;
    // The fills of an order of a query result.
    std::vector<COrder> m_arFills;
    // The service's information; a copy of the order does not take it.
    CUncopiedPtr<RUVServiceInfo> m_pServiceInfo;

private:
    int m_nProductKind = 0;
    char m_cProductCode = '\0';
    int m_nMarket = 0;
    int m_nOrderKind = 0;
    int m_nOrderType2 = 0;
    // The trigger condition of a conditional order.
    int m_nTrigger = 0;
    int m_nRecord = 0;
    int m_nVolUnit = 0;
    CString m_strText1;
    CString m_strName;
    CString m_strOptID;
    CString m_strFutID;
    CString m_strAccount;
    CString m_strClientID;
    int m_nReplyCode = 0;
    CString m_strReplyText;
};
