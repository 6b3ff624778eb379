// CDealMgr: the trade manager: the active trade service of the user's list,
// each service's connection state, its trading-system object, the requests
// run on it and the orders sent through it. With no trade service (an empty
// list) there is nothing to trade and every look-up answers FALSE.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/include/LotSizeProvider.h"
#include "outside/muTrade/MutQueryOwner.h"
#include "outside/muTrade/TradeCenter.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/TradePriceSetting.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muTrade/TradeUnitConverter.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class COrder;
class CPtrArray;
class CWnd;

// RequestDoSign's option: a request that must be signed even where the
// service asks no certificate.
#define MUT_SIGN_REQUIRED 1

// What SendOrder does with its orders.
typedef int AUTH_OPTION;
#define MUT_AUTH_NEW 0
#define MUT_AUTH_CANCEL 1
#define MUT_AUTH_MODIFY 2

// To a basket's window after a send: the accounts' data changed (wParam
// the sender, lParam 2).
#define MUT_WM_ACCOUNT_CHANGED 0x563

// A service's default order settings: thirteen ints, the first the side.
#define MUT_TDS_COUNT 13
// The password-change policy: 1 logs out after every forced change.
#define MUT_TDS_PWDCHANGE_POLICY 12
// Non-zero keeps a service's login bar when it logs in (byte 24).
#define MUT_TDS_KEEP_LOGINBAR 6

struct TradeDefaultSetting {
    TradeDefaultSetting();
    int m_nValues[MUT_TDS_COUNT];
};

// One setting of the trade manager, by type.
struct DealMgrParam {
    int m_nType;
    int m_nValue;
};

// One report code of a service's report kind (a market group): whether its
// reports show (GetReportShowFlag's value) and its name.
// The limits a service sets on one account view (by view id): values 1, 3
// and 5 and texts 2 and 4, each value -1 where the service sets none.
struct CViewSettingInfo {
    int m_nValues[6] = {-1, -1, -1, -1, -1, -1};
    CString m_strTexts[6];
};

// A market a service trades, by its code: its name, two market numbers,
// one more market value and its order type.
struct CMarketInfo {
    CString m_strCode;
    CString m_strName;
    int m_nValue1 = -1;
    int m_nValue2 = -1;
    int m_nFlag = 0;
    int m_nOrderType = 0;
};

// A currency or an exchange a service names: its code and name.
struct CCurrencyInfo {
    CString m_strCode;
    CString m_strName;
};
typedef CCurrencyInfo CExchangeInfo;

// A report code of an account type: its value, a third value (1 when the
// entry gives none), its name and a second text.
struct CActReportInfo {
    int m_nCode = 0;
    int m_nValue = 0;
    int m_nThirdValue = 1;
    CString m_strName;
    CString m_strText;
};

// The position effects of GetOffSetAry: automatic to day trade.
#define MUT_OFFSET_AUTO 0
#define MUT_OFFSET_DAYTRADE 3

// Trade-bar types of GetTradeBarType.
#define MUT_TRADEBAR_ORDER 0
#define MUT_TRADEBAR_WEB 1

// Trade kinds of GetAccountSupportTrade.
#define MUT_SUPPORT_STOCK 0x01
#define MUT_SUPPORT_FUTURES 0x02
#define MUT_SUPPORT_OPTIONS 0x04
#define MUT_SUPPORT_HKSTOCK 0x10
// The bit the time-and-sales pane reads as the trade-alert service.
#define MUT_SUPPORT_ALERTTS 0x10

class CDealMgr : public ILotSizeProvider {
public:
    CDealMgr();
    CDealMgr(const CDealMgr&) = delete;
    CDealMgr& operator=(const CDealMgr&) = delete;

    // The frame that owns the trade side; FALSE without one.
    BOOL Init(CWnd* pFrame, int nMode, LPCTSTR lpszText, int nFlag);
    void Term();
    BOOL IsInit() const { return m_pFrame != NULL; }
    BOOL SetParam(const DealMgrParam& param);
    // FALSE, leaving nValue, for a type never set.
    BOOL GetParam(int nType, int& nValue) const;

