/*
 * Measures, places and paints a bar's controls and turns mouse and key input into a selected
 * control, an open popup or an executed command. Two indexes carry the state between messages,
 * m_nSelected and m_nPopuped, each -1 for none. Setters only mark the layout stale; the next size
 * request or paint runs Layout, which writes the rectangles that drawing and hit testing read.
 * Opening a popup puts the bar in tracking mode, and the tracker's loop hands back the chosen
 * control, which is executed after the loop ends. Commands may destroy the bar, so code running
 * after one checks the window handle first.
 */
#include "platform/kit/XTPCommandBar.h"

#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPCommandBarsCreateControl.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/kit/XTPControlCmdUI.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPControls.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/mfc/DocTemplate.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/View.h"
#include "platform/kit/XTPToolBar.h"
#include "platform/controls/NotifyHeader.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/DockBar.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CXTPCommandBar, CControlBar)

BEGIN_MESSAGE_MAP(CXTPCommandBar, CControlBar)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kSeparatorSize = 6;
// The expand button's length along its row.
constexpr int kExpandSize = 12;
// Pointing at a submenu's item opens it once this timer runs out.
constexpr UINT_PTR kSubmenuTimer = 0x2AF1;

UINT SubmenuDelay()
{
    // The 400 stands if the system call fails; a setting of 0 is raised to 1.
    UINT nDelay = 400;
    ::SystemParametersInfo(SPI_GETMENUSHOWDELAY, 0, &nDelay, 0);
    return std::max(nDelay, 1u);
}

// Translates arrows by the bar's direction: along a row left and right walk while up and down
// open, and in a column up and down walk, right opens and left goes back. The result means nothing
// when *pKnown is FALSE.
XTPSpecialKey KeyOf(UINT nChar, BOOL bHorz, BOOL* pKnown)
{
    *pKnown = TRUE;
    switch (nChar) {
    case VK_LEFT:
        return bHorz ? xtpKeyPrev : xtpKeyBack;
    case VK_RIGHT:
        return bHorz ? xtpKeyNext : xtpKeyPopup;
    case VK_UP:
        return bHorz ? xtpKeyPopup : xtpKeyPrev;
    case VK_DOWN:
        return bHorz ? xtpKeyPopup : xtpKeyNext;
    case VK_TAB:
        return (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? xtpKeyPrev : xtpKeyNext;
    case VK_RETURN:
        return xtpKeyReturn;
    case VK_ESCAPE:
        return xtpKeyEscape;
    case VK_HOME:
        return xtpKeyHome;
    case VK_END:
        return xtpKeyEnd;
    default:
        *pKnown = FALSE;
        return xtpKeyEscape;
    }
}

// Null, hidden controls and labels are passed over. The enabled state is not looked at here;
// SetPopuped tests it before opening.
BOOL Selectable(const CXTPControl* pControl)
{
    return pControl != nullptr && pControl->IsVisible() && pControl->GetType() != xtpControlLabel;
}

} // namespace

CXTPCommandBar::CXTPCommandBar()
    : m_pControls(new CXTPControls(this)), m_pCommandBars(nullptr), m_pPaintManager(nullptr),
      m_barType(xtpBarTypeNormal), m_barPosition(xtpBarTop), m_nBarID(0), m_dwFlags(0), m_bCustomizable(TRUE),
      m_bContextMenuPresent(TRUE), m_bCloseable(TRUE), m_bTextBelowIcons(FALSE), m_bTracking(FALSE),
      m_bKeyboardSelect(FALSE), m_nSelected(-1), m_nPopuped(-1), m_bLayoutDone(FALSE), m_bLayoutHorz(TRUE),
      m_szIcon(0, 0), m_szButton(0, 0)
{
}

CXTPCommandBar::~CXTPCommandBar()
{
    // The tracker drops the bar before any of its parts go. The paint manager deleted below is the
    // bar's own; the shared ones GetPaintManager falls back to are not touched.
    CXTPCommandBarsTracker::Get()->Forget(this);
    m_pControls->RemoveAll();
    delete m_pControls;
    delete m_pPaintManager;
}

int CXTPCommandBar::GetControlCount() const
{
    return m_pControls->GetCount();
}

CXTPControl* CXTPCommandBar::GetControl(int nIndex) const
{
    return m_pControls->GetAt(nIndex);
}

CXTPControl* CXTPCommandBar::FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const
{
    return m_pControls->FindControl(type, nId, bVisible, bRecursive);
}

CXTPControl* CXTPCommandBar::FindControl(int nId) const
{
    return m_pControls->FindControl(nId);
}

CWnd* CXTPCommandBar::GetSite() const
{
    return m_pCommandBars != nullptr ? m_pCommandBars->GetSite() : nullptr;
}

void CXTPCommandBar::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    if (m_hWnd != nullptr)
        SetWindowText(m_strTitle);
}

