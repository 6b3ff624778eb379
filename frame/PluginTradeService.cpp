#include "frame/PluginTradeService.h"

#include "frame/FrameMgr.h"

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

BOOL CPluginTradeService::ShowMessage(CString strHtml, CString strText, HWND hParent)
{
    // The box shows plain text: the HTML only when there is no plain one.
    const CString& strShown = strText.IsEmpty() ? strHtml : strText;
    return ShowTopMessageStr(strShown, CWnd::FromHandle(hParent), MB_OKCANCEL) == IDOK;
}

BOOL CPluginTradeService::IsEqual(double a, double b) { return std::fabs(a - b) < kEpsilon; }

BOOL CPluginTradeService::IsGreaterOrEqual(double a, double b) { return a > b || IsEqual(a, b); }

BOOL CPluginTradeService::IsLessOrEqual(double a, double b) { return a < b || IsEqual(a, b); }
