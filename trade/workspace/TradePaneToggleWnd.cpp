#include "trade/workspace/TradePaneToggleWnd.h"

#include "base/TextUtil.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>

namespace {
const UINT kHiddenFormat = 37022;
const UINT kShownFormat = 37023;
const UINT kOrderPaneName = 37009;
const UINT kReportPaneName = 57880;
const UINT kPaneMenuPrompt = 37007;
// Tells the report pane's dialog that the pane shows again.
const UINT kReportPaneShown = 0x563;

int TextWidth(CFont* pFont, LPCTSTR lpszText)
{
    CClientDC dc(nullptr);
    CFont* pOld = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    int cx = dc.GetTextExtent(lpszText).cx;
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    return cx;
}
}

IMPLEMENT_DYNAMIC(CTradePaneToggleWnd, CXTPStatusBarPaneWnd)

BEGIN_MESSAGE_MAP(CTradePaneToggleWnd, CXTPStatusBarPaneWnd)
    ON_WM_SIZE()
    ON_COMMAND(ID_STATUS_PANEMENU, OnPaneMenu)
    ON_COMMAND(ID_STATUS_CURPANE, OnCurrentPane)
    ON_COMMAND(ID_STATUS_REPORTPANE, OnReportPane)
END_MESSAGE_MAP()

CTradePaneToggleWnd::CTradePaneToggleWnd() : m_pManager(nullptr), m_cxMenu(0), m_cxCurrent(0), m_cxReport(0) {}

CTradePaneToggleWnd::~CTradePaneToggleWnd() = default;

BOOL CTradePaneToggleWnd::CreateButtons(CFont* pFont)
{
    m_cxMenu = TextWidth(pFont, "國國國國國 ▼國");
    m_cxCurrent = TextWidth(pFont, "國國國 國國國");
    m_cxReport = TextWidth(pFont, "國國國 國國國");
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER;
    const CRect rcEmpty(0, 0, 0, 0);
    auto make = [&](std::unique_ptr<CXTButton>& pButton, UINT nID) {
        pButton = std::make_unique<CXTButton>();
        if (!pButton->Create("", dwStyle, rcEmpty, this, nID)) {
            pButton.reset();
            return FALSE;
        }
        pButton->SetFont(pFont);
        return TRUE;
    };
    BOOL bMenu = m_pManager != nullptr
        && m_pManager->CountPanes(TRADEPANE_KIND_BAR) + m_pManager->CountPanes(TRADEPANE_KIND_WEB) > 1;
    if ((bMenu && !make(m_pBtnMenu, ID_STATUS_PANEMENU)) || !make(m_pBtnCurrent, ID_STATUS_CURPANE)
        || !make(m_pBtnReport, ID_STATUS_REPORTPANE))
        return FALSE;
    BOOL bHasOrderPane = m_pManager != nullptr
        && m_pManager->CountPanes(TRADEPANE_KIND_BAR) + m_pManager->CountPanes(TRADEPANE_KIND_WEB) > 0;
    m_pBtnCurrent->EnableWindow(bHasOrderPane);
    m_pBtnReport->EnableWindow(m_pManager != nullptr && m_pManager->CountPanes(TRADEPANE_KIND_REPORT) > 0);
    SetCaption(m_pBtnCurrent.get(), ToggleCaption(FALSE, kOrderPaneName));
    SetCaption(m_pBtnReport.get(), ToggleCaption(FALSE, kReportPaneName));
    return TRUE;
}

void CTradePaneToggleWnd::DestroyButtons()
{
    for (std::unique_ptr<CXTButton>* pButton : {&m_pBtnMenu, &m_pBtnCurrent, &m_pBtnReport}) {
        if (*pButton != nullptr && (*pButton)->m_hWnd != nullptr)
            (*pButton)->DestroyWindow();
        pButton->reset();
    }
}

CXTButton* CTradePaneToggleWnd::GetButton(UINT nID) const
{
    switch (nID) {
    case ID_STATUS_PANEMENU:
        return m_pBtnMenu.get();
    case ID_STATUS_CURPANE:
        return m_pBtnCurrent.get();
    case ID_STATUS_REPORTPANE:
        return m_pBtnReport.get();
    default:
        return nullptr;
    }
}

int CTradePaneToggleWnd::GetButtonWidth(UINT nID) const
{
    switch (nID) {
    case ID_STATUS_PANEMENU:
        return m_cxMenu;
    case ID_STATUS_CURPANE:
        return m_cxCurrent;
    case ID_STATUS_REPORTPANE:
        return m_cxReport;
    default:
        return 0;
    }
}

BOOL CTradePaneToggleWnd::IsButtonEnabled(UINT nID) const
{
    CXTButton* pButton = GetButton(nID);
    return pButton != nullptr && pButton->m_hWnd != nullptr && pButton->IsWindowEnabled();
}

int CTradePaneToggleWnd::GetEnabledWidth() const
{
    int cx = 0;
    for (UINT nID : {ID_STATUS_PANEMENU, ID_STATUS_CURPANE, ID_STATUS_REPORTPANE})
        if (IsButtonEnabled(nID))
            cx += GetButtonWidth(nID);
    return cx;
}

CString CTradePaneToggleWnd::ToggleCaption(BOOL bShown, UINT nNameID)
{
    CString strCaption;
    strCaption.Format(LoadResString(bShown ? kShownFormat : kHiddenFormat), (LPCTSTR)LoadResString(nNameID));
    return strCaption;
}

