#include "servers/MgrZn.h"

#include "base/AppRegConfig.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/ModalGuard.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "base/TimeCostLog.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/core/PathMap.h"
#include "quotedata/StockMgr.h"
#include "html/AppSettings.h"
#include "servers/MgrMus.h"
#include "servers/RefreshDlg.h"
#include "servers/ServerModules.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace {
const CMULog s_log;
const UINT kInitName = 10012;
const UINT kInitVersion = 10013;
const UINT kDefaultDataSet = 10018;
const UINT kDBConnectFailed = 37055;
const UINT kRTConnectFailed = 37056;
const char kBuiltInExchanges[] = "1,2,3,4,5,6,7,8,9";

struct CDataMode {
    int nFeedMode;
    LPCTSTR lpszText;
};

CDataMode DataModeOf(const CAppSettings& settings)
{
    switch (settings.GetRTDataMode()) {
    case 1:
        if (settings.GetNonAutoRTOption() == 1)
            return {1, "Http Streamming"};
        return {2, "Http Pulling"};
    case 2:
        return {3, "Http Auto"};
    default:
        return {0, "Auto"};
    }
}

BOOL ListHolds(const CStringArray& tokens, const CString& strText)
{
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i)
        if (tokens[i] == strText)
            return TRUE;
    return FALSE;
}
}

CMgrZn::CMgrZn()
    : CMgrBase("MgrZN"), m_bRTConnected(FALSE), m_nRTVersion(0), m_nDetectTime(30), m_nConnState(5),
      m_nReloginTimer(0), m_nLogoutTimer(0)
{
    m_arrExch.SetSize(12);
    m_pData = std::calloc(1, MUS_ZNS_RECORD_SIZE);
}

CMgrZn::~CMgrZn() = default;

BOOL CMgrZn::InitPre(int* pbContinue)
{
    CTimeCostLog cost("MgrZn InitPre");
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return FALSE;
    GetAppSettings()->ExchangeReadRTMessages(m_listRTMsg, TRUE);
    CString strName = LoadResString(kInitName);
    CString strVersion = LoadResString(kInitVersion);
    if (strName.IsEmpty() || strVersion.IsEmpty())
        return FALSE;
    if (!ZNInit(pApp->m_hInstance, GetAppPath(NULL), strName, strVersion))
        return FALSE;
    if (!ZNProcessCmdLine(::GetCommandLine(), pbContinue, &m_nCmdLineFlag))
        return TRUE;
    CString strDataSet = GetUserRegConfig()->LoadString("Settings", "DataSet", "");
    if (strDataSet.IsEmpty())
        strDataSet = LoadResString(kDefaultDataSet);
    IAppContext* pMuApp = GetAppContext();
    if (!ZNInitData(strDataSet, GetAppId(), pMuApp != NULL ? (LPCTSTR)pMuApp->GetLangCode() : (LPCTSTR)m_strLang))
        return FALSE;
    if (!ZNRegisterClassFactory())
        return FALSE;
    StartDecoding();
    return TRUE;
}

BOOL CMgrZn::InitPos(CWnd* pParent)
{
    CTimeCostLog cost("MgrZn InitPos");
    CMgrBase::InitPos(pParent);
    CString strVersion = LoadResString(kInitVersion);
    if (strVersion.IsEmpty())
        return FALSE;
    if (!ZNSInit(GetSafeHwnd(), 1, GetAppId(), strVersion, 3))
        return FALSE;
    ZNRemoveTradeInfoData("1");
    CAppSettings* pSettings = GetAppSettings();
    ZNSetAuth(pSettings->GetSetKey(), pSettings->GetSetExchID(), pSettings->GetSetNewsID(), pSettings->GetSetAppID());
    return TRUE;
}

BOOL CMgrZn::TermPre()
{
    CTimeCostLog cost("MgrZn TermPre");
    SyncExchanges(FALSE);
    Connect(FALSE, 3);
    ZNSFini();
    // Whether the push feed came up belongs to this run of the module.
    m_bRTConnected = FALSE;
    return CMgrBase::TermPre();
}

BOOL CMgrZn::TermPos()
{
    CTimeCostLog cost("MgrZN TermPos");
    ZNFiniData();
    ZNFini();
    BOOL bResult = CMgrBase::TermPos();
    m_taskQueue.Stop();
    return bResult;
}

int CMgrZn::GetConnState()
{
    return m_nConnState;
}

