// The frame manager's commands for the maker's other applications: their
// help, their start, and their items in the menus.
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "frame/NumberGallery.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "platform/core/PathMap.h"
#include "servers/AppList.h"

namespace {
const UINT kStartFailed = 37171;
const UINT kNoHelpFile = 47437;
const int kHelpOffset = 100;
// The compiled help beside the program.
const char kProgramHelpFile[] = "zulKOR.chm";

CAppRecord* FindRecord(const CAppList* pList, int nKey)
{
    CAppRecord* pRecord = NULL;
    return pList->Lookup(nKey, pRecord) ? pRecord : NULL;
}
}

void CFrameMgr::OnAppHelp(UINT nID)
{
    CAppRecord* pRecord = FindRecord(m_pAppList.get(), static_cast<int>(nID) + kHelpOffset);
    if (pRecord == NULL || !pRecord->ShowHelp())
        SendMessage(WM_COMMAND, ID_ZUL_PROGRAMHELP);
}

void CFrameMgr::OnAppRun(UINT nID)
{
    CAppRecord* pRecord = FindRecord(m_pAppList.get(), static_cast<int>(nID));
    if (pRecord != NULL && pRecord->Execute(""))
        return;
    CString strText;
    strText.Format(LoadResString(kStartFailed), pRecord != NULL ? (LPCTSTR)pRecord->m_strName : "");
    ShowTopMessageStr(strText, NULL, MB_OK | MB_ICONERROR);
}

void CFrameMgr::OnUpdateAppRun(CCmdUI* pCmdUI)
{
    CAppRecord* pRecord = FindRecord(m_pAppList.get(), static_cast<int>(pCmdUI->m_nID));
    pCmdUI->Enable(pRecord != NULL && pRecord->m_bExists);
}

void CFrameMgr::OnProgramHelp()
{
    const CString strHelp = GetAppPath(NULL) + "\\" + kProgramHelpFile;
    if (MUSWinExec(GetAppId(), strHelp, ""))
        return;
    // Without this box the help item would seem to do nothing.
    CString strText;
    strText.Format(LoadResString(kNoHelpFile), ZulNativePath(strHelp).c_str());
    ShowTopMessageStr(strText, NULL, MB_OK | MB_ICONWARNING);
}

LRESULT CFrameMgr::OnInitCommandsPopup(WPARAM, LPARAM lParam)
{
    auto* pPopup = reinterpret_cast<CXTPPopupBar*>(lParam);
    CXTPControl* pHelp = pPopup != NULL ? pPopup->FindControl(xtpControlError, ID_ZUL_PROGRAMHELP, FALSE, FALSE) : NULL;
    if (pHelp == NULL)
        return 0;
    const int nIcon = pHelp->GetIconId();
    const CString strCaption = pHelp->GetCaption();
    CXTPControls* pControls = pPopup->GetControls();
    BOOL bReplaced = FALSE;
    for (int nKey = ID_ZUL_APPRUN_FIRST; nKey <= ID_ZUL_APPRUN_LAST; ++nKey) {
        CAppRecord* pRecord = FindRecord(m_pAppList.get(), nKey);
        if (pRecord == NULL)
            continue;
        // Before the help item, which moves down: the list keeps its order.
        CXTPControl* pItem = pControls->Add(xtpControlButton, nKey - kHelpOffset, NULL, pHelp->GetIndex());
        CString strItem;
        strItem.Format("%s %s", (LPCTSTR)strCaption, (LPCTSTR)pRecord->m_strName);
        pItem->SetCaption(strItem);
        pItem->SetIconId(nIcon);
        bReplaced = TRUE;
    }
    // Without companion applications the program's own help stays.
    if (bReplaced)
        pControls->Remove(pHelp);
    return 0;
}

LRESULT CFrameMgr::OnCreateControl(WPARAM, LPARAM lParam)
{
    auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
    if (pCreate != NULL && pCreate->nID == ID_NUMBER_GALLERY) {
        pCreate->pControl = CreateNumberGallery(pCreate);
        return TRUE;
    }
    if (pCreate == NULL || pCreate->nID != ID_ZUL_APPRUN_FIRST)
        return FALSE;
    CXTPPopupBar* pBar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
    pBar->SetTitle(pCreate->strCaption);
    pBar->EnableCustomization(FALSE);
    for (int nKey = ID_ZUL_APPRUN_FIRST; nKey <= ID_ZUL_APPRUN_LAST; ++nKey) {
        CAppRecord* pRecord = FindRecord(m_pAppList.get(), nKey);
        if (pRecord != NULL && pRecord->m_bExists)
            pBar->GetControls()->Add(xtpControlButton, nKey)->SetCaption(pRecord->m_strName);
    }
    CXTPControlPopup* pPopup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
    pPopup->SetID(ID_ZUL_APPRUN_FIRST);
    pPopup->SetCaption(pCreate->strCaption);
    pPopup->SetCommandBar(pBar);
    pBar->InternalRelease();
    pCreate->pControl = pPopup;
    return TRUE;
}