void CXTPCommandBar::SetFlags(DWORD dwFlagsAdd, DWORD dwFlagsRemove)
{
    // Removal is applied last, so a flag in both arguments ends up cleared.
    m_dwFlags = (m_dwFlags | dwFlagsAdd) & ~dwFlagsRemove;
    DelayLayout();
}

void CXTPCommandBar::SetPaintManager(CXTPPaintManager* pPaintManager)
{
    // The bar owns the manager it is given. Without this test, setting the same one again would
    // delete the object that is then stored. Null returns the bar to the shared manager.
    if (pPaintManager == m_pPaintManager)
        return;
    delete m_pPaintManager;
    m_pPaintManager = pPaintManager;
    if (m_pPaintManager != nullptr)
        m_pPaintManager->RefreshMetrics();
    DelayLayout();
}

CXTPPaintManager* CXTPCommandBar::GetPaintManager() const
{
    // The bar's own manager comes first, then that of its command bars, then the process-wide one
    // for a bar that belongs to none.
    if (m_pPaintManager != nullptr)
        return m_pPaintManager;
    return m_pCommandBars != nullptr ? m_pCommandBars->GetPaintManager() : XTPPaintManager();
}

CXTPImageManager* CXTPCommandBar::GetImageManager() const
{
    return m_pCommandBars != nullptr ? m_pCommandBars->GetImageManager() : XTPImageManager();
}

CSize CXTPCommandBar::GetIconSize() const
{
    return m_szIcon.cx > 0 && m_szIcon.cy > 0 ? m_szIcon : CSize(16, 16);
}

CSize CXTPCommandBar::GetButtonSize() const
{
    if (m_szButton.cx > 0 && m_szButton.cy > 0)
        return m_szButton;
    CSize szIcon = GetIconSize();
    // With the default 16 by 16 icon this gives 23 by 22. A set size counts only when both of its
    // sides are positive.
    return CSize(szIcon.cx + 7, szIcon.cy + 6);
}

void CXTPCommandBar::SetIconSize(CSize size)
{
    if (size == m_szIcon)
        return;
    m_szIcon = size;
    DelayLayout();
}

void CXTPCommandBar::SetButtonSize(CSize size)
{
    if (size == m_szButton)
        return;
    m_szButton = size;
    DelayLayout();
}

void CXTPCommandBar::SetShowTextBelowIcons(BOOL bShow)
{
    if (m_bTextBelowIcons == bShow)
        return;
    m_bTextBelowIcons = bShow;
    DelayLayout();
}

BOOL CXTPCommandBar::IsVisible() const
{
    // Reads the bar's own style bit, so a bar inside a hidden frame still counts as visible.
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

void CXTPCommandBar::SetVisible(BOOL bVisible)
{
    if (m_hWnd == nullptr || IsVisible() == bVisible)
        return;
    // In a docking frame the frame does the showing, so that it can lay out its other bars around
    // the change. Elsewhere SW_SHOWNA shows the window without activating it.
    if (CFrameWnd* pFrame = GetDockingFrame()) {
        pFrame->ShowControlBar(this, bVisible, FALSE);
        return;
    }
    ShowWindow(bVisible ? SW_SHOWNA : SW_HIDE);
}

BOOL CXTPCommandBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    BOOL bOn = bMode != FALSE;
    // A repeated request does nothing, and its bSelectFirst and bKeyboard are ignored too.
    if (m_bTracking == bOn)
        return TRUE;
    // The flag changes before popups and selection do, so a nested call for the same mode returns
    // at once.
    m_bTracking = bOn;
    CXTPCommandBarsTracker* pTracker = CXTPCommandBarsTracker::Get();
    if (bOn) {
        m_bKeyboardSelect = bKeyboard;
        pTracker->Add(this);
        if (bSelectFirst)
            SetSelected(NextSelectable(-1, 1), bKeyboard);
    } else {
        // The popup closes before the selection goes, while its control is still the selected one.
        SetPopuped(-1);
        SetSelected(-1);
        m_bKeyboardSelect = FALSE;
        pTracker->Remove(this);
    }
    Redraw();
    return TRUE;
}

CXTPControl* CXTPCommandBar::GetSelected() const
{
    return GetControl(m_nSelected);
}

BOOL CXTPCommandBar::SetSelected(int nSelected, BOOL bKeyboard)
{
    if (nSelected == m_nSelected)
        return FALSE;
    // Only ever switched on here; leaving tracking mode clears it.
    if (bKeyboard)
        m_bKeyboardSelect = TRUE;
    CXTPControl* pOld = GetControl(m_nSelected);
    // The index moves before either control is told, so one that asks for the selection from
    // OnSetSelected sees the new state. An index without a control becomes -1.
    m_nSelected = GetControl(nSelected) != nullptr ? nSelected : -1;
    if (pOld != nullptr)
        pOld->OnSetSelected(FALSE);
    if (CXTPControl* pNew = GetControl(m_nSelected))
        pNew->OnSetSelected(TRUE);
    Redraw();
    return TRUE;
}

CXTPControl* CXTPCommandBar::GetPopupedControl() const
{
    return GetControl(m_nPopuped);
}

