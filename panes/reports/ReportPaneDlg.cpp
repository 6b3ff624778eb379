/*
 * Routes window messages, button commands and list notifications of a report pane to m_pImpl,
 * which does the work. Input arrives by four ways: the message map for plain window messages,
 * OnCommand for the controls, OnNotify for the two lists and WindowProc for the program's own
 * messages. The constructor here leaves m_pImpl empty and the handlers use it untested, so a
 * derived class must set it before the window is created.
 */
#include "panes/reports/ReportPaneDlg.h"

#include "outside/muTrade/muTradeConstants.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "platform/kit/XTPReportNotify.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "trade/workspace/ParentKeyForwarder.h"

BEGIN_MESSAGE_MAP(CReportPaneDlg, CXTResizeDialog)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
// TPM_RETURNCMD makes the menu hand back the chosen id, which OnCheckMenu needs, and TPM_NONOTIFY
// keeps the owner from being notified of the menu's progress.
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
}

CReportPaneDlg::CReportPaneDlg(UINT nIDTemplate) : CXTResizeDialog(nIDTemplate) { }

CReportPaneDlg::~CReportPaneDlg() = default;

BOOL CReportPaneDlg::AcceptsBroadcast(HWND hSender, int nKindCode) const
{
    // A hidden pane does not answer, and neither does the sender itself, which has just made the
    // query.
    return IsWindowVisible() && hSender != m_hWnd && nKindCode == m_pImpl->GetKindCode();
}

LRESULT CReportPaneDlg::OnSortNotify(NMHDR* pHeader, LRESULT* pResult)
{
    return m_pImpl->OnSortChanged(pHeader, pResult);
}

void CReportPaneDlg::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    CXTPReportControl* pList = pColumn != nullptr ? pColumn->GetControl() : nullptr;
    if (pList == nullptr || pList->GetSafeHwnd() == NULL)
        return;
    // The zeroed structure leaves row and item null and sets only the column, which is how a
    // handler can tell a header click from a cell click. It lives on the stack, so no handler may
    // keep its address.
    XTP_NM_REPORTRECORDITEM click = {};
    click.hdr.hwndFrom = pList->GetSafeHwnd();
    click.hdr.idFrom = static_cast<UINT_PTR>(pList->GetDlgCtrlID());
    click.hdr.code = static_cast<UINT>(NM_CLICK);
    click.pColumn = pColumn;
    // The list is recognised by its address; a column of some other control is ignored.
    if (pList == &m_pImpl->GetOrderList())
        m_pImpl->OnOrderListClick(&click.hdr);
    else if (pList == &m_pImpl->GetMatchList())
        m_pImpl->OnMatchListClick(&click.hdr);
}

void CReportPaneDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    m_pImpl->BindControls(pDX);
}

// A dialog's own translation would take every key, the frame's accelerators
// (F11, Ctrl+F10) among them, from the lists and buttons of a docked pane.
BOOL CReportPaneDlg::PreTranslateMessage(MSG* pMsg)
{
    // Any value but -1 is final: nonzero ends the message here, while 0 lets it go on to normal
    // dispatch, where accelerators and the focused control still get it.
    const int nForwarded = CParentKeyForwarder(this).Forward(pMsg);
    return nForwarded != -1 ? nForwarded : CXTResizeDialog::PreTranslateMessage(pMsg);
}

void CReportPaneDlg::OnDestroy()
{
    // Shutdown comes first, while the child windows still exist.
    m_pImpl->Shutdown();
    CXTResizeDialog::OnDestroy();
}

void CReportPaneDlg::OnSize(UINT nType, int cx, int cy)
{
    // The base class goes first, so the implementation sees the controls already moved to their
    // new places.
    CXTResizeDialog::OnSize(nType, cx, cy);
    m_pImpl->OnSize(nType, cx, cy);
}

void CReportPaneDlg::OnPaint()
{
    // The default handling validates the window; without it WM_PAINT would keep coming. What the
    // implementation draws goes on top and cannot rely on the update region, which is empty by
    // then.
    Default();
    m_pImpl->OnPaint();
}

void CReportPaneDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Default repeats the current message with its original parameters, so the implementation acts
    // after the standard handling, here and in the two handlers below.
    Default();
    m_pImpl->OnLButtonDown(nFlags, point);
}

void CReportPaneDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    Default();
    m_pImpl->OnLButtonUp(nFlags, point);
}

void CReportPaneDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    m_pImpl->OnMouseMove(nFlags, point);
}

void CReportPaneDlg::OnTimer(UINT_PTR nIDEvent)
{
    m_pImpl->OnTimer(nIDEvent);
}

BOOL CReportPaneDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // The account box is dealt with before the BN_CLICKED test because its notification has
    // another code.
    if (nID == QUICKREPORT_ID_ACCOUNT) {
        if (nCode != CBN_SELCHANGE)
            return CXTResizeDialog::OnCommand(wParam, lParam);
        m_pImpl->OnAccountChanged();
        m_pImpl->UpdateKindButtons();
        return TRUE;
    }
    // BN_CLICKED is 0, the same as the high word of a menu command, so commands sent without a
    // control pass as well; accelerators carry 1 and go to the base class.
    if (nCode != BN_CLICKED)
        return CXTResizeDialog::OnCommand(wParam, lParam);
    switch (nID) {
    case QUICKREPORT_ID_QUERY:
        m_pImpl->OnQuery();
        return TRUE;
    case QUICKREPORT_ID_CHECKMENU:
        OnCheckMenu();
        return TRUE;
    case QUICKREPORT_ID_BATCH:
        m_pImpl->OnBatchCommand();
        return TRUE;
    case QUICKREPORT_ID_NOTICE:
        m_pImpl->OnNoticeIcon();
        m_pImpl->UpdateKindButtons();
        return TRUE;
    case QUICKREPORT_ID_STOCK:
    case QUICKREPORT_ID_FUTOPT:
    case QUICKREPORT_ID_HK:
        // The kind is the distance from the stock button, which gets 0, so the three ids must stay
        // consecutive and in the order of the kinds. The choice is set before OnKindChosen acts on
        // it.
        m_pImpl->SetKindChosen(static_cast<int>(nID - QUICKREPORT_ID_STOCK));
        m_pImpl->OnKindChosen();
        m_pImpl->UpdateKindButtons();
        return TRUE;
    case QUICKREPORT_CMD_RELAYOUT:
        // Requests are cancelled before the controls they report to are laid out anew, and the old
        // resize entries are removed before Relayout, not after it.
        m_pImpl->CancelRequests();
        RemoveAllControls();
        m_pImpl->Relayout();
        m_pImpl->UpdateKindButtons();
        return TRUE;
    default:
        return CXTResizeDialog::OnCommand(wParam, lParam);
    }
}

