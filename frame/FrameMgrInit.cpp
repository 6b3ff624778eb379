#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "servers/MgrAlert.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FontMgr2.h"
#include "frame/LogViewerDlg.h"
#include "frame/HostApp.h"
#include "frame/MenuTheme.h"
#include "base/TimeCostLog.h"
#include "html/AppSettings.h"
#include "html/user/UserInfoDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "outside/muTrade/StockMgr2.h"
#include "pages/ZULXML.h"
#include "pages/controls/TradeBookBar.h"
#include "pages/controls/TradeBookDlg.h"
#include "pages/windows/FrameDialogBar.h"
#include "platform/user/RemoteWindow.h"
#include "quotedata/StockMgr.h"
#include "servers/AppList.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"
#include "servers/CommLogDlg.h"
#include "servers/CommLogStore.h"
#include "servers/CommStatusDlg.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/MsgInboxDlg.h"
#include "servers/MsgRecStore.h"
#include "tools/HistScheduleDlg.h"
#include "trade/StartMessageDlg.h"
#include "trade/TradeSvcCache.h"

#include <algorithm>
#include <new>

namespace {
const CMULog s_log;
const COLORREF kIconMask = RGB(192, 192, 192);
// The tool-bar resources whose bitmaps give the menus' icons, in load order.
const UINT kIconBars[] = {2000, 1001, 1002, 1056, 1003, 1004, 1005, 1006, 1008, 1009, 1010, 1011, 1012, 1017};
const UINT kMenuBar = 2000;
const char kMenuBarName[] = "MUC Menu";
const DWORD kHiddenMenuFlag = 0x400;
const int kCommandBarPoints = 9;
const UINT kTradeColors = 146;
const int kDealMgrParamType = 11;
const UINT kDialogBarCaption = 44303;
const UINT kDialogBarID = 59433;
const UINT kInvisibleChildID = 336;
const UINT kCommLogStarted = 37487;
const UINT kCommLogEnded = 37488;
const UINT kMsgNotify = 0x478;
const UINT kTradeNotify = 0x496;
const UINT kLogViewerTemplate = 387;
const char kNoticePath[] = "/zulsite/SysNotice.aspx";
}

BOOL CFrameMgr::Init(int nExtraWindows)
{
    CTimeCostLog cost("CFrameMgr::Init");
    m_nExtraWindows = std::clamp(nExtraWindows, 0, 4);
    m_strClassName = GetFrameMgrClassName();
    // A second start asks for one more main window; 0x5B6 carries an address
    // and so never comes from another process.
    ZulAllowRemoteMessage(m_strClassName, WM_ZUL_NEWMAINFRAME);
    if (!Create(NULL, "", 0, rectDefault, NULL, NULL, 0, NULL))
        return FALSE;
    if (!CreateSystemObjects())
        return FALSE;
    if (!GetModuleMgr()->InitPos(this))
        return FALSE;
    BuildTrayMenu();
    // Start-up made the quote hub before this window; it lives as its child.
    if (g_pStockMgr != NULL && !(g_pStockMgr->Create(this, ZUL_IDW_STOCKMGR) && g_pStockMgr->Init()))
        return FALSE;
    // Without a configuration the program still runs, with no configured pages.
    if (!GetZULXML()->Load())
        s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr::Init() - the configuration XML cannot be loaded");
    GetAppPaths()->LoadDefaultPaneItem();
    m_nVerType = 1;
    CString strColors = LoadFileResource(kTradeColors);
    if (!strColors.IsEmpty())
        CDealMgr::oColor.SetColor(strColors);
    if (!InitTradeSide())
        return FALSE;
    if (!m_pDialogBar->Create(this, kDialogBarCaption, kDialogBarID))
        return FALSE;
    // The floating trade book starts hidden: it waits until the window is on screen.
    PostMessage(s_nMakeTradeBook);
    SetIZKLotSize(DealMgr());
    if (!m_pInvisibleChild->Create(AfxRegisterWndClass(0), NULL, WS_CHILD, CRect(0, 0, 0, 0), this, kInvisibleChildID))
        return FALSE;
    ReloadHotkeys();
    m_pHostApp = new CHostApp;
    m_pHostApp->SetOwner(this);
    CreatePluginRegistry();
    CreatePluginSite();
    StartHeartbeat();
    StartAlertResetTimer();
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->SetIKWApp(m_pHostApp);
    return TRUE;
}

