/*
 * Relays notifications from a hidden window to the registered views and shares counted stock keys
 * among them. Create must come before Init, and Fini undoes both, so the object can be created
 * again. The key side rests on three containers that change together: m_keyHolds counts holds by
 * the symbol asked for, m_productKeys names the symbol pooled in place of a product, and m_keyPool
 * has the keys themselves.
 */
#include "outside/muTrade/StockMgr2.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/muTradeConstants.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <algorithm>

CFutOptSymbolArray CStockMgr2::arrOption;
CFutOptSymbolArray CStockMgr2::arrFutures;

CStockMgr2::~CStockMgr2()
{
    Fini();
}

BOOL CStockMgr2::Create(CWnd*, int)
{
    if (m_hWnd != NULL)
        return TRUE;
    // The class is registered once per process, at the first call; the static keeps the result, so
    // a failed registration also fails later calls.
    static ATOM s_atom = [] {
        WNDCLASS wc {};
        wc.lpfnWndProc = WindowProc;
        wc.lpszClassName = MUT_STOCKMGR2_CLASS;
        return RegisterClass(&wc);
    }();
    if (s_atom == 0)
        return FALSE;
    m_hWnd = CreateWindowEx(0, MUT_STOCKMGR2_CLASS, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
    if (m_hWnd == NULL)
        return FALSE;
    // The window procedure finds its manager through this pointer; until it is set, a notification
    // is answered with 0.
    SetWindowLongPtr(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return TRUE;
}

BOOL CStockMgr2::Init(LPCTSTR lpszAppID, LPCTSTR, LPCTSTR, int, CMUSymbolListMgr* pListMgr)
{
    if (m_hWnd == NULL || lpszAppID == NULL || *lpszAppID == '\0')
        return FALSE;
    m_strAppID = lpszAppID;
    m_pListMgr = pListMgr;
    return TRUE;
}

void CStockMgr2::Fini()
{
    if (m_hWnd != NULL) {
        // Cleared before the window goes, so a message arriving during its destruction no longer
        // reaches this object.
        SetWindowLongPtr(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
        m_hWnd = NULL;
    }
    m_notifyWnds.clear();
    m_keyPool.ClearPoolStockKey();
    m_keyHolds.clear();
    m_strAppID.Empty();
    m_pListMgr = NULL;
}

void CStockMgr2::AddNotifyWnd(HWND hWnd)
{
    if (hWnd != NULL && std::find(m_notifyWnds.begin(), m_notifyWnds.end(), hWnd) == m_notifyWnds.end())
        m_notifyWnds.push_back(hWnd);
}

void CStockMgr2::RemoveNotifyWnd(HWND hWnd)
{
    m_notifyWnds.erase(std::remove(m_notifyWnds.begin(), m_notifyWnds.end(), hWnd), m_notifyWnds.end());
}

BOOL CStockMgr2::AddPoolStockKey(LPCTSTR lpszSymbol, int)
{
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return FALSE;
    // A symbol already held is only counted; the pool itself is asked once, at the first hold.
    auto held = m_keyHolds.find(lpszSymbol);
    if (held != m_keyHolds.end()) {
        ++held->second;
        return TRUE;
    }
    // The quote hub's rounds feed every pool's keys, this one's too.
    m_keyPool.Init("muTrade");
    if (!m_keyPool.AddPoolStockKey(lpszSymbol, TRUE, TRUE, FALSE)) {
        const CString strIndexID = ProductIndexID(lpszSymbol);
        if (strIndexID.IsEmpty() || !m_keyPool.AddPoolStockKey(strIndexID, TRUE, TRUE, FALSE))
            return FALSE;
        m_productKeys[lpszSymbol] = strIndexID;
    }
    // The hold is recorded only after the pool took a key, so a refused symbol leaves no count
    // behind.
    m_keyHolds[lpszSymbol] = 1;
    return TRUE;
}

CStockKey* CStockMgr2::GetPoolStockKey(LPCTSTR lpszSymbol) const
{
    // The hold is tested first: a key pooled only on behalf of a product is not found under its
    // own symbol.
    return lpszSymbol != NULL && m_keyHolds.count(lpszSymbol) != 0 ? m_keyPool.GetPoolStockKey(PooledCode(lpszSymbol)) : NULL;
}

int CStockMgr2::GetStockKeyRefCount(CStockKey* pKey) const
{
    int nHolds = 0;
    if (pKey != NULL) {
        for (const auto& [strSymbol, nHeld] : m_keyHolds) {
            // Several symbols can share a key, so their counts add up: an index held twice by name
            // and once through a product gives 3.
            if (m_keyPool.GetPoolStockKey(PooledCode(strSymbol)) == pKey)
                nHolds += nHeld;
        }
    }
    return nHolds;
}

BOOL CStockMgr2::DelPoolStockKey(LPCTSTR lpszSymbol)
{
    auto held = lpszSymbol != NULL ? m_keyHolds.find(lpszSymbol) : m_keyHolds.end();
    if (held == m_keyHolds.end())
        return FALSE;
    if (--held->second == 0) {
        // A key held under its own name and for a product goes with the last.
        const CString strCode = PooledCode(lpszSymbol);
        // strCode was fetched while the product's entry still existed; the erase has to stay after
        // it.
        m_productKeys.erase(lpszSymbol);
        m_keyHolds.erase(held);
        // If an index is held by name and for a product, deleting the product's last hold finds
        // the index in m_keyHolds and keeps the key.
        if (m_keyHolds.count(strCode) == 0 && std::none_of(m_productKeys.begin(), m_productKeys.end(),
                [&](const auto& product) { return product.second == strCode; }))
            m_keyPool.DelPoolStockKey(strCode);
    }
    return TRUE;
}

void CStockMgr2::ReclaimPoolStockKey(std::vector<CString>& held)
{
    // One hold goes for each entry, so a symbol listed twice loses two.
    for (const CString& strSymbol : held)
        DelPoolStockKey(strSymbol);
    held.clear();
}

LRESULT CALLBACK CStockMgr2::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MUT_WM_QUOTE_NOTIFY:
    case MUT_WM_LOGIN_NOTIFY:
    case MUT_WM_MESSAGE_NOTIFY:
    case MUT_WM_TRADE_NOTIFY:
    case MUT_WM_ACCOUNT_CHANGED: {
        CStockMgr2* pMgr = reinterpret_cast<CStockMgr2*>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
        return pMgr != NULL ? pMgr->FanOut(message, wParam, lParam) : 0;
    }
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

LRESULT CStockMgr2::FanOut(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The trade center handles the notice before any view is told of it.
    if (message == MUT_WM_TRADE_NOTIFY)
        DealMgr()->GetTradeCenter()->OnTradeNotice(static_cast<int>(wParam));
    // A receiver may register or unregister while it handles the message.
    std::vector<HWND> targets = m_notifyWnds;
    // The loop runs over the copy: a view that unregisters meanwhile still gets this message while
    // its window exists, and a new one starts with the next.
    for (HWND hTarget : targets) {
        if (IsWindow(hTarget))
            SendMessage(hTarget, message, wParam, lParam);
    }
    return 0;
}

CStockMgr2* StockMgr()
{
    // Constructed at the first call; its destructor runs Fini when the program exits.
    static CStockMgr2 s_mgr;
    return &s_mgr;
}
