// What reaches the running terminal from outside: a second start's shell
// command, the brokerage program's launch commands and any other text, which
// the symbol box takes.
#include "frame/FrameMgr.h"

#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "frame/ShellCmdAction.h"
#include "frame/ShellCmdData.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/UrlEncoder.h"
#include "servers/ServerModules.h"
#include "trade/LoginTradeWebDlg.h"
#include "trade/TradeSvcCache.h"

namespace {
const CMULog s_log;
const char kShellCmdPrefix[] = "ShellCmd:";
const int kLogLaunch = 64;
const int kLoggedIn = 2;
const UINT kRunSymbolBox = 6479;
const UINT kTradeAccountReload = 0x563;
// The brokerage's broker code, fixed for its edition.
const char kBrokerCode[] = "9A00";

enum LAUNCHKIND { LAUNCH_START, LAUNCH_LOGIN, LAUNCH_LOGOUT, LAUNCH_RELOAD, LAUNCH_RELOAD2, LAUNCH_RELOGIN };

struct LAUNCHWORD {
    const char* pszWord;
    int nKind;
};
const LAUNCHWORD kLaunchWords[] = {{"loginUdra", LAUNCH_LOGIN}, {"logoutUdra", LAUNCH_LOGOUT},
    {"reloadUdra", LAUNCH_RELOAD}, {"reloadUdra2", LAUNCH_RELOAD2}, {"reloginUdra", LAUNCH_RELOGIN}};

// The attributes come from another program: they only fill the launch
// values of this run, and are never logged.
void ApplyLaunchAttributes(const CString& strAttrs)
{
    CAppSettings* pSettings = GetAppSettings();
    if (pSettings == NULL)
        return;
    pSettings->SetLaunched(TRUE);
    pSettings->LoginCode(kBrokerCode);
    CString strValue;
    if (CStrUtil::GetAttr(strAttrs, "a", strValue)) {
        pSettings->LaunchUser(strValue);
        pSettings->LoginSecret(strValue);
    }
    strValue.Empty();
    if (CStrUtil::GetAttr(strAttrs, "b", strValue))
        pSettings->LaunchKey(strValue);
    strValue.Empty();
    if (CStrUtil::GetAttr(strAttrs, "c", strValue))
        pSettings->LaunchToken(strValue);
}

// FALSE when attribute a is missing or names another user than the launch.
BOOL IsLaunchUser(const CString& strAttrs)
{
    CString strUser;
    CAppSettings* pSettings = GetAppSettings();
    return CStrUtil::GetAttr(strAttrs, "a", strUser) && pSettings != NULL && strUser == pSettings->LaunchUser();
}
} // namespace

BOOL CFrameMgr::OnCopyData(CWnd*, COPYDATASTRUCT* pCopyDataStruct)
{
    if (pCopyDataStruct == NULL || pCopyDataStruct->lpData == NULL)
        return FALSE;
    // The sender's zero, if any, is not part of the text: cbData bounds it.
    CString strText(static_cast<const char*>(pCopyDataStruct->lpData), static_cast<int>(pCopyDataStruct->cbData));
    if (!TakeLaunchCommand(strText) && !TakeShellCommand(strText))
        TakeSymbolText(strText);
    return FALSE;
}

BOOL CFrameMgr::TakeLaunchCommand(const CString& strText)
{
    CStringArray fields;
    SplitString(strText, fields, ',');
    if (fields.GetSize() == 0)
        return FALSE;
    const LAUNCHWORD* pWord = NULL;
    for (const LAUNCHWORD& word : kLaunchWords)
        if (fields[0] == word.pszWord)
            pWord = &word;
    if (pWord == NULL)
        return FALSE;
    if (IModuleMgr* pMucMgr = GetModuleMgr()) {
        if (pWord->nKind == LAUNCH_LOGIN)
            pMucMgr->SetLaunchText(strText);
        else if (pWord->nKind == LAUNCH_LOGOUT)
            pMucMgr->SetLaunchText(CString());
    }
    ShowTopMessageStr(pWord->pszWord, this, MB_OK | MB_ICONEXCLAMATION);
    CString strAttrs = fields.GetSize() > 1 ? fields[1] : CString();
    SendMessage(WM_ZUL_LAUNCHCMD, static_cast<WPARAM>(pWord->nKind), reinterpret_cast<LPARAM>(&strAttrs));
    return TRUE;
}

// Posting lets the sender go on at once, before any page opens.
BOOL CFrameMgr::TakeShellCommand(const CString& strText)
{
    if (strText.Left(static_cast<int>(sizeof(kShellCmdPrefix) - 1)) != kShellCmdPrefix)
        return FALSE;
    auto* pText = new CString(strText);
    if (!PostMessage(WM_ZUL_SHELLCMD, reinterpret_cast<WPARAM>(pText), 0))
        delete pText;
    return TRUE;
}

