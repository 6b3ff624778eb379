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

namespace {

BOOL IsSide(int nSide)
{
    return nSide == 'B' || nSide == 'S';
}

}

int COrder::MergeOptFutID(CString& strOut, char*, int nDeal, const CString& strSymbol1, int nSide1,
    const CString& strSymbol2, int nSide2)
{
    strOut.Empty();
    if (strSymbol1.IsEmpty() || strSymbol2.IsEmpty())
        return MUT_MERGE_FAILED;
    if (nDeal == 6)
        return COrderUtil::MakeFutureMProdID(strSymbol1, strSymbol2, strOut) ? MUT_MERGE_OK : MUT_MERGE_FAILED;
    if (nDeal != 3 || !IsSide(nSide1) || !IsSide(nSide2))
        return MUT_MERGE_FAILED;
    int nDot1 = strSymbol1.ReverseFind('.');
    int nDot2 = strSymbol2.ReverseFind('.');
    CString suffix1 = nDot1 < 0 ? CString() : strSymbol1.Mid(nDot1);
    CString suffix2 = nDot2 < 0 ? CString() : strSymbol2.Mid(nDot2);
    if (suffix1 != suffix2)
        return MUT_MERGE_FAILED;
    CString code1 = nDot1 < 0 ? strSymbol1 : strSymbol1.Left(nDot1);
    CString code2 = nDot2 < 0 ? strSymbol2 : strSymbol2.Left(nDot2);
    strOut.Format("%s%c/%s%c%s", code1.GetString(), nSide1, code2.GetString(), nSide2, suffix1.GetString());
    return MUT_MERGE_OK;
}

int COrder::GetVolUnitType() const
{
    // Odd lots (trade type 1) are counted in shares.
    return (m_nDealType == 0 || m_nDealType == 5) && m_nTradeType != 1 ? 1 : 0;
}

CString COrder::GetVolUnitTypeString() const
{
    switch (m_nDealType) {
    case 0:
    case 5:
        return GetVolUnitType() == 1 ? "張" : "股";
    case 4:
        return "股";
    case 1:
    case 2:
    case 3:
    case 6:
        return "口";
    default:
        return CString();
    }
}
