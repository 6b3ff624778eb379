/*
 * Builds the window side of a strategy trading form: it lays out the leg grid beside three docked
 * panels and routes quotes and grid notifications to the methods that act on them. OnCreate
 * prepares buttons, columns and the quote registration, and OnInitialUpdate then makes the panels,
 * docks them and hands over the legs already checked. After that OnSize keeps dock and grid in
 * proportion, while OnQuoteData feeds prices to the grid, the analysis panel and the chart. The
 * loading flag holds quotes off while AddStrategyPacks fills the grid. OnDestroy undoes all of it,
 * unlinking the panels from each other before deleting them.
 */
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/option/strategy/IStrategyChart.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "panes/option/strategy/StrategyStatDlg.h"
#include "platform/kit/XTPDockingPaneLayout.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(CViewStrategyDeal, CViewTitleReport)

namespace {

// The view registers its window with the stock manager in OnCreate, and the message map sends this
// message to OnQuoteData.
constexpr UINT kStockNotify = 0x464;
constexpr UINT kKickIdle = 0x36A;
constexpr UINT kTitleString = 37336;
constexpr UINT kPlaceholderID = 665;
// Entry i is the control that m_buttons[i] subclasses, so this list and the array of 12 must keep
// the same length.
constexpr UINT kButtonIDs[] = {740, 741, 742, 743, 744, 750, 751, 752, 757, 758, 759, 753};
constexpr DWORD kButtonStyle = 0x1010;
// The pane ids tie three places together: CreatePane in OnInitialUpdate, FindPane in FitDock and
// the attaching in OnDockingPaneNotify.
constexpr int kStatPane = 1;
constexpr int kAnalysisPane = 2;
constexpr int kChartPane = 3;
constexpr int kPaneOptions = 15;
// The chart is created by its runtime class name, so this text must equal the name that class is
// registered under.
constexpr char kChartClass[] = "CStrategyKChart";

} // namespace

// The last range must cover the reference buttons: first id 760 and a count of 10 give 760 to 769.
// Changing either constant in the header means changing the range here.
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
    ON_COMMAND(757, OnLoadPositions)
    ON_COMMAND(758, OnLoadOrdersFile)
    ON_COMMAND(759, OnSaveOrdersFile)
    ON_COMMAND_RANGE(742, 743, OnShiftStrikes)
    ON_COMMAND(744, OnMultiplier)
    ON_COMMAND(753, OnPriceMenu)
    ON_COMMAND_RANGE(745, 746, OnAllPrices)
    ON_COMMAND_RANGE(747, 749, OnAllTimeInForce)
    ON_COMMAND_RANGE(760, 769, OnStrategyButton)
END_MESSAGE_MAP()

CViewStrategyDeal::CViewStrategyDeal() : CViewTitleReport(FORM_ID)
{
    m_bPooledKeys = TRUE;
}

// After OnDestroy the pointer is already null and this does nothing; it matters for a view whose
// window never went through WM_DESTROY.
CViewStrategyDeal::~CViewStrategyDeal()
{
    delete m_pChart;
}

void CViewStrategyDeal::DoDataExchange(CDataExchange* pDX)
{
    CViewTitleReport::DoDataExchange(pDX);
    // UpdateData can run this more than once, and subclassing a control twice is an error in MFC,
    // so a button that already has a window is passed over, as is an id the form lacks.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (GetDlgItem(static_cast<int>(kButtonIDs[i])) != nullptr && m_buttons[i].GetSafeHwnd() == nullptr)
            m_buttons[i].SubclassDlgItem(kButtonIDs[i], this);
}

int CViewStrategyDeal::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Runs DoDataExchange now, so that the buttons have their windows before the style is set
    // below.
    UpdateData(FALSE);
    for (CXTButton& button : m_buttons)
        if (button.GetSafeHwnd() != nullptr)
            button.SetXButtonStyle(kButtonStyle, FALSE);
    if (!CreateColumns())
        return -1;
    // Registered last, once the columns exist for a quote to land in; OnDestroy removes the
    // registration.
    StockMgr()->AddNotifyWnd(GetSafeHwnd());
    return 0;
}

