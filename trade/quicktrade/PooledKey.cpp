/*
 * Takes a symbol's key from the pool on construction and gives it back on destruction if one was
 * obtained.
 */
#include "trade/quicktrade/PooledKey.h"

#include "outside/muTrade/StockMgr2.h"

CPooledKey::CPooledKey(const CString& strSymbol) : m_strSymbol(strSymbol)
{
    if (!m_strSymbol.IsEmpty() && StockMgr() != NULL && StockMgr()->AddPoolStockKey(m_strSymbol, 0))
        m_pKey = StockMgr()->GetPoolStockKey(m_strSymbol);
}

CPooledKey::~CPooledKey()
{
    if (m_pKey != NULL)
        StockMgr()->DelPoolStockKey(m_strSymbol);
}
