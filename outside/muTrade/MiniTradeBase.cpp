/*
 * Runs a small order entry window: it makes its controls on creation, fills them from a service's
 * accounts or a given order, and reads them back when the send button is clicked. The last order
 * shown is kept in m_order, so details without a control carry over into the order sent. The
 * account list is filled only by a service state that arrives after the window exists. A click
 * without a notify window or a readable order does nothing.
 */
#include "outside/muTrade/MiniTradeBase.h"

#include "outside/muTrade/DealMgr.h"

#include <cstdlib>
#include <memory>

BEGIN_MESSAGE_MAP(CMiniTradeBase, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

enum { ID_ACCOUNT = 101, ID_SYMBOL, ID_SIDE, ID_PRICE, ID_QUANTITY, ID_SEND };
const UINT kSendCaption = 62649;
const int kWidth = 260;
const int kHeight = 120;
// The account kinds a trade type trades with: securities, futures and
// options, or foreign shares.
int AccountKindOf(int nType)
{
    switch (nType) {
    case 1:
    case 2:
    case 3:
    case 4:
        return ZKP_ACCKIND_FUTOPT;
    case 6:
        return ZKP_ACCKIND_HKSTOCK;
    // Of the types CreateMiniDlg accepts, 0, 5 and 7 end here.
    default:
        return ZKP_ACCKIND_STOCK;
    }
}

}

int CMiniTradeBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD dwChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    CString strSend;
    strSend.LoadString(kSendCaption);
    // The first control that fails stops the chain, and -1 makes the window's creation fail. A
    // combo box's height includes its dropped list, which is why those rectangles reach over the
    // fields below.
    if (!m_wndAccount.Create(dwChild | CBS_DROPDOWNLIST, CRect(4, 4, 170, 100), this, ID_ACCOUNT)
        || !m_wndSymbol.Create(dwChild | WS_BORDER | ES_AUTOHSCROLL, CRect(4, 30, 120, 52), this, ID_SYMBOL)
        || !m_wndSide.Create(dwChild | CBS_DROPDOWNLIST, CRect(124, 30, 170, 100), this, ID_SIDE)
        || !m_wndPrice.Create(dwChild | WS_BORDER | ES_AUTOHSCROLL, CRect(4, 56, 86, 78), this, ID_PRICE)
        || !m_wndQuantity.Create(dwChild | WS_BORDER | ES_AUTOHSCROLL, CRect(90, 56, 170, 78), this, ID_QUANTITY)
        || !m_wndSend.Create(strSend, dwChild | BS_PUSHBUTTON, CRect(176, 4, 252, 78), this, ID_SEND))
        return -1;
    // The order matters: OnOrder and ReadOrder take index 0 as buy and 1 as sell.
    m_wndSide.AddString("B");
    m_wndSide.AddString("S");
    m_wndSide.SetCurSel(0);
    return 0;
}

void CMiniTradeBase::OnServiceState(LPCTSTR lpszTSID, BOOL bConnected)
{
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    if (m_wndAccount.GetSafeHwnd() == NULL)
        return;
    // Emptied first, so a disconnected or unknown service leaves no account selected, and
    // ReadOrder then refuses.
    m_wndAccount.ResetContent();
    CTradeServiceMut* pService = bConnected ? DealMgr()->GetTradeService(m_strTSID) : NULL;
    if (pService != NULL)
        for (const TSAccountRecord& account : pService->GetAccounts())
            if (account.m_nType == AccountKindOf(m_nType))
                m_wndAccount.AddString(account.m_strID);
    m_wndAccount.SetCurSel(m_wndAccount.GetCount() > 0 ? 0 : -1);
}

