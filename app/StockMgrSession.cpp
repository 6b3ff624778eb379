// The quote hub's life with the running program: its start and end, the
// login sequence and the servers' notices, which reach the main windows,
// the pages and the other servers above the hub.
#include "base/AppPaths.h"
#include "quotedata/StockMgr.h"
#include "base/LoginEntitlements.h"
#include "base/SymbolHistory.h"
#include "app/muApp.h"
#include "base/SysParam.h"
#include "base/TitleColumnSet.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "html/AppSettings.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStock.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUnData/muUnData.h"
#include "pages/AutoPlayMgr.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsItemList.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/GroupList.h"
#include "quotedata/RecordFields.h"
#include "quotedata/StockList.h"
#include "quotedata/StockNewsHeadlines.h"
#include "quotedata/TickGroupList.h"
#include "servers/MgrAlert.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

namespace {

const CMULog s_log;
// A stored message text "12" + 16 bytes is the query server's ready notice.
const char kTDFReadyPrefix[] = "12";
const int kTDFReadyParamSize = 16;
// Broker-edition names handed to the symbol lists.
const UINT kBrokerNameFirst = 47271;
const UINT kBrokerNameLast = 47276;
const int kInfoTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 17, 21, 22, 14, 15, 24, 26};

}

BOOL CStockMgr::Init()
{
    try {
        m_pSymbolListMgr = new CMUSymbolListMgr;
        m_pTitleMgr = new CMUTitleMgr;
        m_pNewsCage = new CNewsCage;
        m_pAutoPlayMgr = new AutoPlayMgr;
    } catch (const std::bad_alloc&) {
        s_log(MULOG_LEVEL_ERROR).Write("CStockMgr::Init() - out of memory");
        return FALSE;
    }
    char szText[1024] = {};
    if (!MUSGetHtmlHost(szText, sizeof(szText)))
        return FALSE;
    m_strHtmlHost = szText;
    memset(szText, 0, sizeof(szText));
    if (!MUSGetUserInfo(LIF_USERIDFULL, szText, "", sizeof(szText)))
        return FALSE;
    m_strUserID = szText;
    InitListsAndTitles();
    CStockAttr::DebugStart();
    CStockAttr::SetSpreadInfo();
    CStockKey::SetExchInfo();
    CStockKey::SetSymbolTypeInfo();
    CStockKey::SetTADataInfo();
    for (int nType : kInfoTypes)
        CStockKey::AddInfoData(nType);
    m_pNewsCage->ReloadCategories();
    m_pNewsCage->ReloadProviders(NULL);
    // The alert manager makes its own key now that the tables are loaded.
    if (CMgrAlert* pAlert = GetMgrAlert())
        pAlert->GetNewStockKey();
    return TRUE;
}

BOOL CStockMgr::InitListsAndTitles()
{
    CStringArray names;
    BOOL bBroker = IsBrokerEdition();
    if (bBroker)
        for (UINT nID = kBrokerNameFirst; nID <= kBrokerNameLast; ++nID) {
            CString strName;
            strName.LoadString(nID);
            names.Add(strName);
        }
    CString strData = GetAppPaths()->GetDataFolder();
    if (m_pSymbolListMgr == NULL || !m_pSymbolListMgr->Init(strData, 0, 1, bBroker, &names, 0, bBroker))
        return FALSE;
    if (m_pTitleMgr == NULL || !m_pTitleMgr->Init(strData))
        return FALSE;
    m_pTitleMgr->InitVersion(1);
    CSysParam* pParam = GetSysParam();
    if (pParam->GetDefExchMode() == 1) {
        m_pSymbolListMgr->SetUseUserDefExch(1);
        CUIntArray arOrder;
        pParam->GetUserDefExchOrder(arOrder);
        CString strIDs;
        for (INT_PTR i = 0; i < arOrder.GetSize(); ++i) {
            CString strID;
            strID.Format("%u", arOrder[i]);
            strIDs += (i == 0 ? "" : ",") + strID;
        }
        // The symbol lists take the exchanges by name.
        CString strNames;
        if (GetSymbolTableMgr()->MapExchIDsToExchName(strIDs, strNames))
            m_pSymbolListMgr->UpdateDefaultExch(strNames);
    }
    // No rotation file is no rotation list.
    if (m_pAutoPlayMgr != NULL)
        m_pAutoPlayMgr->Load(strData);
    return TRUE;
}

