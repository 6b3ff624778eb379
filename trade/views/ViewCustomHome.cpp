#include "trade/views/ViewCustomHome.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/EncryptEngine.h"
#include "outside/muUtil/UrlEncoder.h"
#include "platform/kit.h"
#include "platform/mfc/HtmlView.h"
#include "trade/RUVUidList.h"

#include <map>

IMPLEMENT_DYNCREATE(CViewCustomHome, CViewBase)

BEGIN_MESSAGE_MAP(CViewCustomHome, CViewBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const DWORD kServiceAddress = 1;
const char kBlank[] = "about:blank";
const char kHomeEntry[] = "Home";
const char kSeedEntry[] = "HomeSeed";
const int kUserInfoSize = 1024;

// A text bounded by its buffer: cut at its size, whatever was written.
CString BufferText(const char* pBuffer, int nSize)
{
    int nLength = 0;
    while (nLength < nSize - 1 && pBuffer[nLength] != '\0')
        ++nLength;
    return CString(pBuffer, nLength);
}

CString ExtraConfig(LPCTSTR pszTSID, LPCTSTR pszKey)
{
    std::map<CString, CString> values;
    if (!DealMgr()->GetExtraConfig(pszTSID, values))
        return CString();
    auto found = values.find(pszKey);
    return found != values.end() ? found->second : CString();
}

}

CViewCustomHome::CViewCustomHome() : CViewBase(VIEWBASE_TEMPLATE_ID) {}

CViewCustomHome::~CViewCustomHome() = default;

void CViewCustomHome::SetTradeType(int nTradeType)
{
    m_nTradeType = nTradeType;
}

void CViewCustomHome::OnTradeConnChanged(LPCTSTR, BOOL) {}

CString CViewCustomHome::ServiceHomeAddress(LPCTSTR pszTSID)
{
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    if (pIdentity == NULL || pIdentity->FindAssoc(pIdentity->GetUID()) == NULL)
        return CString();
    CString strAddress;
    strAddress.Format("%s", ExtraConfig(pszTSID, kHomeEntry).GetString());
    return strAddress.IsEmpty() ? CString() : CUrlEncoder::Decode(strAddress);
}

void CViewCustomHome::ExchangeLayout(CXTPPropExchange* pPX)
{
    if (pPX == NULL || !pPX->IsLoading() || !m_strUrl.IsEmpty())
        return;
    PX_String(pPX, "ViewUrl", m_strUrl, "");
    PX_DWord(pPX, "ServiceType", m_dwServiceType, 0);
    if (m_dwServiceType == kServiceAddress) {
        const CString strAddress = ServiceHomeAddress(DealMgr()->GetActServiceTSID());
        if (!strAddress.IsEmpty())
            m_strUrl = strAddress;
    }
    if (m_strUrl.IsEmpty())
        m_strUrl = kBlank;
}

int CViewCustomHome::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    DestroyBrowser();
    CRect rc;
    GetClientRect(&rc);
    if (!m_wndBrowser.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rc, this, VIEWCUSTOMHOME_BROWSER_ID))
        return 0;
    m_wndBrowser.SetRegisterAsDropTarget(FALSE);
    Navigate(kBlank, CString());
    return 0;
}

void CViewCustomHome::OnSize(UINT nType, int cx, int cy)
{
    CViewBase::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0 && m_wndBrowser.GetSafeHwnd() != NULL)
        m_wndBrowser.MoveWindow(0, 0, cx, cy);
}

void CViewCustomHome::OnDestroy()
{
    DestroyBrowser();
    CViewBase::OnDestroy();
}

void CViewCustomHome::DestroyBrowser()
{
    if (m_wndBrowser.GetSafeHwnd() != NULL)
        m_wndBrowser.DestroyWindow();
}

void CViewCustomHome::OnInitialUpdate()
{
    // Each showing of the tab comes here; the page loads at the first.
    if (IsInitialUpdateDone())
        return;
    CViewBase::OnInitialUpdate();
    CRect rc;
    GetWindowRect(&rc);
    if (rc.IsRectEmpty() || GetBrowser() == NULL)
        return;
    Navigate(m_strUrl.IsEmpty() ? CString(kBlank) : m_strUrl, BuildHeaders());
}

CString CViewCustomHome::BuildHeaders()
{
    CString strUser;
    if (CTSPtr<ITSObject> object = DealMgr()->GetTSObject()) {
        char user[ZKP_USERTEXT_SIZE] = {};
        object->GetUserText(user, sizeof user);
        strUser = BufferText(user, sizeof user);
    }
    char info[kUserInfoSize] = {};
    MUSGetUserInfo(LIF_SERVERTIME, info, NULL, sizeof info);
    const CString strTime = BufferText(info, sizeof info);
    const CString strCode = MakeCode(strUser, strTime, ExtraConfig(DealMgr()->GetActServiceTSID(), kSeedEntry));
    return FormatHeaders(strUser, strTime, strCode);
}

CString CViewCustomHome::MakeCode(const CString& strUser, const CString& strTime, const CString& strConstant)
{
    CEncryptEngine engine;
    CString strSeed;
    CString strCipher;
    if (engine.Init() != 0 || engine.GenSeed(strTime + strConstant, strSeed) != 0
        || engine.EncryptMessage(strSeed, strUser, strCipher) != 0)
        return CString();
    return CUrlEncoder::Encode(strCipher);
}

CString CViewCustomHome::FormatHeaders(const CString& strUser, const CString& strTime, const CString& strCode)
{
    CString strHeaders;
    strHeaders.Format("%s: %s\r\n%s: %s\r\n%s: %s\r\n", "MUC-USER", strUser.GetString(), "MUC-TIME",
        strTime.GetString(), "MUC-CODE", strCode.GetString());
    return strHeaders;
}

void CViewCustomHome::Navigate(const CString& strUrl, const CString& strHeaders)
{
    VARIANT url;
    VARIANT flags;
    VARIANT headers;
    for (VARIANT* pVar : { &url, &flags, &headers })
        VariantInit(pVar);
    url.vt = VT_BSTR;
    url.bstrVal = SysAllocString(strUrl);
    flags.vt = VT_I4;
    flags.lVal = navNoHistory;
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString(strHeaders);
    m_wndBrowser.Navigate2(&url, &flags, NULL, NULL, strHeaders.IsEmpty() ? NULL : &headers);
    for (VARIANT* pVar : { &url, &flags, &headers })
        VariantClear(pVar);
}

LRESULT CViewCustomHome::PaintBuffered()
{
    return PaintGradient();
}
