/*
 * Hosts one tick pane in a page view and passes wheel turns, keys, refreshes, colour changes, font
 * sizes and drawing-tool commands down to it. Three derived views put another child above the
 * pane: a detail page, a choice panel or a strip of terms. They plug in by overriding
 * LayoutContent for placing and PrintAbovePane for printing, and the last two also
 * OnPaneLookChanged, which runs after a font or colour change. Children are created with empty
 * rectangles in OnCreate and get their size from LayoutContent later. Messages can arrive before a
 * child has its window, hence the GetSafeHwnd tests.
 */
#include "pages/views/TickChartModuleViews.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "base/MainWindow.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/PaneFrame.h"
#include "panes/PaneFrameToolCommands.h"
#include "panes/PaneWnd.h"
#include "panes/tick/TickChartChequeAccRateModuleWnd.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickChartChequeSymbolRateModuleWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {
// A tool's number is its command id less this one: 6231 is tool 0 (no tool) and 6245 is tool 14.
const UINT kFirstToolCommand = 6231;
const UINT kLastToolCommand = 6245;
// The annotation tools (arrows, rectangle, ellipse, text) the view takes no command for.
const UINT kLastNoteToolCommand = 6250;
// Reached by command 6244, since 6231 + 13 = 6244.
const int kInspectorTool = 13;
// Device units, not view units: it is added to the viewport origin and so does not grow with the
// print scale.
const int kPrintTop = 200;
const DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

// NULL when the window has no main window or that has no tool manager; callers must test for it.
CToolMgr* ToolMgrOf(CWnd* pWnd)
{
    IMainWindow* pMain = GetMainWindowOf(pWnd);
    return pMain != NULL ? pMain->GetToolMgr() : NULL;
}
} // namespace

IMPLEMENT_DYNCREATE(CTickChartBaseModuleWnd, CChildViewWnd)

BEGIN_MESSAGE_MAP(CTickChartBaseModuleWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
    ON_COMMAND_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_DEFAULT_ID, OnFontSize)
    ON_UPDATE_COMMAND_UI_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_LARGER_ID + 1, OnUpdateFontSize)
    ON_COMMAND_RANGE(kFirstToolCommand, kLastToolCommand, OnDrawToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstToolCommand, kLastToolCommand, OnUpdateDrawToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kLastToolCommand + 1, kLastNoteToolCommand, OnUpdateNoteToolCommand)
END_MESSAGE_MAP()

CTickChartBaseModuleWnd::CTickChartBaseModuleWnd() : CTickChartBaseModuleWnd(new CTickChartPaneModuleWnd)
{
}

// The view takes ownership of pPane, which must not be NULL because it is dereferenced here.
// m_wndPane is a reference to the same object, so it stays valid exactly as long as m_pPane holds
// it.
CTickChartBaseModuleWnd::CTickChartBaseModuleWnd(CTickChartPaneModuleWnd* pPane) : m_pPane(pPane), m_wndPane(*pPane)
{
}

CTickChartBaseModuleWnd::~CTickChartBaseModuleWnd() = default;

// Keeps the kind in the view and in the pane alike. Derived constructors call it before any window
// exists, and InitialUpdate hands the kind to the pane once more. Returning the view lets a caller
// chain the call.
CTickChartBaseModuleWnd* CTickChartBaseModuleWnd::SetModuleKind(int nKind)
{
    m_nModuleKind = nKind;
    m_wndPane.SetModuleKind(nKind);
    return this;
}

// Returning -1 makes the creation of the window fail. Derived views call this first, so the pane
// exists before the child they place above it.
int CTickChartBaseModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The hub refuses a window it holds already.
    if (g_pStockMgr == NULL || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd()))
        return -1;
    if (!m_wndPane.Create(NULL, "", kPaneStyle, CRect(0, 0, 0, 0), this, TICKMODULE_PANE_ID))
        return -1;
    return 0;
}

void CTickChartBaseModuleWnd::InitialUpdate()
{
    if (m_wndPane.GetSafeHwnd() == NULL)
        return;
    m_wndPane.SetModuleKind(m_nModuleKind);
    m_wndPane.InitialUpdate();
}

