// What a trade service tells the terminal of itself: its price formats, the
// names of its order sources and which report codes its reports show, as the
// trade manager gives them from the service's entry in the trade-service
// list. What the entry leaves out: every report shows and prices take four
// decimals.
#pragma once

#include "outside/muTrade/DealMgr.h"
#include "platform/afx.h"

#include <map>
#include <utility>
#include <vector>

class COrder;

class RUVServiceInfo {
public:
    explicit RUVServiceInfo(LPCTSTR lpszTSID) : m_strTSID(lpszTSID) { }

    const CString& GetTSID() const { return m_strTSID; }
    // Empties the information and takes it afresh from the trade manager;
    // FALSE, left empty, for a service the trade manager does not know.
    BOOL Load();
    void Clear();
    // With the decimals of format nFormat (four for a format not listed),
    // trailing zeros dropped.
    CString FormatPrice(double dPrice, int nFormat) const;
    void SetPriceDecimals(int nFormat, int nDecimals);
    // FALSE, leaving strName, for a code not in source list nKind.
    BOOL GetSourceName(WORD nKind, TCHAR chCode, CString& strName) const;
    void SetSourceName(WORD nKind, TCHAR chCode, LPCTSTR lpszName);
    // 1 when the market group or the code is not listed.
    int GetReportShowFlag(int nGroup, int nCode) const;
    void SetReportShowFlag(int nGroup, int nCode, int nShow);
    // The interest mask of report category nCategory for an account type
    // (the report kind of the service's list); 0 when either is not listed.
    int GetActReportMask(int nAccountType, int nCategory) const;
    // How the service's report rows are coloured (its trade defaults' third
    // value): 0 by side, 1 alternating with side-coloured text; -1 without
    // defaults. Read once and kept until Clear.
    int GetColorMode() const;
    void SetColorMode(int nMode) { m_nRowColorMode = nMode; }
    // Value 0, 1, 3 or 5 of an account view's limits; -1 where none is set
    // and for the text fields.
    int GetViewSettingValue(int nViewID, int nValue) const;
    // Any of the six fields as text, the values as decimals; empty for a
    // view the service does not list or a field past 5.
    CString GetViewSettingText(int nViewID, int nText) const;
    void SetViewSetting(int nViewID, int nValue, int nSetting);

    // A market the service supports, by its code.
    struct MarketEntry {
        CString strName;
        int nValue1 = -1;
        int nValue2 = -1;
        int nFlag = 0;
        int nOrderType = 0;
    };
    void SetMarket(LPCTSTR lpszCode, const MarketEntry& entry) { m_markets[lpszCode] = entry; }
    void SetCurrencyName(LPCTSTR lpszCode, LPCTSTR lpszName) { m_currencies[lpszCode] = lpszName; }
    void SetExchangeName(LPCTSTR lpszCode, LPCTSTR lpszName) { m_exchanges[lpszCode] = lpszName; }
    // For a symbol with '.', the market of the text after it (or of the
    // order's market text when set): its name, values, flag and, with
    // bSetType, order type; FALSE, the text becoming the market name, when
    // the service does not list it.
    BOOL ApplyMarketInfo(COrder* pOrder, BOOL bSetType) const;
    // Field nField of the extra configuration entry of footer nID, whose
    // value holds fields 1 to 4 split by '|': 2 a menu item's parameter, 4
    // the name of its handler class. Empty when absent.
    CString GetExtraConfigField(int nID, int nField) const;
    void SetExtraConfig(LPCTSTR lpszKey, LPCTSTR lpszValue) { m_extraConfig[lpszKey] = lpszValue; }
    // The currency's name, the code itself when not listed.
    BOOL ApplyCurrencyName(COrder* pOrder) const;
    // The exchange's name, the code itself when not listed; FALSE for a
    // symbol without '.'.
    BOOL ApplyExchangeName(COrder* pOrder) const;
    // The name and values of the market with that code; FALSE when not listed.
    BOOL FindMarket(LPCTSTR lpszCode, CMarketInfo& market) const;
    // The currency's name, the code itself when not listed.
    CString GetCurrencyName(LPCTSTR lpszCode) const;
    // The value of report code nCode of report kind nKind; 0 when not listed.
    int GetActReportValue(int nKind, int nCode) const;
    // Its third value; 1 when not listed.
    int GetActReportThirdValue(int nKind, int nCode) const;
    // The order's report code's value, name and second text from kind
    // nKind's list; FALSE, with value 0, the code as two digits for its name
    // and no text, when the list does not hold the code. FALSE for a NULL
    // order or a kind not listed, the order untouched.
    BOOL ApplyActReportInfo(int nKind, COrder* pOrder) const;

    // The service's switches: 0 LoginDB, 1 LoginConfirm, 2 TradeBar,
    // 3 QueryOrder, 4 MatchOrder, 5 Logout. FALSE for a switch the service
    // does not set or one not listed.
    BOOL GetExtraConfigEntry(int nSwitch, CString& strText) const;
    // The password rule's two values, as loaded.
    BOOL GetPwdSetting(int* pnFirst, int* pnSecond) const;
    // Asked of the trade manager each time; FALSE for a NULL map.
    BOOL GetBrokerInfo(std::map<CString, CString>* pValues) const;
    // The actions the service names, by number.
    const std::map<int, CString>& GetActions() const { return m_actions; }

private:
    CString m_strTSID;
    std::map<int, int> m_decimals;
    std::map<std::pair<WORD, TCHAR>, CString> m_sources;
    std::map<std::pair<int, int>, int> m_reportShow;
    std::map<int, std::vector<CActReportInfo>> m_reports;
    std::map<int, CViewSettingInfo> m_viewSettings;
    std::map<CString, MarketEntry> m_markets;
    std::map<CString, CString> m_currencies;
    std::map<CString, CString> m_exchanges;
    std::map<CString, CString> m_extraConfig;
    std::map<int, CString> m_actions;
    int m_anPwdSetting[2] = { 0, 0 };
    // kRowColorUnread until read.
    mutable int m_nRowColorMode = kRowColorUnread;
    static const int kRowColorUnread = -2;
};

// The information of service lpszTSID, made and loaded on first use; NULL
// for an empty id. An entry whose load failed stays, empty.
RUVServiceInfo* GetTSServiceInfo(LPCTSTR lpszTSID);
// The value with nDecimals decimals; with a negative count "%f"'s six.
CString FormatValue(double dValue, int nDecimals);
// Forgets every service's information (a new login list).
void ResetTSServiceInfo();
