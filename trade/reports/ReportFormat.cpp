#include "trade/reports/ReportFormat.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "quotedata/StockMgr.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportFonts.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cmath>

namespace {

CSize Extent(CWnd* pWnd, CFont* pFont, const CString& str)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return CSize(0, 0);
    CClientDC dc(pWnd);
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    const CSize size = dc.GetTextExtent(str);
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return size;
}

int RowHeight(CWnd* pWnd, CFont* pText, CFont* pDigit)
{
    return std::max(Extent(pWnd, pText, "國").cy, Extent(pWnd, pDigit, "W").cy);
}

}

int CalcReportRowHeight(CWnd* pWnd, const CReportFonts* pFonts)
{
    return pFonts != NULL ? RowHeight(pWnd, pFonts->GetTextFont(), pFonts->GetDigitFont()) : 0;
}

int CalcReportRowHeight2(CWnd* pWnd, const CReportFonts* pFonts)
{
    return pFonts != NULL ? RowHeight(pWnd, pFonts->GetTextFont2(), pFonts->GetDigitFont2()) : 0;
}

int CalcTextCharWidth(CWnd* pWnd, const CReportFonts* pFonts)
{
    return pFonts != NULL ? Extent(pWnd, pFonts->GetTextFont(), "國").cx : 0;
}

int CalcDigitCharWidth(CWnd* pWnd, const CReportFonts* pFonts)
{
    return pFonts != NULL ? Extent(pWnd, pFonts->GetDigitFont(), "8").cx : 0;
}

int CalcTextWidth(CWnd* pWnd, const CString& str, CFont* pFont)
{
    return str.IsEmpty() ? 0 : Extent(pWnd, pFont, str).cx;
}

CString FormatReportPrice(double dValue, const CStockAttr* pAttr, LPCSTR pszFormat)
{
    CString text;
    if (pAttr == NULL) {
        text.Format(pszFormat, dValue);
        return text;
    }
    const int nDecimals = pAttr->GetDecimalPt();
    int nUnits = 0;
    if (dValue != 0) {
        const double dSign = dValue > 0 ? 1.0 : -1.0;
        const double dScale = std::pow(10.0, nDecimals);
        nUnits = static_cast<int>((dValue + dSign * 5.0 / (dScale * 10.0)) * dScale + DBL_MIN);
    }
    pAttr->GetPriceString(nUnits, text, 0);
    return text;
}

CString GetKWSymbol(const CString& strSymbol)
{
    char szID[20] = {};
    return ZNGetKWID(-1, strSymbol, szID, sizeof szID) ? CString(szID) : strSymbol;
}

namespace {

bool MatchesQuoteField(int nField, int nItem, const std::string& strSymbol, double dPrice, CStockKey* pKey)
{
    double dValue = 0;
    if (pKey != NULL && pKey->IsQuoteValid()) {
        CString strText;
        const int nResult = pKey->GetFieldString(nField, strText, 0);
        if (nResult != 0 && nResult != MU_NOVALUE)
            dValue = std::atof(strText);
    }
    if (dValue == 0) {
        CString strText;
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(nItem, strSymbol.c_str(), "", strText))
            return false;
        dValue = std::atof(strText);
        if (dValue == 0)
            return false;
    }
    return FormatReportPrice(dValue, pKey, "%.2f") == FormatReportPrice(dPrice, pKey, "%.2f");
}

} // namespace

bool MatchesQuoteField10(const std::string& strSymbol, double dPrice, CStockKey* pKey)
{
    return MatchesQuoteField(10, 170, strSymbol, dPrice, pKey);
}

bool MatchesQuoteField11(const std::string& strSymbol, double dPrice, CStockKey* pKey)
{
    return MatchesQuoteField(11, 171, strSymbol, dPrice, pKey);
}

bool IsSymbolType6(const std::string&, const CStockAttr* pAttr)
{
    return pAttr != NULL && pAttr->GetSymbolType() == 6;
}

int GetQueryCodeIndex(const std::string& strCode)
{
    static const char* const s_codes[] = { "F022", "F030", "F031", "F040", "Q011" };
    for (int i = 0; i < 5; ++i)
        if (strCode == s_codes[i])
            return i + 1;
    return 0;
}

CString GetReportPageText(CWnd* pReport)
{
    auto* pGrid = dynamic_cast<CAuthMatchReportCtrl*>(pReport);
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || !pGrid->IsVScrollBarShown())
        return "1/1";
    SCROLLINFO info {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!pGrid->GetScrollInfo(SB_VERT, &info) || info.nPage == 0)
        return "1/1";
    const UINT nPage = info.nPage;
    const UINT nPos = static_cast<UINT>(std::max(info.nPos, 0));
    const UINT nMax = static_cast<UINT>(std::max(info.nMax, 0));
    CString text;
    text.Format("%d%s%d", static_cast<int>((nPos + nPage - 1) / nPage + 1), "/", static_cast<int>(nMax / nPage + 1));
    return text;
}
