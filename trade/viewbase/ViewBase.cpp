/*
 * Handles the window life, painting, footer and layout that the derived views share. The footer is
 * loaded at creation when the view id is already set, or else at the initial update, which also
 * reports the current connection state to the view. Its window handle and m_nFooterHeight drive
 * sizing, and painting leaves its strip out. RecalcLayout cuts one rectangle down from the bottom,
 * each step passing on what is left. The saved view states and the print commands go through the
 * owner chain to the hosting window.
 */
#include "trade/viewbase/ViewBase.h"

#include "outside/muTrade/DealMgr.h"

#include <algorithm>
#include "platform/kit.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeBookWnd.h"
#include "trade/ViewStateStore.h"
#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNCREATE(CViewBase, CFormView)

BEGIN_MESSAGE_MAP(CViewBase, CFormView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace {
// kWindowColour is looked up in XTPColorManager, the two gradient numbers through GetColor, so
// they are not interchangeable.
const int kWindowColour = 5;
const int kGradientTop = 6;
const int kGradientBottom = 4;
}

CViewBase::CViewBase() : CFormView(VIEWBASE_TEMPLATE_ID) {}

CViewBase::CViewBase(UINT nIDTemplate) : CFormView(nIDTemplate) {}

CViewBase::~CViewBase()
{
    if (m_wndFooter.m_hWnd != NULL)
        m_wndFooter.DestroyWindow();
}

void CViewBase::OnDraw(CDC*) {}

BOOL CViewBase::OnFrameActivate(BOOL)
{
    return TRUE;
}

void CViewBase::SetTradeType(int nTradeType)
{
    m_nTradeType = nTradeType;
}

void CViewBase::ExchangeLayout(CXTPPropExchange*) {}

void CViewBase::OnTradeConnChanged(LPCTSTR, BOOL) {}

void CViewBase::ClearContent() {}

BOOL CViewBase::OnTabLeave()
{
    return TRUE;
}

BOOL CViewBase::OnPageActivate(BOOL)
{
    return TRUE;
}

void CViewBase::OnTabActivated(int) {}

int CViewBase::GetCheckColumn()
{
    return -1;
}

BOOL CViewBase::PreCreateWindow(CREATESTRUCT& cs)
{
    // The view is created hidden, so whoever hosts it has to show it. WS_CLIPCHILDREN keeps the
    // form's own painting off its child windows, the footer among them.
    cs.style = (cs.style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) & ~static_cast<DWORD>(WS_VISIBLE);
    return CFormView::PreCreateWindow(cs);
}

LRESULT CViewBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_PAINT is taken here, ahead of the message map, so a derived view changes its painting by
    // overriding PaintBuffered.
    if (message == WM_PAINT)
        return PaintBuffered();
    return CFormView::WindowProc(message, wParam, lParam);
}

LRESULT CViewBase::PaintBuffered()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    // The buffer is declared after the paint DC and so is destroyed first, copying its content to
    // the screen while that DC is still valid.
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    buffer.FillSolidRect(rc, XTPColorManager()->GetColor(kWindowColour));
    // The form paints itself into the buffer through the DC handed over in wParam, on top of the
    // fill above.
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

int CViewBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // This works only if the host set m_nViewID before creating the window; OnInitialUpdate tries
    // again when no footer window exists yet.
    if (m_nViewID != 0)
        LoadFooter(m_nViewID);
    return 0;
}

void CViewBase::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    m_bInitialized = true;
    if (m_nViewID != 0 && m_wndFooter.m_hWnd == NULL)
        LoadFooter(m_nViewID);
    CRect rc;
    GetClientRect(&rc);
    // The footer window is created with zero width, so it gets its real place here, unless the
    // client area is still empty.
    if (m_wndFooter.m_hWnd != NULL && !rc.IsRectEmpty())
        m_wndFooter.MoveWindow(rc.left, rc.bottom - m_nFooterHeight, rc.Width(), m_nFooterHeight);
    CDealMgr* pMgr = DealMgr();
    const CString strTSID = pMgr->GetActServiceTSID();
    const int nState = pMgr->TradeConnState(pMgr->GetActService());
    // Gives the view its starting connection state, as later changes would. States 2 and 3 both
    // count as connected.
    OnTradeConnChanged(strTSID, nState == 2 || nState == 3);
}

