#include "base/QuoteFieldUtil.h"

#include "base/SysParam.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"

#include <cmath>

namespace {

const int EMG_SYMBOL_TYPE = 12;

BOOL IsThreeDecimalField(int nFieldID)
{
    switch (nFieldID) {
    case 13: case 51: case 52: case 72: case 74: case 101: case 102: case 106: case 107: case 163:
        return TRUE;
    default:
        return (nFieldID >= 22 && nFieldID <= 26) || (nFieldID >= 32 && nFieldID <= 36) ||
            (nFieldID >= 675 && nFieldID <= 679) || (nFieldID >= 685 && nFieldID <= 689);
    }
}

char FirstChar(CStockKey* pKey, int nFieldID)
{
    CString strText;
    pKey->GetFieldString(nFieldID, strText);
    return strText.IsEmpty() ? '\0' : strText[0];
}

}

BOOL IsValidDaySeconds(LONG nSeconds)
{
    return nSeconds != QUOTE_NOVALUE && nSeconds > 0 && nSeconds <= 86400;
}

BOOL IsValueSet(LONG nValue)
{
    return nValue != QUOTE_NOVALUE;
}

BOOL IsValidPrice(LONG nValue, int nSymbolType, int nSubType)
{
    if (nSymbolType == 6 && nSubType == 1)
        return nValue != QUOTE_NOVALUE;
    return nValue != QUOTE_NOVALUE && nValue > 0;
}

BOOL IsNonNegativeValue(double dValue)
{
    return dValue != QUOTE_NOVALUE_DOUBLE && !(dValue < 0.0);
}

LONG GetRefPrice(CStockKey* pKey)
{
    if (pKey == NULL)
        return QUOTE_NOVALUE;
    CString strText;
    return pKey->GetFieldString(pKey->GetSymbolType() == EMG_SYMBOL_TYPE ? 176 : 128, strText);
}

BOOL HasQuoteStateMark(CStockKey* pKey)
{
    if (pKey == NULL || pKey->GetExchID() != 1 || pKey->GetSymbolType() != 1)
        return FALSE;
    BOOL bMarks = FALSE;
    switch (FirstChar(pKey, 5)) {
    case '4': case '7': case '8': case '9':
        bMarks = TRUE;
        break;
    case '3': case '6':
        bMarks = GetSysParam()->GetShowSimQuote() != 0;
        break;
    default: {
        char chFlag = FirstChar(pKey, 12);
        bMarks = chFlag == '1' || chFlag == '2';
        break;
    }
    }
    if (!bMarks)
        return FALSE;
    CString strText;
    pKey->GetFieldString(467, strText);
    return strText == "--";
}

int MapFieldCode(char chCode)
{
    switch (chCode) {
    case '/': return 467;
    case '0': return 468;
    case '3': return 469;
    case '4': return 470;
    case '5': return 473;
    case 'N': return 479;
    case 'O': return 480;
    default: return static_cast<unsigned char>(chCode);
    }
}

int GetSymbolBaseAttr(CString strSymbol)
{
    char* pRecords = NULL;
    int nCount = 0;
    int nAttr = 0;
    if (ZNGetBaseAttrs(strSymbol, &pRecords, &nCount, FALSE) && pRecords != NULL && nCount > 0) {
        const auto* pAttr = reinterpret_cast<const ZNBaseAttr*>(pRecords);
        if (pAttr->m_nSymbolType >= 0 && pAttr->m_nSymbolType <= 35)
            nAttr = pAttr->m_nSymbolType;
    }
    if (pRecords != NULL)
        ZNFreeBuffer(pRecords);
    return nAttr;
}

CString GetEMGFormat(CStockAttr* pAttr, int nFieldID, double dValue)
{
    if (pAttr == NULL || pAttr->GetSymbolType() != EMG_SYMBOL_TYPE)
        return CString();
    return pAttr->GetEMGStockFormat(nFieldID, dValue);
}

CString GetEMGPriceFormat(int* pSymbolType, int* pColumnID, int* pFieldID, double* pValue)
{
    if (pSymbolType == NULL || *pSymbolType != EMG_SYMBOL_TYPE || pColumnID == NULL || pFieldID == NULL ||
        pValue == NULL)
        return CString();
    int nDecimals = -1;
    if (*pColumnID == 602) {
        nDecimals = 0;
    } else if (IsThreeDecimalField(*pFieldID)) {
        long long nThousandths = static_cast<long long>(*pValue * 1000.0);
        nDecimals = nThousandths % 1000 != 0 ? 3 : 0;
    } else if (*pFieldID == 180 || *pFieldID == 181) {
        nDecimals = 2;
    }
    if (nDecimals < 0)
        return CString();
    CString strFormat;
    strFormat.Format("%%.%df", nDecimals);
    return strFormat;
}

CString GetEMGTitleUnit(CStockKey* pKey)
{
    if (pKey == NULL || pKey->GetSymbolType() != EMG_SYMBOL_TYPE)
        return CString();
    return pKey->GetEMGStockTitleUnit();
}