// Maps one view unit to s device units and then prints the part above the pane and the pane
// itself, each at its place in the view. With a view 800 wide, a page 4800 across and s = 4, the
// centred modes start at x = (4800 - 3200) / 2 = 800.
void CTickChartBaseModuleWnd::Print(CDC* pDC, int, int nMode, CPrintInfo*)
{
    if (pDC == NULL || m_wndPane.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // An empty client area counts as 1 by 1, so the scale and the extents never work with zero.
    const int w = std::max(1, rc.Width());
    const int h = std::max(1, rc.Height());
    const int nHorz = pDC->GetDeviceCaps(HORZRES);
    const int s = CmuView::PrintScale(nHorz, pDC->GetDeviceCaps(VERTRES), w, h);
    const BOOL bCentred = (nMode & 0xFFFF) == 1 || (nMode & 0xFFFF) == 2;
    const int x = bCentred ? (nHorz - w * s) / 2 : 0;
    const int y = bCentred ? kPrintTop : 0;
    // The mapping mode comes first, because GDI ignores extents set under a fixed mode such as
    // MM_TEXT.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(w, h);
    pDC->SetViewportExt(w * s, h * s);
    // SetViewportOrg returns the origin it replaces, so setting (0, 0) is a way to read it. The
    // page offset is then added to that origin, which keeps any shift the caller has made.
    const CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrigin.x + x, ptOrigin.y + y);
    PrintAbovePane(pDC, s);
    PrintAtPlace(pDC, m_wndPane, s, [&] { m_wndPane.Print(pDC, s); });
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
}

// Shifts the origin by the window's position in the view, runs print, and puts the origin back.
// Viewport origins are in device units, hence the factor s: a child 100 below the view's top at s
// = 4 moves the origin down by 400. A window not created yet prints nothing.
void CTickChartBaseModuleWnd::PrintAtPlace(CDC* pDC, CWnd& wnd, int s, const std::function<void()>& print)
{
    if (wnd.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    wnd.GetWindowRect(&rc);
    ScreenToClient(&rc);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rc.left * s, ptOld.y + rc.top * s);
    print();
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

CModeData* CTickChartBaseModuleWnd::GetModeData()
{
    return m_wndPane.GetSafeHwnd() != NULL ? m_wndPane.GetModeData(TRUE) : NULL;
}

// Empties the output before looking anything up, so a call that fails for lack of settings leaves
// an empty string and no old symbol.
BOOL CTickChartBaseModuleWnd::GetActiveSymbolID(CString* pOut)
{
    if (pOut == NULL)
        return FALSE;
    pOut->Empty();
    CModeData* pData = GetModeData();
    return pData != NULL && pData->GetSymbolID(pOut);
}

// A minimized or empty view keeps its last layout. LayoutContent is virtual, so this one handler
// serves the derived views too.
void CTickChartBaseModuleWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        LayoutContent(cx, cy);
}

void CTickChartBaseModuleWnd::LayoutContent(int cx, int cy)
{
    if (m_wndPane.GetSafeHwnd() != NULL) {
        m_wndPane.MoveWindow(0, 0, cx, cy);
        m_wndPane.Invalidate();
    }
}

// Going through WORD keeps the sign bits of a backward turn out of the rest of WPARAM: -120
// becomes 0xFF88 and then 0xFF880000, whose low word, the key flags, is zero. The point is passed
// on unchanged, in screen coordinates.
BOOL CTickChartBaseModuleWnd::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
    // The pane takes the turn alone, without the keys held.
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(zDelta)) << 16,
            MAKELPARAM(pt.x & 0xFFFF, pt.y & 0xFFFF));
    return TRUE;
}

// Only the key code goes on; the repeat count and flags are replaced by 0, so the pane cannot tell
// a held key from a first press by them.
void CTickChartBaseModuleWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_KEYDOWN, nChar, 0);
}

void CTickChartBaseModuleWnd::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_KEYUP, nChar, 0);
}

LRESULT CTickChartBaseModuleWnd::OnRefresh(WPARAM, LPARAM)
{
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_MU_REFRESH, 0, 0);
    return 1;
}