BOOL CFrameMgr::CreateSystemObjects()
{
    try {
        GetAppSettings()->ExchangeRegistry(TRUE);
        if (!InitCommandBars())
            return FALSE;
        if (!CreateThemes() || !RegisterBarIcons() || !CreateMenuBar())
            return FALSE;
        m_pAppList->ScanDownloads();
        // The program itself is the one module whose offers it takes.
        if (IAppContext* pApp = GetAppContext())
            GetUpdateMgr()->AddEntry(GetAppId(), pApp->GetShortVersion())->SetActiveCount(1);
        CreateSystemDialogs();
    } catch (const std::bad_alloc&) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::CreateSystemObjects() - out of memory");
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameMgr::CreateThemes()
{
    CXTPPaintManager::SetCustomTheme(new CMenuTheme);
    LOGFONT lf = {};
    lf.lfHeight = -(kCommandBarPoints * 96 + 36) / 72;
    lf.lfCharSet = DEFAULT_CHARSET;
    CString strFace = GetFontMgr2()->GetDefaultFace();
    strncpy(lf.lfFaceName, strFace, LF_FACESIZE - 1);
    CFont* pFont = XTPPaintManager()->GetRegularFont();
    pFont->DeleteObject();
    if (!pFont->CreateFontIndirect(&lf))
        return FALSE;
    auto* pButtonTheme = new CMutButtonTheme;
    pButtonTheme->EnableIconAnimation(FALSE);
    CXTButton::SetDefaultTheme(pButtonTheme);
    return TRUE;
}

BOOL CFrameMgr::RegisterBarIcons()
{
    CXTPImageManager* pImages = XTPImageManager();
    pImages->SetMaskColor(kIconMask);
    for (UINT nBar : kIconBars) {
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(nBar) || !pImages->SetIcons(nBar, bitmap)) {
            s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::RegisterBarIcons() - the icons of bar %u cannot be registered",
                nBar);
            return FALSE;
        }
    }
    return TRUE;
}

// The hidden manager's menu bar only holds the notification-icon menu: the
// flag keeps it off every screen.
BOOL CFrameMgr::CreateMenuBar()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return FALSE;
    CXTPCommandBarsOptions* pOptions = pBars->GetCommandBarsOptions();
    pOptions->bAlwaysShowFullMenus = TRUE;
    pOptions->bShowContextMenuAccelerators = TRUE;
    CXTPMenuBar* pMenuBar = pBars->SetMenu(kMenuBarName, kMenuBar);
    if (pMenuBar == NULL)
        return FALSE;
    pMenuBar->SetFlags(kHiddenMenuFlag, 0);
    return TRUE;
}

void CFrameMgr::CreateSystemDialogs()
{
    m_pUserInfoDlg = new CUserInfoDlg(this);
    m_pCommStatusDlg = new CCommStatusDlg(this);
    m_pLogViewerDlg = new CLogViewerDlg(kLogViewerTemplate, this);
    m_pHistScheduleDlg = new CHistScheduleDlg(this);
    m_pStartMessageDlg = new CStartMessageDlg(NULL, 0, 0);
    m_pInvisibleChild = new CWnd;
    m_pTradeSvcCache = new CTradeSvcCache;
    CreateMsgRecFolder();
    m_pInboxDlg = new CMsgInboxDlg(this);
    // The notice host is a setting; shipped empty, the inbox has no address.
    IAppContext* pApp = GetAppContext();
    CString strHost;
    if (pApp != NULL) {
        char szHost[256] = {};
        ::GetPrivateProfileString("App", "NoticeHost", "", szHost, sizeof szHost, GetMuIniPath());
        strHost = szHost;
    }
    if (!strHost.IsEmpty())
        m_pInboxDlg->SetNoticeUrl("https://" + strHost + kNoticePath);
    CreateCommLogFolder();
    CString strStarted = LoadResString(kCommLogStarted);
    m_pCommLogDlg1 = new CCommLogDlg(1, this);
    m_commLog.SetChannelDialog(1, m_pCommLogDlg1);
    AddCommLogEntry(1, strStarted, 0);
    m_pCommLogDlg0 = new CCommLogDlg(0, this);
    m_commLog.SetChannelDialog(0, m_pCommLogDlg0);
    AddCommLogEntry(0, strStarted, 0);
    m_pDialogBar = new CFrameDialogBar;
}