BOOL CXTPCommandBar::SetPopuped(int nPopuped, BOOL bKeyboard)
{
    if (nPopuped == m_nPopuped)
        return TRUE;
    if (m_nPopuped != -1) {
        auto* pOld = DYNAMIC_DOWNCAST(CXTPControlPopup, GetControl(m_nPopuped));
        // Cleared before the control is told, so a nested SetPopuped(-1) finds nothing left to
        // close.
        m_nPopuped = -1;
        if (pOld != nullptr)
            pOld->OnSetPopup(FALSE);
        Redraw();
    }
    if (nPopuped == -1)
        return TRUE;
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, GetControl(nPopuped));
    // A plain or disabled control opens nothing, but the popup open before has been closed by now.
    if (pPopup == nullptr || !pPopup->GetEnabled())
        return FALSE;
    if (!m_bTracking)
        SetTrackingMode(TRUE, FALSE, FALSE);
    SetSelected(nPopuped);
    // Set before the popup opens, so that code running inside OnSetPopup sees it as open; a
    // refusal takes it back and leaves the selection.
    m_nPopuped = nPopuped;
    if (!pPopup->OnSetPopup(TRUE)) {
        m_nPopuped = -1;
        return FALSE;
    }
    // Opened by keyboard, the popup starts with its first selectable item chosen, ready for the
    // next arrow key.
    if (CXTPCommandBar* pBar = bKeyboard ? pPopup->GetCommandBar() : nullptr)
        pBar->SetSelected(pBar->NextSelectable(-1, 1), TRUE);
    Redraw();
    return TRUE;
}

// Walks in steps of nStep, wrapping at both ends: of 5 controls, 4 forward leads to 0 and 0
// backward to 4. The starting control is tried last, so a lone selectable one finds itself. With
// no controls the loop is not entered, which also avoids a modulo by zero.
int CXTPCommandBar::NextSelectable(int nIndex, int nStep) const
{
    int nCount = GetControlCount();
    for (int i = 1; i <= nCount; ++i) {
        int n = ((nIndex + nStep * i) % nCount + nCount) % nCount;
        // Going back from -1 must start at the last control. The general formula would give (-1 -
        // 1 + 5) % 5 = 3 for 5 controls and skip number 4.
        if (nIndex < 0 && nStep < 0)
            n = ((nCount - i) % nCount + nCount) % nCount;
        if (Selectable(GetControl(n)))
            return n;
    }
    return -1;
}

// TRUE means the key is used up, FALSE that it goes on to its window. The selected control is
// asked first, then the special keys, then mnemonics. A key that matches none of them is swallowed
// too.
BOOL CXTPCommandBar::OnTrackKey(UINT message, UINT nChar, LPARAM lParam)
{
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)
        return TRUE;
    if (CXTPControl* pSelected = GetSelected()) {
        int nResult = pSelected->OnHookKeyDown(nChar, lParam);
        if (nResult == 1)
            return TRUE;
        if (nResult == 2) {
            // The key goes on to its window; keyboard mode ends.
            CXTPCommandBarsTracker::Get()->CancelAll();
            return FALSE;
        }
    }
    BOOL bKnown = FALSE;
    XTPSpecialKey key = KeyOf(nChar, IsHorizontal(), &bKnown);
    if (bKnown) {
        ProcessSpecialKey(key);
        return TRUE;
    }
    // Virtual key codes of letters are the capitals whatever the shift state, so mnemonics are
    // compared as capitals.
    if ((nChar >= 'A' && nChar <= 'Z') || (nChar >= '0' && nChar <= '9'))
        OnMnemonic(static_cast<char>(nChar));
    return TRUE;
}

BOOL CXTPCommandBar::ProcessSpecialKey(XTPSpecialKey key)
{
    CXTPControl* pSelected = GetSelected();
    switch (key) {
    case xtpKeyNext:
    case xtpKeyPrev:
    case xtpKeyHome:
    case xtpKeyEnd: {
        // Noted before the popup is closed below. Walking away from an open menu opens the
        // neighbour's as well, provided the neighbour is a popup control; on a plain control the
        // bar stays closed.
        BOOL bReopen = m_nPopuped != -1;
        int nNext = key == xtpKeyHome ? NextSelectable(-1, 1)
            : key == xtpKeyEnd       ? NextSelectable(-1, -1)
                                     : NextSelectable(m_nSelected, key == xtpKeyNext ? 1 : -1);
        SetPopuped(-1);
        SetSelected(nNext, TRUE);
        if (bReopen && DYNAMIC_DOWNCAST(CXTPControlPopup, GetSelected()) != nullptr)
            SetPopuped(nNext, TRUE);
        return TRUE;
    }
    case xtpKeyPopup:
    case xtpKeyReturn: {
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pSelected);
        // A split button has two parts: Return runs its face, the popup key opens its menu. For
        // other popup controls both keys open.
        if (pPopup != nullptr && (key == xtpKeyPopup || pPopup->GetType() != xtpControlSplitButtonPopup)) {
            SetPopuped(m_nSelected, TRUE);
            return TRUE;
        }
        if (key == xtpKeyReturn && pSelected != nullptr)
            pSelected->OnExecute();
        return TRUE;
    }
    case xtpKeyEscape:
        SetTrackingMode(FALSE);
        return TRUE;
    // Nothing is done for this key here, yet it counts as handled.
    case xtpKeyBack:
        return TRUE;
    }
    return FALSE;
}