void CViewStrategyDeal::OnInitialUpdate()
{
    CRect rcArea;
    GetClientRect(&rcArea);
    ExcludeFooter(&rcArea);
    // With no room there is nothing to divide among the panes, so the whole set-up is left out,
    // the base call included.
    if (rcArea.IsRectEmpty())
        return;
    CViewTitleBase::OnInitialUpdate();
    SetWindowText(CStrUtil::LoadResourceString(kTitleString));
    SetDlgItemText(666, CStrUtil::LoadResourceString(kTitleString));
    // The placeholder marks where the grid starts. It is destroyed further down, so a second call
    // finds none and returns here before building anything twice.
    CWnd* pPlaceholder = GetDlgItem(kPlaceholderID);
    if (pPlaceholder == nullptr)
        return;
    CreateStrategyButtons();
    CRect rcPlace;
    pPlaceholder->GetWindowRect(&rcPlace);
    ScreenToClient(&rcPlace);
    pPlaceholder->DestroyWindow();
    CreatePanels();
    // Docking is all or nothing: if one panel could not be created, no pane is made and the grid
    // gets the full area.
    if (m_pChart != nullptr && m_pStat != nullptr && m_pAnalysis != nullptr
        && m_paneManager.InstallDockingPanes(this, TRUE)) {
        m_paneManager.SetTheme(2);
        m_paneManager.UseSplitterTracker(TRUE);
        m_paneManager.SetShowContentsWhileDragging(FALSE);
        m_paneManager.SetAlphaDockingContext(FALSE);
        const int nWidth = rcArea.Width();
        const int nHeight = rcArea.Height();
        CRect rcStat;
        m_pStat->GetWindowRect(&rcStat);
        const int nStat = rcStat.Height();
        // The bottom dock takes three fifths of the height and the chart what the statistics leave
        // of it. With a height of 500 and statistics of 120, the dock is 300 and the chart 180.
        CXTPDockingPane* pAnalysis =
            m_paneManager.CreatePane(kAnalysisPane, CRect(0, 0, nWidth / 2, 3 * nHeight / 5), xtpPaneDockBottom);
        CXTPDockingPane* pStat =
            m_paneManager.CreatePane(kStatPane, CRect(0, 0, nWidth / 2, nStat), xtpPaneDockLeft, pAnalysis);
        CXTPDockingPane* pChart = m_paneManager.CreatePane(kChartPane,
            CRect(0, 0, nWidth / 2, 3 * nHeight / 5 - nStat), xtpPaneDockBottom, pStat);
        for (CXTPDockingPane* pPane : {pAnalysis, pStat, pChart})
            if (pPane != nullptr)
                pPane->SetOptions(kPaneOptions);
        if (pStat != nullptr) {
            // The statistics keep their height while the splitters move.
            pStat->SetMinTrackSize(CSize(1, nStat));
            // Equal minimum and maximum heights pin the pane vertically, while widths from 1 to
            // the full area leave it free sideways.
            pStat->SetMaxTrackSize(CSize(rcArea.Width(), nStat));
        }
        // Until this is set it is 0, and FitDock ignores any resize that arrives while the panes
        // are still being made.
        m_nDockedHeight = nHeight;
        m_nStatHeight = nStat;
        // The query moves nothing; it shrinks rcArea to what the docked panes leave, which the
        // grid then fills.
        RepositionBars(0, 0xFFFF, 0, CWnd::reposQuery, &rcArea, &rcArea);
    }
    PlaceGrid(rcArea, rcPlace.top);
    if (m_pAnalysis != nullptr) {
        m_pAnalysis->SetStatDlg(m_pStat.get());
        if (m_pStat != nullptr)
            m_pStat->SetNotifyWnd(m_pAnalysis->GetSafeHwnd());
        // Legs can be in the grid before the analysis panel exists, so the checked ones are handed
        // over here.
        CXTPReportRecords* pRecords = GetReport()->GetRecords();
        for (int i = 0; i < pRecords->GetCount(); ++i)
            if (CStockTradeRec* pRow = LegRow(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder() != nullptr
                && IsLegChecked(pRow))
                m_pAnalysis->AddLeg(pRow->GetOrder());
    }
}

// Each dialog is held locally until its window exists, so a null member means that panel is not
// there and callers need test nothing else.
void CViewStrategyDeal::CreatePanels()
{
    if (m_pStat == nullptr) {
        auto pStat = std::make_unique<CStrategyStatDlg>(this);
        if (pStat->Create(this))
            m_pStat = std::move(pStat);
    }
    if (m_pAnalysis == nullptr) {
        auto pAnalysis = std::make_unique<CStrategyAnalysisDlg>(this);
        if (pAnalysis->Create(this))
            m_pAnalysis = std::move(pAnalysis);
    }
    if (m_pChart == nullptr) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(kChartClass);
        CObject* pObject = pClass != nullptr ? pClass->CreateObject() : nullptr;
        // Both pointers name one object: m_pChart owns it, and m_pChartIface is a second view of
        // it that must be cleared together with it.
        m_pChart = dynamic_cast<CWnd*>(pObject);
        m_pChartIface = dynamic_cast<IStrategyChart*>(pObject);
        if (m_pChart == nullptr || m_pChartIface == nullptr
            || !m_pChart->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, CHART_ID)) {
            delete pObject;
            m_pChart = nullptr;
            m_pChartIface = nullptr;
        }
    }
}

