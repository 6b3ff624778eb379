#include "servers/CommStatusDlg.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "base/ModalGuard.h"
#include "servers/ServerGroupChangeSvcImpl.h"
#include "base/SysInfo.h"
#include "base/FrameServices.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "quotedata/StockMgr.h"
#include "servers/ChangeServerGroupDlg.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/FeedSystemStatus.h"
#include "servers/ReportDialogParts.h"
#include "servers/ServerGroupWaitDlg.h"
#include "servers/ServerModules.h"

#include <cstring>

namespace {
const UINT_PTR kTimerID = 430;
const UINT kTimerMs = 500;
const UINT kTestDone = 0x5A6;
const DWORD kButtonStyle = 0x1010;

const UINT kConnTimeID = 7030;
const UINT kStatusID = 7031;
const UINT kFrameTimeID = 7032;
const UINT kBytesID = 7033;
const UINT kFramesID = 7034;
const UINT kErrorsID = 7035;
const UINT kAddressesID = 7036;
const UINT kOutputID = 7037;
const UINT kHostsID = 7039;
const UINT kTestID = 7040;
const UINT kServerID = 7041;
const UINT kPushHostID = 7042;
const UINT kPullHostID = 7043;
const UINT kDBHostID = 7044;
const UINT kHtmlHostID = 7045;
const UINT kGroupID = 7046;
const UINT kGroupButtonID = 26085;

const UINT kStopCaption = 37075;
const UINT kNoHost = 37179;
const UINT kTesting = 37180;
const UINT kTestFinished = 37178;
const UINT kWaitingGroup = 64970;
const UINT kGroupMoved = 64971;
const UINT kToolMissing = 64979;

// The test's choices: the quote server's four hosts, then the login's server.
const UINT kHostItemFirst = 64974;
const int kCurrentServerItem = 4;
const UINT_PTR kWaitCloseTimer = 431;
const UINT kWaitCloseMs = 1000;
const int kGroupNotice = 18;
const int kGroupReady = 3;
const int kLoginItemChars = 128;

CString RecordText(const BYTE* pRecord, int nOffset)
{
    const char* pszText = reinterpret_cast<const char*>(pRecord + nOffset);
    return CString(pszText, static_cast<int>(strnlen(pszText, MUS_ZNS_TEXT_SIZE)));
}

CString LoginItem(int nItem)
{
    char szValue[kLoginItemChars] = {};
    if (!MUSGetLoginInfo(nItem, szValue, kLoginItemChars - 1))
        szValue[0] = '\0';
    return szValue;
}

// The host of an address that may carry a scheme, a port or a path.
CString HostOf(CString strAddress)
{
    strAddress.Trim();
    const int nScheme = strAddress.Find("://");
    if (nScheme >= 0)
        strAddress = strAddress.Mid(nScheme + 3);
    const int nEnd = strAddress.FindOneOf("/:");
    return nEnd >= 0 ? strAddress.Left(nEnd) : strAddress;
}

// The tools' output as the edit shows it: lines ending in CR LF.
CString EditText(const CRouteTest::COutput& output, LPCTSTR pszTool)
{
    if (output.bMissing) {
        CString strMissing;
        strMissing.Format(LoadResString(kToolMissing), pszTool);
        return strMissing + "\r\n";
    }
    CString strText(output.text.c_str(), static_cast<int>(output.text.size()));
    strText.Replace("\r\n", "\n");
    strText.Replace("\n", "\r\n");
    return strText;
}
}

BEGIN_MESSAGE_MAP(CCommStatusDlg, CXTResizeDialog)
    ON_WM_TIMER()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_COMMAND(kTestID, OnTest)
    ON_COMMAND(kGroupButtonID, OnServerGroup)
    ON_MESSAGE(kTestDone, OnTestDone)
    ON_MESSAGE(MUS_WM_NOTIFY, OnLoginNotify)
END_MESSAGE_MAP()

CCommStatusDlg::CCommStatusDlg(CWnd* pParent)
    : CXTResizeDialog(IDD, pParent, XT_RESIZE_NOSIZEICON), m_nState(0), m_bTestShown(FALSE), m_tLastFrame(-1),
      m_pService(std::make_shared<CServerGroupChangeSvcImpl>()), m_pWaitDlg(NULL), m_hIcon(NULL)
{
}

CCommStatusDlg::~CCommStatusDlg()
{
    m_test.Stop();
    delete m_pWaitDlg;
}

void CCommStatusDlg::SetConnState(int nState, LPCTSTR pszTip)
{
    m_nState = nState;
    m_strTip = pszTip != NULL ? pszTip : "";
    SetStatus(nState, pszTip);
}