    // The trade screens' colours, fed from the language pack.
    static CTradeColor oColor;
    // The account last chosen in a trade window, and in an account view,
    // for securities and for futures and options.
    static CString strAccLastTradeID;
    static CString strAccLastTradeIDFutOpt;
    static CString strViewAccLastTradeID;
    static CString strViewAccLastTradeIDFutOpt;

    // FALSE when the proxy offers no service nIndex.
    BOOL SetActService(int nIndex);
    int GetActService() const { return m_nActService; }
    CString GetActServiceTSID() const;

    // 0 for a service the proxy does not offer.
    int TradeConnState(int nIndex) const;
    void SetConnState(int nState, LPCTSTR lpszTSID);

    // A service logged in or out: the order pages offer credit order types
    // while one of its securities accounts trades on credit.
    BOOL UpdateAccount(LPCTSTR lpszTSID);
    // A service's account record; bLogout 1 when the service logged out.
    BOOL UpdateAccount(const void* pRecord, int bLogout);
    // The trade settings kept in the folder's TradeSetting.xml; a missing or
    // unreadable file gives the defaults (the second with a log line).
    BOOL LoadSetting(LPCTSTR lpszFolder);
    const CString& GetSettingFolder() const { return m_strSettingFolder; }

    // The simulation type of the coming login: 0 none, 1 or 2.
    void SetTradeSimType(int nType);
    BOOL IsTradeSimType(int nType) const;
    // The kind a trade type's trade date is kept under: the securities
    // date (0) for the stock trade types, the futures and options date (3)
    // for their product kinds 5 to 8 and 10, the foreign date (100) for
    // 100 to 199.
    static int ConvertTT2TDateType(int nTradeType);
    // Whether a trade type is a securities one: 0 to 4, 9 and 11.
    static BOOL IsStockTT(int nTradeType);
    // The fee and sale-tax rates read anew, from the login's texts where it
    // gives them, else the market's standard rates.
    void InitTaxAndFee();
    BOOL IsTaxAndFeeInit() const { return m_bTaxAndFee; }
    // A fill's fee (at least the minimum) and, for a sale, its tax, as the
    // rates estimate them for a value.
    double EstimateFee(double dValue) const;
    double EstimateTax(char cSide, double dValue) const;
    // The credit bits (MUT_CREDIT_*) the order pages offer order types for;
    // cash only until a logged-in service's accounts say otherwise.
    int GetCreditType() const { return m_nCreditType; }
    void SetCreditType(int nCreditType) { m_nCreditType = nCreditType; }

