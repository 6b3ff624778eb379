#include "panes/tick/RUVPaneWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/RUVModeData.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(RUVPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(RUVPaneWnd, CPaneWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(ALERTLIST_TIME_ORDER_ID, OnTimeOrder)
    ON_COMMAND(ALERTLIST_BY_SYMBOL_ID, OnBySymbol)
    ON_CONTROL(MUUI_TCN_SELCHANGE, ALERTLIST_TAB_ID, OnTabChanged)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnMuRefresh)
    ON_MESSAGE(WM_ALERTLIST_SETTINGS, OnAlertSettings)
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const int kNoValue = static_cast<int>(0x80000000);
const int kMaxColumns = 5;
// Column codes 0 to 11 and the fields they show; 1 is the name field.
const int kCodeFields[12] = {1, 2, 47, 48, 78, 79, 51, 52, 49, 50, 150, 112};
const int kNameFields[5] = {2, 164, 155, 156, 157};

} // namespace

RUVPaneWnd::~RUVPaneWnd()
{
    DestroyView();
}

RUVModeData* RUVPaneWnd::GetTSModeData()
{
    return dynamic_cast<RUVModeData*>(GetModeData(RUVModeData::MODE));
}

BOOL RUVPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

BOOL RUVPaneWnd::CreateView(RUVModeData* pData)
{
    DestroyView();
    if (pData == NULL)
        return FALSE;
    // The classic lists are not built: the pane shows its background for them.
    if (pData->GetUIType() != 1 || GetSafeHwnd() == NULL)
        return TRUE;
    auto pList = std::make_unique<CSymbolAlertListWnd>();
    CRect client;
    GetClientRect(&client);
    CRect rcTitle;
    GetTitleRect(&rcTitle, client);
    if (!pList->Create(this, client, rcTitle, std::clamp(pData->GetColumn(), 1, kMaxColumns))) {
        pList->Close();
        return FALSE;
    }
    m_pAlertList = pList.release();
    m_pView = m_pAlertList;
    m_pAlertList->SetFixedColumnCount(0);
    m_pAlertList->ApplySettings(pData->GetListID(0), pData);
    return TRUE;
}

void RUVPaneWnd::DestroyView()
{
    if (m_pView == nullptr)
        return;
    m_pView->Close();
    delete m_pAlertList;
    m_pAlertList = nullptr;
    m_pView = nullptr;
}

int RUVPaneWnd::GetColumnCount()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return 0;
    const int nLead = (pData->GetShowSymbolIDField() != 0 ? 1 : 0) + (pData->GetShowSymbolNameField() != 0 ? 1 : 0);
    return nLead + static_cast<int>(pData->GetAlertCheckFields().size());
}

int RUVPaneWnd::GetColumnCode(int nCol)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || nCol < 0)
        return kNoValue;
    std::vector<int> lead;
    if (pData->GetShowSymbolIDField() != 0)
        lead.push_back(0);
    if (pData->GetShowSymbolNameField() != 0)
        lead.push_back(1);
    if (nCol < static_cast<int>(lead.size()))
        return lead[static_cast<size_t>(nCol)];
    const size_t nField = static_cast<size_t>(nCol) - lead.size();
    const std::vector<CString>& fields = pData->GetAlertCheckFields();
    return nField < fields.size() ? atoi(fields[nField]) : kNoValue;
}

int RUVPaneWnd::GetColumnField(int nCol)
{
    const int nCode = GetColumnCode(nCol);
    if (nCode == 1)
        return GetNameField();
    if (nCode >= 0 && nCode < 12)
        return kCodeFields[nCode];
    if (nCode >= -9 && nCode <= -1)
        return nCode;
    return kNoValue;
}

int RUVPaneWnd::GetNameField()
{
    RUVModeData* pData = GetTSModeData();
    const int nName = pData != NULL ? pData->GetNameField() : 0;
    return nName >= 1 && nName <= 4 ? kNameFields[nName] : 2;
}

BOOL RUVPaneWnd::GetColumnTitle(int nIndex, CString& strTitle)
{
    // The alert fields' titles follow the field titles: index 16 is field -1.
    if (nIndex <= -1 && nIndex >= -9)
        strTitle = LoadResString(static_cast<UINT>(63596 - nIndex));
    else if (nIndex >= 16)
        strTitle = LoadResString(static_cast<UINT>(63597 + nIndex - 16));
    else
        strTitle = LoadResString(static_cast<UINT>(42002 + nIndex));
    return TRUE;
}

CRect* RUVPaneWnd::GetTitleRect(CRect* pOut, const CRect& client)
{
    pOut->SetRectEmpty();
    m_rcTitleLink.SetRectEmpty();
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || pData->GetShowTitle() == 0 || GetSafeHwnd() == NULL)
        return pOut;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pData->GetFont(0));
    const CSize size = dc.GetTextExtent("國");
    const int nLink = dc.GetTextExtent(LoadResString(63604)).cx + size.cx;
    dc.SelectObject(pOld);
    *pOut = CRect(client.left, client.top, client.right, client.top + size.cy + 6);
    if (pData->GetUIType() == 1)
        m_rcTitleLink = CRect(std::max(pOut->right - nLink - 4, pOut->left), pOut->top + 2, pOut->right - 2,
            pOut->bottom - 1);
    return pOut;
}

