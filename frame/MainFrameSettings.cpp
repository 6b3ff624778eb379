/*
 * Stores each main window's bar layout, view settings and last page, and puts them back at the
 * next start. Bars take two routes: the command bars write their own state under GetBarStateKey,
 * while the "BarSaved" flag in m_config says whether such a state exists. The start-up runs
 * LoadBarState, ApplyBarLayout, ShowSimpleVersionBars and LoadSettings in that order, so the later
 * steps correct what the saved layout shows. m_nFrameIndex is part of the bar key, which keeps
 * several windows apart.
 */
#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "pages/RecentPageList.h"
#include "base/ColorSet.h"
#include "frame/FrameKeyMigration.h"
#include "frame/FrameMgr.h"
#include "frame/KWPaneManager.h"
#include "frame/MUToolBar.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "trade/workspace/MutView.h"

namespace {
// The series word of the product key the windows' settings used to live under.
const char kOldSeriesWord[] = "MU";
// Both are indexes into m_pBars, not command bar IDs.
const int kMenuBarSlotOnly = 11;
const int kMainBarSlot = 7;

// Without a frame manager the type is 0, so callers that test for 1 take the ordinary path.
int GetVerType()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    return pFrameMgr != NULL ? pFrameMgr->GetVerType() : 0;
}

void ShowSlot(CXTPToolBar* pBar, BOOL bShow)
{
    if (pBar != NULL)
        pBar->SetVisible(bShow);
}

// Carries the count through the enumeration: nCounted is the index of the monitor being visited,
// and nFound keeps its starting value until the target turns up.
struct CMonitorSearch {
    HMONITOR hTarget;
    int nCounted;
    int nFound;
};

BOOL CALLBACK CountToMonitor(HMONITOR hEach, HDC, LPRECT, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<CMonitorSearch*>(lParam);
    if (hEach == pSearch->hTarget)
        pSearch->nFound = pSearch->nCounted;
    // Counting after the test makes the index zero-based: for the second monitor the first call
    // raises nCounted to 1 and the second call stores 1.
    ++pSearch->nCounted;
    return TRUE;
}

// -1 for no monitor.
int MonitorIndexOf(HMONITOR hMonitor)
{
    // The index is a position in EnumDisplayMonitors order. GetStartUpWorkArea uses it on a list
    // built by the same enumeration, so the two have to keep the same order.
    CMonitorSearch search = {hMonitor, 0, -1};
    if (hMonitor != NULL)
        ::EnumDisplayMonitors(NULL, NULL, CountToMonitor, reinterpret_cast<LPARAM>(&search));
    return search.nFound;
}

}

// Version type 1 has a layout of its own: frame 2 uses "2-Simple\BarState" there and "2\BarState"
// otherwise.
CString CMainFrame::GetBarStateKey() const
{
    CString strKey;
    if (GetVerType() == 1)
        strKey.Format("%d-%s\\BarState", m_nFrameIndex, "Simple");
    else
        strKey.Format("%d\\BarState", m_nFrameIndex);
    return strKey;
}

void CMainFrame::LoadBarState()
{
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL) {
        CString strOld;
        strOld.Format("Software\\%s\\%s\\%s\\%d", (LPCTSTR)pApp->GetRegCompanyName(),
            (LPCTSTR)pApp->GetRegProductName(), kOldSeriesWord, m_nFrameIndex);
        CString strNew;
        strNew.Format("%s\\%d", (LPCTSTR)CAppRegConfig::GetUserKeyPath(), m_nFrameIndex);
        // Has to stay ahead of the reads below, which expect the settings under the new key.
        CFrameKeyMigration::Run(HKEY_CURRENT_USER, strOld, strNew);
    }
    CXTPCommandBars* pBars = GetCommandBars();
    // With no layout saved yet, or no command bars, the default is laid out; SetDefaultBarLayout
    // itself returns when there are no bars.
    if (m_config.LoadInt(GetSettingSection(), "BarSaved", 0) != 0 && pBars != NULL)
        pBars->LoadBarState(GetBarStateKey(), FALSE);
    else
        SetDefaultBarLayout();
}

void CMainFrame::SaveBarState()
{
    CXTPCommandBars* pBars = GetCommandBars();
    // Saves only while a tab of kind 1 is active, so that the bars of another kind of workspace
    // don't overwrite this layout. The flag then stays as it was too.
    if (pBars == NULL || GetTabKindByID(GetActiveChildID()) != 1)
        return;
    pBars->SaveBarState(GetBarStateKey(), TRUE);
    // Written after the state, because LoadBarState takes the flag as proof that there is one to
    // load.
    m_config.SaveInt(GetSettingSection(), "BarSaved", 1);
}