BOOL CFrameMgr::InitTradeSide()
{
    CDealMgr* pDealMgr = DealMgr();
    if (pDealMgr == NULL || !pDealMgr->Init(this, 0, "", 1))
        return FALSE;
    pDealMgr->SetParam(DealMgrParam {kDealMgrParamType, 0});
    // The trade panes' kind is the installation's: 1 web trade windows, else order bars.
    if (GetAppContext() != NULL) {
        const UINT nType = ::GetPrivateProfileInt("App", "TradeBarType", MUT_TRADEBAR_ORDER, GetMuIniPath());
        pDealMgr->SetTradeBarType(nType == MUT_TRADEBAR_WEB ? MUT_TRADEBAR_WEB : MUT_TRADEBAR_ORDER);
    }
    CStockMgr2* pStockMgr2 = StockMgr();
    if (pStockMgr2 == NULL)
        return FALSE;
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (!pStockMgr2->Create(this, 1) || !pStockMgr2->Init(GetAppId(), "", "", 1, pLists))
        return FALSE;
    CMgrMsg* pMsg = GetMgrMsg();
    if (pMsg != NULL && pMsg->GetSafeHwnd() != NULL)
        pMsg->AddNotifyWnd(kMsgNotify, pStockMgr2->GetSafeHwnd());
    CMgrZK2* pTrade = GetMgrZK();
    if (pTrade != NULL && pTrade->GetSafeHwnd() != NULL)
        pTrade->AddNotifyWnd(kTradeNotify, pStockMgr2->GetSafeHwnd());
    return TRUE;
}

void CFrameMgr::ShowDialogBar()
{
    if (m_pDialogBar != NULL)
        m_pDialogBar->Show();
}

template <class T>
static void DestroyObject(T*& pObject)
{
    if (pObject == NULL)
        return;
    if (pObject->GetSafeHwnd() != NULL)
        pObject->DestroyWindow();
    delete pObject;
    pObject = NULL;
}

void CFrameMgr::DestroySystemObjects()
{
    DestroyObject(m_pUserInfoDlg);
    DestroyObject(m_pInvisibleChild);
    if (m_pHistScheduleDlg != NULL)
        m_pHistScheduleDlg->StopScheduler();
    DestroyObject(m_pHistScheduleDlg);
    DestroyObject(m_pLogViewerDlg);
    DestroyObject(m_pCommStatusDlg);
    DestroyObject(m_pInboxDlg);
    DestroyObject(m_pStartMessageDlg);
    delete m_pTradeSvcCache;
    m_pTradeSvcCache = NULL;
    DestroyObject(m_pDialogBar);
    DestroyObject(m_pTradeBookBar);
    DestroyObject(m_pTradeBookDlg);
    CString strEnded = LoadResString(kCommLogEnded);
    if (m_pCommLogDlg1 != NULL) {
        AddCommLogEntry(1, strEnded, 0);
        m_commLog.SetChannelDialog(1, NULL);
        DestroyObject(m_pCommLogDlg1);
    }
    if (m_pCommLogDlg0 != NULL) {
        AddCommLogEntry(0, strEnded, 0);
        m_commLog.SetChannelDialog(0, NULL);
        DestroyObject(m_pCommLogDlg0);
    }
}

CString LoadFileResource(UINT nID)
{
    HINSTANCE hPack = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hPack, MAKEINTRESOURCE(nID), "FILE");
    HGLOBAL hData = hResource != NULL ? ::LoadResource(hPack, hResource) : NULL;
    const void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    DWORD dwSize = hResource != NULL ? ::SizeofResource(hPack, hResource) : 0;
    if (pData == NULL || dwSize == 0)
        return CString();
    return CString(static_cast<const char*>(pData), static_cast<int>(dwSize));
}