// The pane hears of the change before OnPaneLookChanged, so a derived view restyles and lays out
// its own part after the pane has handled the message.
LRESULT CTickChartBaseModuleWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_COLORSET_CHANGED, 0, 0);
    OnPaneLookChanged();
    return 1;
}

// Answers the message here without acting on it. The mode is sent to the pane directly by
// OnDrawToolCommand.
LRESULT CTickChartBaseModuleWnd::OnDrawToolMode(WPARAM, LPARAM)
{
    return 1;
}

void CTickChartBaseModuleWnd::OnFontSize(UINT nID)
{
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.SendMessage(WM_COMMAND, nID, 0);
    OnPaneLookChanged();
}

void CTickChartBaseModuleWnd::OnUpdateFontSize(CCmdUI* pCmdUI)
{
    m_wndPane.UpdateFontSizeCmd(pCmdUI);
}

// Turns the command into a tool number and makes it current if the pane's drawing window accepts
// it. Pressing 6244 gives tool 13; pressing it again while 13 is current goes back to tool 0 and
// never asks the pane.
void CTickChartBaseModuleWnd::OnDrawToolCommand(UINT nID)
{
    const int nTool = static_cast<int>(nID - kFirstToolCommand);
    CToolMgr* pMgr = ToolMgrOf(this);
    if (pMgr == NULL)
        return;
    // A second press of the current tool turns it off.
    if (nTool != 0 && pMgr->GetCurrentToolID() == nTool) {
        if (IMainWindow* pMain = GetMainWindowOf(this))
            pMain->HideInspectFrame(1);
        pMgr->SetCurrentTool(0);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return;
    }
    // NULL when the pane has no window, or when its drawing window is no CToolPaneBase; then the
    // current tool stays as it was.
    auto* pDraw = m_wndPane.GetSafeHwnd() != NULL ? dynamic_cast<CToolPaneBase*>(m_wndPane.GetDrawToolWnd()) : NULL;
    if (pDraw == NULL)
        return;
    // Tool 0 needs no consent from the drawing window. A tool it refuses does not become the
    // manager's current one.
    const BOOL bAccepted = nTool == 0 || pDraw->SelectTool(nTool);
    if (bAccepted)
        pMgr->SetCurrentTool(nTool);
    SetToolCursor(&m_wndPane, nID);
    // Sent after the manager has the new tool, so a receiver that asks for the current tool finds
    // the inspector.
    if (nTool == kInspectorTool && bAccepted)
        m_wndPane.SendMessage(WM_DRAWTOOL_MODE, kInspectorTool, 1);
}

void CTickChartBaseModuleWnd::OnUpdateDrawToolCommand(CCmdUI* pCmdUI)
{
    CToolMgr* pMgr = ToolMgrOf(this);
    if (pMgr == NULL)
        return;
    const int nTool = static_cast<int>(pCmdUI->m_nID - kFirstToolCommand);
    pCmdUI->SetCheck(pMgr->GetCurrentToolID() == nTool);
    auto* pDraw = m_wndPane.GetSafeHwnd() != NULL ? dynamic_cast<CToolPaneBase*>(m_wndPane.GetDrawToolWnd()) : NULL;
    pCmdUI->Enable(pDraw != NULL && pDraw->SelectTool(nTool));
}

void CTickChartBaseModuleWnd::OnUpdateNoteToolCommand(CCmdUI* pCmdUI)
{
    // Grey rather than a button that does nothing: the tool bar keeps the
    // state of a command no handler updates.
    pCmdUI->Enable(FALSE);
}

// The colour, refresh and font entries in this map hide the base view's entries for the same
// messages. Their handlers therefore call the base handlers themselves; without that the pane
// would miss the message.
IMPLEMENT_DYNCREATE(CTickChartChequeRateBaseModuleWnd, CTickChartBaseModuleWnd)