// Starts from everything hidden, then shows slot 11 in place of the menu bar and docks the main
// bar on the left. An empty slot is passed over.
void CMainFrame::SetDefaultBarLayout()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return;
    for (int i = 0; i < pBars->GetCount(); ++i)
        pBars->GetAt(i)->SetVisible(FALSE);
    ShowSlot(m_pBars[kMenuBarSlotOnly], TRUE);
    if (CXTPMenuBar* pMenuBar = pBars->GetMenuBar())
        pMenuBar->SetVisible(FALSE);
    if (CXTPToolBar* pMain = m_pBars[kMainBarSlot]) {
        pMain->SetVisible(TRUE);
        pBars->DockCommandBar(pMain, xtpBarLeft);
    }
}

// Display mode 1 shows slot 10. UpdateMenuBarVisibility runs last and settles the menu bar by
// whether slot 11 shows, whatever the mode chose before it.
void CMainFrame::ApplyBarLayout()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (CXTPMenuBar* pMenuBar = pBars != NULL ? pBars->GetMenuBar() : NULL)
        pMenuBar->SetVisible(m_nDispMode == 0);
    ShowSlot(m_pBars[6], FALSE);
    ShowSlot(m_pBars[10], m_nDispMode == 1);
    ShowSlot(m_pBars[12], FALSE);
    UpdateMenuBarVisibility();
}

// Bar 7009 stands in the menu bar's place: one of the two shows.
void CMainFrame::UpdateMenuBarVisibility()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return;
    // An empty slot 11 counts as not shown, so the menu bar appears and the window keeps one of
    // the two.
    BOOL bSlotShown = m_pBars[kMenuBarSlotOnly] != NULL && m_pBars[kMenuBarSlotOnly]->IsVisible();
    if (CXTPMenuBar* pMenuBar = pBars->GetMenuBar())
        pMenuBar->SetVisible(!bSlotShown);
}

// The simple version starts with bar 7009 and the main bar alone. Only the
// start does this: the bars the user shows later are the page workspace's
// own, and a return to it from another workspace gives them back.
void CMainFrame::ShowSimpleVersionBars()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL || GetVerType() != 1)
        return;
    // Read before the loop hides every bar; afterwards the saved choice for the main bar would be
    // lost.
    BOOL bMainShown = m_pBars[kMainBarSlot] != NULL && m_pBars[kMainBarSlot]->IsVisible();
    for (int i = 0; i < pBars->GetCount(); ++i)
        pBars->GetAt(i)->SetVisible(FALSE);
    // Must come before UpdateMenuBarVisibility, which reads this slot's visibility to decide on
    // the menu bar.
    ShowSlot(m_pBars[kMenuBarSlotOnly], TRUE);
    UpdateMenuBarVisibility();
    ShowSlot(m_pBars[kMainBarSlot], bMainShown);
}

void CMainFrame::LoadSettings()
{
    CString strSection = GetSettingSection();
    m_bShowSync = m_config.LoadInt(strSection, "ShowSync", 0);
    m_nColorSet = m_config.LoadInt(strSection, "ColorSet", 0);
    m_bShowTickPane = m_config.LoadInt(strSection, "ShowTickPane", 1);
    m_nMatchPage = m_config.LoadInt(strSection, "MatchPage", 0);
    m_nFXOIPage = m_config.LoadInt(strSection, "FXOIPage", 0);
    m_nMatchColorSet = m_config.LoadInt(strSection, "MatchColorSet", 0);
    // The help pane reopens after the next login as it was left.
    m_bHelpDockShown = m_config.LoadInt(strSection, "KWHelpDock", 0);
    // TRUE reads the pane's state from the settings; SaveSettings passes FALSE to write it.
    ExchangePaneState(KWPANE_NAVIGATOR_ID, TRUE);
    m_bShowBottomNewsBar = m_config.LoadInt(strSection, "ShowBottomNewsBar", 0);
    // The key has to match the one in SaveSettings letter for letter; changing its spelling would
    // drop the values users already have.
    m_bShowMatchReportBar = m_config.LoadInt(strSection, "ShowMatchReporBar", 0);
    if (m_pColorSet != NULL) {
        m_pColorSet->SetStyle(m_nColorSet);
        m_pColorSet->SelectStyle(m_nColorSet);
    }
}

