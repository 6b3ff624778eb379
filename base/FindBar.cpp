/*
 * Runs a search strip whose result leaves through Search, which hands the sink the checked kind
 * and the edit's current text. Typing just raises m_bSearchPending; a timer that runs as long as
 * the window turns the flag into a posted message, and that message calls Search. Emptying the
 * edit, setting text through SetModeAndText, or pressing a kind button while there is text skips
 * the wait. OnEditChange is where typed and programmatic changes part, told apart by
 * m_bProgrammatic. Layout in OnSize follows the button font through ButtonTextWidth.
 */
#include "base/FindBar.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"

#include <utility>

BEGIN_MESSAGE_MAP(CFindBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_EN_CHANGE(FINDBAR_EDIT_ID, OnEditChange)
    ON_COMMAND(FINDBAR_MODE1_ID, OnMode1)
    ON_COMMAND(FINDBAR_MODE2_ID, OnMode2)
    ON_COMMAND(FINDBAR_CLEAR_ID, OnClear)
    ON_MESSAGE(FINDBAR_SEARCH_MESSAGE, OnSearchMessage)
END_MESSAGE_MAP()

namespace {

const UINT kTimer = 1;
const UINT kTimerPeriod = 700;
const UINT kMode1Caption = 64135;
const UINT kMode2Caption = 64136;
const UINT kMode1Tip = 64127;
const UINT kMode2Tip = 64128;
const int kEditLimit = 50;
const int kBackColor = 20;
const int kBandColor = 484;
const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;

} // namespace

BOOL CFindBar::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent, nID);
}

int CFindBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window creation fail, so the bar does not come up without a colour
    // set or with a child missing.
    if (CWnd::OnCreate(lpCreateStruct) == -1 || GetColorSetOf(this) == NULL)
        return -1;
    if (!m_btnMode1.Create(LoadResString(kMode1Caption), kButtonStyle, CRect(0, 0, 0, 0), this, FINDBAR_MODE1_ID)
        || !m_btnMode2.Create(LoadResString(kMode2Caption), kButtonStyle, CRect(0, 0, 0, 0), this, FINDBAR_MODE2_ID)
        || !m_btnClear.Create("x", kButtonStyle | BS_CHECKBOX, CRect(0, 0, 0, 0), this, FINDBAR_CLEAR_ID)
        || !m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, FINDBAR_EDIT_ID))
        return -1;
    m_btnMode1.SetCheck(1);
    ApplyColors();
    // The limit holds for typing and pasting; text put in by SetWindowText may be longer.
    m_edit.LimitText(kEditLimit);
    // The edit does not own the font it is given, so the font is a member that lives as long as
    // the edit. If creation fails the edit keeps its default font.
    if (m_editFont.CreateFont(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, ""))
        m_edit.SetFont(&m_editFont);
    SetTimer(kTimer, kTimerPeriod, NULL);
    return 0;
}

void CFindBar::OnDestroy()
{
    KillTimer(kTimer);
    CWnd::OnDestroy();
}

BOOL CFindBar::SetSink(IFindBarSink* pSink)
{
    // The sink is borrowed: it must outlive the bar or be dropped through ClearSink first.
    m_pSink = pSink;
    return TRUE;
}