void CReportPaneDlg::OnCheckMenu()
{
    CDropMenuButton& button = m_pImpl->GetCheckMenuButton();
    if (button.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    // In screen coordinates, so the menu opens right below the button's left edge. An id of 0
    // means it was closed without a choice.
    button.GetWindowRect(&rc);
    const UINT nCmd = button.TrackMenu(this, kMenuFlags, rc.left, rc.bottom);
    if (nCmd != 0)
        m_pImpl->RunCheckMenu(nCmd);
}

BOOL CReportPaneDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    const UINT nID = static_cast<UINT>(pHeader->idFrom);
    // Notification codes are unsigned in the header but mostly negative by meaning; as an int they
    // match the case labels, and NM_CLICK becomes -2.
    const int nCode = static_cast<int>(pHeader->code);
    const BOOL bOrders = nID == QUICKREPORT_ID_ORDERS;
    if (!bOrders && nID != QUICKREPORT_ID_MATCHES)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    LRESULT nResult = 0;
    switch (nCode) {
    case XTP_NM_REPORT_GETITEMMETRICS:
        SetItemColors(pHeader, bOrders ? m_pImpl->GetOrderList() : m_pImpl->GetMatchList());
        break;
    case XTP_NM_REPORT_SORTORDERCHANGED:
        nResult = OnSortNotify(pHeader, pResult);
        break;
    case static_cast<int>(NM_CLICK):
        if (bOrders)
            m_pImpl->OnOrderListClick(pHeader);
        else
            m_pImpl->OnMatchListClick(pHeader);
        break;
    case NM_ITEMBUTTONCLICK:
        // The same code from the match list is still consumed, with result 0, as in the cases
        // below that test bOrders.
        if (bOrders)
            nResult = m_pImpl->OnRowCommand(pHeader);
        break;
    case XTP_NM_REPORT_CHECKED:
        if (bOrders)
            m_pImpl->OnOrderCheck(pHeader);
        break;
    case XTP_NM_REPORT_HYPERLINK:
        if (bOrders)
            nResult = m_pImpl->OnOrderItemClick(pHeader, pResult);
        break;
    case NM_ITEMPREDRAW:
        if (bOrders)
            nResult = m_pImpl->OnOrderListNotify(pHeader, pResult);
        break;
    default:
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    }
    // The returned value replaces whatever a handler wrote through pResult. Metrics requests are
    // left out: their answer is the colours in the structure.
    if (pResult != nullptr && nCode != XTP_NM_REPORT_GETITEMMETRICS)
        *pResult = nResult;
    return TRUE;
}

void CReportPaneDlg::SetItemColors(NMHDR* pNotify, CXTPReportControl& list)
{
    auto* pMetrics = reinterpret_cast<XTP_NM_REPORTITEMMETRICS*>(pNotify);
    if (pMetrics->pDrawArgs == nullptr || pMetrics->pItemMetrics == nullptr || pMetrics->pDrawArgs->pRow == nullptr)
        return;
    // Unmarked rows keep the colours the list has already chosen.
    if (!m_pImpl->IsRowMarked(&list, pMetrics->pDrawArgs->pRow))
        return;
    pMetrics->pItemMetrics->clrForeground = QUICKREPORT_NEW_TEXT;
    pMetrics->pItemMetrics->clrBackground = QUICKREPORT_NEW_BACK;
}

LRESULT CReportPaneDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MUT_WM_TRADE_NOTIFY:
        // A hidden pane does no work on trade reports and just notes that it missed some, which
        // HasHiddenUpdate reports. Login messages are passed on whether it is visible or not.
        if (!IsWindowVisible()) {
            m_bHiddenUpdate = TRUE;
            return 1;
        }
        return m_pImpl->OnTradeNotify(wParam, reinterpret_cast<const BYTE*>(lParam));
    case MUT_WM_LOGIN_NOTIFY:
        return m_pImpl->OnLoginNotify(wParam, reinterpret_cast<const BYTE*>(lParam));
    case QUICKREPORT_WM_REQUEST_DONE:
        return m_pImpl->OnRequestDone(lParam);
    case QUICKREPORT_WM_HITTEST:
        return m_pImpl->OnItemHitTest(wParam, lParam);
    case QUICKREPORT_WM_HEADERCMD: {
        // The header command runs before the click is forwarded, and its result is the one
        // returned.
        const LRESULT nResult = m_pImpl->OnHeaderCommand(wParam, lParam);
        OnHeaderClicked(reinterpret_cast<CXTPReportColumn*>(wParam));
        return nResult;
    }
    case QUICKREPORT_WM_ACCOUNT_CHANGED:
        // The filter applies only if both sender and kind are given; with either one 0 the pane
        // queries regardless, even while hidden.
        if (wParam != 0 && lParam != 0 && !AcceptsBroadcast(reinterpret_cast<HWND>(wParam), static_cast<int>(lParam)))
            return 1;
        m_pImpl->Query(TRUE);
        return 1;
    default:
        return CXTResizeDialog::WindowProc(message, wParam, lParam);
    }
}