    // The trading-system object of a service (NULL or empty: the active
    // one); empty when there is none.
    CTSPtr<ITSObject> GetTSObject(LPCTSTR lpszTSID = NULL) const;
    // The configuration object of a service (NULL or empty: the active one);
    // empty when there is none.
    CTSPtr<ITSConfig> GetConfigObject(LPCTSTR lpszTSID = NULL) const;
    // The service's name as its list gives it; its id when it has none.
    CString GetServiceDisplayName(LPCTSTR lpszTSID) const;
    // The account maintenance dialog: the active service's logged-in
    // accounts, modal over pFrame. FALSE, showing nothing, while the active
    // service has no login.
    BOOL SetMaintAcct(CWnd* pFrame);
    // A service's logged-in accounts, read anew from its trading-system
    // object; NULL for a service the proxy does not offer.
    CTradeServiceMut* GetTradeService(LPCTSTR lpszTSID);
    // Sends the request and waits for its answer on this thread; FALSE when
    // it cannot be sent or gives no answer. The answer's code is the caller's.
    BOOL HandleRequest(ITSRequest* pRequest, ITSResult** ppResult, int nSync, int nShowError) const;
    // The account information of a request: the object's account of that
    // number (its kind, identity and kept password), the key and the
    // request kind character. FALSE without an object or record.
    BOOL BuildRequestAccInfo(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, LPCTSTR lpszTradeID, LPCTSTR lpszTradeKey,
        char cKind) const;
    // Signs a request for the service's login lpszUID with the certificate
    // the login gave the account kind (1 securities, 2 futures and options,
    // 3 Hong Kong) or, when nCertType is not -1, that trade type: the
    // login's sign string, signed by the brokerage's plug-in while it holds
    // the certificate valid. A kind the service asks no certificate for
    // sends unsigned unless nOption is MUT_SIGN_REQUIRED. FALSE means do not
    // send: no such service or login, no plug-in, or a refused signature.
    // pParent is the window the request is sent from.
    BOOL RequestDoSign(LPCTSTR lpszTSID, LPCTSTR lpszUID, ITSRequest* pRequest, int nAccKind, CWnd* pParent,
        int nCertType, int nOption) const;
    // Sends, cancels (MUT_AUTH_CANCEL, through the service's multi-cancel
    // page) or changes (MUT_AUTH_MODIFY) securities, futures and options and
    // Hong Kong orders (COrder*, rows of COrderRows) on the calling thread, each for its service (the
    // active one when it names none) and account. Each order receives its
    // reply and MUT_ORDER_ACCEPTED when the service took it; the refusals
    // are shown in one box over pOwner. *pOut, the number taken, asks the
    // caller for its follow-up when non-zero. TRUE when all were taken.
    BOOL SendOrder(const CPtrArray& orders, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner);
    BOOL SendOrder(COrder* pOrder, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner);
    // Whether the cancels may go: TRUE without a question when the user
    // turned it off, else the user's answer to one naming each order.
    BOOL ConfirmCancel(const CPtrArray& orders, CWnd* pOwner) const;
    // A basket's send: when an order was taken, pNotifyWnd is told that the
    // accounts' data changed (0x563, the owner and 2), so that its views
    // query again; bClear is the user's clear-after-send setting.
    BOOL SendOrder(
        const CPtrArray& orders, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner, CWnd* pNotifyWnd, BOOL bClear);
    // The order's trade date, today in Taipei (the simulated market's day
    // where it runs); MUT_ORDER_NOTDATE on a day without trading (weekends,
    // New Year's Day). FALSE for NULL or without a trade date.
    BOOL GetOrderTDate(COrder* pOrder) const;
    // Whether the service takes the new order now (COrderSession::TakesOrder).
    static BOOL IsOrderInSession(const COrder& order);
    // Whether the symbol's product is in a product group of table nTable
    // (2 the futures products) that also holds strProduct (any product when
    // empty); FALSE for a symbol the market does not know.
    static BOOL IsInGroup(LPCTSTR lpszID, int nTable, const CString& strProduct, CString strGroup);
    // The outstanding account query: the latest a view started. Its view
    // forgets it when the query ends or the view closes.
    void SetOutstandingQuery(IMutQueryOwner* pOwner) { m_pOutstanding = pOwner; }
    void ForgetQuery(IMutQueryOwner* pOwner);
    // The views call it before another view takes over: the outstanding
    // query is dropped and its view is ready for the next. The manager's own
    // requests run to their answer on the calling thread, so none of them waits.
    void CancelRequest();