// Scales the dock by the new height over the last one. Going from 500 to 1000 takes a dock of 300
// to 600, and with statistics of 120 the chart gets 480. An early return leaves m_nDockedHeight
// alone, so the next resize still scales from the size last applied.
void CViewStrategyDeal::FitDock(int nHeight)
{
    CXTPDockingPane* pChart = m_paneManager.FindPane(kChartPane);
    CXTPDockingPaneLayout* pLayout = m_paneManager.GetLayout();
    if (m_nDockedHeight <= 0 || nHeight <= 0 || nHeight == m_nDockedHeight || pChart == nullptr
        || pLayout == nullptr || pChart->GetTabbedContainer() == nullptr)
        return;
    // The dock is the piece of the view's column that holds the chart.
    CXTPDockingPaneBase* pDock = pChart->GetTabbedContainer();
    // Climbs from the chart's tabbed container until the parent is the layout's top container;
    // that ancestor is the piece whose height is scaled.
    while (pDock != nullptr && pDock->GetContainer() != pLayout->GetTopContainer())
        pDock = pDock->GetContainer();
    if (pDock == nullptr)
        return;
    CSize szDock = pDock->GetDockingSize();
    // Multiplying first, in 64 bits, keeps the fraction that an early integer division would lose
    // and cannot overflow an int.
    szDock.cy = static_cast<int>(static_cast<long long>(szDock.cy) * nHeight / m_nDockedHeight);
    pDock->SetDockingSize(szDock);
    CXTPDockingPaneBase* pChartPiece = pChart->GetTabbedContainer();
    CSize szChart = pChartPiece->GetDockingSize();
    szChart.cy = std::max(1, static_cast<int>(szDock.cy) - m_nStatHeight);
    pChartPiece->SetDockingSize(szChart);
    m_nDockedHeight = nHeight;
}

void CViewStrategyDeal::PlaceGrid(const CRect& rcArea, int nTop)
{
    CMutReportCtrl* pGrid = GetReport();
    if (pGrid->GetSafeHwnd() == nullptr)
        return;
    // A grid top below the area's bottom gives height 0, not a negative one: bottom 300 and top
    // 340 yield 0.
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
        FitDock(rcArea.Height());
        // The first call moves the docked panes to the new size, the second only asks what area
        // they leave for the grid.
        RepositionBars(0, 0xFFFF, 0, CWnd::reposDefault, nullptr, &rcArea);
        RepositionBars(0, 0xFFFF, 0, CWnd::reposQuery, &rcArea, &rcArea);
    }
    // The grid's top is read back from its window, so a resize changes its width and height but
    // not where it starts.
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
    // A pane has no content until it is first shown; its panel is attached then, chosen by pane
    // id. A pane that is already valid keeps what it has.
    if (wParam == XTP_DPN_SHOWWINDOW) {
        auto* pPane = reinterpret_cast<CXTPDockingPane*>(lParam);
        if (pPane != nullptr && !pPane->IsValid()) {
            if (pPane->GetID() == kStatPane && m_pStat != nullptr)
                pPane->Attach(m_pStat.get());
            else if (pPane->GetID() == kAnalysisPane && m_pAnalysis != nullptr)
                pPane->Attach(m_pAnalysis.get());
            else if (pPane->GetID() == kChartPane && m_pChart != nullptr)
                pPane->Attach(m_pChart);
        }
        return TRUE;
    }
    // Cancels whatever the user tries to do to a pane, without looking at which action it is, so
    // the arrangement stays as built.
    if (wParam == XTP_DPN_ACTION && lParam != 0) {
        reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam)->bCancel = TRUE;
        return TRUE;
    }
    return 0;
}