void CCommStatusDlg::SetStatus(int nType, LPCTSTR pszText)
{
    if (nType < CS_CONNECTED || nType > CS_DISCONNECTED)
        return;
    m_strStatus = pszText != NULL ? pszText : "";
    if (nType == CS_CONNECTED) {
        if (ZNRTGetPullState() != 0)
            m_strStatus += "(HTTP)";
        m_strConnTime = CTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S");
        if (GetSafeHwnd() != NULL)
            RefreshServerInfo();
    }
    ShowStatus();
}

BOOL CCommStatusDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    m_hIcon = SetProgramIcon(this);
    m_wndOutput.SubclassDlgItem(kOutputID, this);
    m_wndHosts.SubclassDlgItem(kHostsID, this);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnTest.SubclassDlgItem(kTestID, this);
    m_btnGroup.SubclassDlgItem(kGroupButtonID, this);
    for (CXTButton* pButton : {&m_btnOK, &m_btnTest, &m_btnGroup})
        pButton->SetXButtonStyle(kButtonStyle);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kGroupButtonID, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
    SetResize(kOutputID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kHostsID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT);
    SetResize(kTestID, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    char szAddresses[128] = {};
    SetDlgItemText(kAddressesID, GetLocalIpList(szAddresses, sizeof szAddresses) ? szAddresses : "Undefined");
    FillTestHosts();
    RefreshServerInfo();
    ShowStatus();
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    return TRUE;
}

void CCommStatusDlg::FillTestHosts()
{
    m_wndHosts.ResetContent();
    for (int i = 0; i <= kCurrentServerItem; ++i)
        m_wndHosts.AddString(LoadResString(kHostItemFirst + static_cast<UINT>(i)));
    m_wndHosts.SetCurSel(kCurrentServerItem);
}

void CCommStatusDlg::GetCurrentServer(CString& strServer, CString& strPath)
{
    if (IsBrokerEdition())
        GetMgrZK()->GetLastServer(strServer, strPath, 0, TRUE);
    else
        GetMgrMus()->GetActiveServer(strServer, strPath);
}

void CCommStatusDlg::RefreshServerInfo()
{
    CString strServer;
    CString strPath;
    GetCurrentServer(strServer, strPath);
    SetDlgItemText(kServerID, strServer + " - " + strPath);
    BYTE record[MUS_ZNS_RECORD_SIZE] = {};
    GetMgrMus()->GetZNSInfo(record);
    SetDlgItemText(kPushHostID, RecordText(record, MUS_ZNS_RT_OFFSET));
    SetDlgItemText(kPullHostID, RecordText(record, MUS_ZNS_PULL_OFFSET));
    SetDlgItemText(kDBHostID, RecordText(record, MUS_ZNS_DB_OFFSET));
    SetDlgItemText(kHtmlHostID, RecordText(record, MUS_ZNS_HTML_OFFSET));
    const CString strGroupID = LoginItem(LIF_GROUPID);
    const CString strGroupName = LoginItem(LIF_GROUPNAME);
    CString strGroup = strGroupID;
    if (!strGroupName.IsEmpty())
        strGroup.Format("%s[%s]", (LPCTSTR)strGroupID, (LPCTSTR)strGroupName);
    SetDlgItemText(kGroupID, strGroup);
}

void CCommStatusDlg::ShowStatus()
{
    if (GetSafeHwnd() == NULL)
        return;
    SetDlgItemText(kStatusID, m_strStatus);
    SetDlgItemText(kConnTimeID, m_strConnTime);
}

void CCommStatusDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWaitCloseTimer) {
        CloseWaitDlg();
        return;
    }
    if (nIDEvent != kTimerID) {
        CXTResizeDialog::OnTimer(nIDEvent);
        return;
    }
    if (!IsWindowVisible())
        return;
    int nFrames = 0;
    int nBytes = 0;
    int nErrors = 0;
    LONGLONG tLast = 0;
    ZNGetFrameSummary(nFrames, nBytes, nErrors, tLast);
    if (tLast != 0 && tLast != m_tLastFrame) {
        SetDlgItemText(kFrameTimeID, CTime(static_cast<time_t>(tLast)).Format("%H:%M:%S"));
        m_tLastFrame = tLast;
    }
    SetDlgItemInt(kBytesID, static_cast<UINT>(nBytes), TRUE);
    SetDlgItemInt(kFramesID, static_cast<UINT>(nFrames), TRUE);
    SetDlgItemInt(kErrorsID, static_cast<UINT>(nErrors), TRUE);
}

void CCommStatusDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CXTResizeDialog::OnShowWindow(bShow, nStatus);
    KillTimer(kTimerID);
    if (!bShow)
        return;
    RefreshServerInfo();
    ShowStatus();
    SetTimer(kTimerID, kTimerMs, NULL);
}

void CCommStatusDlg::OnOK()
{
    KillTimer(kTimerID);
    CXTResizeDialog::OnOK();
}

void CCommStatusDlg::OnCancel()
{
    KillTimer(kTimerID);
    CXTResizeDialog::OnCancel();
}

