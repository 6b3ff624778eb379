#include "outside/muUI/HtmlExternalLink.h"

#include "outside/muUI/HtmlExternal.h"
#include "platform/core/Curl.h"

#include <functional>
#include <map>
#include <vector>

namespace {

const char kScheme[] = "zulext:";

CString Decoded(const CString& strText)
{
    CString strPlain = strText;
    strPlain.Replace('+', ' ');
    int nLength = 0;
    char* pText = CCurl::EasyUnescape(nullptr, strPlain.GetString(), strPlain.GetLength(), &nLength);
    if (pText == nullptr)
        return CString();
    CString strOut(pText, nLength);
    CCurl::Free(pText);
    return strOut;
}

using CArgs = std::vector<CString>;
using CCall = std::function<void(CHtmlExternal&, const CArgs&)>;

const std::map<CString, CCall>& Calls()
{
    static const std::map<CString, CCall> calls = {
        {"PostLink",
            [](CHtmlExternal& e, const CArgs& a) { e.PostLink(a[0], a[1].IsEmpty() ? '\0' : a[1].GetAt(0)); }},
        {"PostNotice", [](CHtmlExternal& e, const CArgs& a) { e.PostNotice(a[0], a[1]); }},
        {"AddToGroup", [](CHtmlExternal& e, const CArgs& a) { e.AddToGroup(a[0], a[1]); }},
        {"InputSymbol", [](CHtmlExternal& e, const CArgs& a) { e.InputSymbol(a[0]); }},
        {"SetSharedValues", [](CHtmlExternal& e, const CArgs& a) { e.SetSharedValues(a[0], a[1], a[2]); }},
        {"SetStepSymbols", [](CHtmlExternal& e, const CArgs& a) { e.SetStepSymbols(a[0], a[1]); }},
        {"ShowSymbolMenu", [](CHtmlExternal& e, const CArgs& a) { e.ShowSymbolMenu(a[0]); }},
        {"SetNamedSharedValue", [](CHtmlExternal& e, const CArgs& a) { e.SetNamedSharedValue(a[0], a[1]); }},
        {"OnWriteLog", [](CHtmlExternal& e, const CArgs& a) { e.OnWriteLog(a[0]); }},
        {"OpenSymbolUrl", [](CHtmlExternal& e, const CArgs& a) { e.OpenSymbolUrl(a[0]); }},
        {"OpenLink", [](CHtmlExternal& e, const CArgs& a) { e.OpenLink(a[0]); }},
        {"DownloadAndRun",
            [](CHtmlExternal& e, const CArgs& a) {
                BOOL bDone = FALSE;
                e.DownloadAndRun(CString(), a[0], CString(), &bDone);
            }},
        {"RefreshScroll", [](CHtmlExternal& e, const CArgs&) { e.RefreshScroll(); }},
        {"OpenUrlItem", [](CHtmlExternal& e, const CArgs& a) { e.OpenUrlItem(a[0]); }},
        {"SetSymbolList", [](CHtmlExternal& e, const CArgs& a) { e.SetSymbolList(a[0]); }},
        {"ExtraCallE", [](CHtmlExternal& e, const CArgs& a) { e.ExtraCallE(a[0]); }},
        {"SetNamedValue", [](CHtmlExternal& e, const CArgs& a) { e.SetNamedValue(a[0], a[1]); }},
        {"ExtraCallA", [](CHtmlExternal& e, const CArgs& a) { e.ExtraCallA(a[0], a[1], a[2]); }},
        {"ExtraCallC", [](CHtmlExternal& e, const CArgs& a) { e.ExtraCallC(a[0], a[1], a[2]); }},
    };
    return calls;
}

} // namespace

BOOL IsHtmlExternalLink(const CString& strUrl)
{
    return strUrl.Left(static_cast<int>(sizeof kScheme) - 1).CompareNoCase(kScheme) == 0;
}

BOOL CallHtmlExternalLink(CHtmlExternal* pExternal, const CString& strUrl)
{
    if (pExternal == nullptr || !IsHtmlExternalLink(strUrl))
        return FALSE;
    CString strRest = strUrl.Mid(static_cast<int>(sizeof kScheme) - 1);
    int nHash = strRest.Find('#');
    if (nHash >= 0)
        strRest = strRest.Left(nHash);
    int nQuery = strRest.Find('?');
    CString strName = nQuery >= 0 ? strRest.Left(nQuery) : strRest;
    auto it = Calls().find(strName);
    if (it == Calls().end())
        return FALSE;
    // Every operation gets as many texts as the most any takes; missing ones are empty.
    CArgs args(3);
    if (nQuery >= 0) {
        CString strQuery = strRest.Mid(nQuery + 1);
        int nStart = 0;
        for (size_t i = 0; i < args.size() && nStart <= strQuery.GetLength(); ++i) {
            int nEnd = strQuery.Find('&', nStart);
            if (nEnd < 0)
                nEnd = strQuery.GetLength();
            args[i] = Decoded(strQuery.Mid(nStart, nEnd - nStart));
            nStart = nEnd + 1;
        }
    }
    it->second(*pExternal, args);
    return TRUE;
}