BEGIN_MESSAGE_MAP(CTickChartChequeRateBaseModuleWnd, CTickChartBaseModuleWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_COLORSET_CHANGED, OnPageColorSetChanged)
    ON_MESSAGE(WM_MU_REFRESH, OnPageRefresh)
    ON_COMMAND_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_DEFAULT_ID, OnPageFontSize)
    ON_MESSAGE(WM_MM_FILTER_TEXT, OnFilterText)
END_MESSAGE_MAP()

CTickChartChequeRateBaseModuleWnd::CTickChartChequeRateBaseModuleWnd()
{
    SetModuleKind(1);
}

int CTickChartChequeRateBaseModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChartBaseModuleWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_wndHtml.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0) ? 0 : -1;
}

// Destroys both children before the base handler runs, while this view's members are still intact.
// Either may lack a window if creation stopped halfway, hence the tests.
void CTickChartChequeRateBaseModuleWnd::OnDestroy()
{
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.DestroyWindow();
    if (m_wndPane.GetSafeHwnd() != NULL)
        m_wndPane.DestroyWindow();
    CTickChartBaseModuleWnd::OnDestroy();
}

// Reports the background as erased, which avoids flicker: the detail page and the pane together
// cover the whole client area.
BOOL CTickChartChequeRateBaseModuleWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The base call comes first, since it sets the pane up before the title is switched off in the
// pane's settings. The layout is then repeated for the current size.
void CTickChartChequeRateBaseModuleWnd::InitialUpdate()
{
    CTickChartBaseModuleWnd::InitialUpdate();
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.InitialUpdate();
    if (CTickModeData* pData = m_wndPane.GetSafeHwnd() != NULL ? m_wndPane.GetModeData(TRUE) : NULL)
        pData->SetShowTitle(0);
    CRect rc;
    GetClientRect(&rc);
    if (rc.Width() > 0 && rc.Height() > 0)
        LayoutContent(rc.Width(), rc.Height());
}

// The pane gets the remainder rather than two rounded thirds, so no gap is left: a height of 500
// gives 166 to the detail page and 334 to the pane.
void CTickChartChequeRateBaseModuleWnd::LayoutContent(int cx, int cy)
{
    if (m_wndHtml.GetSafeHwnd() != NULL) {
        m_wndHtml.MoveWindow(0, 0, cx, cy / 3);
        m_wndHtml.Invalidate();
    }
    if (m_wndPane.GetSafeHwnd() != NULL) {
        m_wndPane.MoveWindow(0, cy / 3, cx, cy - cy / 3);
        m_wndPane.Invalidate();
    }
}

void CTickChartChequeRateBaseModuleWnd::PrintAbovePane(CDC* pDC, int s)
{
    PrintAtPlace(pDC, m_wndHtml, s, [&] { m_wndHtml.PrintTo(pDC, s); });
}

LRESULT CTickChartChequeRateBaseModuleWnd::OnPageColorSetChanged(WPARAM wParam, LPARAM lParam)
{
    OnColorSetChanged(wParam, lParam);
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.SendMessage(WM_COLORSET_CHANGED, 0, 0);
    return 1;
}

LRESULT CTickChartChequeRateBaseModuleWnd::OnPageRefresh(WPARAM wParam, LPARAM lParam)
{
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.SendMessage(WM_MU_REFRESH, 0, 0);
    return OnRefresh(wParam, lParam);
}

void CTickChartChequeRateBaseModuleWnd::OnPageFontSize(UINT nID)
{
    OnFontSize(nID);
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.SendMessage(WM_COMMAND, nID, 0);
    CRect rc;
    GetClientRect(&rc);
    if (rc.Width() > 0 && rc.Height() > 0)
        LayoutContent(rc.Width(), rc.Height());
}

// FALSE, with the output untouched, until a filter text has been accepted.
BOOL CTickChartChequeRateBaseModuleWnd::GetStateText(CString* pText)
{
    if (pText == NULL || m_strFilterText.IsEmpty())
        return FALSE;
    *pText = m_strFilterText;
    return TRUE;
}