// The first selectable control with the letter wins; a later one with the same letter is not
// reached.
BOOL CXTPCommandBar::OnMnemonic(char chKey)
{
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        if (!Selectable(pControl) || pControl->GetMnemonic() != chKey)
            continue;
        // Selected first, because ProcessSpecialKey acts on the selected control.
        SetSelected(i, TRUE);
        if (DYNAMIC_DOWNCAST(CXTPControlPopup, pControl) != nullptr
            && pControl->GetType() != xtpControlSplitButtonPopup) {
            ProcessSpecialKey(xtpKeyPopup);
        } else {
            pControl->OnExecute();
        }
        return TRUE;
    }
    return FALSE;
}

void CXTPCommandBar::OnRecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    // A docked bar leaves the work to its frame, since its size affects the bars around it. A bar
    // without a dock site lays itself out at once.
    if (m_pDockSite != nullptr && (GetStyle() & WS_CHILD) != 0) {
        m_pDockSite->DelayRecalcLayout();
        return;
    }
    MeasureOrLayout(IsHorizontal(), TRUE);
    Invalidate();
}

void CXTPCommandBar::DelayLayout()
{
    // Only the cached layout is dropped, so several setters in a row cost one measurement, made by
    // the next CalcDynamicLayout or paint.
    m_bLayoutDone = FALSE;
    if (m_hWnd != nullptr && m_pDockSite != nullptr && (GetStyle() & WS_CHILD) != 0)
        m_pDockSite->DelayRecalcLayout();
}

void CXTPCommandBar::Redraw()
{
    if (m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0)
        Invalidate(FALSE);
}

void CXTPCommandBar::UpdateDocTemplateControls(CFrameWnd* pTarget)
{
    // The template of the active child's document decides the bound controls.
    CFrameWnd* pActive = pTarget != nullptr ? pTarget->GetActiveFrame() : nullptr;
    // GetActiveFrame returns the frame itself when it has no active child; the comparison keeps
    // that case from counting as a document.
    CDocument* pDoc = pActive != nullptr && pActive != pTarget ? pActive->GetActiveDocument() : nullptr;
    // A view of no document in focus leaves the child's own view to tell.
    if (pDoc == nullptr && pActive != nullptr && pActive != pTarget)
        if (auto* pPane = DYNAMIC_DOWNCAST(CView, pActive->GetPaneWindow()))
            pDoc = pPane->GetDocument();
    CDocTemplate* pTemplate = pDoc != nullptr ? pDoc->GetDocTemplate() : nullptr;
    // Without an active document this is 0, which matches no bound control, so all bound ones are
    // hidden. Controls with template 0 are unbound and left alone.
    const UINT nActiveTemplate = pTemplate != nullptr ? pTemplate->GetResourceID() : 0;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        if (pControl->GetDocTemplate() != 0)
            pControl->SetHideFlag(xtpHideDocTemplate, pControl->GetDocTemplate() != nActiveTemplate);
    }
}

void CXTPCommandBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    if (pTarget == nullptr)
        return;
    // Done before the commands are updated, so handlers see the controls' visibility for the
    // current document.
    UpdateDocTemplateControls(pTarget);
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        // Popups of a menu have no command of their own; manual controls keep their states.
        if (pControl->GetID() <= 0 || (pControl->GetFlags() & xtpFlagManualUpdate) != 0
            || pControl->GetType() == xtpControlPopup)
            continue;
        CXTPControlCmdUI state(pControl);
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetControlCount());
        state.DoUpdate(pTarget, FALSE);
    }
}

void CXTPCommandBar::UpdateCommandState()
{
    CWnd* pSite = GetSite();
    // A frame gets the full pass, document templates included. Any other kind of site is sent the
    // command updates directly.
    if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pSite))
        OnUpdateCmdUI(pFrame, FALSE);
    else if (pSite != nullptr)
        for (int i = 0; i < GetControlCount(); ++i) {
            CXTPControl* pControl = GetControl(i);
            if (pControl->GetID() <= 0 || pControl->GetType() == xtpControlPopup)
                continue;
            CXTPControlCmdUI state(pControl);
            state.DoUpdate(pSite, FALSE);
        }
}

BOOL CXTPCommandBar::IsHorizontal() const
{
    if (m_barType == xtpBarTypePopup)
        return FALSE;
    // Only the left and right positions make a column; every other position of a bar that is no
    // popup counts as a row.
    return m_barPosition != xtpBarLeft && m_barPosition != xtpBarRight;
}

CSize CXTPCommandBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CalcDynamicLayout(-1, (bHorz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK) | (bStretch ? LM_STRETCH : 0));
}