void CMgrZn::SetConnState(int nState)
{
    m_nConnState = nState;
}

CString CMgrZn::GetRecordText(int nOffset) const
{
    const char* pText = static_cast<const char*>(m_pData) + nOffset;
    return CString(pText, static_cast<int>(strnlen(pText, MUS_ZNS_TEXT_SIZE - 1)));
}

BOOL CMgrZn::Connect(BOOL bConnect, int nMask)
{
    IFrameServices* pFrameMgr = GetFrameServices();
    if (!bConnect) {
        SyncExchanges(FALSE);
        if (nMask & 1)
            ZNRTDisconnect();
        if (nMask & 2)
            ZNDBDisconnect();
        if (pFrameMgr != NULL)
            pFrameMgr->OnConnState(5, "");
        SetConnState(5);
        ZNRemoveMsgEvent(OnZNMsgEvent);
        return TRUE;
    }
    ZNAddMsgEvent(OnZNMsgEvent);
    auto fail = [&](UINT nMessage) {
        ShowTopMessageStr(LoadResString(nMessage), NULL, MB_OK | MB_ICONEXCLAMATION);
        if (pFrameMgr != NULL)
            pFrameMgr->OnConnState(5, "");
        SetConnState(5);
        return FALSE;
    };
    if ((nMask & 2) && !ZNDBConnect(GetRecordText(MUS_ZNS_DB_OFFSET)))
        return fail(kDBConnectFailed);
    if (nMask & 1) {
        char* pRecord = static_cast<char*>(m_pData);
        if (pRecord[MUS_ZNS_PULL_OFFSET] == '\0')
            std::memcpy(pRecord + MUS_ZNS_PULL_OFFSET, pRecord + MUS_ZNS_RT_OFFSET, MUS_ZNS_TEXT_SIZE);
        CDataMode mode = DataModeOf(*GetAppSettings());
        int nRTVersion = m_nRTVersion;
        IAppContext* pApp = GetAppContext();
        int nInstalled = pApp != NULL ? pApp->GetKORRTVersion() : -1;
        if (nInstalled != -1) {
            s_log(MULOG_LEVEL_TRACE).Write("RTVersion Change : %d to %d", nRTVersion, nInstalled);
            nRTVersion = nInstalled;
        }
        short nPort = 0;
        std::memcpy(&nPort, pRecord + MUS_ZNS_PORT_OFFSET, sizeof(nPort));
        CString strPush = GetRecordText(MUS_ZNS_RT_OFFSET);
        CString strPull = GetRecordText(MUS_ZNS_PULL_OFFSET);
        CString strAppID = GetAppId();
        s_log(MULOG_LEVEL_TRACE)
            .Write("RT Connect: [DataMode-%s] [Push-%s:%d] [Pull-%s] [RTVer-%d] [DetectTime-%d] [Version-%s]",
                mode.lpszText, (LPCTSTR)strPush, nPort, (LPCTSTR)strPull, nRTVersion, m_nDetectTime,
                (LPCTSTR)strAppID);
        CString strVersion = pApp != NULL ? pApp->GetShortVersion() : CString();
        CString strExtra = GetAppSettings()->GetSetRTConnectParam();
        ZNConnectionInfo info = {strPush, strPull, nPort, mode.nFeedMode, nRTVersion, m_nDetectTime, strVersion, 0,
            strExtra};
        if (!ZNRTConnect(&info))
            return fail(kRTConnectFailed);
    }
    if (pFrameMgr != NULL)
        pFrameMgr->OnConnState(4, "");
    SetConnState(4);
    return TRUE;
}

void CMgrZn::SyncExchanges(BOOL bAdd)
{
    if (bAdd) {
        CString strPush = GetAppSettings()->GetSetDefExchPush();
        if (strPush.IsEmpty())
            return;
        CStringArray tokens;
        SplitString(strPush, tokens, ',');
        for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
            int nExch = std::atoi(tokens[i]);
            if (nExch <= 0)
                continue;
            if (nExch > MGRZN_MAX_EXCH) {
                s_log(MULOG_LEVEL_ERROR).Write("CMgrZn::SyncExchanges() - exchange %d skipped", nExch);
                continue;
            }
            if (m_arrExch.GetSize() < nExch)
                m_arrExch.SetSize(nExch);
            if (m_arrExch[nExch - 1].IsEmpty() && ZNAddExchange(nExch))
                m_arrExch[nExch - 1] = tokens[i];
        }
        for (INT_PTR i = 0; i < m_arrExch.GetSize(); ++i) {
            if (m_arrExch[i].IsEmpty() || ListHolds(tokens, m_arrExch[i]))
                continue;
            ZNRemoveExchange(static_cast<int>(i) + 1);
            m_arrExch[i].Empty();
        }
        return;
    }
    for (INT_PTR i = 0; i < m_arrExch.GetSize(); ++i) {
        if (m_arrExch[i].IsEmpty())
            continue;
        ZNRemoveExchange(static_cast<int>(i) + 1);
        m_arrExch[i].Empty();
    }
}