// Takes over a new filter and redraws the chart by it. The text is kept only after it parses, so
// GetStateText returns no rejected text. It is kept even when the pane has no window yet.
LRESULT CTickChartChequeRateBaseModuleWnd::OnFilterText(WPARAM, LPARAM lParam)
{
    const auto* pText = reinterpret_cast<const CString*>(lParam);
    if (pText == NULL || pText->IsEmpty() || !m_filter.Parse(*pText))
        return 0;
    m_strFilterText = *pText;
    if (m_wndPane.GetSafeHwnd() == NULL)
        return 0;
    // If the drawing window is the one the tool manager is working with, its tool is released and
    // attached afresh before the chart changes.
    if (auto* pTool = dynamic_cast<CToolPaneBase*>(m_wndPane.GetDrawToolWnd())) {
        CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(&m_wndPane);
        if (pMgr != NULL && pMgr->IsToolWnd(pTool)) {
            pTool->ReleaseTool();
            pTool->AttachTool();
            pTool->SetToolAnchor(TRUE);
        }
    }
    // Carries no text, so it has to follow Parse: the new filter is to be had from GetDealFilter.
    // The deep send reaches children of children, and the redraw comes after they have all handled
    // it.
    m_wndPane.SendMessageToDescendants(WM_MM_FILTER_TEXT, 0, 0, TRUE);
    m_wndPane.RedrawChart();
    return 0;
}

namespace {
// Length of both symbol tables. They share one order, so index 2 is rit06.TW in the first and
// ri06.TW in the second, and the same index serves as the button or strip position.
const int kTerms = 5;
const char* const kTermSymbols[kTerms] = {"rit01.TW", "rit03.TW", "rit06.TW", "rit09.TW", "rit12.TW"};
const char* const kPeriodSymbols[kTerms] = {"ri01.TW", "ri03.TW", "ri06.TW", "ri09.TW", "ri12.TW"};
const int kPanelBack = 20;
const int kPanelText = 21;

// Ignores case and surrounding blanks: " RIT06.tw " gives 2. An unknown or empty symbol gives -1.
int IndexIn(const char* const* ppSymbols, const CString& strSymbol)
{
    CString strTrimmed = strSymbol;
    strTrimmed.Trim();
    for (int i = 0; i < kTerms; ++i)
        if (strTrimmed.CompareNoCase(ppSymbols[i]) == 0)
            return i;
    return -1;
}

// The reverse of IndexIn. An index outside 0 to 4 gives an empty string, so the -1 of a failed
// search can be passed in.
CString SymbolAt(const char* const* ppSymbols, int nTerm)
{
    return nTerm >= 0 && nTerm < kTerms ? CString(ppSymbols[nTerm]) : CString();
}
} // namespace

IMPLEMENT_DYNCREATE(CTickChartChequeSymbolRateBaseModuleWnd, CTickChartBaseModuleWnd)

BEGIN_MESSAGE_MAP(CTickChartChequeSymbolRateBaseModuleWnd, CTickChartBaseModuleWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(CTRLWND_FIRST_CHOICE_ID, CTRLWND_FIRST_CHOICE_ID + CTRLWND_CHOICES - 1, OnRateButton)
    ON_MESSAGE(WM_MM_DATE_TEXT, OnSetDateText)
    ON_COMMAND_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_DEFAULT_ID, OnPanelFontSize)
END_MESSAGE_MAP()

CTickChartChequeSymbolRateBaseModuleWnd::CTickChartChequeSymbolRateBaseModuleWnd()
{
    SetModuleKind(2);
}

int CTickChartChequeSymbolRateBaseModuleWnd::TermOf(const CString& strSymbol)
{
    return IndexIn(kTermSymbols, strSymbol);
}

CString CTickChartChequeSymbolRateBaseModuleWnd::SymbolOfTerm(int nTerm)
{
    return SymbolAt(kTermSymbols, nTerm);
}

// The panel must have its window before OnPaneLookChanged, which otherwise returns at once, and
// the font size must be reset before the fonts are read there.
int CTickChartChequeSymbolRateBaseModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChartBaseModuleWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndCtrl.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0))
        return -1;
    m_fontSetting.ResetFontSize();
    OnPaneLookChanged();
    return 0;
}

