// CStockMgr2: the trade side's stock manager, a hidden window that sends the
// notifications it receives (0x464, 0x46E, 0x478, 0x496) on to the trade
// views registered with it, in registration order, with the same wParam
// and lParam.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/FutOptSymbolArray.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <map>
#include <vector>

class CMUSymbolListMgr;
class CStockKey;
class CWnd;

class CStockMgr2 {
public:
    CStockMgr2() = default;
    ~CStockMgr2();
    CStockMgr2(const CStockMgr2&) = delete;
    CStockMgr2& operator=(const CStockMgr2&) = delete;

    // Creates the window on the calling thread, which then owns it; the
    // parent only names the owner of the trade side.
    BOOL Create(CWnd* pParent, int nFlag);
    // The application id and the quote hub's symbol lists; FALSE before
    // Create or without an application id.
    BOOL Init(LPCTSTR lpszAppID, LPCTSTR lpszText1, LPCTSTR lpszText2, int nFlag, CMUSymbolListMgr* pListMgr);
    void Fini();
    HWND GetSafeHwnd() const { return m_hWnd; }
    const CString& GetAppID() const { return m_strAppID; }
    CMUSymbolListMgr* GetSymbolListMgr() const { return m_pListMgr; }

    // Prices and units of a key, as the order rows step and show them.
    // A fresh key of the symbol, which the caller deletes; with bWithData
    // its quote is loaded. FALSE, *ppKey NULL, for an unknown symbol.
    BOOL GetNewStockKey(LPCTSTR lpszSymbol, CStockKey** ppKey, BOOL bWithData, BOOL bWait) const;
    // The current price (the last, else the reference) and its text;
    // without one 0, the text lpszDefault.
    static double GetPriceNow(CStockKey* pKey, CString* pText, LPCTSTR lpszDefault);
    // What the key's integer prices are divided by; 1 without a key.
    static int GetDecimalBase(CStockKey* pKey, int nFlag);
    // The symbol's trading unit and whether volumes count in units (Taiwan
    // board lots): TRUE when the symbol is known; the outputs keep their
    // presets otherwise.
    BOOL GetProdLotSize(LPCTSTR lpszSymbol, int* pnLotSize, int* pnUnitFlag) const;
    // The grid price nearest an integer price; ties go up. The price itself
    // without a key.
    static int FindNearestPrice(int nPrice, CStockKey* pKey);
    // The day's limits as integer prices; FALSE, leaving them, without.
    static BOOL GetProdUpDowmLimit(CStockKey* pKey, int* pnUp, int* pnDown);

    // A number as the option tables write it ("9000", "8999.5"); 0 for
    // NULL or text that is no number.
    static double Str2Dbl(LPCTSTR lpszText);

    // The current price of a pooled symbol and its text; 0 and an empty
    // text when the symbol is not pooled or has no price.
    double GetPriceNow(LPCTSTR lpszSymbol, CString* pText) const;
    // Calendar days from the key's trading date to its contract's expiry;
    // 0 without a key, an expiry or a date, and after the expiry.
    static int RemainDay(CStockKey* pKey);
    // The dividend points an option month's forward loses: the index pays
    // none in this market.
    static double GetOptionDPS(LPCTSTR lpszProduct, int nYear, int nMonth);
    // A quote field as a double: 219 the volatility the symbol moves at (a
    // fraction), 185 the volatility its options are priced at (percent;
    // an option's own); any other field its raw value. -2147483648.0 when
    // the key has no value.
    static double StkFieldDouble(CStockKey* pKey, int nField);
    // The yearly riskless rate options are priced at.
    static double GetRisklessRData();
    // How many holds of the pool keep this key; 0 for a key not pooled.
    int GetStockKeyRefCount(CStockKey* pKey) const;

    // The option and futures products of the trade side.
    static CFutOptSymbolArray arrOption;
    static CFutOptSymbolArray arrFutures;

    // No duplicates; destroyed windows are skipped, not removed.
    void AddNotifyWnd(HWND hWnd);
    void RemoveNotifyWnd(HWND hWnd);

    // The stock keys the trade views share, counted: each add of a symbol
    // holds its key once more, each delete lets go of one hold, and the last
    // one drops the key. The quote hub's rounds keep the keys fresh. FALSE
    // for a symbol the quote side does not know.
    BOOL AddPoolStockKey(LPCTSTR lpszSymbol, int nFlag);
    // NULL when the symbol is not pooled.
    CStockKey* GetPoolStockKey(LPCTSTR lpszSymbol) const;
    // FALSE for a symbol not pooled.
    BOOL DelPoolStockKey(LPCTSTR lpszSymbol);
    // Lets go of one hold of each symbol a view took, emptying its list.
    void ReclaimPoolStockKey(std::vector<CString>& held);

private:
    // A product the market lists no symbol of ("TXO00.TF") is priced by
    // the symbol its contracts name as their underlying.
    static CString ProductIndexID(LPCTSTR lpszProductID);
    CString PooledCode(LPCTSTR lpszSymbol) const;

    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FanOut(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = NULL;
    CString m_strAppID;
    CMUSymbolListMgr* m_pListMgr = NULL;
    std::vector<HWND> m_notifyWnds;
    CStockkeyPoolMgr m_keyPool;
    std::map<CString, int> m_keyHolds;
    std::map<CString, CString> m_productKeys;
};

// The one trade-side stock manager; never NULL.
CStockMgr2* StockMgr();
