// The F10 address forms and the symbol list they carry.
#include "html/F10ProfileView.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSymbolParam = "@symbolid=";
constexpr const char* kFuncParam = "@funcid";

// One text for the process: every F10 view and its tick-pane variant read it.
CString& SharedListID()
{
    static CString strShared;
    return strShared;
}

} // namespace

CString CF10ProfileView::GetSharedListID()
{
    return SharedListID();
}

CString CF10ProfileView::StripSetSymbolToDoc(CString strList)
{
    const int nAt = strList.Find(";SetSymbolToDoc");
    return nAt >= 0 ? strList.Left(nAt) : strList;
}

BOOL CF10ProfileView::SplitSymbolLink(CString strQuery, CString& strSymbol, CString& strList)
{
    const int nAt = strQuery.Find(kSymbolParam);
    if (nAt < 0)
        return FALSE;
    CString strValue = strQuery.Mid(nAt + static_cast<int>(strlen(kSymbolParam)));
    const int nAmp = strValue.Find('&');
    if (nAmp >= 0)
        strValue = strValue.Left(nAmp);
    const int nBar = strValue.Find('|');
    if (nBar < 0) {
        const int nFunc = strValue.Find(kFuncParam);
        if (nFunc >= 0)
            strValue = strValue.Left(std::max(nFunc - 1, 0));
        strSymbol = strValue;
        if (strList.IsEmpty())
            strList = SharedListID();
        return TRUE;
    }
    strSymbol = strValue.Left(nBar);
    strList = strValue.Mid(nBar + 1);
    if (!strList.IsEmpty()) {
        int nCut = strList.Find(';');
        if (nCut < 0)
            nCut = strList.Find('&');
        if (nCut >= 0)
            strList = strList.Left(nCut);
    }
    return TRUE;
}

BOOL CF10ProfileView::SplitOldSymbolLink(CString strQuery, CString& strSymbol, CString& strList)
{
    const int nAt = strQuery.Find("b=");
    if (nAt < 0)
        return FALSE;
    strSymbol = strQuery.Mid(nAt + 2);
    const int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    if (strSymbol.IsEmpty())
        return FALSE;
    strList = strQuery.Mid(strQuery.Find(strSymbol) + strSymbol.GetLength());
    const int nListBar = strList.Find('|');
    if (nListBar < 0)
        return FALSE;
    strList = strList.Mid(nListBar + 1);
    return !strList.IsEmpty();
}

BOOL CF10ProfileView::InsertListID(CString& strAddr, CString strList)
{
    if (strList.IsEmpty() || strAddr.Find('|') >= 0 || strAddr.Find(kSymbolParam) < 0)
        return FALSE;
    const CString strInsert = "|" + strList;
    const int nFunc = strAddr.Find(kFuncParam);
    if (nFunc < 0)
        strAddr += strInsert;
    else if (nFunc > 0 && strAddr[nFunc - 1] == '&')
        strAddr.Insert(nFunc - 1, strInsert);
    else
        strAddr.Insert(nFunc, strInsert);
    return TRUE;
}

void CF10ProfileView::ToF10Address(CString& strAddr)
{
    if (strAddr.Find("-F10") < 0)
        strAddr.Replace("http", "http-F10");
    InsertListID(strAddr, SharedListID());
}

void CF10ProfileView::ShareListID(const CString& strList)
{
    m_strPrevList = SharedListID();
    if (!strList.IsEmpty())
        SharedListID() = StripSetSymbolToDoc(strList);
}

void CF10ProfileView::TakeListID(CString& strAddr)
{
    const int nBar = strAddr.Find('|');
    if (strAddr.IsEmpty() || nBar < 0)
        return;
    const CString strHead = strAddr.Left(nBar);
    const CString strRest = strAddr.Mid(nBar);
    const int nAmp = strRest.Find('&');
    CString strList;
    CString strTail = strRest;
    if (nAmp >= 0) {
        strList = strRest.Mid(1, nAmp - 1);
        strTail = strRest.Mid(nAmp);
    }
    ShareListID(strList);
    strAddr = strHead + strTail;
}

void CF10ProfileView::CutListID(CString& strAddr)
{
    const int nBar = strAddr.Find('|');
    if (strAddr.IsEmpty() || nBar < 0)
        return;
    CString strList = strAddr.Mid(nBar + 1);
    const int nAmp = strList.Find('&');
    if (nAmp >= 0)
        strList = strList.Left(nAmp);
    const int nComma = strList.Find(',');
    if (nComma >= 0)
        strList = strList.Mid(nComma + 1);
    ShareListID(strList);
    strAddr = strAddr.Left(nBar);
}

void CF10ProfileView::ToRequestAddress(CString& strAddr)
{
    if (strAddr.IsEmpty())
        return;
    strAddr.Replace("http-F10", "http");
    TakeListID(strAddr);
    strAddr.Replace("amp;", "");
}

BOOL CF10ProfileView::FillSymbolLink(CString& strAddr)
{
    const int nLink = strAddr.Find(kSymbolParam);
    const int nPage = strAddr.Find(";PG,");
    if (nLink < 0 || nPage < 0)
        return FALSE;
    const int nValue = nLink + static_cast<int>(strlen(kSymbolParam));
    if (nValue < strAddr.GetLength() && strAddr[nValue] != '&' && strAddr[nValue] != ';')
        return FALSE;
    const CString strLink = strAddr.Mid(nPage + 4);
    if (strLink.IsEmpty() || strLink[0] == '|')
        return FALSE;
    strAddr = strAddr.Left(nPage);
    strAddr.Insert(nValue, strLink);
    return TRUE;
}
