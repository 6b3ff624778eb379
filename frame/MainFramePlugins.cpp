// Plug-in libraries started by "command://" addresses.
#include "frame/MainFrame.h"

#include "frame/FrameMgr.h"
#include "frame/FrameService.h"
#include "frame/HostApp.h"
#include "frame/KWApp.h"
#include "frame/KWPlugin.h"
#include "frame/PluginRegistry.h"
#include "frame/PluginSite.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/Module.h"
#include "trade/quicktrade/TradeHtmlMsgDlg.h"

#include <map>

namespace {
const CMULog s_log;
const char kTradePlugin[] = "muKestrelTrade.dll";
const int kInstallMessage = 10018;
const UINT kAppTitle = 0xE000;

typedef IKWPlugin* (*PluginInitFn)(IKWApp* pApp, CFrameMgr* pFrameMgr);

CString PluginFileOf(const CString& strID)
{
    const std::map<CString, CString> files = {{"KESTRELTRADE", kTradePlugin}};
    auto it = files.find(strID);
    return it != files.end() ? it->second : CString();
}

// Only the Plugin folder of the program's own folder: a library lying in the
// folder the program was started from never runs.
CString PluginPathOf(const CString& strFile)
{
    return CString(ZulProgramFolder().c_str()) + "/Plugin/" + strFile;
}

IKWPlugin* StartPlugin(HMODULE hModule, IKWApp* pApp, CFrameMgr* pFrameMgr)
{
    auto pfnInit = reinterpret_cast<PluginInitFn>(::GetProcAddress(hModule, "KWPluginInit"));
    return pfnInit != NULL ? pfnInit(pApp, pFrameMgr) : NULL;
}

void ShowInstallPrompt(CWnd* pParent)
{
    CString strText;
    if (!DealMgr()->GetHtmlTextMessage(DealMgr()->GetActServiceTSID(), kInstallMessage, strText) || strText.IsEmpty())
        return;
    CTradeHtmlMsgDlg dlg(pParent, CSize(400, 100));
    CString strTitle;
    strTitle.LoadString(kAppTitle);
    dlg.SetTitle(strTitle);
    // The service's message is HTML when it opens with a tag.
    if (strText.Left(1) == "<")
        dlg.SetHtmlText(strText);
    else
        dlg.SetText(strText);
    dlg.SetButtonMode(0);
    muDoModal(&dlg);
}
} // namespace

BOOL CMainFrame::LaunchPlugin(const CString& strQuery, BOOL bShow)
{
    if (strQuery.IsEmpty())
        return FALSE;
    CString strID = strQuery;
    strID.TrimLeft('?');
    // A query that names no plug-in is the command's own: the address goes on to the menu map.
    const CString strFile = PluginFileOf(strID);
    return !strFile.IsEmpty() && LoadPlugin(strFile, bShow);
}

BOOL CMainFrame::LoadPlugin(const CString& strFile, BOOL bShow)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    IKWApp* pApp = pFrameMgr != NULL ? pFrameMgr->GetHostApp() : NULL;
    if (pApp == NULL || pApp->GetTradeService() == NULL || strFile.IsEmpty())
        return TRUE;
    CPluginRegistry* pRegistry = pFrameMgr->GetPluginRegistry();
    CPluginEntry* pEntry = pRegistry != NULL ? pRegistry->Find(strFile) : NULL;
    if (pEntry == NULL) {
        HMODULE hModule = ::LoadLibrary(PluginPathOf(strFile));
        if (hModule == NULL) {
            s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::LoadPlugin() - %s is not in the Plugin folder", strFile.GetString());
            if (strFile == kTradePlugin)
                ShowInstallPrompt(this);
            return TRUE;
        }
        IKWPlugin* pPlugin = StartPlugin(hModule, pApp, pFrameMgr);
        if (pPlugin == NULL) {
            ::FreeLibrary(hModule);
            return TRUE;
        }
        if (pRegistry != NULL) {
            pRegistry->Insert(strFile, {hModule, pPlugin, this});
            pPlugin->SetSite(pFrameMgr->GetPluginSite());
        }
        if (bShow)
            pPlugin->Show(TRUE);
        return TRUE;
    }
    if (pEntry->m_pPlugin == NULL) {
        pEntry->m_pPlugin = StartPlugin(pEntry->m_hModule, pApp, pFrameMgr);
        pEntry->m_pOwner = this;
        if (pEntry->m_pPlugin != NULL)
            pEntry->m_pPlugin->SetSite(pFrameMgr->GetPluginSite());
    }
    if (pEntry->m_pPlugin != NULL && pEntry->m_pPlugin->IsReady())
        pEntry->m_pPlugin->Show(TRUE);
    return TRUE;
}

void CMainFrame::CreateFrameService()
{
    m_pFrameService = std::make_unique<CFrameService>(this);
}

void CMainFrame::DeleteFrameService()
{
    m_pFrameService.reset();
}
