#include "frame/MainFrame.h"

#include "pages/MenuSet.h"
#include "pages/ZULXML.h"
#include "platform/kit/XTPCommandBar.h"

void CMainFrame::OnModule2000()
{
    CZULXML* pXml = GetZULXML();
    if (pXml != NULL && pXml->LoadMenuSet(CMenuSet::kFirstFavoriteMap, CString()))
        OpenUrl(CMenuSet::MakeModuleAddress(CMenuSet::kFirstFavoriteMap), 0);
}

// A tool-bar button of this command stays off; a menu item, and the check the
// window makes before it runs a picked item, find it on.
void CMainFrame::OnUpdateMenuOnlyCommand(CCmdUI* pCmdUI)
{
    auto* pBar = dynamic_cast<CXTPCommandBar*>(pCmdUI->m_pOther);
    pCmdUI->Enable(pCmdUI->m_pMenu != NULL || pBar == NULL || pBar->GetType() == xtpBarTypePopup);
}

BOOL CMainFrame::GetSubmodeIDs(int nSymbolType, int nSubType, CString& strIDs)
{
    CZULXML* pXml = GetZULXML();
    return pXml != NULL && pXml->GetSymbolTickModes()->GetTickModes(nSymbolType, nSubType, strIDs);
}

BOOL CMainFrame::GetDefaultSubmodeIDs(CString& strIDs) { return CSymbolTickModeTable::GetDefaultTickModes(strIDs); }
