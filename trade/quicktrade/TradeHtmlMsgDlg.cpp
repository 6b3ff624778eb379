/*
 * Shows a message whose texts, size and buttons were set before the dialog opened; OnInitDialog
 * reads those members once, so later setter calls don't change an open window. Plain text is
 * filled in first, and ShowHtml replaces it when an HTML window can be made. Anchors are set after
 * the controls are in place, and the wanted size is applied after the anchors.
 */
#include "trade/quicktrade/TradeHtmlMsgDlg.h"

#include "platform/mfc.h"

IMPLEMENT_DYNAMIC(CTradeHtmlMsgDlg, CXTResizeDialog)

BEGIN_MESSAGE_MAP(CTradeHtmlMsgDlg, CXTResizeDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTradeHtmlMsgDlg::CTradeHtmlMsgDlg(CWnd* pParent, CSize size)
    : CXTResizeDialog(TRADEHTMLMSG_IDD, pParent), m_size(size)
{
}

BOOL CTradeHtmlMsgDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    CString strButton;
    // When the string can't be loaded the button keeps the template's text.
    if (strButton.LoadString(m_nButtonTextID))
        SetDlgItemText(IDOK, strButton);
    SetDlgItemText(TRADEHTMLMSG_TEXT, m_strText);
    PlaceButtons();
    if (!m_strHtml.IsEmpty())
        ShowHtml();
    SetResize(TRADEHTMLMSG_TEXT, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    // No window exists here when there was no HTML or its creation failed.
    if (m_wndHtml.GetSafeHwnd() != NULL)
        SetResize(m_wndHtml.GetSafeHwnd(), XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    // Both sides must be positive: 400 x 0 keeps the template's size. Resizing comes before
    // centring, which needs the final size.
    if (m_size.cx > 0 && m_size.cy > 0)
        SetWindowPos(NULL, 0, 0, m_size.cx, m_size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(GetParent());
    if (m_bBringToTop)
        BringWindowToTop();
    return TRUE;
}

// OK alone takes Cancel's place at the corner.
void CTradeHtmlMsgDlg::PlaceButtons()
{
    CWnd* pOK = GetDlgItem(IDOK);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    if (m_nButtonMode != 0 || pOK == NULL || pCancel == NULL)
        return;
    CRect rcCancel;
    pCancel->GetWindowRect(&rcCancel);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child takes the dialog's
    // client coordinates.
    ScreenToClient(&rcCancel);
    pCancel->ShowWindow(SW_HIDE);
    pCancel->EnableWindow(FALSE);
    pOK->MoveWindow(&rcCancel);
}

void CTradeHtmlMsgDlg::ShowHtml()
{
    CWnd* pPlace = GetDlgItem(TRADEHTMLMSG_HTML_PLACE);
    if (pPlace == NULL)
        return;
    CRect rcPlace;
    pPlace->GetWindowRect(&rcPlace);
    ScreenToClient(&rcPlace);
    pPlace->ShowWindow(SW_HIDE);
    // The plain text is hidden after this succeeds, so a failed Create still leaves a readable
    // message.
    if (!m_wndHtml.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rcPlace, this, TRADEHTMLMSG_HTML))
        return;
    m_wndHtml.SetHTML(m_strHtml);
    if (CWnd* pText = GetDlgItem(TRADEHTMLMSG_TEXT))
        pText->ShowWindow(SW_HIDE);
}

void CTradeHtmlMsgDlg::OnDestroy()
{
    // The HTML child goes while the dialog's own window still exists; the check covers a
    // plain-text message.
    if (m_wndHtml.GetSafeHwnd() != NULL)
        m_wndHtml.DestroyWindow();
    CXTResizeDialog::OnDestroy();
}
