#include "trade/reports/QueryLoginPanel.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/MainWindow.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "servers/ServerModules.h"
#include "trade/reports/ReportViewBase.h"

#include <cstring>

namespace {

const CMULog s_log;

const int kBackColor = 20;
const int kTextColor = 335;
const int kAccountDigits = 7;
const int kPasswordLimit = 10;
const int kHeadingGap = 80;
const int kLabelGap = 8;

const UINT kLabelIDs[2][4] = { { 50242, 50243, 0, 0 }, { 50244, 50245, 50246, 50247 } };
const UINT kHeadingIDs[2] = { 50251, 50252 };
const UINT kButtonIDs[3] = { 50248, 50249, 50250 };

const UINT kStatusText = 50275;
const UINT kEmptyAccount = 57605;
const UINT kConfirmDiffers = 50277;
const UINT kNoAnswerRecord = 50273;
const UINT kPasswordChanged = 50309;

template <size_t N>
void CopyField(char (&field)[N], const CString& strText, int nMax)
{
    memset(field, 0, N);
    strncpy(field, strText, static_cast<size_t>(nMax) < N - 1 ? static_cast<size_t>(nMax) : N - 1);
}

CString LoadText(UINT nID)
{
    CString str;
    if (nID != 0)
        str.LoadString(nID);
    return str;
}

BOOL IsDigits(const CString& str)
{
    if (str.IsEmpty())
        return FALSE;
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] < '0' || str[i] > '9')
            return FALSE;
    }
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CQueryLoginPanel, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_EN_CHANGE(IDC_QUERYLOGIN_ACCOUNT, OnAccountChange)
    ON_COMMAND(IDC_QUERYLOGIN_SEND, OnSend)
    ON_COMMAND(IDC_QUERYLOGIN_CANCEL, OnCancelButton)
    ON_COMMAND(IDC_QUERYLOGIN_CLEAR, OnClear)
    ON_COMMAND(ID_QUERYLOGIN_ESCAPE, OnEscape)
    ON_MESSAGE(WM_QUERYLOGIN_COLORSCHEME, OnColorScheme)
    ON_MESSAGE(WM_QUERYLOGIN_INVALIDATE, OnInvalidateMsg)
    ON_MESSAGE(VEX_WM_NOTIFY, OnVexResult)
    ON_MESSAGE(WM_QUERYLOGIN_CANCEL, OnCancelMsg)
    ON_MESSAGE(WM_QUERYLOGIN_REFOCUS, OnRefocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_QUERYLOGIN_ACCOUNT, IDC_QUERYLOGIN_CONFIRM, OnFieldKillFocus)
END_MESSAGE_MAP()

CQueryLoginPanel::CQueryLoginPanel()
{
    memset(&m_verify, 0, sizeof m_verify);
    memset(&m_change, 0, sizeof m_change);
}

int CQueryLoginPanel::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcZero(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        if (!m_frames[i].Create("", WS_CHILD | WS_BORDER | WS_TABSTOP, rcZero, this, IDC_QUERYLOGIN_FRAME1 + i))
            return -1;
        DWORD dwStyle = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | (i > 0 ? ES_PASSWORD : 0);
        if (!m_edits[i].Create(dwStyle, rcZero, this, IDC_QUERYLOGIN_ACCOUNT + i))
            return -1;
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_buttons[i].Create("", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_OWNERDRAW, rcZero, this, IDC_QUERYLOGIN_SEND + i))
            return -1;
    }
    m_font.ResetFontSize();
    return 0;
}

void CQueryLoginPanel::SetMode(int nMode)
{
    m_nMode = nMode == ChangePassword ? ChangePassword : Login;
}

void CQueryLoginPanel::SetTitle(CString strTitle)
{
    if (GetSafeHwnd() != NULL) {
        Edit(AccountField).SetLimitText(kAccountDigits);
        Edit(PasswordField).SetLimitText(kPasswordLimit);
    }
    m_strTitle = strTitle;
    LoadLabels();
    RecalcLayout();
}

