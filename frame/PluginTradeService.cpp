#include "frame/PluginTradeService.h"

#include "base/SymbolInput.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/RUVUidList.h"
#include "trade/quicktrade/TradeHtmlMsgDlg.h"

#include <cmath>

namespace {
const double kEpsilon = 0.0001;
}

CString CPluginTradeService::FormatNumber(double dValue)
{
    CString strText;
    strText.Format("%.4f", dValue);
    int nPoint = strText.Find('.');
    if (nPoint < 0)
        return strText;
    CString strFraction = strText.Mid(nPoint + 1);
    strFraction.TrimRight('0');
    return strFraction.IsEmpty() ? strText.Left(nPoint) : strText.Left(nPoint) + "." + strFraction;
}

BOOL CPluginTradeService::IsNumberText(CString str)
{
    int nDigits = 0;
    int nMinus = 0;
    int nPoints = 0;
    for (int i = 0; i < str.GetLength(); ++i) {
        char ch = str[i];
        nDigits += ch >= '0' && ch <= '9';
        nMinus += ch == '-';
        nPoints += ch == '.';
    }
    return nDigits > 0 && nMinus <= 1 && nPoints <= 1;
}

CString CPluginTradeService::GetTradeMainUID()
{
    RUVUidList* pList = GetRUVUidList();
    RUVUidInfo* pInfo = pList != NULL ? pList->Find(DealMgr()->GetActServiceTSID()) : NULL;
    return pInfo != NULL ? pInfo->m_strMainUID : CString();
}

BOOL CPluginTradeService::ShowMessage(CString strHtml, CString strText, HWND hParent)
{
    CTradeHtmlMsgDlg dlg(CWnd::FromHandle(hParent));
    dlg.SetText(strText);
    dlg.SetHtmlText(strHtml);
    dlg.SetButtonMode(1);
    dlg.SetBringToTop(TRUE);
    return muDoModal(&dlg) == IDOK;
}

CString CPluginTradeService::GetTradeID(CString strSymbol)
{
    char szTradeID[64] = {};
    if (!ZNGetTradeID(strSymbol, szTradeID, sizeof(szTradeID)))
        return CString();
    return szTradeID;
}

BOOL CPluginTradeService::ResolveSymbol(CWnd* pParent, CString strInput, CString* pSymbol, CString* pTitle)
{
    CString strSymbol;
    CString strTitle;
    if (!LookupSymbolAndTitle(pParent, strInput, strSymbol, strTitle))
        return FALSE;
    if (pSymbol != NULL)
        *pSymbol = strSymbol;
    if (pTitle != NULL)
        *pTitle = strTitle;
    return TRUE;
}

BOOL CPluginTradeService::IsEqual(double a, double b) { return std::fabs(a - b) < kEpsilon; }

BOOL CPluginTradeService::IsGreaterOrEqual(double a, double b) { return a > b || IsEqual(a, b); }

BOOL CPluginTradeService::IsLessOrEqual(double a, double b) { return a < b || IsEqual(a, b); }