void CTickChartChequeSymbolRateBaseModuleWnd::OnPanelFontSize(UINT nID)
{
    // The chart's font first; the panel keeps a size of its own.
    if (nID == TICK_FONT_LARGER_ID)
        m_fontSetting.EnlargeFont();
    else if (nID == TICK_FONT_DEFAULT_ID)
        m_fontSetting.ResetFontSize();
    else
        m_fontSetting.ShrinkFont();
    // Comes last because it ends in OnPaneLookChanged, which reads the panel's fonts from
    // m_fontSetting; the new size must be in place by then.
    OnFontSize(nID);
}

void CTickChartChequeSymbolRateBaseModuleWnd::InitialUpdate()
{
    CTickChartBaseModuleWnd::InitialUpdate();
    if (m_wndPane.GetSafeHwnd() == NULL || m_wndCtrl.GetSafeHwnd() == NULL)
        return;
    // A symbol that is none of the five shows the first term.
    const int nTerm = std::max(TermOf(m_wndPane.GetPageSymbol()), 0);
    // The choice is sent to the panel as a command, with the ids OnRateButton answers: rit09.TW is
    // term 3 and gives CTRLWND_FIRST_CHOICE_ID + 3.
    m_wndCtrl.SendMessage(WM_COMMAND, CTRLWND_FIRST_CHOICE_ID + static_cast<UINT>(nTerm), 0);
    CRect rc;
    GetClientRect(&rc);
    LayoutContent(rc.Width(), rc.Height());
}

// The button's offset from the first choice id is the term's index in the symbol table.
void CTickChartChequeSymbolRateBaseModuleWnd::OnRateButton(UINT nID)
{
    if (m_wndPane.GetSafeHwnd() == NULL)
        return;
    m_wndPane.SetSymbol(SymbolOfTerm(static_cast<int>(nID - CTRLWND_FIRST_CHOICE_ID)));
    CToolMgr* pMgr = ToolMgrOf(this);
    // With the inspector on, the keyboard focus goes to the pane, so that key presses reach it and
    // not the panel.
    if (pMgr != NULL && pMgr->GetCurrentToolID() == kInspectorTool)
        m_wndPane.SetFocus();
}

// lParam is a plain string pointer here, not a CString* as in the filter message; 0 leaves the
// date as it is.
LRESULT CTickChartChequeSymbolRateBaseModuleWnd::OnSetDateText(WPARAM, LPARAM lParam)
{
    if (lParam != 0 && m_wndCtrl.GetSafeHwnd() != NULL)
        m_wndCtrl.SetDateText(reinterpret_cast<LPCTSTR>(lParam));
    return 1;
}

// Gives the panel its fonts and colours and lays the view out again, since the panel's height can
// change with its fonts. A font or colour set that is not available leaves the panel's present
// one.
void CTickChartChequeSymbolRateBaseModuleWnd::OnPaneLookChanged()
{
    if (m_wndCtrl.GetSafeHwnd() == NULL)
        return;
    if (CFont* pTitle = m_fontSetting.GetLargerFont(0))
        m_wndCtrl.SetTitleFont(pTitle);
    if (CFont* pControls = m_fontSetting.GetFont(0))
        m_wndCtrl.SetControlFont(pControls);
    if (CColorSet* pColors = GetColorSetOf(this)) {
        m_wndCtrl.SetBkColor(pColors->GetColor(kPanelBack));
        m_wndCtrl.SetTextColor(pColors->GetColor(kPanelText));
    }
    CRect rc;
    GetClientRect(&rc);
    if (rc.Width() > 0 && rc.Height() > 0)
        LayoutContent(rc.Width(), rc.Height());
}

void CTickChartChequeSymbolRateBaseModuleWnd::PrintAbovePane(CDC* pDC, int s)
{
    PrintAtPlace(pDC, m_wndCtrl, s, [&] { m_wndCtrl.Print(pDC); });
}