CSize CXTPCommandBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    (void)nLength;
    // A vertical dock wins when both directions are set in the mode.
    BOOL bHorz = (dwMode & (LM_HORZ | LM_HORZDOCK)) != 0 && (dwMode & LM_VERTDOCK) == 0;
    // Controls hear the mode before the cached size is tested, so a change of theirs that calls
    // DelayLayout still counts.
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->OnCalcDynamicSize(dwMode);
    // The frame lays its bars out often; a bar measures its controls only after a change.
    CSize size = m_bLayoutDone && m_bLayoutHorz == bHorz ? m_szLayout : MeasureOrLayout(bHorz, TRUE);
    // 32767 asks the docking code for all the room there is. Only the returned copy is enlarged;
    // m_szLayout keeps the true length.
    if ((m_dwFlags & xtpFlagStretched) != 0) {
        if ((dwMode & LM_HORZDOCK) != 0)
            size.cx = 32767;
        else if ((dwMode & LM_VERTDOCK) != 0)
            size.cy = 32767;
    }
    return size;
}

// Measures on a memory DC, so it works before the bar has a window. The font must be the one
// DrawCommandBar selects, or texts would not fit their rectangles.
CSize CXTPCommandBar::MeasureOrLayout(BOOL bHorz, BOOL bCommit)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CXTPPaintManager* pPaintManager = GetPaintManager();
    CFont* pOldFont = dc.SelectObject(pPaintManager->GetRegularFont());
    CSize size = Layout(&dc, bHorz, bCommit);
    dc.SelectObject(pOldFont);
    m_szLayout = size;
    // A measurement without commit places nothing, so it does not count as a finished layout.
    m_bLayoutDone = bCommit;
    m_bLayoutHorz = bHorz;
    return size;
}

// Works in two passes: the first sums lengths and notes each start, the second writes the
// rectangles. With borders of 2, no gripper and two 23 by 22 buttons, the second beginning a
// group, the starts are 2 and 2 + 23 + 6 = 31, and the bar is 54 + 2 = 56 by 26.
CSize CXTPCommandBar::Layout(CDC* pDC, BOOL bHorz, BOOL bCommit)
{
    CXTPPaintManager* pPaintManager = GetPaintManager();
    CRect rcBorders = pPaintManager->GetCommandBarBorders(this);
    CSize szGripper = pPaintManager->DrawCommandBarGripper(pDC, this, FALSE);
    BOOL bColumn = !bHorz;
    int nAlong = bColumn ? rcBorders.top + szGripper.cy : rcBorders.left + szGripper.cx;
    int nCross = 0;
    std::vector<CSize> sizes(static_cast<size_t>(GetControlCount()));
    // A start of -1 means not placed; HideWrapped uses the same mark for controls it leaves out.
    std::vector<int> starts(sizes.size(), -1);
    BOOL bFirst = TRUE;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        // What the row left out still counts: the bar asks for its whole length.
        if ((pControl->GetHideFlags() & ~static_cast<DWORD>(xtpHideWrap)) != 0)
            continue;
        if (pControl->GetBeginGroup() && !bFirst)
            nAlong += kSeparatorSize;
        bFirst = FALSE;
        CSize size = pControl->GetSize(pDC);
        sizes[static_cast<size_t>(i)] = size;
        starts[static_cast<size_t>(i)] = nAlong;
        nAlong += bColumn ? size.cy : size.cx;
        nCross = std::max(nCross, static_cast<int>(bColumn ? size.cx : size.cy));
    }
    // A bar with nothing to show keeps a thickness, so it does not shrink to its borders.
    if (GetControlCount() == 0 || bFirst)
        nCross = bColumn ? 60 : GetButtonSize().cy;
    CSize sizeBar = bColumn ? CSize(rcBorders.left + nCross + rcBorders.right, nAlong + rcBorders.bottom)
                            : CSize(nAlong + rcBorders.right, rcBorders.top + nCross + rcBorders.bottom);
    if (!bCommit)
        return sizeBar;
    int nShift = 0;
    m_rcExpand.SetRectEmpty();
    if (m_hWnd != nullptr && m_barType != xtpBarTypePopup) {
        CRect rcClient;
        GetClientRect(&rcClient);
        // Right-aligned controls of a stretched bar stand at its far end.
        if (bHorz && (m_dwFlags & xtpFlagStretched) != 0)
            nShift = std::max(0, static_cast<int>(rcClient.Width() - sizeBar.cx));
        // A docked row shorter than the bar leaves out what does not fit, behind the expand button.
        int nRoom = bColumn ? rcClient.Height() : rcClient.Width();
        int nLength = bColumn ? sizeBar.cy : sizeBar.cx;
        BOOL bDocked = m_pDockBar != nullptr && !m_pDockBar->m_bFloating;
        // The test for positive room keeps a window that has no size yet from hiding every
        // control.
        if (bDocked && nRoom > 0 && nRoom < nLength) {
            // In a client width of 100 with a right border of 2, nEnd is 98: controls must end by
            // 86, and the expand button takes 86 to 98.
            int nEnd = nRoom - (bColumn ? rcBorders.bottom : rcBorders.right);
            HideWrapped(nEnd - kExpandSize, bColumn, starts, sizes);
            m_rcExpand = bColumn ? CRect(rcBorders.left, nEnd - kExpandSize, rcBorders.left + nCross, nEnd)
                                 : CRect(nEnd - kExpandSize, rcBorders.top, nEnd, rcBorders.top + nCross);
        } else {
            // No limit clears the wrap flag again, so controls come back when the room grows.
            HideWrapped(INT_MAX, bColumn, starts, sizes);
        }
    }
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        int nStart = starts[static_cast<size_t>(i)];
        if (nStart < 0 || !pControl->IsVisible()) {
            // An empty rectangle contains no point, so no old position is left to be hit.
            pControl->SetRect(CRect(0, 0, 0, 0));
            pControl->OnBarWindowChanged();
            continue;
        }
        // In a stretched row 300 wide whose controls need 200, these controls move 100 to the
        // right.
        if ((pControl->GetFlags() & xtpFlagRightAlign) != 0)
            nStart += nShift;
        CSize size = sizes[static_cast<size_t>(i)];
        // Each control gets the bar's full thickness, whatever its own measure across it.
        CRect rc = bColumn ? CRect(rcBorders.left, nStart, rcBorders.left + nCross, nStart + size.cy)
                           : CRect(nStart, rcBorders.top, nStart + size.cx, rcBorders.top + nCross);
        pControl->SetRect(rc);
        pControl->OnBarWindowChanged();
    }
    return sizeBar;
}

