#include "frame/KWPaneManager.h"

#include "app/MucMgr.h"
#include "frame/KWPane.h"
#include "pages/PageUrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CKWPaneManager, CXTPDockingPaneManager)

namespace {
const int kWebPageKind = 2;
const int kPaneWidth = 260;
const int kFrameHeightLess = 96;
}

CKWPaneManager::CKWPaneManager() : m_nCurrentKind(1) {}

CXTPDockingPaneBase* CKWPaneManager::OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout)
{
    if (type == xtpPaneTypeDockingPane)
        return new CKWPane;
    return CXTPDockingPaneManager::OnCreatePane(type, pLayout);
}

BOOL CKWPaneManager::Install(CFrameWnd* pFrame, UINT nTitleID)
{
    if (pFrame == NULL || !InstallDockingPanes(pFrame))
        return FALSE;
    SetTheme(xtpPaneThemeOffice2003);
    SetThemedFloatingFrames(TRUE);
    SetAlphaDockingContext(TRUE);
    SetShowDockingContextStickers(TRUE);
    CRect rcFrame;
    pFrame->GetClientRect(&rcFrame);
    auto* pPane = static_cast<CKWPane*>(CreatePane(
        KWPANE_NAVIGATOR_ID, CRect(0, 0, kPaneWidth, std::max(rcFrame.Height() - kFrameHeightLess, 0)), xtpPaneDockLeft));
    if (pPane == NULL)
        return FALSE;
    pPane->SetTitle(LoadResString(nTitleID));
    pPane->m_nMinWidth = kPaneWidth;
    pPane->m_bSkipStateExchange = FALSE;
    pPane->SetOptions(xtpPaneNoFloatable);
    ClosePane(pPane);
    return TRUE;
}

CKWPane* CKWPaneManager::GetNavigatorPane() const
{
    return dynamic_cast<CKWPane*>(FindPane(KWPANE_NAVIGATOR_ID));
}

// A choice on an ordinary page holds for every kind but the web pages.
void CKWPaneManager::SetPaneWanted(BOOL bWanted)
{
    m_wanted[m_nCurrentKind] = bWanted;
    if (m_nCurrentKind == kWebPageKind)
        return;
    for (auto& entry : m_wanted)
        if (entry.first != kWebPageKind)
            entry.second = bWanted;
}

BOOL CKWPaneManager::GetPaneWanted(BOOL* pbWanted) const
{
    auto it = m_wanted.find(m_nCurrentKind);
    if (it == m_wanted.end())
        return FALSE;
    if (pbWanted != NULL)
        *pbWanted = it->second;
    return TRUE;
}

void CKWPaneManager::SelectPaneTab(int nTab)
{
    m_tabs[m_nCurrentKind] = nTab;
}

void CKWPaneManager::ShowPageInPane(const CString& strAddress)
{
    m_nCurrentKind = PageKind(strAddress);
    CKWPane* pPane = GetNavigatorPane();
    if (pPane == NULL)
        return;
    BOOL bWanted = FALSE;
    if (m_nCurrentKind == kWebPageKind) {
        bWanted = IsHelpAddress(strAddress);
    } else if (!GetPaneWanted(&bWanted)) {
        m_tabs.emplace(m_nCurrentKind, 0);
        bWanted = FALSE;
    }
    if (!bWanted)
        ClosePane(pPane);
    else if (pPane->IsClosed())
        ShowPane(pPane, FALSE);
}

BOOL CKWPaneManager::IsHelpAddress(const CString& strAddress)
{
    return !strAddress.IsEmpty() && strAddress.Find(";KWHELP") >= 0;
}

int CKWPaneManager::PageKind(const CString& strAddress)
{
    CPageUrl url;
    return url.Parse(strAddress) && url.GetKind() == PAGEURL_HTTP ? kWebPageKind : 1;
}