void CMainFrame::SaveSettings()
{
    CString strSection = GetSettingSection();
    m_config.SaveInt(strSection, "ShowSync", m_bShowSync);
    m_config.SaveInt(strSection, "ColorSet", m_nColorSet);
    m_config.SaveInt(strSection, "ShowTickPane", m_bShowTickPane);
    m_config.SaveInt(strSection, "MatchPage", m_nMatchPage);
    m_config.SaveInt(strSection, "FXOIPage", m_nFXOIPage);
    m_config.SaveInt(strSection, "MatchColorSet", m_nMatchColorSet);
    // The pane is asked at the moment of saving, so the member needn't follow each opening and
    // closing.
    m_bHelpDockShown = IsPaneShown(KWPANE_NAVIGATOR_ID);
    m_config.SaveInt(strSection, "KWHelpDock", m_bHelpDockShown);
    ExchangePaneState(KWPANE_NAVIGATOR_ID, FALSE);
    m_config.SaveInt(strSection, "ShowBottomNewsBar", m_bShowBottomNewsBar);
    m_config.SaveInt(strSection, "ShowMatchReporBar", m_bShowMatchReportBar);
    if (m_pRecentPages != NULL)
        m_pRecentPages->Save(&m_config);
    // Shared by every user of the machine.
    if (m_pTradeView != NULL && m_pTradeView->GetInitGroupDoc() < MUTVIEW_NO_GROUP)
        m_config.SaveInt("Setting", "TradeViewInit", m_pTradeView->GetInitGroupDoc());
}

// Remembers the page of child 0 and, with several monitors, the one the window stands on. A live
// page that is neither a system page nor an empty slot counts first; otherwise an entry still
// waiting in m_mapPendingPages is written back, so a page that never got opened isn't forgotten.
void CMainFrame::SaveLastUrls()
{
    CString strAddress;
    CString strTitle;
    CMDIChildWnd* pChild = FindChildFrame(0);
    auto* pDoc = pChild != NULL ? dynamic_cast<CmuDoc*>(pChild->GetActiveDocument()) : NULL;
    const CString strHome = GetZULXML()->GetHomeDoc()->GetAddress();
    if (pDoc != NULL && !pDoc->IsSystemPageAddress() && !pDoc->IsEmptySlot()) {
        // The home page comes back by itself: it is not remembered.
        if (strHome.IsEmpty() || pDoc->GetAddress().CompareNoCase(strHome) != 0) {
            strAddress = pDoc->GetAddress();
            strTitle = pDoc->GetTitle();
        }
    } else {
        auto it = m_mapPendingPages.find(0);
        if (it != m_mapPendingPages.end()) {
            // An entry reads "title;address" and splits at the first semicolon: "Quotes;page1"
            // gives title "Quotes" and address "page1", while "Quotes" alone leaves the address
            // empty.
            int nSemi = it->second.Find(';');
            strTitle = nSemi >= 0 ? it->second.Left(nSemi) : it->second;
            strAddress = nSemi >= 0 ? it->second.Mid(nSemi + 1) : CString();
        }
    }
    CString strSection = GetSettingSection();
    // Empty strings are written too; that is how an earlier address is cleared when the home page
    // is open.
    m_config.SaveString(strSection, "LastUrl0", strAddress);
    m_config.SaveString(strSection, "LastUrlTitle0", strTitle);
    m_config.SaveInt(strSection, "LastWS", GetActiveChildID());
    // With a single monitor the stored index is left alone, so it still holds when the others are
    // connected again.
    if (::GetSystemMetrics(SM_CMONITORS) <= 1)
        return;
    // A window that touches no monitor gives NULL, hence -1, and the old index stays.
    int nIndex = MonitorIndexOf(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONULL));
    if (nIndex >= 0)
        m_config.SaveInt(strSection, "LastMonitor", nIndex);
}

void CMainFrame::SaveDispMode()
{
    m_config.SaveInt(GetSettingSection(), "DispMode", m_nDispMode);
}

// Goes through SetDispMode instead of setting the member directly; a window with nothing saved
// gets mode 0.
void CMainFrame::RestoreDispMode()
{
    SetDispMode(m_config.LoadInt(GetSettingSection(), "DispMode", 0));
}