void CStockMgr::Term()
{
    if (m_pNewsCage != NULL) {
        m_pNewsCage->RemoveProviders(NULL);
        m_pNewsCage->FreeCategories();
    }
    if (m_pSymbolListMgr != NULL) {
        muStockFini();
        CStockKey::FreeInfoData();
        CStockKey::FreeTADataInfo();
        CStockKey::FreeSymbolTypeInfo();
        CStockKey::FreeExchInfo();
        CStockAttr::FreeSpreadInfo();
    }
    m_arNotifyWnd.RemoveAll();
    m_bHoles = FALSE;
    delete m_pNewsCage;
    m_pNewsCage = NULL;
    delete m_pSymbolListMgr;
    m_pSymbolListMgr = NULL;
    delete m_pTitleMgr;
    m_pTitleMgr = NULL;
    delete m_pAutoPlayMgr;
    m_pAutoPlayMgr = NULL;
    if (::IsWindow(m_hWnd))
        DestroyWindow();
}

void CStockMgr::OnServerTime()
{
    CFrameMgr* pFrame = GetFrameMgr();
    if (pFrame == NULL)
        return;
    // A clock that does not run has no time to hand on.
    CTime time = pFrame->GetServerTime(1);
    if (time.GetTime() == 0)
        return;
    long nDate = time.GetYear() * 10000L + time.GetMonth() * 100 + time.GetDay();
    long nTime = time.GetHour() * 10000L + time.GetMinute() * 100 + time.GetSecond();
    if (GetMatchReportMode() != 0)
        VEXSetServerTime(nDate, nTime);
    ZKSetServerTime(nDate, nTime);
}

LRESULT CStockMgr::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    switch (static_cast<int>(wParam)) {
    case 0:
        if (pRecord != NULL && IntAt(pRecord, 0) == 0)
            RunLoginSequence();
        else if (pRecord != NULL && IntAt(pRecord, 0) == 999) {
            GetAppSettings()->GetSetUserIDFull(m_strUserID);
            if (GetFrameMgr() != NULL)
                LogoutKWSymbolAlertData();
        }
        break;
    case 3:
        if (pRecord != NULL)
            OnServerNotice(pRecord);
        break;
    case 8:
        return OnTradeLoginState(wParam, lParam);
    case 9:
        if (pRecord != NULL && m_pSymbolListMgr != NULL) {
            CString strAccount(reinterpret_cast<const char*>(pRecord), static_cast<int>(strnlen(
                reinterpret_cast<const char*>(pRecord), 32)));
            CString strText(reinterpret_cast<const char*>(pRecord) + 32, static_cast<int>(strnlen(
                reinterpret_cast<const char*>(pRecord) + 32, 32)));
            m_pSymbolListMgr->UpDataTSAccHodling(strAccount, strText, IntAt(pRecord, 64));
        }
        break;
    default:
        break;
    }
    return SendNotifyWndMsg(WM_ZUL_LOGINNOTIFY, wParam, lParam);
}

void CStockMgr::RunLoginSequence()
{
    char szText[1024] = {};
    if (MUSGetHtmlHost(szText, sizeof(szText)))
        m_strHtmlHost = szText;
    memset(szText, 0, sizeof(szText));
    if (MUSGetUserInfo(LIF_USERIDFULL, szText, "", sizeof(szText)))
        m_strUserID = szText;
    if (CSymbolTableMgr* pTable = GetSymbolTableMgr())
        pTable->InitAuthorizedExch();
    if (m_pSymbolListMgr != NULL) {
        m_pSymbolListMgr->ReLoadDefaultExch(0);
        m_pSymbolListMgr->UpdateMUSymbolList();
    }
    LoadTradeNames();
    UpdateTradeType();
    RefreshTradeWorkspace(2);
    CFrameMgr* pFrame = GetFrameMgr();
    if (pFrame != NULL)
        pFrame->InitSymbolAlerts();
    CSysParam* pParam = GetSysParam();
    CAppPaths* pPaths = GetAppPaths();
    if (pParam->GetSaveSettingByAcc()) {
        pPaths->SetUserFolderName(m_strUserID);
        pParam->InitForAccount(pPaths->GetDataFolder());
        for (int i = 0; pFrame != NULL && i < pFrame->GetMainFrameCount(); ++i)
            pFrame->GetMainFrameAt(i)->ReloadUserSettings();
    }
    CString strData = pPaths->GetDataFolder();
    muRCSetPath(strData);
    CStockKey::SetDataFolder(strData);
    CmuApp* pApp = GetMuApp();
    muRCFileInit(pApp != NULL ? pApp->GetLangCode() : CString("TW"));
    GetPageNumberTable()->SetFolderAndLoad(strData);
    gfnBuildFolders(pPaths->GetPageFolder());
    gfnBuildFolders(pPaths->GetLayoutFolder());
    gfnBuildFolders(pPaths->GetFavoriteFolder());
    gfnBuildFolders(pPaths->GetRecentFolder());
    gfnBuildFolders(strData);
    PrepareSysFileStore();
    ApplyInitRule();
    InitListsAndTitles();
}