    // The value lpszKey of a service's entry in the trade-service list;
    // FALSE, with an empty text, when the entry has none.
    BOOL GetServiceValue(LPCTSTR lpszTSID, LPCTSTR lpszKey, CString& strValue) const;
    // A service's report codes by report kind, from its list entry's
    // "ActReports" ("kind:code:value[:name];..."). FALSE for a service the
    // proxy does not offer.
    BOOL GetActReportInfoList(LPCTSTR lpszTSID, std::map<WORD, std::vector<CActReportInfo>>& reports) const;
    // A service's account-view limits by view id, from its list entry's
    // "ViewSettings" ("view:v1:t2:v3:t4:v5;...", an empty field for none).
    BOOL GetViewSetting(LPCTSTR lpszTSID, std::map<int, CViewSettingInfo>& settings) const;
    // A service's order sources by source kind, code to name, from
    // "Sources" ("kind:code:name;...").
    BOOL GetSourceList(LPCTSTR lpszTSID, std::map<WORD, std::map<CString, CString>>& sources) const;
    // The markets a service trades, from its list entry's "Markets"
    // ("code:name:value1:value2:flag:ordertype;..."), in the entry's order.
    BOOL GetSupportMarket(LPCTSTR lpszTSID, std::vector<CMarketInfo>& markets) const;
    // Its currencies and exchanges, from "Currencies" and "Exchanges"
    // ("code:name;...").
    BOOL GetSupportCurrency(LPCTSTR lpszTSID, std::vector<CCurrencyInfo>& currencies) const;
    BOOL GetSupportExchange(LPCTSTR lpszTSID, std::vector<CExchangeInfo>& exchanges) const;
    // Its extra configuration and broker information, from "ExtraConfig"
    // and "BrokerInfo" ("key:value;..."); an extra configuration value is
    // all after its key's ':', since its addresses hold ':' of their own.
    BOOL GetExtraConfig(LPCTSTR lpszTSID, std::map<CString, CString>& values) const;
    BOOL GetBrokerInfo(LPCTSTR lpszTSID, std::map<CString, CString>& values) const;
    // Its action names by number, from "Actions" ("number:name;...").
    BOOL GetActionList(LPCTSTR lpszTSID, std::map<int, CString>& actions) const;
    // Its password rule, from "PwdRule" ("first:second"); both 0 without one.
    BOOL GetPwdSetting(LPCTSTR lpszTSID, int& nFirst, int& nSecond) const;
    // The XML text a service keeps under a key ("TradeDefault"); empty
    // without one.
    CString GetConfigExtraXml(LPCTSTR lpszTSID, LPCTSTR lpszKey) const;
    // The trade kinds (MUT_SUPPORT_*) a service offers, from its service
    // type; 0 for a service the proxy does not offer.
    int GetSupportTrade(LPCTSTR lpszTSID) const;
    // A quote symbol type (1 stock, 6 futures, 9 options, 12 emerging, 16
    // foreign) is one of the kinds the service trades.
    BOOL IsSupportedTradeSymbolType(LPCTSTR lpszTSID, int nSymbolType) const;
    // The order of a service's mini trade tabs, from its list entry's
    // "TradeBarSeq" (trade types, comma-separated); FALSE without one.
    BOOL GetTradeBarSeq(LPCTSTR lpszTSID, std::vector<int>& seq) const;
    // The decimals of a service's price formats, from "PriceFormats"
    // ("format:decimals;...").
    BOOL GetPriceFormatList(LPCTSTR lpszTSID, std::map<int, int>& decimals) const;
    // The position effects a service takes for a market kind, from its list
    // entry's "OffSets" ("kind:effect:effect...;"): automatic, open, close
    // and day trade (0 to 3) where the service names none for the kind.
    std::vector<int> GetOffSetAry(LPCTSTR lpszTSID, int nDeal) const;
    // The footer strip of a view id in a service's account views, from its
    // list entry's "Footers" ("view:height:address;..."): an address that
    // begins with '<' is the strip's HTML text, any other a page to show.
    // FALSE when the service lists no footer for that view.
    BOOL GetFooter(LPCTSTR lpszTSID, int nViewID, CString& strUrl, CString& strHtml) const;
    // The height of that footer in the active service; 0 without one.
    int GetFooterHeight(int nViewID) const;
    // What carries the order panes: MUT_TRADEBAR_ORDER order bars, or
    // MUT_TRADEBAR_WEB the services' web trade pages.
    int GetTradeBarType() const { return m_nTradeBarType; }
    void SetTradeBarType(int nType) { m_nTradeBarType = nType; }

    // FALSE, leaving the defaults, for a service the proxy does not offer.
    BOOL GetTradeDefaultSetting(LPCTSTR lpszTSID, TradeDefaultSetting& setting) const;
    // The defaults of every service; the login bar is not kept.
    BOOL GetTradeDefault(TradeDefaultSetting& setting) const;
    // The trade kinds (MUT_SUPPORT_*) of the accounts logged in to a service
    // (NULL: the active one); 0 without any.
    int GetAccountSupportTrade(LPCTSTR lpszTSID = NULL) const;
    // Never NULL; the caller may change it.
    CTradePriceSetting* GetTradeSetting() { return &m_tradeSetting; }
    // Takes the settings and keeps them in the setting folder, from where
    // LoadSetting reads them again; FALSE when they could not be written.
    BOOL SaveTradeSetting(const CTradePriceSetting& setting);
    // The units of a securities symbol; NULL for any other.
    const CTradeUnitConverter* GetTradeUnitConverter(LPCTSTR lpszSymbol) const;
    // The message servers' state, as the status bar last showed it.
    void SetMsgstate(int nState) { m_nMsgState = nState; }
    int GetMsgstate() const { return m_nMsgState; }

