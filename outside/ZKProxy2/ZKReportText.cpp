/*
 * Builds report texts item by item, as tag, value mark and value, and maps trade types to the
 * units and session codes those texts use.
 */
#include "outside/ZKProxy2/ZKReportText.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"

void ZKPAppendReportItem(CString& text, int nTag, LPCTSTR lpszValue)
{
    // Neither an empty text nor one just closed by ZKM_REPORT_PARTS gets a separator, so the
    // body's first item follows the header directly.
    if (!text.IsEmpty() && text[text.GetLength() - 1] != ZKM_REPORT_PARTS)
        text += ZKM_REPORT_ITEMS;
    text.AppendFormat("%d%c%s", nTag, ZKM_REPORT_VALUE, lpszValue);
}

int ZKPReportShares(int nTradeType, int nQuantity)
{
    const int nBoardLot = 1000;
    // For trade type 0, 3 lots become 3000.
    return nTradeType == 0 || nTradeType == 2 ? nQuantity * nBoardLot : nQuantity;
}

CString ZKPReportTradeType(int nTradeType)
{
    switch (nTradeType) {
    case 1:
        return "2";
    case 2:
        return "3";
    case 9:
        return "4";
    case 11:
        return "7";
    default:
        return "0";
    }
}

CString ZKPReportHeader(LPCTSTR lpszMsgID, LPCTSTR lpszMsgKey, int nKind)
{
    CString kind;
    kind.Format("%d", nKind);
    CString text;
    ZKPAppendReportItem(text, ZKM_REPORT_HDR_CATEGORY, ZKM_REPORT_CATEGORY_TRADE);
    ZKPAppendReportItem(text, ZKM_REPORT_HDR_MSGID, lpszMsgID);
    ZKPAppendReportItem(text, ZKM_REPORT_HDR_MSGKEY, lpszMsgKey);
    ZKPAppendReportItem(text, ZKM_REPORT_HDR_KIND, kind);
    text += ZKM_REPORT_PARTS;
    return text;
}