void CCommStatusDlg::OnPaint()
{
    if (!PaintIconWhenMinimised(this, m_hIcon))
        CXTResizeDialog::OnPaint();
}

void CCommStatusDlg::OnTest()
{
    if (IsTestRunning()) {
        m_test.Stop();
        FinishTest();
        return;
    }
    const int nSel = m_wndHosts.GetCurSel();
    CString strHost;
    if (nSel == kCurrentServerItem) {
        CString strPath;
        GetCurrentServer(strHost, strPath);
    } else if (nSel >= 0 && nSel < kCurrentServerItem) {
        const UINT nHostIDs[] = {kPushHostID, kPullHostID, kDBHostID, kHtmlHostID};
        GetDlgItemText(nHostIDs[nSel], strHost);
    }
    strHost = HostOf(strHost);
    if (strHost.IsEmpty() || !CRouteTest::IsTestHost(strHost)) {
        ShowTopMessageStr(LoadResString(kNoHost), this, MB_OK);
        return;
    }
    if (!m_test.Start(strHost, GetSafeHwnd(), kTestDone))
        return;
    m_strTestHost = strHost;
    m_bTestShown = TRUE;
    m_btnTest.GetWindowText(m_strTestCaption);
    m_btnTest.SetWindowText(LoadResString(kStopCaption));
    CString strChoice;
    m_wndHosts.GetWindowText(strChoice);
    m_wndOutput.SetWindowText("");
    AppendOutput(strChoice + " " + strHost + "\r\n" + LoadResString(kTesting) + "\r\n");
}

LRESULT CCommStatusDlg::OnTestDone(WPARAM wParam, LPARAM lParam)
{
    // A stopped test's message may still come: it is not this test's.
    if (!m_bTestShown || lParam != m_test.GetNumber())
        return 0;
    CRouteTest::COutput ping;
    CRouteTest::COutput route;
    m_test.TakeOutputs(ping, route);
    if (wParam == 1)
        AppendOutput(EditText(ping, "ping") + EditText(route, "traceroute") + LoadResString(kTestFinished) + "\r\n");
    FinishTest();
    return 0;
}

void CCommStatusDlg::FinishTest()
{
    m_bTestShown = FALSE;
    m_btnTest.SetWindowText(m_strTestCaption);
    m_strTestHost.Empty();
}

void CCommStatusDlg::AppendOutput(const CString& strText)
{
    const int nEnd = m_wndOutput.GetWindowTextLength();
    m_wndOutput.SetSel(nEnd, nEnd);
    m_wndOutput.ReplaceSel(strText);
}

void CCommStatusDlg::OnServerGroup()
{
    if (!m_pService)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CChangeServerGroupDlg dlg(m_pService, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Nothing moves without a group, so nothing is waited for.
    if (!IsFeedSwitching() && !dlg.GetNextServerGroupID().IsEmpty()) {
        if (m_pWaitDlg == NULL) {
            m_pWaitDlg = new CServerGroupWaitDlg(this);
            m_pWaitDlg->Create(CServerGroupWaitDlg::IDD, this);
        }
        CString strText;
        strText.Format(LoadResString(kWaitingGroup), (LPCTSTR)dlg.GetNextServerGroupID());
        m_pWaitDlg->SetGroupID(dlg.GetNextServerGroupID());
        m_pWaitDlg->SetText(strText);
        m_pWaitDlg->ShowWindow(SW_SHOW);
    }
    Invalidate();
}

LRESULT CCommStatusDlg::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    if (wParam != MUS_NOTIFY_COMMAND || pRecord == NULL || m_pWaitDlg == NULL)
        return 0;
    int nNotice = 0;
    std::memcpy(&nNotice, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof nNotice);
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    if (nNotice != kGroupNotice || std::atoi(pszText) != kGroupReady)
        return 0;
    CString strText;
    strText.Format(LoadResString(kGroupMoved), (LPCTSTR)m_pWaitDlg->GetGroupID());
    m_pWaitDlg->SetText(strText);
    Invalidate();
    // The window reads the line for a second before it goes.
    SetTimer(kWaitCloseTimer, kWaitCloseMs, NULL);
    return 0;
}

void CCommStatusDlg::CloseWaitDlg()
{
    KillTimer(kWaitCloseTimer);
    if (m_pWaitDlg == NULL)
        return;
    m_pWaitDlg->DestroyWindow();
    delete m_pWaitDlg;
    m_pWaitDlg = NULL;
}

void CCommStatusDlg::OnDestroy()
{
    if (IsTestRunning()) {
        m_test.Stop();
        FinishTest();
    }
    if (m_wndHosts.GetSafeHwnd() != NULL)
        m_wndHosts.ResetContent();
    KillTimer(kTimerID);
    CloseWaitDlg();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CXTResizeDialog::OnDestroy();
}