void CQueryLoginPanel::LoadLabels()
{
    for (int i = 0; i < 4; ++i)
        m_strLabels[i] = LoadText(kLabelIDs[m_nMode][i]);
    m_strHeading = LoadText(kHeadingIDs[m_nMode]);
    if (GetSafeHwnd() == NULL)
        return;
    for (int i = 0; i < 3; ++i)
        m_buttons[i].SetWindowText(LoadText(kButtonIDs[i]));
}

void CQueryLoginPanel::ClearFields()
{
    ClearTexts();
    if (GetSafeHwnd() != NULL) {
        for (CQueryLoginEdit& edit : m_edits)
            edit.SetWindowText("");
    }
    if (IMainWindow* pFrame = GetMainFrame()) {
        pFrame->SetQueryAccount("", "");
        pFrame->SetQueryLoggedIn(FALSE);
    }
}

void CQueryLoginPanel::ClearTexts()
{
    m_strAccount.Empty();
    m_strPassword.Empty();
    m_strNewPassword.Empty();
    m_strConfirm.Empty();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

IMainWindow* CQueryLoginPanel::GetMainFrame()
{
    return GetSafeHwnd() != NULL ? GetMainWindowOf(this) : NULL;
}

CWnd* CQueryLoginPanel::FieldWindow(int nField)
{
    if (nField >= AccountField && nField <= ConfirmField)
        return &Edit(nField);
    if (nField >= SendButton && nField <= ClearButton)
        return &m_buttons[nField - SendButton];
    return NULL;
}

int CQueryLoginPanel::FieldOf(HWND hWnd)
{
    for (int n = AccountField; n <= ClearButton; ++n) {
        if (hWnd != NULL && FieldWindow(n)->GetSafeHwnd() == hWnd)
            return n;
    }
    return 0;
}

void CQueryLoginPanel::SetFieldFocus(int n)
{
    if (n != 0 || m_nField >= SendButton)
        m_nField = n != 0 ? n : AccountField;
    CWnd* pWnd = FieldWindow(m_nField);
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    pWnd->SetFocus();
    if (m_nField <= ConfirmField)
        Edit(m_nField).SetSel(0, -1);
}

void CQueryLoginPanel::ReadFields()
{
    CString strAccount;
    Edit(AccountField).GetWindowText(strAccount);
    if (IsDigits(strAccount) && strAccount.GetLength() != kAccountDigits && strAccount.GetLength() <= 9) {
        const long nValue = strtol(strAccount, NULL, 10);
        if (nValue != 0) {
            strAccount.Format("%.7ld", nValue);
            Edit(AccountField).SetWindowText(strAccount);
        }
    }
    m_strAccount = strAccount;
    Edit(PasswordField).GetWindowText(m_strPassword);
    Edit(NewPasswordField).GetWindowText(m_strNewPassword);
    Edit(ConfirmField).GetWindowText(m_strConfirm);
}

void CQueryLoginPanel::OnSend()
{
    if (m_bPending)
        return;
    ReadFields();
    m_bTyped = FALSE;
    const int nFocus = FieldOf(::GetFocus());
    const CString strStatus = LoadText(kStatusText);
    CString strKeptAccount, strKeptPassword;
    if (IMainWindow* pFrame = GetMainFrame())
        pFrame->GetQueryAccount(strKeptAccount, strKeptPassword);
    if (m_strAccount.IsEmpty()) {
        ShowMessage(kEmptyAccount);
        SetFieldFocus(AccountField);
        return;
    }
    if (m_nMode == Login) {
        if (m_strAccount == strKeptAccount) {
            SendLogin(m_strPassword.IsEmpty() ? strKeptPassword : m_strPassword);
        } else if (nFocus == AccountField && m_strPassword.IsEmpty()) {
            Edit(PasswordField).SetWindowText(m_strPassword);
            SetFieldFocus(PasswordField);
            return;
        } else {
            SendLogin(m_strPassword);
        }
    } else {
        if (::GetFocus() == NULL)
            return;
        if (nFocus == AccountField && m_strPassword.IsEmpty()) {
            SetFieldFocus(PasswordField);
            return;
        }
        if (nFocus == PasswordField && m_strNewPassword.IsEmpty()) {
            SetFieldFocus(NewPasswordField);
            return;
        }
        if (nFocus == NewPasswordField && m_strConfirm.IsEmpty()) {
            SetFieldFocus(ConfirmField);
            return;
        }
        if (m_strNewPassword != m_strConfirm) {
            ShowMessage(kConfirmDiffers);
            SetFieldFocus(ConfirmField);
            return;
        }
        SendChange();
    }
    StartPending(strStatus);
}

void CQueryLoginPanel::SendLogin(const CString& strPassword)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("Send Login account Message to Server\n");
    CString strName, strEntry, strAccount, strKey;
    CReportViewBase::GetQueryInfoOf(GetParent(), strName, strEntry, strAccount, strKey, 0);
    CopyField(m_verify.szName, strName, VEX_NAME_SIZE - 1);
    CopyField(m_verify.szEntry, strEntry, VEX_NAME_SIZE - 1);
    CopyField(m_verify.szAccount, m_strAccount, VEX_ACCOUNT_SIZE - 1);
    CAppSettings* pSettings = GetAppSettings();
    CopyField(m_verify.szUser, pSettings != NULL ? pSettings->GetSetName() : CString(), VEX_USER_SIZE - 1);
    CopyField(m_verify.szPassword, strPassword, kPasswordLimit);
    m_strSentPassword = CString(m_verify.szPassword);
    VEXVerify(&m_verify, &m_hQuery);
    // The request has gone: no copy of the password stays in it.
    memset(m_verify.szPassword, 0, sizeof m_verify.szPassword);
}