void CFindBar::SetMode(int nMode)
{
    if (nMode != 0 && nMode != 1)
        return;
    m_btnMode1.SetCheck(nMode == 0 ? 1 : 0);
    m_btnMode2.SetCheck(nMode == 1 ? 1 : 0);
    for (CWnd* pButton : {static_cast<CWnd*>(&m_btnMode1), static_cast<CWnd*>(&m_btnMode2)})
        if (pButton->GetSafeHwnd() != NULL)
            pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFindBar::SetModeAndText(int nMode, const CString& strText)
{
    // The kind goes first because SetWindowText sends the change notice before it returns, and the
    // search made there reads the checked kind.
    SetMode(nMode);
    m_bProgrammatic = TRUE;
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.SetWindowText(strText);
    // OnEditChange lowers the flag too, but with no edit window there is no notice, and a flag
    // left up would make the next typed character search at once.
    m_bProgrammatic = FALSE;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

CString CFindBar::GetText() const
{
    CString strText;
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.GetWindowText(strText);
    return strText;
}

void CFindBar::ApplyColors()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    for (CMUTwoStateTextBtn* pButton : {&m_btnMode1, &m_btnMode2, &m_btnClear}) {
        pButton->SetFaceColors(pColors->GetColor(480), pColors->GetColor(481), FALSE);
        pButton->SetTextColors(pColors->GetColor(482), pColors->GetColor(483), FALSE);
        pButton->SetBorderColors(pColors->GetColor(480), pColors->GetColor(480), TRUE);
    }
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CFindBar::SetButtonFont(CFont* pFont, BOOL bRedraw)
{
    // Before both kind buttons exist the call is dropped whole and the font is not remembered.
    // Afterwards the pointer alone is kept, for ButtonTextWidth, so the font must stay alive while
    // the bar uses it.
    if (m_btnMode1.GetSafeHwnd() == NULL || m_btnMode2.GetSafeHwnd() == NULL)
        return;
    m_pButtonFont = pFont;
    m_btnMode1.SetTextFont(pFont, bRedraw);
    m_btnMode2.SetTextFont(pFont, bRedraw);
    m_btnClear.SetTextFont(pFont, bRedraw);
}

int CFindBar::ButtonTextWidth()
{
    if (m_btnMode1.GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(&m_btnMode1);
    // The text is measured in the font set by SetButtonFont, or in the DC's own default font until
    // one is set.
    CFont* pOld = m_pButtonFont != nullptr ? dc.SelectObject(m_pButtonFont) : nullptr;
    const int nWidth = dc.GetTextExtent("國國 ").cx;
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    return nWidth;
}

void CFindBar::AddToolTips(CToolTipCtrl* pTip)
{
    if (pTip == NULL || pTip->GetSafeHwnd() == NULL)
        return;
    const std::pair<CWnd*, UINT> tips[] = {{&m_btnMode1, kMode1Tip}, {&m_btnMode2, kMode2Tip}};
    for (const auto& tip : tips) {
        CString strTip = LoadResString(tip.second);
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        // Subclassed: the buttons lie outside the owner, which cannot relay
        // their mouse moves.
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = GetSafeHwnd();
        // With TTF_IDISHWND the id is the button's window handle, so the buttons must have been
        // created before this call.
        ti.uId = reinterpret_cast<UINT_PTR>(tip.first->GetSafeHwnd());
        ti.lpszText = strTip.GetBuffer();
        pTip->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
        strTip.ReleaseBuffer();
    }
}

int CFindBar::GetMinWidth()
{
    // With a text width of 40 this gives 2 * 42 + 125 = 209; before the buttons exist the text
    // width is 0 and the result 129.
    return 2 * (ButtonTextWidth() + 2) + 125;
}

void CFindBar::Search()
{
    if (m_pSink != nullptr)
        m_pSink->OnFind(m_btnMode1.GetCheck() == 0, GetText());
}

BOOL CFindBar::PreTranslateMessage(MSG* pMsg)
{
    // The test covers whatever message is addressed to the focused edit, not keys alone. It is
    // dispatched here and TRUE tells the message loop it is done; returning FALSE would dispatch
    // it a second time.
    if (m_edit.GetSafeHwnd() == NULL || ::GetFocus() != m_edit.GetSafeHwnd() || pMsg->hwnd != m_edit.GetSafeHwnd())
        return CWnd::PreTranslateMessage(pMsg);
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return TRUE;
}

void CFindBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The edit is the last child OnCreate makes, so its handle shows that the buttons exist as
    // well.
    if (m_edit.GetSafeHwnd() == NULL)
        return;
    if (cx < GetMinWidth() || cy < 2) {
        m_btnMode1.ShowWindow(SW_HIDE);
        m_btnMode2.ShowWindow(SW_HIDE);
        m_edit.ShowWindow(SW_HIDE);
        Invalidate();
        return;
    }
    // Laid out from the right edge. With cx 300 and w 43 the clear button starts at 284, the edit
    // at 176, the second kind at 132 and the first at 89.
    const int w = ButtonTextWidth() + 3;
    m_btnClear.MoveWindow(cx - 16, 3, 16, cy - 6);
    m_edit.MoveWindow(cx - 124, 3, 108, cy - 6);
    m_btnMode2.MoveWindow(cx - 125 - w, 2, w, cy - 4);
    m_btnMode1.MoveWindow(cx - 125 - 2 * w, 2, w, cy - 4);
    m_btnMode1.ShowWindow(SW_SHOW);
    m_btnMode2.ShowWindow(SW_SHOW);
    m_edit.ShowWindow(SW_SHOW);
}

void CFindBar::OnPaint()
{
    // Constructed before the colour test, because BeginPaint validates the update region;
    // returning without it would bring WM_PAINT back endlessly.
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, pColors->GetColor(kBackColor));
    CRect band(client.left, client.top + 2, client.right, client.bottom - 2);
    dc.FillSolidRect(&band, pColors->GetColor(kBandColor));
}

void CFindBar::OnTimer(UINT_PTR nIDEvent)
{
    // Keystrokes do not restart the timer, so a search comes at most about one period after a key,
    // and several keys within one period share it. Lowering the flag first keeps idle ticks from
    // searching again.
    if (nIDEvent == kTimer && m_bSearchPending) {
        m_bSearchPending = FALSE;
        PostMessage(FINDBAR_SEARCH_MESSAGE, 0, 0);
    }
    CWnd::OnTimer(nIDEvent);
}

LRESULT CFindBar::OnSearchMessage(WPARAM, LPARAM)
{
    Search();
    return 0;
}

void CFindBar::OnEditChange()
{
    const CString strText = GetText();
    // An immediate search also cancels a pending one, otherwise the next tick would repeat it with
    // the same text.
    if (m_bProgrammatic || strText.IsEmpty()) {
        m_bProgrammatic = FALSE;
        m_bSearchPending = FALSE;
        Search();
    } else {
        m_bSearchPending = TRUE;
    }
    // The clear button's check mirrors whether there is text; OnClear relies on it.
    m_btnClear.SetCheck(strText.IsEmpty() ? 0 : 1);
    Invalidate();
}

void CFindBar::OnModeButton(int nMode)
{
    SetMode(nMode);
    // Without text a change of kind is just shown, and the sink hears nothing.
    if (!GetText().IsEmpty())
        Search();
}

void CFindBar::OnMode1()
{
    OnModeButton(0);
}

void CFindBar::OnMode2()
{
    OnModeButton(1);
}

void CFindBar::OnClear()
{
    if (m_btnClear.GetCheck() == 0)
        return;
    // The edit's change notice searches with the empty text at once.
    m_edit.SetWindowText("");
}
