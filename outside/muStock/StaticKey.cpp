#include "outside/muStock/StaticKey.h"

#include "outside/muStock/StockKey.h"

int CStaticKey::GetFieldString(const CString& strSymbol, int nFieldID, CString& strText, int nMode)
{
    CStockKey key;
    if (!key.Setup(strSymbol, 0, nullptr, "", 1, FALSE)) {
        strText = "--";
        return MU_NOVALUE;
    }
    m_nDecimals = key.GetDecimals();
    return key.GetFieldString(nFieldID, strText, nMode);
}

CString CStaticKey::GetEMGStockFormat(int, double)
{
    CString format;
    format.Format("%%.%df", m_nDecimals);
    return format;
}

BOOL CStaticKey::GetExtAttrField(const CString& strSymbol, int nKind, LPCSTR pszName, CString& strValue)
{
    CString text;
    strValue.Empty();
    return CStockKey::FetchExtendAttr(strSymbol, nKind, text) != MU_NOVALUE
        && CStockKey::ParseExtAttr(text, pszName, strValue);
}
