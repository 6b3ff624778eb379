#include "quotedata/SymbolTextUtil.h"

#include "app/TextUtil.h"
#include "app/util/ColorSet.h"
#include "app/util/QuoteFieldColors.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <initializer_list>

namespace {

BOOL IsAmong(COLORREF cr, std::initializer_list<COLORREF> colors)
{
    for (COLORREF c : colors)
        if (c == cr)
            return TRUE;
    return FALSE;
}

} // namespace

COLORREF GetUserFieldColor(int nFieldID, CColorSet* pColors)
{
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pColors == NULL || pTitles == NULL || pColors->GetFieldColors()->GetSize() == 0)
        return 0;
    const int nCount = pTitles->GetFieldCount();
    FitFieldColorList(pColors, nCount);
    const CUIntArray* pList = pColors->GetFieldColors();
    if (nFieldID < 1 || nFieldID > nCount || pList->GetSize() != 6 * static_cast<INT_PTR>(nCount))
        return 0;
    return pList->GetAt((nFieldID - 1) * 6 + pColors->GetStyle());
}

BOOL IsPresetListColor(COLORREF cr, CColorSet* pColors)
{
    if (pColors == NULL)
        return FALSE;
    switch (pColors->GetStyle()) {
    case 0:
        return IsAmong(cr, {0xCC99CC, 0x996699, 0x993399, 0x7D0080, 0x996666, 0x994D66});
    case 1:
    case 2:
        return IsAmong(cr, {0xAEF9FF, 0x6DF5FF, 0xA4D3FF, 0x6AB9FF, 0x00D4FF});
    default:
        return FALSE;
    }
}

BOOL IsPresetMarkColor(COLORREF cr, CColorSet* pColors)
{
    return pColors != NULL && pColors->GetStyle() == 0 && IsAmong(cr, {0x993333, 0xCC6600, 0x996600, 0xFF0000});
}

int ReplaceAll(CString* pText, CString strOld, CString strNew)
{
    return pText != NULL ? pText->Replace(strOld, strNew) : 0;
}

CString DoubleAmpersands(CString strText)
{
    return EscapeMenuAmpersands(strText);
}

void SplitFieldsToUIntArray(const CString& strText, CUIntArray& arr, char chSep)
{
    CStringArray parts;
    SplitStringKeepEmpty(strText, parts, chSep);
    arr.RemoveAll();
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        arr.Add(static_cast<UINT>(std::atoi(parts[i].GetString())));
}

void SplitTextKeepEmpty(CString strText, CString strSep, CStringArray* pArr)
{
    if (pArr == NULL)
        return;
    if (strSep.IsEmpty()) {
        pArr->RemoveAll();
        pArr->Add(strText);
        return;
    }
    SplitStringKeepEmpty(strText, *pArr, strSep[0]);
    if (strText.IsEmpty() || strText[strText.GetLength() - 1] == strSep[0])
        pArr->Add(CString());
}
