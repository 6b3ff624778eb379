#include "outside/muStock/StaticKey.h"

#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimAlerts.h"

// The data server names its screening alerts like symbols: field 2 of an alert id.
static BOOL FindAlertName(const CString& strID, CString& strName)
{
    for (const CSimAlertRule& rule : SimDefaultAlertRules())
        if (rule.m_strID == strID) {
            strName = rule.m_strName;
            return TRUE;
        }
    return FALSE;
}

int CStaticKey::GetFieldString(const CString& strSymbol, int nFieldID, CString& strText, int nMode)
{
    if (nFieldID == 2 && strSymbol.Left(2) == "AL" && FindAlertName(strSymbol, strText))
        return 0;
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