void CMgrZn::LogServerRecord(LPCTSTR lpszWhich) const
{
    short nPort = 0;
    std::memcpy(&nPort, static_cast<const char*>(m_pData) + MUS_ZNS_PORT_OFFSET, sizeof(nPort));
    s_log(MULOG_LEVEL_TRACE).Write("%s Server: Html[%s] DB[%s] RT[%s:%d] Pull[%s]", lpszWhich,
        (LPCTSTR)GetRecordText(MUS_ZNS_HTML_OFFSET), (LPCTSTR)GetRecordText(MUS_ZNS_DB_OFFSET),
        (LPCTSTR)GetRecordText(MUS_ZNS_RT_OFFSET), nPort, (LPCTSTR)GetRecordText(MUS_ZNS_PULL_OFFSET));
}

BOOL CMgrZn::SwapServerGroup(BOOL bDefault, LPCTSTR lpszGroup)
{
    LogServerRecord("Old");
    if (!GetMgrMus()->SelectServerGroup(bDefault, lpszGroup)) {
        s_log(MULOG_LEVEL_TRACE).Write("New Server: No Server Group to swap");
        return TRUE;
    }
    LogServerRecord("New");
    if (CStockMgr* pStockMgr = g_pStockMgr)
        pStockMgr->SetHtmlHost(GetRecordText(MUS_ZNS_HTML_OFFSET));
    SetConnState(5);
    Connect(FALSE, 3);
    if (!m_bRTConnected)
        GetAppSettings()->SetRTDataMode(0);
    Connect(TRUE, 3);
    SetConnState(4);
    return TRUE;
}

BOOL CMgrZn::SetPullFreq(CString strExch, CString strFreq)
{
    if (strExch.IsEmpty() || strFreq.IsEmpty())
        return FALSE;
    CStringArray exchanges;
    CStringArray frequencies;
    SplitString(strExch, exchanges, ',');
    SplitString(strFreq, frequencies, ',');
    for (INT_PTR i = 0; i < exchanges.GetSize() && i < frequencies.GetSize(); ++i) {
        int nExch = std::atoi(exchanges[i]);
        int nFreq = std::atoi(frequencies[i]);
        if (nExch > 0 && nFreq >= 0)
            ZNSetPullFreq(nExch, nFreq);
    }
    return TRUE;
}

void CMgrZn::SetLang(LPCTSTR lpszLang)
{
    m_strLang = lpszLang != NULL ? lpszLang : "";
    if (m_strLang.IsEmpty())
        m_strLang = "TW";
    m_strLang.MakeUpper();
}

void CMgrZn::GetDefExchList(CString& strOut)
{
    strOut = kBuiltInExchanges;
    pugi::xml_document doc;
    if (!doc.load_file(ZulNativePath(GetAppPath(NULL) + "\\DefExch.xml").c_str()))
        return;
    pugi::xpath_node_set nodes = doc.select_nodes("//Result/Exchange/Type");
    if (nodes.empty())
        return;
    strOut.Empty();
    for (const pugi::xpath_node& node : nodes) {
        CString strID = node.node().attribute("ID").value();
        strID.Trim();
        if (strID.IsEmpty())
            continue;
        if (!strOut.IsEmpty())
            strOut += ",";
        strOut += strID;
    }
}

void CMgrZn::ShowRefreshDialog(CWnd* pParent)
{
    IFrameServices* pFrameMgr = GetFrameServices();
    CModalGuard guard;
    if (pFrameMgr == NULL || !CModalGuard::CanShowModal(pParent))
        return;
    CRefreshDlg dlg(GetMainFrameWndOf(pParent));
    pFrameMgr->RunModal(&dlg);
}