void CXTPCommandBar::HideWrapped(int nLimit, BOOL bColumn, std::vector<int>& starts, const std::vector<CSize>& sizes)
{
    BOOL bOut = FALSE;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        auto n = static_cast<size_t>(i);
        // Left out for another reason already, so its wrap flag stays as it is.
        if (starts[n] < 0)
            continue;
        // Once one control is out, the ones after it are too: the row keeps its order.
        bOut = bOut || starts[n] + (bColumn ? sizes[n].cy : sizes[n].cx) > nLimit;
        if (bOut) {
            pControl->m_dwHideFlags |= xtpHideWrap;
            // Tells Layout's last pass to empty this control's rectangle.
            starts[n] = -1;
        } else {
            pControl->m_dwHideFlags &= ~static_cast<DWORD>(xtpHideWrap);
        }
    }
}

void CXTPCommandBar::ShowExpandPopup()
{
    CXTPCommandBars* pCommandBars = m_pCommandBars;
    auto* pToolBar = DYNAMIC_DOWNCAST(CXTPToolBar, this);
    CWnd* pSite = GetSite();
    if (pCommandBars == nullptr || pToolBar == nullptr || pSite == nullptr || m_rcExpand.IsRectEmpty())
        return;
    // The bar holds a reference to the popup, which every way out from here must release.
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
    pCommandBars->GetHiddenControls(pToolBar, pPopup);
    // The site may answer the message with non-zero to keep the popup from being shown.
    if (pSite->SendMessage(WM_XTP_TOOLBARCONTEXTMENU, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(pPopup))
        != 0) {
        pPopup->InternalRelease();
        return;
    }
    CRect rc = m_rcExpand;
    ClientToScreen(&rc);
    BOOL bHorz = IsHorizontal();
    // The chosen command may take this bar away: only the popup is touched after it.
    CXTPCommandBars::TrackPopupMenu(
        pPopup, bHorz ? TPM_RIGHTALIGN : 0, rc.right, bHorz ? rc.bottom : rc.top, pSite, &rc);
    pPopup->InternalRelease();
}

void CXTPCommandBar::DrawCommandBar(CDC* pDC, CRect rcClipBox)
{
    (void)rcClipBox;
    CXTPPaintManager* pPaintManager = GetPaintManager();
    // The controls draw at the rectangles Layout wrote, so a stale layout is renewed before
    // anything is painted.
    if (!m_bLayoutDone)
        MeasureOrLayout(IsHorizontal(), TRUE);
    pPaintManager->FillCommandBarEntry(pDC, this);
    pPaintManager->DrawCommandBarGripper(pDC, this, TRUE);
    CFont* pOldFont = pDC->SelectObject(pPaintManager->GetRegularFont());
    BOOL bFirst = TRUE;
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        if (!pControl->IsVisible())
            continue;
        // Only visible controls count as first; a group whose predecessors are all hidden starts
        // without a separator, as in Layout.
        if (pControl->GetBeginGroup() && !bFirst)
            pPaintManager->DrawSeparator(pDC, this, pControl);
        bFirst = FALSE;
        pControl->Draw(pDC);
    }
    if (!m_rcExpand.IsRectEmpty())
        pPaintManager->DrawExpandButton(pDC, this, m_rcExpand);
    pDC->SelectObject(pOldFont);
}