    // The logged-in account of a trade id in the object; FALSE, cleared,
    // without one.
    BOOL FindAccountInfo(ITSObject* pObject, const CString& strTradeID, ZKP_ACCOUNT_INFO& account) const;
    // The day's orders and fills by symbol; never NULL.
    CTradeCenter* GetTradeCenter() { return &m_tradeCenter; }

    // ILotSizeProvider: the board lot of a securities symbol.
    int GetLotSize(const char* pszSymbol, int* pFound) override;
    BOOL GetHtmlTextMessage(LPCTSTR lpszTSID, int nID, CString& strText) const;
    // A service's notice of a kind and key (10002 "LoginDBMessage", 10003
    // "PwdMessage", 10001 "StartMessage"), from its list entry's "Notices"
    // ("kind:key:width:height:text;..."): a text that begins with '<' is the
    // notice's HTML, an http(s) address its page; FALSE without one.
    BOOL GetHtmlTextMessage(LPCTSTR lpszTSID, int nKind, LPCTSTR lpszKey, CString& strUrl, CString& strHtml,
        int& nWidth, int& nHeight) const;
    BOOL GetMsgSpecialRefSetting(LPCTSTR lpszTSID, CString& strSpecialID, int& nKeyLength) const;
    BOOL XferErrorCode(LPCTSTR lpszCode, CString& strText) const;
    BOOL GetCASetting(LPCTSTR lpszTSID, int& nValue) const;

private:
    int m_nCreditType = 0;
    BOOL m_bTaxAndFee = FALSE;
    double m_dFeeRate = 0;
    double m_dTaxRate = 0;
    // The fields of each ';'-separated entry of a service's list value, ':'
    // between fields, blanks trimmed. FALSE for a service the proxy does
    // not offer.
    BOOL GetServiceEntries(LPCTSTR lpszTSID, LPCTSTR lpszKey, std::vector<std::vector<CString>>& entries) const;
    // "code:name;..." entries, the code standing for a missing name.
    BOOL GetCodeNames(LPCTSTR lpszTSID, LPCTSTR lpszKey, std::vector<CCurrencyInfo>& names) const;
    BOOL GetKeyValues(LPCTSTR lpszTSID, LPCTSTR lpszKey, std::map<CString, CString>& values) const;
    // The "Footers" entry of a view id: its fields, the address rejoined.
    BOOL FindFooterEntry(LPCTSTR lpszTSID, int nViewID, int& nHeight, CString& strAddress) const;
    // One order's request and reply; FALSE, with the reply's text in the
    // order, when the service did not take it.
    BOOL SendOne(COrder& order, AUTH_OPTION nAuth);

    CWnd* m_pFrame = NULL;
    std::map<int, int> m_params;
    CTradePriceSetting m_tradeSetting;
    CTradeCenter m_tradeCenter;
    CTradeUnitConverter m_stockUnits;
    int m_nMsgState = 0;
    int m_nActService = -1;
    int m_nSimType = 0;
    int m_nTradeBarType = 0;
    std::atomic<int> m_nNextClientID { 1 };
    std::map<CString, int> m_states;
    std::map<CString, std::unique_ptr<CTradeServiceMut>> m_services;
    CString m_strSettingFolder;
    IMutQueryOwner* m_pOutstanding = nullptr;
};

// The one trade manager; never NULL.
CDealMgr* DealMgr();

// The program's module, where the trade texts are looked up.
void TradeSetRcPatchInstance(HINSTANCE hInstance);
HINSTANCE TradeGetRcPatchInstance();