void CViewBase::OnSize(UINT nType, int cx, int cy)
{
    // Zero scroll sizes are set again before the base class handles the new size, so it finds
    // nothing to scroll and shows no scroll bars.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    CFormView::OnSize(nType, cx, cy);
    if (m_wndFooter.m_hWnd != NULL) {
        CRect rc;
        m_wndFooter.GetWindowRect(&rc);
        ScreenToClient(&rc);
        m_wndFooter.MoveWindow(rc.left, cy - m_nFooterHeight, cx, m_nFooterHeight);
    }
}

BOOL CViewBase::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done; the paint routines fill the background in the buffer, which avoids
    // flicker.
    return TRUE;
}

int CViewBase::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click does not activate the window, but the mouse message itself is still delivered.
    return MA_NOACTIVATE;
}

// Returns TRUE on every path, also when there is no footer, so callers must look at the footer's
// window handle to learn whether one exists. A URL takes precedence over HTML text when both are
// given.
BOOL CViewBase::LoadFooter(int nViewID)
{
    CString strUrl;
    CString strHtml;
    CDealMgr* pMgr = DealMgr();
    if (!pMgr->GetFooter(pMgr->GetActServiceTSID(), nViewID, strUrl, strHtml))
        return TRUE;
    if (strUrl.IsEmpty() && strHtml.IsEmpty())
        return TRUE;
    // The height is stored before the window is made because EnsureFooterWnd creates it with that
    // height, and OnSize and the layout read it later.
    m_nFooterHeight = pMgr->GetFooterHeight(nViewID);
    if (m_nFooterHeight > 0 && EnsureFooterWnd()) {
        if (strUrl.IsEmpty())
            SetFooterHTML(strHtml);
        else
            NavigateFooter(strUrl);
    }
    return TRUE;
}

BOOL CViewBase::EnsureFooterWnd()
{
    if (m_wndFooter.m_hWnd != NULL)
        return TRUE;
    return m_wndFooter.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, m_nFooterHeight), this,
        VIEWBASE_FOOTER_ID);
}

BOOL CViewBase::SetFooterHTML(LPCTSTR pszHtml)
{
    if (m_wndFooter.m_hWnd == NULL)
        return FALSE;
    m_wndFooter.SetHTML(pszHtml);
    return TRUE;
}

BOOL CViewBase::NavigateFooter(LPCTSTR pszUrl)
{
    if (m_wndFooter.m_hWnd == NULL)
        return FALSE;
    m_wndFooter.Navigate(pszUrl, CString());
    return TRUE;
}

int CViewBase::GetFooterWndHeight() const
{
    if (m_wndFooter.m_hWnd == NULL)
        return 0;
    CRect rc;
    m_wndFooter.GetWindowRect(&rc);
    return rc.Height();
}

// Uses the footer's actual window height, not m_nFooterHeight. A client area 300 high with a
// footer of 40 keeps 260; one of 40 or less becomes empty.
void CViewBase::ExcludeFooter(CRect* pRect) const
{
    if (pRect->IsRectEmpty() || m_wndFooter.m_hWnd == NULL)
        return;
    const int nHeight = GetFooterWndHeight();
    if (pRect->Height() <= nHeight)
        pRect->SetRectEmpty();
    else
        pRect->bottom -= nHeight;
}

// The main window's current top edge splits the area: what lies above goes to LayoutTop, what lies
// below to the footer, the list and the main window in that order. With an area from 0 to 500, a
// main window starting at 80 and a footer of 40, the list is placed above 460 and the main window
// ends where the list begins. Without a main window both parts are the whole area.
void CViewBase::RecalcLayout(CRect* pArea, CWnd* pMainWnd, CListCtrl* pList, int nListWidth, CWnd* pFooter)
{
    if (pArea->IsRectEmpty())
        return;
    CRect rcTop = *pArea;
    CRect rcBottom = *pArea;
    if (pMainWnd != nullptr && pMainWnd->m_hWnd != NULL) {
        CRect rcMain;
        pMainWnd->GetWindowRect(&rcMain);
        ScreenToClient(&rcMain);
        rcTop.bottom = rcMain.top;
        rcBottom.top = rcMain.top;
    }
    LayoutTop(&rcTop);
    CRect rc = LayoutFooter(&rcBottom, pFooter);
    rc = LayoutListCtrl(&rc, pList, nListWidth, VIEWBASE_LIST_ROWS);
    LayoutMainWindow(&rc, pMainWnd);
}

void CViewBase::LayoutTop(CRect*) {}

