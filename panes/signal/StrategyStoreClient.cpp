/*
 * Logs a user in to the strategy store and builds its page addresses from a list of URL templates.
 * The constructor makes the user token; the list and store address must be set before Init splits
 * the list into m_templates. Login puts the user token into the first template, fetches the result
 * and takes the login token from the JSON reply. The page getters fill that token into their own
 * templates on each call, so they follow the latest login.
 */
#include "panes/signal/StrategyStoreClient.h"

#include "base/AppContext.h"
#include "base/CURLRespStrUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/JsonParse.h"
#include "outside/muUtil/EncryptEngine.h"
#include "outside/muUtil/UrlEncoder.h"
#include "panes/signal/StrategyStoreURLFile.h"
#include "quotedata/StockMgr.h"

#include <json/value.h>

namespace {

const CMULog s_log;
const int kLogWarning = 64;
// Each step needs the result of the one before, and a negative result stops the chain. The token
// is then the bare prefix "__QVC__". The cipher is URL-encoded because GetTokenRequestURL inserts
// it into an address.
CString MakeUserToken(const CString& strUserID, const CString& strStoreKey)
{
    CEncryptEngine engine;
    CString strSeed;
    CString strCipher;
    CString strToken;
    if (engine.Init() >= 0 && engine.GenSeed(strStoreKey, strSeed) >= 0
        && engine.EncryptMessage(strSeed, strUserID, strCipher) >= 0)
        strToken = CUrlEncoder::Encode(strCipher);
    return "__QVC__" + strToken;
}

// The user token goes only where nobody on the way reads it.
BOOL IsPrivateAddress(const CString& strURL)
{
    // Both loopback prefixes are 17 characters long with the colon, so a loopback address without
    // a port is refused. An empty address matches none of the three.
    return strURL.Left(8).CompareNoCase("https://") == 0 || strURL.Left(17) == "http://127.0.0.1:"
        || strURL.Left(17) == "http://localhost:";
}

} // namespace

CStrategyStoreClient::CStrategyStoreClient(
    const CString& strUserID, const CString& strStoreKey, CFetch fetch, CExpand expand)
    : m_strUserToken(MakeUserToken(strUserID, strStoreKey)), m_fetch(std::move(fetch)), m_expand(std::move(expand))
{
    if (!m_fetch)
        m_fetch = [](const CString& strURL, CString& strError) {
            return CURLRespStrUtil::GetRespStr(strURL, strError, "");
        };
    if (!m_expand)
        m_expand = [](const CString& strText) {
            IAppContext* pApp = GetAppContext();
            return pApp != NULL ? pApp->ExpandMacros(strText) : strText;
        };
}

// The new client has a reference count of 0, so its holder must call AddRef before Release can
// bring it back to 0 and delete it. No login happens here; Refresh or Login does that.
CStrategyStoreClient* CStrategyStoreClient::CreateForUser()
{
    auto* pClient = new CStrategyStoreClient(
        g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString(), CStrategyStoreConfig::Instance().GetStoreKey());
    pClient->SetURLList(CStrategyStoreConfig::Instance().GetURLList());
    pClient->SetStoreURL(CStrategyStoreConfig::Instance().GetStoreURL());
    pClient->SetEnabled(1);
    pClient->Init();
    return pClient;
}

void CStrategyStoreClient::Release()
{
    if (--m_nRefs == 0)
        delete this;
}

BOOL CStrategyStoreClient::IsReady()
{
    return !m_strURLList.IsEmpty() && !m_strStoreURL.IsEmpty() && m_nEnabled != 0;
}

BOOL CStrategyStoreClient::Init()
{
    if (m_strURLList.IsEmpty() || m_strStoreURL.IsEmpty())
        return FALSE;
    // The old templates are dropped only once both addresses are present. "a;b;c;d" gives four
    // entries, and a closing semicolon would add an empty fifth.
    m_templates.clear();
    CString strRest = m_strURLList;
    for (int nCut = strRest.Find(';'); nCut >= 0; nCut = strRest.Find(';')) {
        m_templates.push_back(strRest.Left(nCut));
        strRest = strRest.Mid(nCut + 1);
    }
    m_templates.push_back(strRest);
    return TRUE;
}

CString CStrategyStoreClient::GetTemplate(size_t nIndex, LPCTSTR lpszMarker) const
{
    // The list counts as a whole: with three templates even index 0 gives an empty text, so
    // callers need no range check of their own.
    if (m_templates.size() <= 3)
        return CString();
    CString strURL = m_templates[nIndex];
    strURL.Replace(lpszMarker, "");
    return strURL;
}

CString CStrategyStoreClient::WithLoginToken(CString strURL) const
{
    // Both spellings of the placeholder end as the login token, which is why "{0}" is turned into
    // the long one first. Before a login the token is empty and the placeholder just vanishes.
    strURL.Replace("{0}", "[MU.STRATEGYTOKEN]");
    strURL.Replace("[MU.STRATEGYTOKEN]", m_strLoginToken);
    return strURL;
}

CString CStrategyStoreClient::GetHomeURL() const
{
    return WithLoginToken(GetTemplate(1, "Home:"));
}

CString CStrategyStoreClient::GetMyURL() const
{
    return WithLoginToken(GetTemplate(2, "My:"));
}

CString CStrategyStoreClient::GetStrategyLinkPrefix() const
{
    return GetTemplate(3, "strategy:");
}

CString CStrategyStoreClient::GetTokenRequestURL() const
{
    CString strURL = GetTemplate(0, "Token:");
    if (strURL.IsEmpty())
        return strURL;
    strURL.Replace("[ZUL.STRATEGYSTORE]", m_strStoreURL);
    // In this template "{0}" stands for a macro, not for the login token as in the page templates.
    // Expansion comes last because these replacements put macros into the address.
    strURL.Replace("{0}", "[ZUL.ZNKEY]");
    strURL.Replace("{1}", m_strUserToken);
    strURL.Replace("{2}", "[MU.ZULAPPID]");
    return m_expand(strURL);
}

BOOL CStrategyStoreClient::Login()
{
    const CString strURL = GetTokenRequestURL();
    // An empty address, from an incomplete template list, also ends here without a request. The
    // result is TRUE on every path, so it does not tell whether a token came.
    if (!IsPrivateAddress(strURL))
        return TRUE;
    CString strError;
    const CString strBody = m_fetch(strURL, strError);
    if (!strError.IsEmpty())
        s_log(kLogWarning).Write("雲端策略中心 GetJson Fail!!, Error: %s", static_cast<LPCTSTR>(strError));
    ReadLoginReply(strBody);
    return TRUE;
}

void CStrategyStoreClient::ReadLoginReply(const CString& strBody)
{
    Json::Value root;
    const char* pBegin = strBody.GetString();
    // The object tests come before the members are read, because jsoncpp does not allow access by
    // name on an array or a plain value.
    if (strBody.IsEmpty() || !MuParseJson(pBegin, pBegin + strBody.GetLength(), &root) || !root.isObject())
        return;
    const Json::Value& result = root["Result"];
    if (!root["Success"].isBool() || !root["Success"].asBool() || !result.isObject() || !result["token"].isString())
        return;
    m_strLoginToken = result["token"].asCString();
    // A reply without the pages' addresses keeps the ones it had.
    if (!result["home"].isString() || !result["logout"].isString())
        return;
    m_strLogoutURL = result["logout"].asCString();
}