void CQueryLoginPanel::SendChange()
{
    s_log(MULOG_LEVEL_SUMMARY).Write("Send Modify account Message to Server\n");
    CString strName, strEntry, strAccount, strKey;
    CReportViewBase::GetQueryInfoOf(GetParent(), strName, strEntry, strAccount, strKey, 0);
    CopyField(m_change.szName, strName, VEX_NAME_SIZE - 1);
    CopyField(m_change.szEntry, strEntry, VEX_NAME_SIZE - 1);
    CopyField(m_change.szAccount, m_strAccount, VEX_ACCOUNT_SIZE - 1);
    CopyField(m_change.szOldPassword, m_strPassword, kPasswordLimit);
    CopyField(m_change.szNewPassword, m_strNewPassword, kPasswordLimit);
    m_strSentPassword = CString(m_change.szNewPassword);
    VEXChangePwd(&m_change, &m_hQuery);
    memset(m_change.szOldPassword, 0, sizeof m_change.szOldPassword);
    memset(m_change.szNewPassword, 0, sizeof m_change.szNewPassword);
}

void CQueryLoginPanel::StartPending(const CString& strStatus)
{
    IMainWindow* pFrame = GetMainFrame();
    if (pFrame != NULL && pFrame->GetStatusBar() != NULL) {
        pFrame->GetFrameWnd()->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(strStatus.GetString()));
        reinterpret_cast<CWnd*>(pFrame->GetStatusBar())->UpdateWindow();
    }
    m_bPending = TRUE;
    EnableButtons(FALSE);
}

void CQueryLoginPanel::EndPending(int nFocus)
{
    SetFieldFocus(nFocus);
    EnableButtons(TRUE);
    m_bPending = FALSE;
    VEXRelease(m_hQuery);
    m_hQuery = 0;
    m_strSentPassword.Empty();
}

void CQueryLoginPanel::EnableButtons(BOOL bEnable)
{
    for (CQueryLoginButton& button : m_buttons) {
        if (button.GetSafeHwnd() != NULL)
            button.EnableWindow(bEnable);
    }
}

