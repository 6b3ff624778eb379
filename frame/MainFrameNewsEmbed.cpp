#include "frame/MainFrame.h"

#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/CURLRespStrUtil.h"
#include "base/HttpClient.h"
#include "frame/SensorAlertJson.h"

namespace {
const char kEmbedMark[] = "[zul.newsembed]";

// The mark in any case becomes the embed address; the rest keeps its case,
// since paths and queries may depend on it.
CString ReplaceEmbedMark(const CString& strText, const CString& strEmbed)
{
    CString strLower = strText;
    strLower.MakeLower();
    CString strResult;
    int nStart = 0;
    const int nMark = static_cast<int>(sizeof(kEmbedMark) - 1);
    for (int nFound = strLower.Find(kEmbedMark); nFound >= 0; nFound = strLower.Find(kEmbedMark, nStart)) {
        strResult += strText.Mid(nStart, nFound - nStart) + strEmbed;
        nStart = nFound + nMark;
    }
    return strResult + strText.Mid(nStart);
}

CString JsonText(const Json::Value& json, const char* pszKey) { return GetJsonString(json, pszKey).c_str(); }
}

// The user's key goes only to an http or https token address, and only an
// http or https page opens; an empty address stops the command.
void CMainFrame::OnNewsEmbedCommand()
{
    IAppContext* pApp = GetAppContext();
    Json::Value api;
    if (pApp == NULL || !ParseJsonObject(pApp->GetUserValue("NewsEmbedAPI").GetString(), api))
        return;
    const CString strEmbed = JsonText(api, "NewsEmbed");
    const CString strTokenApi = ReplaceEmbedMark(JsonText(api, "TokenAPI"), strEmbed);
    const CString strWeb = ReplaceEmbedMark(JsonText(api, "TranferWeb"), strEmbed);
    const CString strTokenUrl = FillPattern(strTokenApi, {pApp->GetAppValue("APPID")});
    if (strWeb.IsEmpty() || !CHttpClient::IsHttpUrl(strTokenUrl))
        return;
    CString strError;
    const CString strReply = CURLRespStrUtil::GetRespStr(strTokenUrl, strError, pApp->GetUserValue("ZNKEY"));
    Json::Value reply;
    if (!ParseJsonObject(strReply.GetString(), reply))
        return;
    const CString strPage = FillPattern(strWeb, {JsonText(reply, "data")});
    if (CHttpClient::IsHttpUrl(strPage))
        OpenUrlInChrome(strPage);
}
