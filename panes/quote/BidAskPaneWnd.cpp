/*
 * Builds the pane's window and looks after its life: creation, layout, title, printing, colours
 * and teardown. OnCreate makes an empty split window, and InitialUpdate later fills it with the
 * chart and table, sets the data types, subscribes and builds the series. The title strip is drawn
 * by the pane itself at the top of the client area, and PlaceSplitWnd gives the rest to the split
 * window. Whatever changes the title's height must therefore call PlaceSplitWnd again.
 */
#include "panes/quote/BidAskPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "panes/PaneArea.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBidAskPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CBidAskPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnMuRefresh)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnMuColorSetChange)
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND(7502, OnShowTitle)
    ON_UPDATE_COMMAND_UI(7502, OnUpdateShowTitle)
    ON_COMMAND_RANGE(6105, 6107, OnFontSize)
    ON_COMMAND_RANGE(BIDASK_FIRST_CHART_COMMAND, BIDASK_LAST_CHART_COMMAND, OnChartType)
    ON_UPDATE_COMMAND_UI_RANGE(BIDASK_FIRST_CHART_COMMAND, BIDASK_LAST_CHART_COMMAND, OnUpdateChartType)
    ON_COMMAND_RANGE(BIDASK_FIRST_FREQ_COMMAND, BIDASK_LAST_FREQ_COMMAND, OnFreq)
    ON_UPDATE_COMMAND_UI_RANGE(BIDASK_FIRST_FREQ_COMMAND, BIDASK_LAST_FREQ_COMMAND, OnUpdateFreq)
    ON_UPDATE_COMMAND_UI(PANE_SETTINGS_COMMAND, OnUpdateSettings)
    ON_COMMAND(PANE_SETTINGS_COMMAND, OnSettings)
    ON_COMMAND(6121, OnPageCommand)
    ON_MESSAGE(WM_PANE_SYMBOL, OnActiveSymbolChange)
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginCommand)
END_MESSAGE_MAP()

namespace {

const UINT kSplitID = 1;
const int kMaxResize = 5;
const int kBackColor = 20;
const int kTextColor = 21;
const int kUnauthorizedTextColor = 25;
const int kFreqMinute = 101;
const int kFreqFiveMinutes = 105;
const int kFreqTicks = 115;
const UINT kChartNameBase = 42029;
const int kShortcutSet = 5;

// The title's format by symbol and frequency: 105, 101, 115.
UINT TitleFormatID(const CString& strSymbol, int nFreq)
{
    // Each symbol group has three consecutive ids: OTC.TW at frequency 101 gives 40216 + 1 =
    // 40217. An unknown frequency gives 0, and DrawTitle then leaves the text empty.
    const UINT nBase = strSymbol == "TSE.TW" ? 40213 : strSymbol == "OTC.TW" ? 40216 : 40219;
    switch (nFreq) {
    case kFreqFiveMinutes: return nBase;
    case kFreqMinute: return nBase + 1;
    case kFreqTicks: return nBase + 2;
    default: return 0;
    }
}

} // namespace

CBidAskPaneWnd::CBidAskPaneWnd() = default;

CBidAskPaneWnd::~CBidAskPaneWnd()
{
    m_keyPool.ClearPoolStockKey();
    m_pStockKey = NULL;
}

CRuntimeClass** CBidAskPaneWnd::GetBidAskPaneClassEntry(int nIndex)
{
    // Static, so the returned address stays valid after the call. Entry 0 is followed by the
    // table's class, whereas entry 1 is the table's class itself.
    static CRuntimeClass* s_classes[] = {RUNTIME_CLASS(CBidAskChart), RUNTIME_CLASS(CBidAskQuoteTable)};
    return nIndex == 0 ? &s_classes[0] : &s_classes[1];
}

CBidAskModeData* CBidAskPaneWnd::GetBidAskModeData()
{
    // NULL when the pane has no mode data of this kind, so callers check the result.
    return dynamic_cast<CBidAskModeData*>(GetModeData(CBidAskModeData::MODE));
}

BOOL CBidAskPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // DrawTitle fills the whole client area; clipping the children keeps that fill from painting
    // over the split window.
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

int CBidAskPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Created with no size, as PlaceSplitWnd gives it its place later. A return of -1 makes the
    // window creation fail.
    if (!m_wndSplit.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kSplitID))
        return -1;
    try {
        m_pShortcutMap = std::make_unique<CShortcutCodeMap>();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    CSysParam* pParam = GetSysParam();
    m_pShortcutMap->Load(kShortcutSet, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    return 0;
}

void CBidAskPaneWnd::InitialUpdate()
{
    // The pool is set up before SubscribeSymbol can ask it for a key.
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    // The panes are created once; later calls only refresh them.
    if (!IsReady())
        CreateLayout();
    if (CBidAskModeData* pData = GetBidAskModeData()) {
        // Set ahead of the subscription, which requests the tick lists of exactly these types.
        m_nDataType = pData->GetDataType();
        SetDataTypes(m_nDataType);
    }
    if (!m_bSubscribed)
        SubscribeSymbol();
    // The series is ready before the panes refresh.
    RebuildStatSeries();
    if (m_wndSplit.GetSafeHwnd() != NULL)
        m_wndSplit.RefreshPanes();
    CPaneWnd::InitialUpdate();
}

BOOL CBidAskPaneWnd::CreateLayout()
{
    CPaneArea area;
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || m_wndSplit.GetSafeHwnd() == NULL)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    const int nTitle = GetTitleHeight();
    // At least 1 in each direction, so a pane that has no room yet still gets a valid area.
    area.SetSize(CSize(std::max(client.Width(), 1), std::max(client.Height() - nTitle, 1)));
    int nTop = 0;
    int nDown = 0;
    pData->GetPaneSizes(&nTop, &nDown);
    // A pane with neither part would be empty, so the table is switched on in the mode data
    // itself.
    if (pData->GetShowChart() == 0 && pData->GetShowTable() == 0)
        pData->SetShowTable(1);
    area.SetSplit(pData->GetShowChart(), pData->GetShowTable(), &nTop, &nDown);
    area.SetMinSize(kMaxResize);
    PlaceSplitWnd();
    LPARAM lParam = reinterpret_cast<LPARAM>(pData);
    // The mode data's address travels in lParam, a local passed by pointer. The class entry starts
    // at the chart if it is shown, otherwise at the table.
    if (!m_wndSplit.CreatePane(area, &lParam, GetBidAskPaneClassEntry(pData->GetShowChart() != 0 ? 0 : 1)))
        return FALSE;
    PlaceSplitWnd();
    return TRUE;
}

void CBidAskPaneWnd::PlaceSplitWnd()
{
    if (m_wndSplit.GetSafeHwnd() == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const int nTitle = GetTitleHeight();
    // The height stops at 0 when the title is taller than the client area.
    m_wndSplit.SetWindowPos(NULL, 0, nTitle, client.Width(), std::max(client.Height() - nTitle, 0), SWP_NOZORDER);
}

// Returns 0 when the title is off or cannot be measured, and the split window then starts at the
// very top.
int CBidAskPaneWnd::GetTitleHeight()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || pData->GetShowTitle() == 0 || GetSafeHwnd() == NULL)
        return 0;
    CFont* pFont = pData->GetLargerFont(0);
    if (pFont == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    // A full-height Chinese character is measured as the line height, and half of it is added as
    // space: 16 pixels give a title of 24.
    const int h = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return h + h / 2;
}

void CBidAskPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    if (GetBidAskModeData() == NULL)
        return;
    CWnd::OnSize(nType, cx, cy);
    // Minimized or empty sizes and a pane without its layout need no placing.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !IsReady())
        return;
    // A pane that has no key tries again to get one when it is resized.
    if (m_pStockKey == NULL)
        SubscribeSymbol();
    PlaceSplitWnd();
}

void CBidAskPaneWnd::OnDestroy()
{
    CPaneWnd::OnDestroy();
    // The pool is cleared while the object lives on, so the pointer is reset for messages that may
    // still come.
    m_keyPool.ClearPoolStockKey();
    m_pStockKey = NULL;
    // WM_DESTROY reaches a parent before its children, so the split window can still exist here.
    if (m_wndSplit.GetSafeHwnd() != NULL)
        m_wndSplit.DestroyWindow();
}