void CMiniTradeBase::OnOrder(const COrder* pOrder, BOOL bAskPrice)
{
    if (pOrder == NULL || m_wndSymbol.GetSafeHwnd() == NULL)
        return;
    // The whole order is kept because ReadOrder starts from this copy and replaces just what the
    // form can edit.
    m_order = *pOrder;
    m_wndSymbol.SetWindowText(pOrder->GetSymbol());
    m_wndSide.SetCurSel(pOrder->GetSide() == 'S' ? 1 : 0);
    CString strText;
    strText.Format("%g", pOrder->GetPrice());
    m_wndPrice.SetWindowText(bAskPrice ? CString() : strText);
    strText.Format("%d", pOrder->GetQuantity());
    m_wndQuantity.SetWindowText(strText);
    if (!pOrder->GetAccount().IsEmpty()) {
        // An account that is not in the list leaves the current selection as it is.
        const int nAccount = m_wndAccount.FindStringExact(-1, pOrder->GetAccount());
        if (nAccount >= 0)
            m_wndAccount.SetCurSel(nAccount);
    }
}

void CMiniTradeBase::OnStartUp(int) {}

CString CMiniTradeBase::GetSymbolText() const
{
    CString strText;
    if (m_wndSymbol.GetSafeHwnd() != NULL)
        m_wndSymbol.GetWindowText(strText);
    return strText;
}

int CMiniTradeBase::GetAccountCount() const
{
    return m_wndAccount.GetSafeHwnd() != NULL ? m_wndAccount.GetCount() : 0;
}

BOOL CMiniTradeBase::ReadOrder(COrder& order)
{
    CString strAccount;
    CString strPrice;
    CString strQuantity;
    const int nAccount = m_wndAccount.GetCurSel();
    if (nAccount < 0)
        return FALSE;
    m_wndAccount.GetLBText(nAccount, strAccount);
    m_wndPrice.GetWindowText(strPrice);
    m_wndQuantity.GetWindowText(strQuantity);
    const CString strSymbol = GetSymbolText();
    // Empty or non-numeric text gives 0, which the next test refuses along with negative
    // quantities.
    const int nQuantity = std::atoi(strQuantity);
    if (strSymbol.IsEmpty() || nQuantity <= 0)
        return FALSE;
    // The caller's order is not written before the checks have passed. Send() passes m_order
    // itself, so the edited values stay there as the base for the next order.
    order = m_order;
    order.SetTSID(m_strTSID);
    order.SetAccount(strAccount);
    order.SetSymbol(strSymbol);
    order.SetSide(m_wndSide.GetCurSel() == 1 ? 'S' : 'B');
    order.SetPrice(std::atof(strPrice));
    order.SetQuantity(nQuantity);
    return TRUE;
}

void CMiniTradeBase::Send()
{
    if (m_pNotify == NULL || !ReadOrder(m_order))
        return;
    // SendMessage returns after the receiver has handled the message. The pointer leads to the
    // form's own order, which a later OnOrder or send overwrites, so a receiver that needs it
    // longer must copy it.
    m_pNotify->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), reinterpret_cast<LPARAM>(&m_order));
}

BOOL CMiniTradeBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word holds the control's id and the high word its notification code.
    if (LOWORD(wParam) == ID_SEND && HIWORD(wParam) == BN_CLICKED) {
        Send();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

CMiniTradeBase* CCreateMiniDialog::CreateMiniDlg(CWnd* pParent, int nType, int nFlag)
{
    if (nType < 0 || nType >= MUT_MINI_TYPE_COUNT || pParent == NULL)
        return NULL;
    auto pDlg = std::make_unique<CMiniTradeBase>(nType);
    // An embedded form gets no tab stop of its own. WS_VISIBLE is absent, so the caller has to
    // show the window.
    const DWORD dwStyle = WS_CHILD | WS_CLIPCHILDREN | (nFlag == 1 ? 0 : WS_TABSTOP);
    if (!pDlg->CreateEx(0, AfxRegisterWndClass(0), "", dwStyle, CRect(0, 0, kWidth, kHeight), pParent, 0))
        return NULL;
    // On success the caller takes over the object; on the failure path above, the unique_ptr
    // deletes it.
    return pDlg.release();
}