LRESULT CQueryLoginPanel::OnVexResult(WPARAM wParam, LPARAM lParam)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("Get Server Notify\n");
    if (m_hQuery == 0 || static_cast<unsigned long>(lParam) != m_hQuery)
        return 0;
    int nFocus = AccountField;
    if (wParam != 0) {
        switch (wParam) {
        case 1:
            ShowMessage(50276);
            break;
        case 2:
        case 9:
            ShowMessage(50308);
            break;
        case 3:
            ShowMessage(57607);
            break;
        case 4:
            ShowMessage(57606);
            break;
        case 5:
            ShowMessage(50304);
            break;
        default:
            break;
        }
        EndPending(nFocus);
        return 0;
    }
    IMainWindow* pFrame = GetMainFrame();
    if (pFrame != NULL)
        pFrame->GetFrameWnd()->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    long nState = -1;
    if (m_nMode == Login) {
        IVEXVerify* pVerify = NULL;
        if (!VEXGetInterfaceVerify(m_hQuery, &pVerify) || pVerify == NULL) {
            EndPending(nFocus);
            return 0;
        }
        const BYTE* pResult = pVerify->GetResult();
        if (pResult == NULL) {
            ShowMessage(kNoAnswerRecord);
            EndPending(nFocus);
            return 0;
        }
        int32_t nValue = 0;
        memcpy(&nValue, pResult + VEX_VERIFY_STATE_OFFSET, sizeof nValue);
        nState = nValue;
    } else {
        IVEXChangePasswd* pChange = NULL;
        if (!VEXGetInterfaceChangePasswd(m_hQuery, &pChange) || pChange == NULL) {
            EndPending(nFocus);
            return 0;
        }
        nState = pChange->GetState();
    }
    switch (nState) {
    case VEX_STATE_ACCEPTED: {
        if (m_nMode == Login) {
            if (pFrame != NULL) {
                pFrame->SetQueryAccount(m_strAccount, m_strSentPassword);
                pFrame->SetQueryLoggedIn(TRUE);
            }
        } else {
            CString strKeptAccount, strKeptPassword;
            if (pFrame != NULL) {
                pFrame->GetQueryAccount(strKeptAccount, strKeptPassword);
                if (strKeptAccount == m_strAccount)
                    pFrame->SetQueryAccount(m_strAccount, m_strSentPassword);
            }
            ShowMessage(kPasswordChanged);
        }
        if (CWnd* pParent = GetParent())
            pParent->PostMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
        m_strAccount.Empty();
        m_strPassword.Empty();
        m_strNewPassword.Empty();
        break;
    }
    case 7:
        ShowMessage(50300);
        break;
    case 8:
        ShowMessage(50301);
        nFocus = PasswordField;
        break;
    case 9:
        ShowMessage(50302);
        break;
    case 10:
        ShowMessage(57604);
        break;
    case 12:
        ShowMessage(50303);
        break;
    default:
        break;
    }
    EndPending(nFocus);
    Invalidate();
    return 0;
}

void CQueryLoginPanel::OnEscape()
{
    if (!m_bPending) {
        OnCancelButton();
        return;
    }
    VEXRelease(m_hQuery);
    m_hQuery = 0;
    m_strSentPassword.Empty();
    EnableButtons(TRUE);
    m_bPending = FALSE;
    if (IMainWindow* pFrame = GetMainFrame())
        pFrame->GetFrameWnd()->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
}

LRESULT CQueryLoginPanel::OnCancelMsg(WPARAM, LPARAM)
{
    OnEscape();
    return 0;
}

void CQueryLoginPanel::OnCancelButton()
{
    IMainWindow* pFrame = GetMainFrame();
    if (pFrame == NULL)
        return;
    pFrame->SetQueryAccount("", "");
    pFrame->SetQueryLoggedIn(FALSE);
    CString strUrl;
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pFrame->GetTradeModuleUrl(pApp->GetTradeType(), strUrl))
        pFrame->OpenUrl(strUrl, 0);
}

void CQueryLoginPanel::OnClear()
{
    ClearFields();
    SetFieldFocus(AccountField);
}

void CQueryLoginPanel::OnAccountChange()
{
    CQueryLoginEdit& account = Edit(AccountField);
    if (!account.IsWindowVisible() || ::GetFocus() != account.GetSafeHwnd())
        return;
    if (!m_bTyped) {
        SetFieldFocus(AccountField);
        return;
    }
    m_bTyped = FALSE;
    CString strText;
    account.GetWindowText(strText);
    if (strText.GetLength() == kAccountDigits) {
        ReadFields();
        SetFieldFocus(PasswordField);
    }
}