CRect CViewBase::LayoutFooter(CRect* pRect, CWnd* pFooter)
{
    if (pFooter != nullptr && pFooter->m_hWnd != NULL) {
        // The top is clamped, so in an area lower than the footer the footer shrinks to fit and
        // the returned rectangle is empty.
        const int nTop = std::max(pRect->top, pRect->bottom - m_nFooterHeight);
        pFooter->MoveWindow(pRect->left, nTop, pRect->Width(), pRect->bottom - nTop, TRUE);
        pRect->bottom = nTop;
        if (pRect->Height() <= 0)
            pRect->SetRectEmpty();
    }
    return *pRect;
}

CRect CViewBase::LayoutListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows)
{
    return PlaceListCtrl(pRect, pList, nListWidth, nMaxRows, FALSE);
}

// Takes the list's strip out of pRect and returns what remains. The height is measured from the
// first item and the header, so the list must already have its font and columns. With 5 items, a
// limit of 3, rows of 18 and a header of 20 it is 54 + 3 + 20 = 77, plus a horizontal scroll bar
// if the columns do not fit.
CRect CViewBase::PlaceListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows, BOOL bAtTop)
{
    if (pList == nullptr || pList->m_hWnd == NULL)
        return *pRect;
    const int nItems = pList->GetItemCount();
    const int nRows = std::min(nItems, nMaxRows);
    // Returning early also avoids measuring item 0 of an empty list. The area is left whole for
    // the next window.
    if (nRows <= 0) {
        pList->ShowWindow(SW_HIDE);
        return *pRect;
    }
    CRect rcItem;
    pList->GetItemRect(0, &rcItem, LVIR_BOUNDS);
    CRect rcHeader;
    if (CHeaderCtrl* pHeader = pList->GetHeaderCtrl())
        pHeader->GetItemRect(0, &rcHeader);
    int nScroll = 0;
    // More items than visible rows bring a vertical scroll bar, whose width is then missing for
    // the columns and can force the horizontal one.
    const int nNeeded = nItems > nMaxRows ? nListWidth + ::GetSystemMetrics(SM_CXVSCROLL) : nListWidth;
    if (pRect->Width() < nNeeded)
        nScroll = ::GetSystemMetrics(SM_CYHSCROLL);
    const int nHeight = rcItem.Height() * nRows + nRows + nScroll + rcHeader.Height();
    pList->ShowWindow(SW_SHOW);
    // Either way the list gets one pixel more than nHeight and stops at the far edge of the area
    // when there is too little room.
    if (bAtTop) {
        const int nBottom = std::min(pRect->top + nHeight + 1, pRect->bottom);
        pList->MoveWindow(pRect->left, pRect->top, pRect->Width(), nBottom - pRect->top);
        pRect->top = nBottom;
    } else {
        const int nTop = std::max(pRect->top, pRect->bottom - nHeight - 1);
        pList->MoveWindow(pRect->left, nTop, pRect->Width(), pRect->bottom - nTop);
        pRect->bottom = nTop;
    }
    if (pRect->Height() <= 0)
        pRect->SetRectEmpty();
    return *pRect;
}

CRect CViewBase::LayoutMainWindow(CRect* pRect, CWnd* pMainWnd)
{
    if (pMainWnd != nullptr && pMainWnd->m_hWnd != NULL) {
        CRect rcMain;
        pMainWnd->GetWindowRect(&rcMain);
        ScreenToClient(&rcMain);
        // Only left, width and bottom follow the area; the top stays where the window already is.
        // The height is held at 0 or more when the area ends above that top.
        pMainWnd->MoveWindow(pRect->left, rcMain.top, pRect->Width(), std::max(0, pRect->bottom - rcMain.top));
        pRect->SetRectEmpty();
    }
    return *pRect;
}

// The notification is read as a report item structure, so this must be wired only to report header
// clicks.
void CViewBase::OnReportHeaderClick(NMHDR* pNMHDR, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNMHDR);
    if (pItem == nullptr || pItem->pColumn == nullptr)
        return;
    auto* pReport = dynamic_cast<CMutReportCtrl*>(pItem->pColumn->GetControl());
    if (pReport == nullptr || pReport->GetReportHeader() == nullptr)
        return;
    CXTPReportColumn* pHit = pReport->GetReportHeader()->HitTest(pItem->pt);
    const int nCheck = GetCheckColumn();
    // The hit column is compared by its item index, not its position on screen, so the check
    // column is still found after the user moves columns.
    if (pHit == nullptr || nCheck < 0 || pHit->GetItemIndex() != nCheck)
        return;
    // The flag belongs to the view and flips on each header click; it is not derived from the
    // boxes, so ticking rows one by one leaves it unchanged.
    m_bCheckAll = !m_bCheckAll;
    pReport->CheckAllItems(m_bCheckAll, nCheck);
}