LRESULT CViewStrategyDeal::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    // While legs are being loaded the notification is dropped for the chart as well.
    if (m_bLoading)
        return 1;
    const UINT nKind = static_cast<UINT>(wParam);
    CString strSymbol;
    if (nKind >= 4 && nKind <= 6 && lParam != 0) {
        const char* pszSymbol = reinterpret_cast<const char*>(lParam);
        // The symbol may fill its 20 characters without a terminator, so the length is bounded
        // instead of trusting a closing zero.
        strSymbol = CString(pszSymbol, static_cast<int>(strnlen(pszSymbol, 20)));
        if (!strSymbol.IsEmpty()) {
            BOOL bChanged = FALSE;
            UpdateLegQuotes(strSymbol, COL_PRICE_NOW, GetReport(), &bChanged);
            const BOOL bAuto = m_pStat != nullptr && m_pStat->IsAutoRecalc();
            // A changed leg price always goes to the analysis panel, but the recalculation waits
            // for the automatic setting. A quote of the underlying changes no leg and still
            // triggers a recalculation when that setting is on.
            if (m_pAnalysis != nullptr && bChanged) {
                m_pAnalysis->UpdateMarketPrices(strSymbol);
                if (bAuto)
                    m_pAnalysis->Recalculate(FALSE);
            } else if (m_pAnalysis != nullptr && strSymbol == m_pAnalysis->GetUnderlying() && bAuto) {
                m_pAnalysis->Recalculate(FALSE);
            }
        }
    }
    // The chart gets the other kinds too, with an empty symbol and the raw lParam.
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
    DestroyStrategyButtons();
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
    // The two panels point at each other, so each link is cut before its target is deleted.
    if (m_pAnalysis != nullptr) {
        m_pAnalysis->SetStatDlg(nullptr);
        if (m_pAnalysis->GetSafeHwnd() != nullptr)
            m_pAnalysis->DestroyWindow();
        m_pAnalysis.reset();
    }
    if (m_pStat != nullptr) {
        m_pStat->SetNotifyWnd(nullptr);
        if (m_pStat->GetSafeHwnd() != nullptr)
            m_pStat->DestroyWindow();
        m_pStat.reset();
    }
    if (m_pChart != nullptr && m_pChart->GetSafeHwnd() != nullptr)
        m_pChart->DestroyWindow();
    delete m_pChart;
    m_pChart = nullptr;
    m_pChartIface = nullptr;
    // Comes after the panels are gone and m_pAnalysis is null, and before the base class handles
    // the destruction.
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
    // The common control codes are unsigned and the grid's own are compared as signed, so both
    // sides are brought to int.
    const int nCode = static_cast<int>(pHeader->code);
    // Handled before the cast below, because a key notification carries an NMKEY and not a record
    // item.
    if (nCode == static_cast<int>(NM_KEYDOWN)) {
        OnGridKeyDown(reinterpret_cast<NMKEY*>(lParam)->nVKey);
        return TRUE;
    }
    if (nCode != static_cast<int>(NM_CLICK) && nCode != NM_ITEMBUTTONCLICK && nCode != NM_ITEMCHOICECLICK
        && nCode != XTP_NM_REPORT_CHECKED && nCode != XTP_NM_REPORT_VALUECHANGED)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    const int nColumn = pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1;
    *pResult = 0;
    // A click is passed on even without a record or column; the other notifications need both.
    if (nCode == static_cast<int>(NM_CLICK))
        OnGridClick(pRecord, pItem->pColumn);
    else if (pRecord == nullptr || nColumn < 0)
        return TRUE;
    else if (nCode == NM_ITEMBUTTONCLICK)
        *pResult = OnRowCommand(pRecord, static_cast<UINT>(pItem->pt.x));
    else if (nCode == NM_ITEMCHOICECLICK)
        *pResult = OnCellToggled(pRecord, nColumn);
    else if (nCode == XTP_NM_REPORT_CHECKED)
        OnLegChecked(pRecord, nColumn);
    else
        OnValueChanged(pRecord, nColumn);
    return TRUE;
}

BOOL CViewStrategyDeal::AddStrategyPacks(const CStrategyPackVector* pPacks, BOOL bClear, BOOL bUncheck)
{
    CWaitCursor wait;
    // Makes OnQuoteData ignore quotes while rows are added; both ways out must clear it again.
    m_bLoading = TRUE;
    m_bUncheck = bUncheck;
    if (pPacks == nullptr) {
        m_bLoading = FALSE;
        return FALSE;
    }
    CMutReportCtrl* pGrid = GetReport();
    if (bClear) {
        ClearLegs();
        pGrid->Populate();
    } else if (bUncheck) {
        CheckAllLegs(FALSE);
    }
    // A null pack or leg, or a symbol that is no strategy product, is skipped without failing the
    // call, so TRUE does not promise that a leg was added.
    for (INT_PTR i = 0; i < pPacks->GetSize(); ++i) {
        const CStrategyPack* pPack = pPacks->GetAt(i);
        for (int nLeg = 0; pPack != nullptr && nLeg < pPack->GetLegCount(); ++nLeg) {
            const CSymbolInfoFutOpt* pInfo = pPack->GetLeg(nLeg);
            BYTE record[96] = {};
            if (pInfo == nullptr || !IsDealedProd(pInfo->GetSymbolID(), record))
                continue;
            short nKind = 0;
            // The field starts at the odd offset 91, so it is copied out instead of read through a
            // short pointer. A value of 9 adds the leg as an option.
            std::memcpy(&nKind, record + 91, sizeof(nKind));
            AddLeg(pInfo->GetSymbolID(), pInfo->GetName(), pPack->GetSide(nLeg), nKind == 9, -1);
        }
    }
    if (pGrid->GetSafeHwnd() != nullptr)
        pGrid->Populate();
    m_bLoading = FALSE;
    return TRUE;
}
