#include "outside/muExcelAp/muExcelAp.h"

#include "outside/MULog/MULog.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"

#include <atomic>
#include <cstring>
#include <vector>

namespace {

const CMULog s_log;
std::atomic<bool> s_bSaid {false};

std::vector<CString> Split(const CString& strText, char cSeparator)
{
    std::vector<CString> parts;
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(cSeparator, nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strPart = strText.Mid(nStart, nEnd - nStart);
        strPart.Trim();
        if (!strPart.IsEmpty())
            parts.push_back(strPart);
        nStart = nEnd + 1;
    }
    return parts;
}

} // namespace

BOOL InitExcelServer(LPCSTR)
{
    if (!s_bSaid.exchange(true))
        s_log(MULOG_LEVEL_SUMMARY).Write("InitExcelServer() - no spreadsheet link exists here: the server has no clients");
    return TRUE;
}

void FiniExcelServer()
{
}

BOOL IsExcelServerAvailable()
{
    return FALSE;
}

CString ddeQuoteSelText(LPCSTR pszServer, LPCSTR pszSymbols, LPCSTR pszFields)
{
    std::vector<CString> fields;
    // A title's columns, each its lines' fields ("48,0,0;49,0,0"), or a
    // list of fields, each with its comma ("1,2,48,").
    const CString strFields = pszFields != nullptr ? pszFields : "";
    const BOOL bColumns = strFields.Right(1) != ",";
    for (const CString& strColumn : Split(strFields, bColumns ? ';' : ',')) {
        const std::vector<CString> lines = Split(strColumn, ',');
        if (!lines.empty() && atoi(lines.front()) > 0)
            fields.push_back(lines.front());
    }
    const std::vector<CString> symbols = Split(pszSymbols != nullptr ? pszSymbols : "", ',');
    if (fields.empty() || symbols.empty())
        return CString();
    CString strText;
    for (const CString& strField : fields)
        strText += "\t" + strField;
    strText += "\r\n";
    for (const CString& strSymbol : symbols) {
        strText += strSymbol;
        for (const CString& strField : fields) {
            CString strCell;
            strCell.Format("\t=DDE(\"%s\";\"%s\";\"%s\")", pszServer != nullptr ? pszServer : "",
                static_cast<LPCTSTR>(strSymbol), static_cast<LPCTSTR>(strField));
            strText += strCell;
        }
        strText += "\r\n";
    }
    return strText;
}

BOOL ddeQuoteSeltitle(HWND hWnd, LPCSTR pszServer, LPCSTR pszSymbols, LPCSTR pszFields, int)
{
    const CString strText = ddeQuoteSelText(pszServer, pszSymbols, pszFields);
    if (strText.IsEmpty() || !OpenClipboard(hWnd))
        return FALSE;
    EmptyClipboard();
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(strText.GetLength()) + 1);
    BOOL bSet = FALSE;
    if (hBlock != nullptr) {
        std::memcpy(GlobalLock(hBlock), static_cast<LPCTSTR>(strText), static_cast<size_t>(strText.GetLength()) + 1);
        GlobalUnlock(hBlock);
        bSet = SetClipboardData(CF_TEXT, hBlock) != nullptr;
        if (!bSet)
            GlobalFree(hBlock);
    }
    CloseClipboard();
    return bSet;
}

BOOL DDEQuote(LPCSTR pszServer, LPCSTR)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("DDEQuote() - %s: no spreadsheet can be linked here", pszServer != NULL ? pszServer : "");
    return FALSE;
}

BOOL DDEKLine(LPCSTR pszServer)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("DDEKLine() - %s: no spreadsheet can be linked here", pszServer != NULL ? pszServer : "");
    return FALSE;
}

BOOL DDEHist(LPCSTR pszServer)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("DDEHist() - %s: no spreadsheet can be linked here", pszServer != NULL ? pszServer : "");
    return FALSE;
}
