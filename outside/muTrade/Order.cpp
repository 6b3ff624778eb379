#include "outside/muTrade/Order.h"

#include "outside/muTrade/OrderUtil.h"

int COrder::GetVolUnit() const
{
    return m_nVolUnit > 0 ? m_nVolUnit : COrderUtil::GetVolUnit(m_nMarket, m_strSymbol);
}

int COrder::MergeOptFutID(int nMarket, LPCTSTR lpszOptID, LPCTSTR lpszFutID, CString& strOut, LPCTSTR lpszSeparator)
{
    strOut.Empty();
    CString optID = lpszOptID != NULL ? lpszOptID : "";
    CString futID = lpszFutID != NULL ? lpszFutID : "";
    if (nMarket != MUT_MARKET_FUTOPT || (optID.IsEmpty() && futID.IsEmpty()))
        return MUT_MERGE_FAILED;
    if (optID.IsEmpty() || futID.IsEmpty()) {
        strOut = optID + futID;
        return MUT_MERGE_OK;
    }
    CString separator = lpszSeparator != NULL && *lpszSeparator != '\0' ? lpszSeparator : "/";
    strOut = optID + separator + futID;
    return MUT_MERGE_OK;
}