void CQueryLoginPanel::OnFieldKillFocus(UINT nID)
{
    CString* pTexts[4] = { &m_strAccount, &m_strPassword, &m_strNewPassword, &m_strConfirm };
    const int nIndex = static_cast<int>(nID) - IDC_QUERYLOGIN_ACCOUNT;
    if (nIndex >= 0 && nIndex < 4)
        m_edits[nIndex].GetWindowText(*pTexts[nIndex]);
}

LRESULT CQueryLoginPanel::OnColorScheme(WPARAM, LPARAM)
{
    for (CQueryLoginButton& button : m_buttons)
        button.Invalidate();
    Invalidate();
    return 0;
}

LRESULT CQueryLoginPanel::OnInvalidateMsg(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}

LRESULT CQueryLoginPanel::OnRefocus(WPARAM, LPARAM)
{
    SetFieldFocus(m_nField);
    return 0;
}

void CQueryLoginPanel::NextField(BOOL bBack)
{
    static const int kLoginOrder[] = { AccountField, PasswordField, SendButton, CancelButton, ClearButton };
    static const int kChangeOrder[] = { AccountField, PasswordField, NewPasswordField, ConfirmField, SendButton,
        CancelButton, ClearButton };
    const int* pOrder = m_nMode == Login ? kLoginOrder : kChangeOrder;
    const int nCount = m_nMode == Login ? 5 : 7;
    const int nCurrent = FieldOf(::GetFocus());
    if (nCurrent == 0) {
        if (!bBack)
            SetFieldFocus(AccountField);
        return;
    }
    int nAt = 0;
    while (nAt < nCount && pOrder[nAt] != nCurrent)
        ++nAt;
    nAt = (nAt + (bBack ? nCount - 1 : 1)) % nCount;
    SetFieldFocus(pOrder[nAt]);
}

BOOL CQueryLoginPanel::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_RETURN:
            OnSend();
            return TRUE;
        case VK_MULTIPLY:
            OnClear();
            return TRUE;
        case VK_TAB:
            NextField(GetKeyState(VK_SHIFT) < 0);
            return TRUE;
        default:
            break;
        }
    } else if (pMsg->message == WM_SYSKEYDOWN) {
        switch (pMsg->wParam) {
        case 'A':
            SetFieldFocus(AccountField);
            return TRUE;
        case 'P':
            SetFieldFocus(PasswordField);
            return TRUE;
        case 'N':
            SetFieldFocus(NewPasswordField);
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CQueryLoginPanel::ShowMessage(UINT nID)
{
    ShowMessageID(this, nID, MB_OK);
}

void CQueryLoginPanel::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0)
        RecalcLayout();
}

