/*
 * Both functions check for null and the symbol type before they ask the attributes; the unit also
 * needs the object to be a CStockKey, so bare attributes of type 12 give an empty text.
 */
#include "app/EMGFormat.h"

#include "outside/muStock/StockKey.h"

namespace {

constexpr int SYMBOL_TYPE_EMG = 12;

} // namespace

CString GetEMGFormat(CStockAttr* pAttr, int nField, double dValue)
{
    if (pAttr == NULL || pAttr->GetSymbolType() != SYMBOL_TYPE_EMG)
        return CString();
    return pAttr->GetEMGStockFormat(nField, dValue);
}

CString GetEMGTitleUnit(CStockAttr* pAttr)
{
    if (pAttr == NULL || pAttr->GetSymbolType() != SYMBOL_TYPE_EMG)
        return CString();
    // Only a key knows its unit; bare attributes have none.
    const CStockKey* pKey = dynamic_cast<const CStockKey*>(pAttr);
    return pKey != NULL ? pKey->GetEMGStockTitleUnit() : CString();
}
