/*
 * Looks up field colours and preset palettes in a colour set, strips exchange suffixes from
 * symbols, splits text into fields and guards tooltip calls against null windows. The functions
 * keep no state between calls: the title list and the symbol table are fetched from g_pStockMgr
 * each time, and a missing one leads to a plain fallback, 0 for a colour or a text rule for a
 * suffix.
 */
#include "quotedata/SymbolTextUtil.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/AppContext.h"
#include "base/QuoteFieldColors.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "quotedata/QuoteFieldUtil.h"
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
    // An empty list means the user has set no colours, and is left empty rather than fitted to the
    // title count.
    if (pColors == NULL || pTitles == NULL || pColors->GetFieldColors()->GetSize() == 0)
        return 0;
    const int nCount = pTitles->GetFieldCount();
    FitFieldColorList(pColors, nCount);
    const CUIntArray* pList = pColors->GetFieldColors();
    // Checked after the fitting, so the index below stays inside the list. Field ids start at 1.
    if (nFieldID < 1 || nFieldID > nCount || pList->GetSize() != 6 * static_cast<INT_PTR>(nCount))
        return 0;
    // Six colours per field, one for each style: field 3 in style 1 reads entry (3 - 1) * 6 + 1 =
    // 13. The style has to lie between 0 and 5, or the entry belongs to another field.
    return pList->GetAt((nFieldID - 1) * 6 + pColors->GetStyle());
}

// The values are COLORREFs, with blue in the high byte: 0x7D0080 is red 80, green 00, blue 7D in
// hex. Styles 1 and 2 share one palette, and a style without a palette has no preset.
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

CString GetRowMarkText(CWnd* pWnd)
{
    if (pWnd == NULL || GetMainFrameWndOf(pWnd) == NULL || IsBorderlessFullScreenOf(pWnd))
        return CString();
    return ">>";
}

// The quote cells' rule for a symbol's colour.
COLORREF GetSymbolColor(CString strSymbol, CColorSet* pColors) { return GetSymbolColor2(strSymbol, pColors); }

CFontRef* GetLargestDefaultFont() { return GetFontMgr2()->GetLargestTextFont(); }

namespace {

// The login server's entitlement value of the exchange; -1 without one.
int ReadExchangeEntitlement(int nExchID)
{
    char szAnswer[16] = {};
    CString strExch;
    strExch.Format("%d", nExchID);
    // The size passed leaves out the last byte of the zeroed buffer, so the answer stays
    // terminated for atoi.
    if (!MUSGetLoginInfo(LIF_RTEXCH, szAnswer, sizeof(szAnswer) - 1, strExch) || szAnswer[0] == '\0')
        return -1;
    return std::atoi(szAnswer);
}

} // namespace

BOOL CheckExchangeLoginLevel(int nExchID)
{
    const int nLevel = ReadExchangeEntitlement(nExchID);
    // The level has to belong to the exchange asked for: 68 passes for exchange 8 but not for 9. A
    // missing answer is -1 and passes for neither.
    return (nExchID == 8 && nLevel == 68) || (nExchID == 9 && nLevel == 69);
}

void StripExchangeByTable(CString* pSymbol, BOOL bStrip)
{
    if (pSymbol == NULL)
        return;
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (!bStrip || pTable == NULL) {
        StripExchangeSuffix(pSymbol, bStrip);
        return;
    }
    // Blanks go first, so that the table is asked for the bare symbol.
    pSymbol->TrimRight();
    *pSymbol = pTable->GetSymbolAndExchID(*pSymbol).first;
}

void GetListSymbolByTable(CString* pSymbol, const std::vector<CString>& symbols, int nIndex, BOOL bStrip)
{
    if (pSymbol == NULL || nIndex < 0 || nIndex >= static_cast<int>(symbols.size()))
        return;
    *pSymbol = symbols[static_cast<size_t>(nIndex)];
    StripExchangeByTable(pSymbol, bStrip);
}

BOOL IsPresetMarkColor(COLORREF cr, CColorSet* pColors)
{
    // COLORREF order again: 0xFF0000 is pure blue, not red. Styles other than 0 have no mark
    // presets.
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
    // With a comma, "5,,7," gives 5, 0 and 7; text that does not start with a number also counts
    // as 0.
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
    // The splitter drops an empty rest, so it is added here: "a,b," becomes "a", "b" and "". Just
    // the first character of strSep separates.
    if (strText.IsEmpty() || strText[strText.GetLength() - 1] == strSep[0])
        pArr->Add(CString());
}

void AddCtrlToolTip(CToolTipCtrl* pTip, CWnd* pCtrl, LPCTSTR lpszText)
{
    if (pTip != NULL && pCtrl != NULL)
        pTip->AddTool(pCtrl, lpszText);
}

void AddRectToolTip(CToolTipCtrl* pTip, CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRect, UINT nID)
{
    if (pTip != NULL && pWnd != NULL)
        pTip->AddTool(pWnd, lpszText, lpRect, nID);
}

BOOL RemoveWindowToolTips(CToolTipCtrl* pTip, CWnd* pWnd)
{
    if (pTip == NULL || pWnd == NULL || pTip->GetSafeHwnd() == NULL)
        return TRUE;
    // The ids are gathered before the first removal, because removing a tool while enumerating
    // would shift the later ones and skip some. Tools with TTF_IDISHWND are controls known by
    // their handle and stay.
    std::vector<UINT_PTR> ids;
    for (int i = 0; i < pTip->GetToolCount(); ++i) {
        TOOLINFO info = {};
        info.cbSize = sizeof(info);
        if (pTip->SendMessage(TTM_ENUMTOOLS, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)) != 0
            && info.hwnd == pWnd->GetSafeHwnd() && (info.uFlags & TTF_IDISHWND) == 0)
            ids.push_back(info.uId);
    }
    for (UINT_PTR nID : ids)
        pTip->DelTool(pWnd, nID);
    return TRUE;
}

BOOL RemoveToolTip(CToolTipCtrl* pTip, CWnd* pWnd, UINT nID)
{
    if (pTip == NULL || pWnd == NULL)
        return TRUE;
    // Each pass takes one tool of that id; the count bounds how many there are.
    for (int n = pTip->GetToolCount(); n > 0; --n)
        pTip->DelTool(pWnd, nID);
    return TRUE;
}
