// COrder: one order of the trade side, as order tickets, alerts and the
// order texts read and fill it. Texts are UTF-8.
#pragma once

#include "outside/muTrade/TimeMs.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>
#include <variant>

class CMsgSymbol;
class RUVServiceInfo;

// The no-value mark of a price.
#define MUT_NO_PRICE (-2147483648.0)

// MergeOptFutID's codes.
#define MUT_MERGE_OK 0
#define MUT_MERGE_FAILED 105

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

// Status flags of a send (m_dwFlags): the service took the order, the
// follow-up is the pre-order view, no trade date, set before the checks.
#define MUT_ORDER_ACCEPTED 0x01
#define MUT_ORDER_PREORDER 0x02
#define MUT_ORDER_NOTDATE 0x08
#define MUT_ORDER_CHECKING 0x10
// What a working order allows (m_dwFlags2): bit 0 it may be cancelled.
#define MUT_ORDER_CANCELABLE 0x01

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
    COrder() = default;

    // Product kind (0 stocks, 5 and 10 futures, 6 options, 9, 100 to 199
    // foreign) and the code COrderUtil converts it to.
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
    char GetSide() const { return m_cSide; }
    void SetSide(char cSide) { m_cSide = cSide; }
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
    char GetTimeInForce() const { return m_cTimeInForce; }
    void SetTimeInForce(char cTimeInForce) { m_cTimeInForce = cTimeInForce; }
    int GetCondition() const { return m_nCondition; }
    void SetCondition(int nCondition) { m_nCondition = nCondition; }
    // The record number: the tab of its group document an order opens at in
    // the trade view (1 for the tickets a symbol or an alert makes).
    int GetRecord() const { return m_nRecord; }
    void SetRecord(int nRecord) { m_nRecord = nRecord; }

    // Quantity and the order's own lot size (0: the market's).
    int GetQuantity() const { return m_nQuantity; }
    void SetQuantity(int nQuantity) { m_nQuantity = nQuantity; }
    int GetVolUnit() const;
    void SetVolUnit(int nUnit) { m_nVolUnit = nUnit; }

    // Texts: the caller's first text (the trade pane's), the symbol, its
    // name, the two id parts of an option or futures order, the account.
    const CString& GetText1() const { return m_strText1; }
    void SetText1(LPCTSTR lpszText) { m_strText1 = lpszText; }
    const CString& GetSymbol() const { return m_strSymbol; }
    void SetSymbol(LPCTSTR lpszSymbol) { m_strSymbol = lpszSymbol; }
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

    // The report fields, as the report notifier fills them. Deal types
    // (ZK_DEAL): 0 securities, 1 futures, 2 options, 3 option combination,
    // 4 foreign securities, 5 securities of report kind 6, 6 futures spread.
    int m_nDealType = 0;
    int m_nSubType = 0;
    char m_cOrderFlag = '\0';
    // MUT_RPT_* bits.
    int m_nReportFlags = 0;
    time_t m_tOrderTime = 0;
    time_t m_tShowUntil = 0;
    time_t m_tTradeDate = 0;
    CTimeMs m_tmReport;
    CTimeMs m_tmReport2;
    double m_dMatchPrice = 0.0;
    int m_nPriceFormat = 0;
    int m_nAccountType = 0;
    int m_nOrderQty = 0;
    int m_nMatchQty = 0;
    int m_nCancelQty = 0;
    int m_nChangeQty = 0;
    int m_nQty4 = 0;
    int m_nStatusCode = 0;
    CString m_strUID;
    CString m_strAccountName;
    CString m_strNote;
    CString m_strSymbolName;
    CString m_strSymbolSuffix;
    CString m_strSymbol2;
    CString m_strStatusName;
    CString m_strCmdTemplate;
    CString m_strDisplay2;
    CString m_strPriceUnit;
    CString m_strCurrency;
    char m_cReportAttr = '\0';
    char m_cSource = '\0';
    char m_cSide1 = '\0';
    char m_cSide2 = '\0';
    double m_dPrice1 = 0.0;
    double m_dPrice2 = 0.0;
    // Chooses between the two displays of a report of deal 4.
    std::variant<std::monostate, bool, int, CString> m_vDisplay;
    CMsgSymbol* m_pMsgSymbol = NULL;
    int m_nService = 0;
    // The service's information; a copy of the order does not take it.
    CUncopiedPtr<RUVServiceInfo> m_pServiceInfo;

    // Fields the report shares with the order ticket.
    int m_nTradeType = 0;
    int m_nOrderType = 0;
    int m_nPriceType = 0;
    int m_nCondition = 0;
    char m_cSide = '\0';
    double m_dPrice = 0.0;
    CString m_strSymbol;
    CString m_strTSID;
    CString m_strOrderNo;

    // MUT_ORDER_* status flags and the actions the order allows.
    DWORD m_dwFlags = 0;
    DWORD m_dwFlags2 = 0;

private:
    int m_nProductKind = 0;
    char m_cProductCode = '\0';
    int m_nMarket = 0;
    int m_nOrderKind = 0;
    int m_nOrderType2 = 0;
    int m_nPriceDecimals = -1;
    char m_cTimeInForce = 'R';
    int m_nRecord = 0;
    int m_nQuantity = 0;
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