// The site may supply the control, change the request or decline. Null means it declined or there
// is no site. A control made by the site is returned as it is, without the requested style being
// applied.
CXTPControl* CXTPCommandBar::CreateControlOnRequest(XTP_COMMANDBARS_CREATECONTROL& cs)
{
    CWnd* pSite = GetSite();
    if (pSite == nullptr || pSite->m_hWnd == nullptr)
        return nullptr;
    // Kept because the site can overwrite the type; if it leaves xtpControlError there, the type
    // first asked for is used.
    XTPControlType typeAsked = cs.controlType;
    if (!pSite->SendMessage(WM_XTP_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&cs)))
        return nullptr;
    if (cs.pControl != nullptr)
        return cs.pControl;
    CXTPControl* pControl = CXTPControls::CreateControl(cs.controlType != xtpControlError ? cs.controlType : typeAsked);
    pControl->SetStyle(cs.buttonStyle);
    return pControl;
}

INT_PTR CXTPCommandBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    int nHit = HitTest(point);
    CXTPControl* pControl = GetControl(nHit);
    if (pControl == nullptr || pControl->GetID() <= 0)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(pControl->GetID());
        pTI->rect = pControl->GetRect();
        // The text is fetched only when the tip is about to show: OnNotify looks the control up by
        // the id stored here.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return pControl->GetID();
}

BOOL CXTPCommandBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == nullptr || pHdr->code != TTN_NEEDTEXTA)
        return CControlBar::OnNotify(wParam, lParam, pResult);
    CXTPControl* pControl = FindControl(xtpControlError, static_cast<int>(pHdr->idFrom), TRUE, FALSE);
    if (pControl == nullptr)
        return CControlBar::OnNotify(wParam, lParam, pResult);
    // Kept in a member because the tooltip reads the text through the pointer after this method
    // has returned.
    m_strTipText = pControl->GetTooltip();
    if (m_strTipText.IsEmpty()) {
        // The caption without its mnemonic mark and shortcut.
        CString strCaption = pControl->GetCaption();
        int nTab = strCaption.Find('\t');
        if (nTab >= 0)
            strCaption = strCaption.Left(nTab);
        // A mark is dropped and the character after it copied: "&Save" becomes "Save" and "A&&B"
        // becomes "A&B". A mark at the very end is kept.
        for (int i = 0; i < strCaption.GetLength(); ++i) {
            if (strCaption[i] == '&' && i + 1 < strCaption.GetLength())
                ++i;
            m_strTipText += strCaption[i];
        }
    }
    reinterpret_cast<NMTTDISPINFOA*>(pHdr)->lpszText = const_cast<LPSTR>(static_cast<LPCTSTR>(m_strTipText));
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

// Returns -1 for gaps and separators, and for the expand button too, which is no control.
int CXTPCommandBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        if (pControl->IsVisible() && pControl->GetRect().PtInRect(point))
            return i;
    }
    return -1;
}

void CXTPCommandBar::DoPaint(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawCommandBar(pDC, rcClient);
}

BOOL CXTPCommandBar::OnEraseBkgnd(CDC* pDC)
{
    (void)pDC;
    // Reports the background as erased without painting it; DrawCommandBar fills it, which avoids
    // a flash between the two.
    return TRUE;
}

void CXTPCommandBar::OnMouseMove(UINT nFlags, CPoint point)
{
    (void)nFlags;
    int nHit = HitTest(point);
    CXTPControl* pHit = GetControl(nHit);
    if (pHit != nullptr)
        pHit->OnMouseMove(point);
    // Off the controls, an open popup keeps its control selected, so the pointer can travel to the
    // popup.
    if (nHit == m_nSelected || (nHit == -1 && m_nPopuped != -1))
        return;
    if (m_barType != xtpBarTypePopup && m_bTracking && m_nPopuped != -1
        && DYNAMIC_DOWNCAST(CXTPControlPopup, pHit) != nullptr) {
        // With a menu open, pointing at another one opens it instead.
        SetPopuped(nHit);
        return;
    }
    if (m_barType == xtpBarTypePopup) {
        // Another item closes the open submenu at once; a submenu opens only after a pause on its item.
        KillTimer(kSubmenuTimer);
        if (m_nPopuped != -1)
            SetPopuped(-1);
    }
    // Pointing at a label leaves the selection where it was; empty space clears it.
    if (Selectable(pHit) || nHit == -1)
        SetSelected(nHit);
    // Leave tracking fires once, so it is renewed with each new control. Popups skip it, as
    // OnMouseLeave ignores them.
    if (nHit != -1 && m_barType != xtpBarTypePopup) {
        TRACKMOUSEEVENT track = {};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
    }
    if (m_barType == xtpBarTypePopup && DYNAMIC_DOWNCAST(CXTPControlPopup, pHit) != nullptr
        && pHit->GetType() == xtpControlPopup && pHit->GetEnabled())
        SetTimer(kSubmenuTimer, SubmenuDelay(), nullptr);
}