void RUVPaneWnd::RecalcLayout()
{
    if (GetSafeHwnd() == NULL || m_pView == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect rcTitle;
    GetTitleRect(&rcTitle, client);
    m_pView->MoveView(client, rcTitle, 0);
    Invalidate(FALSE);
}

void RUVPaneWnd::ShowTitleIfHidden()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || pData->GetShowTitle() != 0)
        return;
    pData->SetShowTitle(1);
    RecalcLayout();
    Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::ShowSymbolMenu(int x, int y, int nType, int nMarket, CString strSymbol)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || strSymbol.IsEmpty())
        return;
    std::unique_ptr<CMenu> pMenu(pMain->BuildSymbolPopupMenu(nType, nMarket, strSymbol));
    if (pMenu == NULL)
        return;
    PublishSymbolToPage(strSymbol);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, x, y, pMain);
}

void RUVPaneWnd::ShowPaneMenu(CWnd* pWnd, int x, int y)
{
    OnContextMenu(pWnd, CPoint(x, y));
}

void RUVPaneWnd::InitialUpdate()
{
    if (m_pView == nullptr)
        CreateView(GetTSModeData());
    RecalcLayout();
    CPaneWnd::InitialUpdate();
}

void RUVPaneWnd::ApplyModeData(CModeData* pData)
{
    auto* pNew = dynamic_cast<RUVModeData*>(pData);
    RUVModeData* pOwn = GetTSModeData();
    if (pNew == NULL || pOwn == NULL)
        return;
    // The view lays out its tile columns as it is made.
    const BOOL bNewView = pNew->GetUIType() != pOwn->GetUIType() || pNew->GetColumn() != pOwn->GetColumn()
        || m_pView == nullptr;
    if (pNew != pOwn)
        pOwn->CopyFrom(pNew);
    if (bNewView)
        CreateView(pOwn);
    else {
        m_pView->ApplySettings(pOwn->GetListID(0), pOwn);
        m_pView->UpdateAppearance();
    }
    RecalcLayout();
}

void RUVPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
    RUVModeData* pData = GetTSModeData();
    if (m_pView == nullptr || pData == NULL || pData->GetShowTitle() == 0)
        return;
    CRect rcTitle;
    GetTitleRect(&rcTitle, client);
    m_pView->DrawTitle(pDC, rcTitle, pData->GetFont(0));
    if (m_pAlertList != nullptr)
        m_pAlertList->DrawTitleText(pDC, pData->GetFont(0), m_rcTitleLink);
}

int RUVPaneWnd::Print(CDC* pDC, int nScale)
{
    if (m_pView != nullptr)
        m_pView->Print(pDC, nScale);
    return 1;
}

void RUVPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (m_pAlertList == nullptr)
        return;
    if (bActive) {
        m_pAlertList->SetActive();
        static_cast<ISymbolAlertSink*>(m_pAlertList)->OnServiceState(2);
    } else {
        m_pAlertList->ClearActive();
    }
}

void RUVPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
}

void RUVPaneWnd::OnDestroy()
{
    DestroyView();
    CPaneWnd::OnDestroy();
}

void RUVPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (m_pAlertList == nullptr)
        return;
    const BOOL bHot = m_rcTitleLink.PtInRect(point);
    if (bHot)
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
    m_pAlertList->SetTitleLinkHot(bHot);
    InvalidateRect(&m_rcTitleLink, FALSE);
}

void RUVPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    RUVModeData* pData = GetTSModeData();
    if (m_pAlertList != nullptr && pData != NULL && pData->GetUIType() == 1 && pData->GetShowTitle() != 0
        && m_rcTitleLink.PtInRect(point)) {
        if (m_pAlertList->ChooseTriggerSources() == 1)
            AfterSourcesChanged();
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void RUVPaneWnd::SwitchAlertMode(int nMode)
{
    RUVModeData* pData = GetTSModeData();
    if (m_pAlertList == nullptr || pData == NULL || pData->GetUIType() != 1 || pData->GetSortField() == nMode)
        return;
    m_pAlertList->SetTopItem(0);
    pData->SetSortField(nMode);
    m_pAlertList->SetSortField(nMode);
    m_pAlertList->FitColumnWidths();
    RecalcLayout();
    m_pAlertList->Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::OnTimeOrder()
{
    SwitchAlertMode(0);
}

void RUVPaneWnd::OnBySymbol()
{
    SwitchAlertMode(1);
}

void RUVPaneWnd::OnTabChanged()
{
    if (m_pAlertList != nullptr)
        m_pAlertList->OnTabChanged();
}

void RUVPaneWnd::AfterSourcesChanged()
{
    RUVModeData* pData = GetTSModeData();
    if (m_pAlertList == nullptr || pData == NULL || pData->GetUIType() != 1)
        return;
    m_pAlertList->SetTopItem(0);
    SetPageModified(2);
    // The new sources decide which of the day's alerts show.
    m_pAlertList->ApplySettings(pData->GetListID(0), pData);
    RecalcLayout();
    Invalidate();
}

LRESULT RUVPaneWnd::OnAlertSettings(WPARAM, LPARAM)
{
    AfterSourcesChanged();
    return 0;
}

LRESULT RUVPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    return m_pView != nullptr ? m_pView->OnZNDataNotify(wParam, lParam) : 0;
}

LRESULT RUVPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_pView != nullptr)
        m_pView->OnLoginMessage(wParam, lParam);
    return 0;
}

LRESULT RUVPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (m_pView != nullptr)
        m_pView->OnColorSetChange();
    Invalidate();
    return 0;
}

LRESULT RUVPaneWnd::OnMuRefresh(WPARAM wParam, LPARAM lParam)
{
    if (m_pView != nullptr)
        m_pView->OnRefresh(wParam, lParam);
    return 0;
}