void CBidAskPaneWnd::DrawPane(CDC* pDC)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData != NULL && pData->GetShowTitle() != 0)
        DrawTitle(pDC);
}

int CBidAskPaneWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return 0;
    DrawPane(pDC);
    auto printAt = [&](CWnd* pPart, auto print) {
        // Checked before print() runs, so the lambdas passed in can use their pointers without a
        // test of their own.
        if (pPart == NULL || pPart->GetSafeHwnd() == NULL)
            return;
        CRect rc;
        pPart->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // SetViewportOrg returns the previous origin, which is how it is read here. The part's
        // offset is then added in printer scale: a top of 24 at scale 4 starts 96 units lower. The
        // old origin is put back before the next part.
        const CPoint old = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(old.x + rc.left * nScale, old.y + rc.top * nScale);
        print();
        pDC->SetViewportOrg(old.x, old.y);
    };
    CBidAskChart* pChart = m_wndSplit.GetChart();
    printAt(pChart, [&] { pChart->Print(pDC, nScale); });
    CBidAskQuoteTable* pTable = m_wndSplit.GetTable();
    printAt(pTable, [&] { pTable->PrintTable(pDC, nScale); });
    return 0;
}

// Position and rectangle are ignored; the output goes to the device context's current origin.
void CBidAskPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

void CBidAskPaneWnd::DrawTitle(CDC* pDC)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    CString strTitle;
    const UINT nFormat = TitleFormatID(pData->GetID(), pData->GetChartFreq());
    if (nFormat != 0) {
        CString strFormat;
        CString strChart;
        strFormat.LoadString(nFormat);
        strChart.LoadString(kChartNameBase + static_cast<UINT>(pData->GetChartType()));
        // The loaded text serves as a format with the chart's name as its one argument, so the
        // string resources need a matching placeholder.
        strTitle.Format(strFormat, strChart.GetString());
    }
    CColorSet* pColors = GetColorSetOf(this);
    CRect client;
    GetClientRect(&client);
    // Without a colour set the title falls back to white on black.
    pDC->FillSolidRect(&client, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(IsSymbolAuthorized() ? kTextColor : kUnauthorizedTextColor)
                                      : RGB(255, 255, 255));
    CFont* pOld = pDC->SelectObject(pData->GetLargerFont(0));
    CRect rcTitle(2, 0, client.right, GetTitleHeight());
    pDC->DrawText(strTitle, &rcTitle, DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOld);
}

BOOL CBidAskPaneWnd::IsSymbolAuthorized() const
{
    // With no key or no stock manager nothing can be looked up, and the title keeps its normal
    // colour.
    if (m_pStockKey == NULL || g_pStockMgr == NULL)
        return TRUE;
    CString strID;
    m_pStockKey->GetID(strID, 0);
    // Starts as FALSE, so a lookup that leaves it unset counts as not authorized.
    BOOL bAuthorized = FALSE;
    g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized);
    return bAuthorized;
}

void CBidAskPaneWnd::Relayout()
{
    if (!IsReady())
        return;
    // The new font changes the title's height, so the split window is placed before its panes
    // adapt.
    PlaceSplitWnd();
    m_wndSplit.OnFontChange();
    Invalidate();
    UpdateWindow();
    SetPageModified(2);
}

void CBidAskPaneWnd::RedrawIfDirty(BOOL bDefer)
{
    // A deferred call keeps the dirty flag, so a later call still does the repaint.
    if (bDefer || !IsDirty())
        return;
    // FALSE leaves the background unerased, which spares flicker on frequent data updates.
    for (int i = 0; i < m_wndSplit.GetPaneCount(); ++i)
        m_wndSplit.GetPane(i)->Invalidate(FALSE);
    Invalidate(FALSE);
    SetDirty(FALSE);
}

LRESULT CBidAskPaneWnd::OnMuColorSetChange(WPARAM, LPARAM)
{
    if (IsReady()) {
        m_wndSplit.OnColorSetChange();
        // The title uses the colour set too, so the pane repaints along with its parts.
        Invalidate();
    }
    return 0;
}