// Measures the panel by giving it the full height, letting it lay itself out, and then cutting it
// to the height it used. The cap at cy keeps the pane's height from going negative: a panel
// needing 130 in a view of 100 gets 100 and the pane 0.
void CTickChartChequeSymbolRateBaseModuleWnd::LayoutContent(int cx, int cy)
{
    int nTop = 0;
    if (m_wndCtrl.GetSafeHwnd() != NULL) {
        m_wndCtrl.MoveWindow(0, 0, cx, cy);
        m_wndCtrl.RecalcLayout();
        nTop = std::min(m_wndCtrl.GetLayoutRect().Height(), cy);
        m_wndCtrl.MoveWindow(0, 0, cx, nTop);
    }
    if (m_wndPane.GetSafeHwnd() != NULL) {
        m_wndPane.MoveWindow(0, nTop, cx, cy - nTop);
        m_wndPane.Invalidate();
    }
}

IMPLEMENT_DYNCREATE(CTickChartChequeAccRateBaseModuleWnd, CTickChartBaseModuleWnd)

BEGIN_MESSAGE_MAP(CTickChartChequeAccRateBaseModuleWnd, CTickChartBaseModuleWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CTickChartChequeAccRateBaseModuleWnd::CTickChartChequeAccRateBaseModuleWnd()
{
    SetModuleKind(3);
}

int CTickChartChequeAccRateBaseModuleWnd::TermOf(const CString& strSymbol)
{
    return IndexIn(kPeriodSymbols, strSymbol);
}

CString CTickChartChequeAccRateBaseModuleWnd::SymbolOfTerm(int nTerm)
{
    return SymbolAt(kPeriodSymbols, nTerm);
}

int CTickChartChequeAccRateBaseModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChartBaseModuleWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The strip shows which of the five terms the page's symbol is, if any.
    m_wndStrip.SetSelected(TermOf(m_wndPane.GetPageSymbol()));
    if (!m_wndStrip.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, BTNWND_STRIP_ID))
        return -1;
    return 0;
}

// The base call only sets up the pane; OnPaneLookChanged then colours the strip and places both
// windows.
void CTickChartChequeAccRateBaseModuleWnd::InitialUpdate()
{
    CTickChartBaseModuleWnd::InitialUpdate();
    OnPaneLookChanged();
}

// Called with the strip's index. An index outside the table yields an empty symbol and changes
// nothing. The date label is updated after SetSymbol, so that it follows the new symbol.
void CTickChartChequeAccRateBaseModuleWnd::OnPeriodSelected(int nIndex)
{
    if (m_wndPane.GetSafeHwnd() == NULL || GetModeData() == NULL)
        return;
    const CString strSymbol = SymbolOfTerm(nIndex);
    if (strSymbol.IsEmpty())
        return;
    m_wndPane.SetSymbol(strSymbol);
    if (auto* pChart = dynamic_cast<CTickChartChequeAccRateModuleWnd*>(m_wndPane.GetChild(0)))
        pChart->UpdateDateLabel();
}

void CTickChartChequeAccRateBaseModuleWnd::OnPaneLookChanged()
{
    if (m_wndStrip.GetSafeHwnd() == NULL)
        return;
    m_wndStrip.OnColorSetChange();
    m_wndStrip.Invalidate();
    CRect rc;
    GetClientRect(&rc);
    if (rc.Width() > 0 && rc.Height() > 0)
        LayoutContent(rc.Width(), rc.Height());
}

void CTickChartChequeAccRateBaseModuleWnd::PrintAbovePane(CDC* pDC, int s)
{
    PrintAtPlace(pDC, m_wndStrip, s, [&] { m_wndStrip.Print(pDC, s); });
}

// The strip's height is worked out from the width alone, by a rectangle of zero height. It is
// capped at cy so the pane never gets a negative height.
void CTickChartChequeAccRateBaseModuleWnd::LayoutContent(int cx, int cy)
{
    int nTop = 0;
    if (m_wndStrip.GetSafeHwnd() != NULL) {
        nTop = std::min(m_wndStrip.CalcLayout(CRect(0, 0, cx, 0), FALSE).Height(), cy);
        m_wndStrip.MoveWindow(0, 0, cx, nTop);
    }
    if (m_wndPane.GetSafeHwnd() != NULL) {
        m_wndPane.MoveWindow(0, nTop, cx, cy - nTop);
        m_wndPane.Invalidate();
    }
}