void CTradePaneToggleWnd::SetCaption(CXTButton* pButton, const CString& strText)
{
    if (pButton == nullptr || pButton->m_hWnd == nullptr)
        return;
    CString strOld;
    pButton->GetWindowText(strOld);
    if (strOld != strText)
        pButton->SetWindowText(strText);
}

CXTPDockingPane* CTradePaneToggleWnd::GetPane(int nPaneID) const
{
    return m_pManager != nullptr ? m_pManager->FindPaneByID(nPaneID) : nullptr;
}

BOOL CTradePaneToggleWnd::IsPaneShown(int nPaneID) const
{
    CXTPDockingPane* pPane = GetPane(nPaneID);
    return pPane != nullptr && m_pManager->IsPaneVisible(pPane);
}

BOOL CTradePaneToggleWnd::TogglePane(int nPaneID, int nMode)
{
    CXTPDockingPane* pPane = GetPane(nPaneID);
    if (pPane == nullptr)
        return FALSE;
    BOOL bShown = m_pManager->IsPaneVisible(pPane);
    if (nMode == TRADEPANE_QUERY)
        return bShown;
    if (pPane->IsFloating()) {
        if (auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane))
            pTrade->ShowFloating(nMode == TRADEPANE_HIDE, nMode == TRADEPANE_SHOW);
        return m_pManager->IsPaneVisible(pPane);
    }
    BOOL bShow = nMode == TRADEPANE_SHOW || (nMode == TRADEPANE_TOGGLE && !bShown);
    if (!bShow) {
        if (bShown)
            m_pManager->ClosePane(pPane);
        return FALSE;
    }
    BOOL bReport = pPane->GetID() == TRADEPANE_REPORT_ID;
    m_pManager->DockTradePane(pPane, bReport ? m_pManager->GetReportBarDirection() : m_pManager->GetOrderBarDirection());
    auto* pReport = DYNAMIC_DOWNCAST(CTradePane, GetPane(TRADEPANE_REPORT_ID));
    if (pReport != nullptr && pReport->GetDialog() != nullptr && ::IsWindow(pReport->GetDialog()->m_hWnd))
        pReport->GetDialog()->PostMessage(kReportPaneShown, 0, 0);
    return TRUE;
}

void CTradePaneToggleWnd::RefreshTexts()
{
    SetCaption(m_pBtnCurrent.get(), ToggleCaption(IsPaneShown(-1), kOrderPaneName));
    SetCaption(m_pBtnReport.get(), ToggleCaption(IsPaneShown(TRADEPANE_REPORT_ID), kReportPaneName));
    auto* pCurrent = DYNAMIC_DOWNCAST(CTradePane, GetPane(-1));
    if (m_pBtnMenu != nullptr && pCurrent != nullptr) {
        CString strCaption;
        strCaption.Format(" %s ▼ ", (LPCTSTR)pCurrent->GetTitle());
        SetCaption(m_pBtnMenu.get(), strCaption);
    }
}

void CTradePaneToggleWnd::OnSize(UINT nType, int cx, int cy)
{
    CXTPStatusBarPaneWnd::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0)
        LayOut(cx, cy);
}

void CTradePaneToggleWnd::LayOut(int cx, int cy)
{
    if (m_pBtnCurrent == nullptr || m_pBtnReport == nullptr)
        return;
    const int w69 = m_cxCurrent;
    const int w74 = m_cxReport;
    const BOOL bCurrent = IsButtonEnabled(ID_STATUS_CURPANE);
    const BOOL bReport = IsButtonEnabled(ID_STATUS_REPORTPANE);
    auto place = [cy](CXTButton* pButton, int x, int width) {
        pButton->SetWindowPos(nullptr, x, 0, std::max(width, 0), width > 0 ? cy : 0, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    if (m_pBtnMenu != nullptr) {
        place(m_pBtnMenu.get(), 0, cx - w74 - w69 - 1);
        place(m_pBtnCurrent.get(), cx - w74 - w69, bCurrent ? w69 - 1 : 0);
        place(m_pBtnReport.get(), bCurrent ? cx - w74 : 0, w74);
    } else if (bCurrent && bReport) {
        place(m_pBtnCurrent.get(), 0, cx - w74 - 1);
        place(m_pBtnReport.get(), cx - w74, w74);
    } else if (bCurrent) {
        place(m_pBtnCurrent.get(), 0, w69);
        place(m_pBtnReport.get(), 0, 0);
    } else if (bReport) {
        place(m_pBtnReport.get(), 0, w74);
        place(m_pBtnCurrent.get(), 0, 0);
    }
}

void CTradePaneToggleWnd::OnPaneMenu()
{
    if (m_pManager == nullptr || m_pBtnMenu == nullptr)
        return;
    CRect rcButton;
    m_pBtnMenu->GetWindowRect(&rcButton);
    int nChosen = m_pManager->TrackPaneMenu(rcButton.right, rcButton.bottom, LoadResString(kPaneMenuPrompt));
    if (nChosen <= 0)
        return;
    if (nChosen != m_pManager->GetActivePaneID()) {
        TogglePane(-1, TRADEPANE_HIDE);
        m_pManager->SetActivePane(nChosen);
    }
    RefreshTexts();
    TogglePane(-1, TRADEPANE_SHOW);
}

void CTradePaneToggleWnd::OnCurrentPane()
{
    TogglePane(-1, TRADEPANE_TOGGLE);
    RefreshTexts();
}

void CTradePaneToggleWnd::OnReportPane()
{
    TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_TOGGLE);
    RefreshTexts();
}
