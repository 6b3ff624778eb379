/*
 * Hosts one grid box over the whole client area and ties it to the application. Creation registers
 * the window with the stock manager, makes the box, then fills it and applies fonts and colours; a
 * derived class supplies the box, its entries and the link format. A chosen entry arrives in
 * OnNotify and leaves as a link command to the main window. Print enlarges the client picture by a
 * whole factor and centres it across the page when asked to.
 */
#include "pages/views/GridBoxViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/MainWindow.h"
#include "platform/mfc/ComboBox.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGridBoxViewWnd, CChildViewWnd)

namespace {

const UINT kMsgColorsChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kMsgRefreshOther = 0x609;
const int kColorBack = 20;
const int kColorTitleText = 336;
const int kColorTitleFrame = 337;
const int kColorText = 335;
const int kColorSelText = 334;

} // namespace

BEGIN_MESSAGE_MAP(CGridBoxViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_MESSAGE(kMsgColorsChanged, OnColorsChanged)
    ON_MESSAGE(kMsgRefresh, OnIgnored)
    ON_MESSAGE(kMsgRefreshOther, OnIgnored)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(5022, 5023, OnUpdateListCombo)
END_MESSAGE_MAP()

int CGridBoxViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A failed registration or box makes the creation of the window fail. Without a stock manager
    // the view still comes up, just unregistered.
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    if (!GetBox().Create(this, GRIDBOXVIEW_GRID_ID))
        return -1;
    m_font.ResetFontSize();
    // The bars' list choosers offer nothing while a list view is shown.
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->ShowListInBars(0, NULL);
    // The box has to exist before its entries, fonts and colours are set, so these calls come
    // last.
    FillBox();
    ApplyFonts();
    ApplyColors();
    return 0;
}

void CGridBoxViewWnd::OnDestroy()
{
    // Ends the registration made in OnCreate while the window handle is still valid, so the
    // manager isn't left with a dead one.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

void CGridBoxViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    // An empty size, as when minimised, leaves the box where it was.
    if (cx > 0 && cy > 0 && GetBox().m_hWnd != NULL)
        ShowAndMove(&GetBox(), 0, 0, cx, cy);
}

void CGridBoxViewWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (GetBox().m_hWnd != NULL)
        GetBox().HandleKey(nChar);
}

void CGridBoxViewWnd::ApplyFonts()
{
    CFontMgr2* pFonts = GetFontMgr2();
    // The font manager's largest size goes before the view's own setting, which serves only when
    // there is no manager.
    int nSize = pFonts != NULL ? pFonts->GetMaxFontSize() : m_font.GetFontSize();
    GetBox().SetFontSizes(nSize, nSize);
}

void CGridBoxViewWnd::ApplyColors()
{
    CColorSet* pColors = GetColorSetOf(this);
    // Without a colour set the box keeps the colours it has.
    if (pColors == NULL)
        return;
    GetBox().SetColors(pColors->GetStyle(), pColors->GetColor(kColorBack), pColors->GetColor(kColorTitleText),
        pColors->GetColor(kColorTitleFrame), pColors->GetColor(kColorText), pColors->GetColor(kColorSelText));
}

BOOL CGridBoxViewWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (wParam != GRIDBOXVIEW_GRID_ID)
        return CChildViewWnd::OnNotify(wParam, lParam, pResult);
    const auto* pNotify = reinterpret_cast<const LINKGRIDNOTIFY*>(lParam);
    CString strText;
    CString strLink;
    // The notification carries just an index. GetItem checks its range, and an entry without a
    // link is consumed without sending anything.
    if (pNotify != NULL && GetBox().GetItem(pNotify->nItem, strText, strLink) && !strLink.IsEmpty()) {
        const CString strRequest = MakeLinkText(strLink);
        auto* pMain = dynamic_cast<IMainWindow*>(GetTopLevelParent());
        if (pMain != NULL && !strRequest.IsEmpty())
            pMain->PostLinkCommand(GetLinkKind(), strRequest);
    }
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

void CGridBoxViewWnd::Print(CDC* pDC, int, int nScale, CPrintInfo* pInfo)
{
    CRect rc;
    GetClientRect(&rc);
    int w = rc.Width();
    int h = rc.Height();
    if (w <= 0 || h <= 0)
        return;
    int nHorz = pDC->GetDeviceCaps(HORZRES);
    int nVert = pDC->GetDeviceCaps(VERTRES);
    // The side with less room sets the factor. For a page of 4800 by 6600 and a client area of 800
    // by 600, 11 is not below 6, so the width decides: (4800 - 300) / 800 gives 5, and the picture
    // is moved right by (4800 - 4000) / 2 = 400.
    int nFactor = nVert / h < nHorz / w ? (nVert - 400) / h : (nHorz - 300) / w;
    // A client area larger than the page would give 0 and with it an empty viewport.
    nFactor = std::max(nFactor, 1);
    int nOffsetX = 0;
    int nOffsetY = 0;
    if (nScale == 1 || nScale == 2) {
        nOffsetX = (nHorz - w * nFactor) / 2;
        nOffsetY = 200;
    }
    // Drawn first because it sets and restores a mapping of its own. It is left out when the page
    // count is 0.
    if (pInfo != NULL && pInfo->GetMaxPage() != 0)
        PrintHeaderFooter(pDC, w, h, pInfo);
    int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    CSize oldWindow = pDC->SetWindowExt(w, h);
    CSize oldViewport = pDC->SetViewportExt(w * nFactor, h * nFactor);
    CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + nOffsetX, ptOld.y + nOffsetY);
    // The box needs the factor itself, since it moves viewport origins, which are in device units
    // that the mapping doesn't scale.
    GetBox().PrintAt(pDC, nFactor);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}

BOOL CGridBoxViewWnd::PreTranslateMessage(MSG* pMsg)
{
    // FALSE skips the base class, which would collect the space for the symbol box, and leaves the
    // message to its normal path.
    if (pMsg->message == WM_CHAR && pMsg->wParam == ' ')
        return FALSE;
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

LRESULT CGridBoxViewWnd::OnColorsChanged(WPARAM, LPARAM)
{
    ApplyColors();
    return 0;
}

LRESULT CGridBoxViewWnd::OnIgnored(WPARAM, LPARAM)
{
    // The message counts as handled and goes no further.
    return 0;
}

void CGridBoxViewWnd::OnFontCommand(UINT nID)
{
    if (nID == 6105)
        m_font.EnlargeFont();
    else if (nID == 6106)
        m_font.ShrinkFont();
    else
        m_font.ResetFontSize();
}

void CGridBoxViewWnd::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CGridBoxViewWnd::OnUpdateListCombo(CCmdUI* pCmdUI)
{
    // For a menu item m_pOther is NULL and the cast fails; then there is just the disabling below.
    if (auto* pCombo = dynamic_cast<CComboBox*>(pCmdUI->m_pOther))
        pCombo->SetCurSel(-1);
    pCmdUI->Enable(FALSE);
}