BOOL CFrameMgr::TakeSymbolText(const CString& strText)
{
    CMainFrame* pFrame = GetMainFrameAt(0);
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()))
        return FALSE;
    CWnd* pEdit = pFrame->FindSymbolEdit(TRUE);
    if (pEdit == NULL)
        return FALSE;
    pEdit->SetWindowText(strText);
    pFrame->PostMessage(WM_COMMAND, kRunSymbolBox, 0);
    return TRUE;
}

LRESULT CFrameMgr::OnShellCommand(WPARAM wParam, LPARAM)
{
    if (wParam == 0)
        return 0;
    std::unique_ptr<CString> pText(reinterpret_cast<CString*>(wParam));
    CShellCmdData cmd;
    if (ParseShellCommand(pText->Mid(static_cast<int>(sizeof(kShellCmdPrefix) - 1)), &cmd) && cmd.m_nType == 1) {
        BOOL bLoggedIn = GetServerConnState() == kLoggedIn;
        s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr::OnShellCommand() - shell action %d %s", cmd.m_nAction,
            bLoggedIn ? "runs" : "waits for the login");
        if (bLoggedIn)
            RunShellCommand(&cmd);
        else
            SetPendingShellCmd(cmd);
    }
    return 1;
}

BOOL CFrameMgr::RunShellCommand(CShellCmdData* pCmd)
{
    if (pCmd == NULL)
        return FALSE;
    CMainFrame* pTarget = NULL;
    HWND hActive = ::GetActiveWindow();
    for (CMainFrame* pFrame : m_frames)
        if (pFrame != NULL && hActive != NULL && pFrame->GetSafeHwnd() == hActive)
            pTarget = pFrame;
    for (size_t i = 0; pTarget == NULL && i < m_frames.size(); ++i)
        if (m_frames[i] != NULL && ::IsWindow(m_frames[i]->GetSafeHwnd()))
            pTarget = m_frames[i];
    return CShellCmdAction::Instance()->Run(pCmd, pTarget);
}

LRESULT CFrameMgr::OnLaunchCommand(WPARAM wParam, LPARAM lParam)
{
    const auto* pAttrs = reinterpret_cast<const CString*>(lParam);
    CString strAttrs = pAttrs != NULL ? CUrlEncoder::Decode(*pAttrs) : CString();
    const int nKind = static_cast<int>(wParam);
    if (nKind == LAUNCH_RELOGIN && IsServerConnected()) {
        RunRelogin(strAttrs);
        return 1;
    }
    switch (nKind) {
    case LAUNCH_START:
    case LAUNCH_RELOGIN:
        if (IsServerConnected())
            break;
        ApplyLaunchAttributes(strAttrs);
        if (m_pTradeSvcCache != NULL) {
            if (TSSERVICEINFO* pInfo = m_pTradeSvcCache->GetTSServiceInfo(DealMgr()->GetActServiceTSID())) {
                pInfo->bLaunched = TRUE;
                s_log(kLogLaunch).Write("CFrameMgr::OnLaunchCommand() - a launch login starts");
                PostMessage(WM_COMMAND, ID_ZUL_LOGIN, 0);
            }
        }
        break;
    case LAUNCH_LOGIN:
        if (IsServerConnected() || m_pBusyObj == NULL || m_pBusyObj == reinterpret_cast<CObject*>(-1)
            || !m_pBusyObj->IsKindOf(RUNTIME_CLASS(CLoginTradeWebDlg)))
            break;
        ApplyLaunchAttributes(strAttrs);
        static_cast<CLoginTradeWebDlg*>(m_pBusyObj)->SendMessage(WM_ZUL_WEBLOGIN_CONTINUE, 1, 0);
        break;
    case LAUNCH_LOGOUT: {
        if (!IsServerConnected())
            break;
        CString strUser;
        if (CStrUtil::GetAttr(strAttrs, "a", strUser) && !IsLaunchUser(strAttrs))
            break;
        ToggleServerConnection(1);
        break;
    }
    case LAUNCH_RELOAD:
    case LAUNCH_RELOAD2:
        RunReload(strAttrs, nKind);
        break;
    default:
        break;
    }
    return 1;
}

void CFrameMgr::RunReload(const CString& strAttrs, int nKind)
{
    ApplyLaunchAttributes(strAttrs);
    HWND hStockMgr = StockMgr()->GetSafeHwnd();
    if (hStockMgr != NULL)
        ::PostMessage(hStockMgr, kTradeAccountReload, nKind == LAUNCH_RELOAD2 ? 1 : 0, 0);
}

void CFrameMgr::RunRelogin(const CString& strAttrs)
{
    CAppSettings* pSettings = GetAppSettings();
    CString strToken;
    if (pSettings == NULL || !IsLaunchUser(strAttrs) || !CStrUtil::GetAttr(strAttrs, "c", strToken))
        return;
    CString strKey;
    if (strToken != pSettings->LaunchToken()
        || (CStrUtil::GetAttr(strAttrs, "b", strKey) && strKey != pSettings->LaunchKey()))
        RunReload(strAttrs, LAUNCH_RELOAD);
}
