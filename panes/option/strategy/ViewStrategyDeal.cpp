#include "panes/option/strategy/ViewStrategyDeal.h"

#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/option/strategy/IStrategyChart.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(CViewStrategyDeal, CViewTitleReport)

namespace {

constexpr UINT kStockNotify = 0x464;
constexpr UINT kKickIdle = 0x36A;
constexpr UINT kTitleString = 37336;
constexpr UINT kPlaceholderID = 665;
constexpr UINT kButtonIDs[] = {740, 741, 742, 743, 744, 750, 751, 752, 757, 758, 759, 753};
constexpr DWORD kButtonStyle = 0x1010;
constexpr int kChartPane = 3;
constexpr int kPaneOptions = 15;
constexpr char kChartClass[] = "CStrategyKChart";

} // namespace

BEGIN_MESSAGE_MAP(CViewStrategyDeal, CViewTitleReport)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(kKickIdle, OnKickIdle)
    ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
    ON_MESSAGE(kStockNotify, OnQuoteData)
    ON_COMMAND(750, OnCheckAll)
    ON_COMMAND_RANGE(740, 741, OnAddLeg)
    ON_COMMAND(751, OnDeleteChecked)
    ON_COMMAND(752, OnSendLegs)
END_MESSAGE_MAP()

CViewStrategyDeal::CViewStrategyDeal() : CViewTitleReport(FORM_ID)
{
    m_bPooledKeys = TRUE;
}

CViewStrategyDeal::~CViewStrategyDeal()
{
    delete m_pChart;
}

void CViewStrategyDeal::DoDataExchange(CDataExchange* pDX)
{
    CViewTitleReport::DoDataExchange(pDX);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (GetDlgItem(static_cast<int>(kButtonIDs[i])) != nullptr && m_buttons[i].GetSafeHwnd() == nullptr)
            m_buttons[i].SubclassDlgItem(kButtonIDs[i], this);
}

int CViewStrategyDeal::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    UpdateData(FALSE);
    for (CXTButton& button : m_buttons)
        if (button.GetSafeHwnd() != nullptr)
            button.SetXButtonStyle(kButtonStyle, FALSE);
    if (!CreateColumns())
        return -1;
    StockMgr()->AddNotifyWnd(GetSafeHwnd());
    return 0;
}

void CViewStrategyDeal::OnInitialUpdate()
{
    CRect rcArea;
    GetClientRect(&rcArea);
    ExcludeFooter(&rcArea);
    if (rcArea.IsRectEmpty())
        return;
    CViewTitleBase::OnInitialUpdate();
    SetWindowText(CStrUtil::LoadResourceString(kTitleString));
    SetDlgItemText(666, CStrUtil::LoadResourceString(kTitleString));
    CWnd* pPlaceholder = GetDlgItem(kPlaceholderID);
    if (pPlaceholder == nullptr)
        return;
    if (m_pChart == nullptr) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(kChartClass);
        CObject* pObject = pClass != nullptr ? pClass->CreateObject() : nullptr;
        m_pChart = dynamic_cast<CWnd*>(pObject);
        m_pChartIface = dynamic_cast<IStrategyChart*>(pObject);
        if (m_pChart == nullptr || m_pChartIface == nullptr
            || !m_pChart->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, CHART_ID)) {
            delete pObject;
            m_pChart = nullptr;
            m_pChartIface = nullptr;
        }
    }
    CRect rcPlace;
    pPlaceholder->GetWindowRect(&rcPlace);
    ScreenToClient(&rcPlace);
    pPlaceholder->DestroyWindow();
    if (m_pChart != nullptr && m_paneManager.InstallDockingPanes(this, TRUE)) {
        m_paneManager.SetTheme(2);
        m_paneManager.UseSplitterTracker(TRUE);
        m_paneManager.SetShowContentsWhileDragging(FALSE);
        m_paneManager.SetAlphaDockingContext(FALSE);
        const int nWidth = rcArea.Width();
        const int nHeight = rcArea.Height();
        if (CXTPDockingPane* pPane = m_paneManager.CreatePane(kChartPane, CRect(0, 0, nWidth / 2, 3 * nHeight / 5),
                xtpPaneDockBottom))
            pPane->SetOptions(kPaneOptions);
        RepositionBars(0, 0xFFFF, 0, CWnd::reposQuery, &rcArea, &rcArea);
    }
    PlaceGrid(rcArea, rcPlace.top);
}

