// The dock bars below the page area: hidden, floating or docked at the
// bottom, all in the bars' shared font, each made the first time it is asked
// for, so that a start makes none of the floating ones it does not show.
#include "frame/MainFrame.h"

#include "base/FontMgr2.h"
#include "base/FontSetting.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "html/NewsMessageBar.h"
#include "html/NoticeBar.h"
#include "tools/AlertTextPane.h"
#include "tools/TextPane.h"

#include <memory>

namespace {
const int kDockFontSize = 15;
const UINT kInspectTitle = 44300;
const UINT kNewsPopupTitle = 44301;
const UINT kNoticeTitle = 44302;
const UINT kAlertInspectTitle = 44304;
const UINT kInspectBarID = 0xE821;
// The inspection panes lay their rows out in as many columns as fit.
const int kInspectColumns = 0;
const UINT kNewsPopupBarID = 0xE825;
const UINT kNoticeBarID = 0xE826;
const UINT kNewsBarID = 0xE827;
const UINT kAlertInspectBarID = 0xE831;

CFont* DockBarFont()
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pRef = NULL;
    return pFonts != NULL && pFonts->GetTypedFontRef(0, kDockFontSize, &pRef) ? pRef->GetFont() : NULL;
}

CFontSetting DockPaneFont()
{
    CFontSetting font;
    font.SetFontSize(kDockFontSize);
    return font;
}

// A bar whose making fails goes at once, and its floating frame with it.
template <class TBar, class FCreate>
TBar* MakeOnce(std::unique_ptr<TBar>& pSlot, BOOL bMayMake, FCreate create)
{
    if (pSlot != NULL || !bMayMake)
        return pSlot.get();
    auto pBar = std::make_unique<TBar>();
    if (create(*pBar))
        pSlot = std::move(pBar);
    else if (pBar->GetSafeHwnd() != NULL)
        pBar->DestroyWindow();
    return pSlot.get();
}
} // namespace

BOOL CMainFrame::MayMakeDockBars() const
{
    return m_hWnd != NULL && !m_bDockBarsClosed;
}

CTextPane* CMainFrame::GetInspectPane()
{
    return MakeOnce(m_pInspectPane, MayMakeDockBars(), [this](CTextPane& bar) {
        return bar.Create(this, kInspectTitle, kInspectBarID, kInspectColumns, DockPaneFont());
    });
}

CAlertTextPane* CMainFrame::GetAlertInspector()
{
    return MakeOnce(m_pAlertInspectPane, MayMakeDockBars(), [this](CAlertTextPane& bar) {
        return bar.Create(this, kAlertInspectTitle, kAlertInspectBarID, kInspectColumns, DockPaneFont());
    });
}

CNewsMessageBar* CMainFrame::GetNewsPopup()
{
    return MakeOnce(m_pNewsPopup, MayMakeDockBars(),
        [this](CNewsMessageBar& bar) { return bar.Create(this, kNewsPopupTitle, kNewsPopupBarID, DockPaneFont()); });
}

CNoticeBar* CMainFrame::GetNoticeBar()
{
    return MakeOnce(m_pNoticeBar, MayMakeDockBars(),
        [this](CNoticeBar& bar) { return bar.Create(this, kNoticeTitle, kNoticeBarID, DockPaneFont()); });
}

CNewsBarHost* CMainFrame::GetNewsBar()
{
    return MakeOnce(m_pNewsBar, MayMakeDockBars(),
        [this](CNewsBarHost& bar) { return bar.Create(this, kNoticeTitle, kNewsBarID, DockBarFont()); });
}

// The news bar is made first: a bar docks in a new row below those made
// before it, and the news bar has always been the upper of the two.
CMatchReportBarHost* CMainFrame::GetMatchReportBar()
{
    const BOOL bMayMake = MayMakeDockBars() && GetNewsBar() != NULL;
    return MakeOnce(m_pMatchReportBar, bMayMake,
        [this](CMatchReportBarHost& bar) { return bar.Create(this, kNoticeTitle, kNewsBarID, DockBarFont()); });
}