void CQueryLoginPanel::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    CClientDC dc(this);
    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    CFont* pOld = NULL;
    if (pFonts != NULL && pFonts->GetDefaultFontRef(m_font.GetFontSize(), &pRef) && pRef != NULL)
        pOld = dc.SelectObject(pRef->GetFont());
    const int nFields = m_nMode == Login ? 2 : 4;
    int nLabelWidth = 0;
    int nLine = dc.GetTextExtent("0").cy;
    for (int i = 0; i < nFields; ++i) {
        CSize size = dc.GetTextExtent(m_strLabels[i].IsEmpty() ? CString("0") : m_strLabels[i]);
        nLabelWidth = std::max(nLabelWidth, static_cast<int>(size.cx));
        nLine = std::max(nLine, static_cast<int>(size.cy));
    }
    nLine += 6;
    const int nFieldWidth = dc.GetTextExtent("0000000000000").cx;
    CSize buttonSizes[3];
    for (int i = 0; i < 3; ++i) {
        CString strText;
        m_buttons[i].GetWindowText(strText);
        buttonSizes[i] = dc.GetTextExtent(strText.IsEmpty() ? CString("00") : strText);
        buttonSizes[i].cx += 16;
        buttonSizes[i].cy += 8;
    }
    if (pOld != NULL)
        dc.SelectObject(pOld);

    const int nBlockWidth = nLabelWidth + kLabelGap + nFieldWidth;
    const int nBlockHeight = nFields * nLine;
    const int x = rcClient.left + (rcClient.Width() - nBlockWidth) / 2;
    const int y = rcClient.top + (rcClient.Height() - nBlockHeight) / 2;
    m_rcTitle.SetRect(rcClient.left, rcClient.top, rcClient.right, y - nLine);
    m_rcText.SetRect(x - kLabelGap, y - nLine / 2, x + nBlockWidth + kLabelGap, y + nBlockHeight + kLabelGap);
    for (int i = 0; i < 4; ++i) {
        const BOOL bShown = i < nFields;
        m_rcLabels[i].SetRect(x, y + i * nLine, x + nLabelWidth, y + (i + 1) * nLine);
        CRect rcField(x + nLabelWidth + kLabelGap, y + i * nLine + 1, x + nBlockWidth, y + (i + 1) * nLine - 1);
        CRect rcFrame = rcField;
        rcFrame.InflateRect(1, 1);
        m_edits[i].MoveWindow(rcField);
        m_frames[i].MoveWindow(rcFrame);
        m_edits[i].ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        m_frames[i].ShowWindow(bShown ? SW_SHOW : SW_HIDE);
    }
    const int nGap = buttonSizes[1].cx / 4;
    const int nRowTop = m_rcText.bottom + nLine / 2;
    const int nCancelLeft = rcClient.left + (rcClient.Width() - buttonSizes[1].cx) / 2;
    CRect rcCancel(nCancelLeft, nRowTop, nCancelLeft + buttonSizes[1].cx, nRowTop + buttonSizes[1].cy);
    CRect rcSend(rcCancel.left - nGap - buttonSizes[0].cx, nRowTop, rcCancel.left - nGap, nRowTop + buttonSizes[0].cy);
    CRect rcClear(rcCancel.right + nGap, nRowTop, rcCancel.right + nGap + buttonSizes[2].cx, nRowTop + buttonSizes[2].cy);
    m_buttons[0].MoveWindow(rcSend);
    m_buttons[1].MoveWindow(rcCancel);
    m_buttons[2].MoveWindow(rcClear);
    m_rcButtons.UnionRect(rcSend, rcClear);
    Invalidate();
}

void CQueryLoginPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    CColorSet* pColors = GetColorSetOf(this);
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kBackColor) : GetSysColor(COLOR_WINDOW);
    const COLORREF crText = pColors != NULL ? pColors->GetColor(kTextColor) : GetSysColor(COLOR_WINDOWTEXT);
    dc.FillSolidRect(rcClient, crBack);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(crText);

    // The heading keeps the device context's own font.
    CRect rcHeading(rcClient.left, m_rcButtons.bottom + kHeadingGap, rcClient.right, rcClient.bottom);
    dc.DrawText(m_strHeading, rcHeading, DT_CENTER | DT_TOP | DT_SINGLELINE);

    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    CFont* pFont = pFonts != NULL && pFonts->GetDefaultFontRef(m_font.GetFontSize(), &pRef) && pRef != NULL
        ? pRef->GetFont()
        : NULL;
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    dc.Draw3dRect(m_rcText, crText, crText);
    dc.DrawText(m_strTitle, m_rcTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const int nFields = m_nMode == Login ? 2 : 4;
    for (int i = 0; i < nFields; ++i)
        dc.DrawText(m_strLabels[i], m_rcLabels[i], DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (pOld != NULL)
        dc.SelectObject(pOld);

    // A field being typed in keeps what is typed; the others show the
    // panel's texts, the account the kept one while the panel has none.
    CString strKeptAccount, strKeptPassword;
    if (IMainWindow* pFrame = GetMainFrame())
        pFrame->GetQueryAccount(strKeptAccount, strKeptPassword);
    const CString* pTexts[4] = { &m_strAccount, &m_strPassword, &m_strNewPassword, &m_strConfirm };
    const HWND hFocus = ::GetFocus();
    for (int i = 0; i < 4; ++i) {
        if (pFont != NULL)
            m_edits[i].SetFont(pFont, FALSE);
        if (m_edits[i].GetSafeHwnd() == hFocus)
            continue;
        const CString strWanted = i == 0 && m_strAccount.IsEmpty() ? strKeptAccount : *pTexts[i];
        CString strShown;
        m_edits[i].GetWindowText(strShown);
        if (strShown != strWanted)
            m_edits[i].SetWindowText(strWanted);
    }
}