void CViewStrategyDeal::PlaceGrid(const CRect& rcArea, int nTop)
{
    CMutReportCtrl* pGrid = GetReport();
    if (pGrid->GetSafeHwnd() == nullptr)
        return;
    pGrid->SetWindowPos(nullptr, rcArea.left, nTop, rcArea.Width(), std::max(0, rcArea.bottom - nTop),
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void CViewStrategyDeal::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleReport::OnSize(nType, cx, cy);
    CMutReportCtrl* pGrid = GetReport();
    if (cx == 0 || cy == 0 || pGrid->GetSafeHwnd() == nullptr)
        return;
    CRect rcArea;
    GetClientRect(&rcArea);
    ExcludeFooter(&rcArea);
    if (m_paneManager.GetSafeHwnd() != nullptr) {
        RepositionBars(0, 0xFFFF, 0, CWnd::reposDefault, nullptr, &rcArea);
        RepositionBars(0, 0xFFFF, 0, CWnd::reposQuery, &rcArea, &rcArea);
    }
    CRect rcGrid;
    pGrid->GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    PlaceGrid(rcArea, rcGrid.top);
}

LRESULT CViewStrategyDeal::OnKickIdle(WPARAM, LPARAM)
{
    if (m_paneManager.GetSafeHwnd() != nullptr)
        m_paneManager.SendMessage(kKickIdle);
    return 0;
}

LRESULT CViewStrategyDeal::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_DPN_SHOWWINDOW) {
        auto* pPane = reinterpret_cast<CXTPDockingPane*>(lParam);
        if (pPane != nullptr && !pPane->IsValid() && pPane->GetID() == kChartPane && m_pChart != nullptr)
            pPane->Attach(m_pChart);
        return TRUE;
    }
    if (wParam == XTP_DPN_ACTION && lParam != 0) {
        reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam)->bCancel = TRUE;
        return TRUE;
    }
    return 0;
}

LRESULT CViewStrategyDeal::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    if (m_bLoading)
        return 1;
    const UINT nKind = static_cast<UINT>(wParam);
    CString strSymbol;
    if (nKind >= 4 && nKind <= 6 && lParam != 0) {
        const char* pszSymbol = reinterpret_cast<const char*>(lParam);
        strSymbol = CString(pszSymbol, static_cast<int>(strnlen(pszSymbol, 20)));
        if (!strSymbol.IsEmpty()) {
            BOOL bChanged = FALSE;
            UpdateLegQuotes(strSymbol, COL_PRICE_NOW, GetReport(), &bChanged);
        }
    }
    if (m_pChartIface != nullptr)
        m_pChartIface->OnQuoteNotify(nKind, reinterpret_cast<const void*>(lParam), strSymbol);
    return 1;
}

void CViewStrategyDeal::OnCheckAll()
{
    CheckAllLegs(TRUE);
}

void CViewStrategyDeal::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != nullptr)
        m_pChart->DestroyWindow();
    delete m_pChart;
    m_pChart = nullptr;
    m_pChartIface = nullptr;
    ClearLegs();
    CViewTitleReport::OnDestroy();
}

void CViewStrategyDeal::ClearContent()
{
    ClearLegs();
    GetReport()->Populate();
}

BOOL CViewStrategyDeal::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode == static_cast<int>(NM_KEYDOWN)) {
        OnGridKeyDown(reinterpret_cast<NMKEY*>(lParam)->nVKey);
        return TRUE;
    }
    if (nCode != static_cast<int>(NM_CLICK) && nCode != NM_ITEMBUTTONCLICK && nCode != NM_ITEMCHOICECLICK
        && nCode != XTP_NM_REPORT_VALUECHANGED)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    const int nColumn = pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1;
    *pResult = 0;
    if (nCode == static_cast<int>(NM_CLICK))
        OnGridClick(pRecord, pItem->pColumn);
    else if (pRecord == nullptr || nColumn < 0)
        return TRUE;
    else if (nCode == NM_ITEMBUTTONCLICK)
        *pResult = OnRowCommand(pRecord, static_cast<UINT>(pItem->pt.x));
    else if (nCode == NM_ITEMCHOICECLICK)
        *pResult = OnCellToggled(pRecord, nColumn);
    else
        OnValueChanged(pRecord, nColumn);
    return TRUE;
}

void CViewStrategyDeal::LoadLegs(const CPtrArray* pLegs, BOOL bClear, BOOL bFlag)
{
    if (bClear)
        ClearLegs();
    m_bLoadFlag = bFlag;
    if (pLegs == nullptr)
        return;
    for (INT_PTR i = 0; i < pLegs->GetSize(); ++i) {
        const auto* pLeg = static_cast<const COrder*>(pLegs->GetAt(i));
        if (pLeg == nullptr)
            continue;
        auto pOrder = std::make_unique<COrder>(*pLeg);
        pOrder->m_dwFlags |= MUT_OF_STRATEGY;
        const int nHolds = SubscribeSymbol(pOrder->GetSymbol());
        AddLegRow(pOrder.release(), nHolds);
    }
    if (GetReport()->GetSafeHwnd() != nullptr)
        GetReport()->Populate();
}