CMutView* CViewBase::FindTradeView() const
{
    CWnd* pOwner = GetOwner();
    if (auto* pView = dynamic_cast<CMutView*>(pOwner))
        return pView;
    return dynamic_cast<CMutView*>(pOwner != nullptr ? pOwner->GetOwner() : nullptr);
}

BOOL CViewBase::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The frame routes commands to its active view, a tab of the trade
    // view, so the trade view's print commands would never reach it.
    CMutView* pTradeView = CMutView::IsPrintCommand(nID) ? FindTradeView() : nullptr;
    // Without a trade view the command is reported as not handled, and routing goes on as usual.
    return pTradeView != nullptr && pTradeView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CViewStateStore* CViewBase::FindHostStates() const
{
    if (CMutView* pView = FindTradeView())
        return pView->GetViewStates();
    CWnd* pOwner = GetOwner();
    CWnd* pOwnersOwner = pOwner != nullptr ? pOwner->GetOwner() : nullptr;
    if (auto* pBook = dynamic_cast<CTradeBookWnd*>(pOwnersOwner))
        return pBook->GetViewStates();
    return nullptr;
}

CViewState* CViewBase::FindViewState(const CString& strName, BOOL bFindOnly)
{
    CViewStateStore* pStore = FindHostStates();
    if (pStore == nullptr)
        return nullptr;
    const std::vector<CViewState*> found = pStore->FindAll(strName);
    // A single match is returned as it is, without a reset, so its saved content can be restored.
    // Several matches give NULL, since the name alone cannot tell them apart.
    if (bFindOnly)
        return found.size() == 1 ? found.front() : nullptr;
    // A new snapshot is keyed with both numbers 0. Reset also clears a reused one, so the caller
    // starts from an empty state to fill.
    CViewState* pState = !found.empty() ? found.front() : pStore->Add(CViewState::MakeKey(strName, 0, 0));
    pState->Reset();
    return pState;
}

CViewState* CViewBase::CreateViewState(const CString& strName, int nNumber1, int nNumber2)
{
    CViewStateStore* pStore = FindHostStates();
    if (pStore == nullptr)
        return nullptr;
    CViewState* pState = pStore->Add(CViewState::MakeKey(strName, nNumber1, nNumber2));
    pState->Reset();
    return pState;
}

void CViewBase::CompleteOrderMarket(COrder* pOrder)
{
    if (pOrder == nullptr)
        return;
    if (const RUVServiceInfo* pInfo = GetTSServiceInfo(pOrder->GetTSID())) {
        pInfo->ApplyMarketInfo(pOrder, pOrder->m_nDeal == 4);
        pInfo->ApplyCurrencyName(pOrder);
    }
    // This runs after the service lists, so it fills just the values they left at -1, and it runs
    // even when the service is unknown.
    const int nUnset = pOrder->m_nDeal == 0 || pOrder->m_nDeal == 5 ? 2 : 4;
    for (int& nValue : pOrder->m_anMarketValue)
        if (nValue == -1)
            nValue = nUnset;
}

void CViewBase::CompleteHKOrderMarket(COrder* pOrder)
{
    const RUVServiceInfo* pInfo = pOrder != nullptr ? GetTSServiceInfo(pOrder->GetTSID()) : nullptr;
    if (pInfo != nullptr)
        pInfo->ApplyExchangeName(pOrder);
}

LRESULT CViewBase::PaintGradient(int nBottom)
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    CRect rcGradient = rc;
    // With a client height of 300 and nBottom 100 the gradient covers 0 to 100 and the flat colour
    // the rest. At 0 the whole area is flat; a negative value or one at or past the bottom gives
    // the full gradient.
    if (nBottom >= 0 && nBottom < rc.bottom) {
        rcGradient.bottom = nBottom;
        buffer.FillSolidRect(rc.left, nBottom, rc.Width(), rc.bottom - nBottom, GetColor(kGradientBottom));
    }
    if (!rcGradient.IsRectEmpty())
        CXTPDrawHelpers::GradientFill(&buffer, rcGradient, GetColor(kGradientTop), GetColor(kGradientBottom), FALSE);
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}