void CStockMgr::OnServerNotice(const BYTE* pRecord)
{
    const int nType = IntAt(pRecord, 72);
    const char* pszText = reinterpret_cast<const char*>(pRecord) + 76;
    CmuApp* pApp = GetMuApp();
    if (nType == 18 && atoi(pszText) == 2 && pApp != NULL && pApp->GetSymbolHistory() != NULL)
        pApp->GetSymbolHistory()->Load();
    switch (nType) {
    case 4:
        if (m_pSymbolListMgr != NULL)
            m_pSymbolListMgr->UpdateMUSymbolList();
        break;
    case 5:
        if (m_pTitleMgr != NULL)
            m_pTitleMgr->Update();
        break;
    case 12: {
        GetSysParam()->Reload();
        CFrameMgr* pFrame = GetFrameMgr();
        for (int i = 0; pFrame != NULL && i < pFrame->GetMainFrameCount(); ++i)
            pFrame->GetMainFrameAt(i)->ApplySystemParams();
        break;
    }
    case 13:
        GetPageNumberTable()->Load();
        break;
    case 14:
        GetAppPaths()->LoadDefaultPaneItem();
        break;
    case 19: {
        CString strText = pszText;
        int nComma = strText.Find(',');
        if (!strText.IsEmpty() && (nComma >= 0 ? strText.Left(nComma) : strText) == CmuApp::GetAppId())
            GetZULXML()->Load();
        break;
    }
    case 20: {
        if (pApp != NULL)
            pApp->UpdateAppInitState();
        int nState = 0;
        if (MUSGetAppInitState(&nState) && m_pSymbolListMgr != NULL && nState == 2)
            m_pSymbolListMgr->ReLoadDefaultExch(0);
        break;
    }
    case 18:
        if (atoi(pszText) == 2)
            LoadExchangeAuthorizations();
        break;
    default:
        break;
    }
}

LRESULT CStockMgr::OnTradeLoginState(WPARAM wParam, LPARAM lParam)
{
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    if (pRecord == NULL) {
        SendNotifyWndMsg(WM_ZUL_LOGINNOTIFY, wParam, lParam);
        return 1;
    }
    if (m_pSymbolListMgr != NULL)
        m_pSymbolListMgr->UpdateTSLogin(reinterpret_cast<const char*>(pRecord));
    if (IntAt(pRecord, 32) != 0) {
        DealMgr()->UpdateAccount(pRecord, 0);
        DealMgr()->LoadSetting(GetAppPaths()->GetConfigFolder());
        if (CFrameMgr* pFrame = GetFrameMgr())
            pFrame->GetActReportNotifier()->UpdateActiveService();
        SendNotifyWndMsg(WM_ZUL_LOGINNOTIFY, wParam, lParam);
    } else {
        SendNotifyWndMsg(WM_ZUL_LOGINNOTIFY, wParam, lParam);
        DealMgr()->UpdateAccount(pRecord, 1);
    }
    return 1;
}

LRESULT CStockMgr::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    if (wParam == ZKM_NOTIFY_RECORD && lParam != 0 && PassTDFReady(reinterpret_cast<const CMsgSymbol*>(lParam)))
        return 1;
    return SendNotifyWndMsg(WM_ZUL_MESSAGEDATA, wParam, lParam);
}

BOOL CStockMgr::PassTDFReady(const CMsgSymbol* pSymbol)
{
    std::lock_guard<std::recursive_mutex> guard(GetMgrMsg()->GetSymbolLock());
    const INT_PTR nFirst = std::max(pSymbol->m_nFirst, 0);
    const INT_PTR nEnd = std::min(static_cast<INT_PTR>(pSymbol->m_nFirst) + pSymbol->m_nCount,
        pSymbol->m_arRecords.GetSize());
    for (INT_PTR i = nFirst; i < nEnd; ++i) {
        const CString& strText = pSymbol->m_arRecords[i];
        if (strText.Left(2) != kTDFReadyPrefix)
            continue;
        BYTE param[kTDFReadyParamSize + 1] = {};
        memcpy(param, static_cast<LPCTSTR>(strText) + 2, std::min(strText.GetLength() - 2, kTDFReadyParamSize));
        if (VEXAsyncTDFReady(param))
            return TRUE;
    }
    return FALSE;
}

void CStockMgr::OnExchangeMessages(const void* pRecord)
{
    if (GetFrameMgr() == NULL)
        return;
    // The symbol-alert data object is the one the mini application offers.
    if (IKWSymbolAlertData* pAlertData = GetIKWSymbolAlertData())
        pAlertData->SetNotifyExchange(static_cast<unsigned short>(ShortAt(pRecord, 0)));
}