// A bar's hot button goes dark once the pointer leaves it, unless a menu of
// the bar is open or the keyboard walks it.
void CXTPCommandBar::OnMouseLeave()
{
    if (m_barType != xtpBarTypePopup && !m_bTracking && m_nPopuped == -1)
        SetSelected(-1);
}

void CXTPCommandBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSubmenuTimer) {
        CControlBar::OnTimer(nIDEvent);
        return;
    }
    // Windows timers repeat, so this one is stopped at its first tick. What opens is the item
    // selected now.
    KillTimer(kSubmenuTimer);
    if (m_bTracking && m_nSelected != -1 && m_nPopuped != m_nSelected)
        SetPopuped(m_nSelected);
}

void CXTPCommandBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Tested first because HitTest does not know this button.
    if (m_rcExpand.PtInRect(point)) {
        ShowExpandPopup();
        return;
    }
    int nHit = HitTest(point);
    CXTPControl* pHit = GetControl(nHit);
    if (pHit == nullptr) {
        if (m_barType != xtpBarTypePopup)
            CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    if (!pHit->GetEnabled())
        return;
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pHit);
    if (pPopup != nullptr) {
        // A second click on the open menu's control closes it. In a popup bar such a click falls
        // through to OnClick instead.
        if (m_nPopuped == nHit && m_barType != xtpBarTypePopup) {
            CXTPCommandBarsTracker::Get()->CancelAll();
            return;
        }
        // Read before the click is handled. If a loop runs already, it will track the new popup
        // too, and a second one must not be nested in it.
        BOOL bRun = !CXTPCommandBarsTracker::Get()->IsRunning();
        pPopup->OnClick(FALSE, point);
        TrackOpenedPopup(nHit, bRun);
        return;
    }
    pHit->SetPressed(TRUE);
    // The release comes here wherever the mouse goes meanwhile.
    SetCapture();
    Redraw();
    pHit->OnClick(FALSE, point);
}

void CXTPCommandBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // Looks for the pressed control, not the one under the pointer, as the mouse may have moved
    // since. The control gets the point and can judge for itself.
    for (int i = 0; i < GetControlCount(); ++i) {
        CXTPControl* pControl = GetControl(i);
        if (!pControl->GetPressed())
            continue;
        // Released before it runs: a command that opens a dialog must not
        // find it still pressed.
        pControl->SetPressed(FALSE);
        Redraw();
        // Copied to a local because the members may be gone after the command. The check below
        // then compares pointers only and does not read from the bar.
        HWND hwnd = m_hWnd;
        BOOL bRun = !CXTPCommandBarsTracker::Get()->IsRunning();
        pControl->OnLButtonUp(point);
        // Running the command may take the bar away; a split button's site
        // may open the button's popup instead.
        if (CWnd::FromHandlePermanent(hwnd) == this)
            TrackOpenedPopup(i, bRun);
        return;
    }
}

// Runs the tracker's loop for a popup just opened at nIndex. It does nothing if a loop was already
// running, the popup did not open or the bar has no command bars.
void CXTPCommandBar::TrackOpenedPopup(int nIndex, BOOL bRun)
{
    if (!bRun || m_nPopuped != nIndex || m_pCommandBars == nullptr)
        return;
    CWnd* pSite = GetSite();
    HWND hwnd = m_hWnd;
    // A face clicked in keyboard mode is chosen in the loop, and its command
    // opens its menu again once the loop is gone: that menu is tracked too.
    while (m_nPopuped != -1) {
        CXTPControl* pChosen = nullptr;
        UINT nID = CXTPCommandBarsTracker::Get()->Run(this, pSite != nullptr ? pSite->m_hWnd : nullptr, 0, &pChosen);
        // The loop ends first when the bar goes while it runs.
        if (nID == 0 || pChosen == nullptr || CWnd::FromHandlePermanent(hwnd) != this)
            return;
        // Executed outside the loop, so a command that opens a dialog does not do so in tracking
        // mode.
        CXTPCommandBars::ExecuteControl(pChosen, pSite);
        if (CWnd::FromHandlePermanent(hwnd) != this)
            return;
    }
}

void CXTPCommandBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_barType == xtpBarTypePopup || m_pCommandBars == nullptr || !m_bContextMenuPresent)
        return;
    // The context menu takes screen coordinates. For a bar that is no toolbar the downcast passes
    // null.
    ClientToScreen(&point);
    m_pCommandBars->ContextMenu(DYNAMIC_DOWNCAST(CXTPToolBar, this), point);
}

void CXTPCommandBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A docked bar's room decides which controls its row shows.
    if (m_barType != xtpBarTypePopup)
        MeasureOrLayout(IsHorizontal(), TRUE);
    Invalidate(FALSE);
}

void CXTPCommandBar::OnDestroy()
{
    KillTimer(kSubmenuTimer);
    // Leaves tracking while the window still exists, so the open popup and the tracker's entry are
    // gone before the handle is.
    SetTrackingMode(FALSE);
    CControlBar::OnDestroy();
}
