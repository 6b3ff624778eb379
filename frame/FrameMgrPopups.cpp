// The frame manager's popups: the system popup (logout, upgrade, the login
// server's notices), the server warning and message popups, and the order
// and fill report toasts with the report list.
#include "frame/FrameMgr.h"

#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "frame/ActReportBuilder.h"
#include "frame/ActReportPopup.h"
#include "frame/PopupMsgEdit.h"
#include "frame/PopupPlacement.h"
#include "frame/MainFrame.h"
#include "html/AppSettings.h"
#include "html/UpgradeNoticeDlg.h"
#include "html/WinActReportDlg.h"
#include "html/user/UserInfoDlg.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"
#include "trade/RUVServiceInfo.h"
#include "trade/WebLink.h"

#include <cstdlib>
#include <vector>

namespace {
const CMULog s_log;
const int kLogInfo = 64;
const int kLogPopup = 256;

const UINT kAppTitle = 57344;
const UINT kCaptionFirst = 37027;
const UINT kLinkDefault = 37065;
const UINT kLogoutLink = 37067;
const UINT kForceUpgradeText = 37068;
const UINT kHomeAddress = 37094;
const UINT kInstallQuestion = 37043;
const UINT kSetupMissing = 37044;
const UINT kProgramIcon = 2;
const UINT kCloseIcon = 6545;
const UINT kLinkIcon = 6546;

const UINT kIdLogoutLink = 6540;
const UINT kIdSysMsgLink = 6541;
const UINT kIdClose = 6542;
const UINT kIdTitle = 6543;
const UINT kIdLinkIcon = 6544;
const UINT kIdUpgradeFirst = 6623;
const UINT kIdUpgradeLast = 6625;
const int kPopupWidth = 300;
const int kPopupHeight = 130;
const int kPopupHeightLinked = 170;
const UINT kMsgBoxID = 1;
const COLORREF kLinkColor = RGB(0, 61, 178);
const COLORREF kCaptionColor = RGB(178, 61, 0);
const COLORREF kMsgBoxBack = RGB(250, 250, 190);

const UINT kRptCaptionOrder = 37235;
const UINT kRptCaptionFill = 37236;
const UINT kRptCaptionOther = 37237;
const UINT kRptCaptionFailed = 37239;
const UINT kRptViewLink = 37238;
const UINT kRptCloseAll = 37240;
const UINT kRptTimeLabel = 37258;
const UINT kRptIcon = 4;
const UINT kIdRptCloseAll = 6698;
const UINT kIdRptView = 6701;
const UINT kIdRptClose = 6702;
const int kRptWidth = 282;
const int kRptHeight = 168;
const int kRptHeightTall = 198;
const COLORREF kRptFrame = RGB(236, 233, 217);
const COLORREF kRptBorder = RGB(172, 168, 153);
const COLORREF kRptPanelBuy = RGB(254, 244, 244);
const COLORREF kRptPanelSell = RGB(225, 244, 253);
const COLORREF kRptTextBuy = RGB(255, 50, 50);
const COLORREF kRptTextSell = RGB(39, 92, 200);
const COLORREF kBlack = RGB(0, 0, 0);

// An order window's notice (lParam the owner), the report button, the order
// windows' failed orders (lParam a pointer array of COrder).
const UINT kMsgOrderNotice = 0x5C4;
const UINT kMsgToggleActReportList = 0x5CA;
const UINT kMsgOrdersFailed = 0x536;
const UINT kMsgKitNotice = 0x2861;
const UINT kMsgKitNotice2 = 0x8065;

LOGFONT ArialFont(LONG lHeight)
{
    LOGFONT lf = {};
    lf.lfHeight = lHeight;
    ::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    return lf;
}

// The item keeps its own copy of the icon.
void SetPackIcon(CXTPPopupItem* pItem, UINT nID, int nSize)
{
    HICON hIcon = static_cast<HICON>(
        ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nID), IMAGE_ICON, nSize, nSize, 0));
    if (hIcon == NULL)
        return;
    pItem->SetIcon(hIcon);
    ::DestroyIcon(hIcon);
}

CXTPPopupItem* AddTextItem(CXTPPopupControl& popup, CRect rect, LPCTSTR lpszText, LOGFONT& lf, COLORREF clrText)
{
    CXTPPopupItem* pItem = popup.AddItem(new CXTPPopupItem(rect, lpszText));
    pItem->SetTextFont(&lf);
    pItem->SetTextColor(clrText);
    return pItem;
}

CXTPPopupItem* AddIconItem(CXTPPopupControl& popup, CRect rect, UINT nIcon, int nSize, int nID, BOOL bButton)
{
    CXTPPopupItem* pItem = popup.AddItem(new CXTPPopupItem(rect));
    SetPackIcon(pItem, nIcon, nSize);
    pItem->SetButton(bButton);
    if (nID != 0)
        pItem->SetID(nID);
    return pItem;
}

// The sequence number of kind-2 link data "text,N"; 0 when there is none.
UINT SysMsgSequence(const CString& strLinkText)
{
    CStringArray parts;
    SplitString(strLinkText, parts, ',');
    if (parts.GetSize() < 2)
        return 0;
    const CString& strNumber = parts[1];
    char* pEnd = NULL;
    unsigned long nValue = std::strtoul(strNumber, &pEnd, 10);
    if (pEnd == strNumber.GetString() || *pEnd != '\0' || strNumber[0] == '-')
        return 0;
    return static_cast<UINT>(nValue);
}

void LogReport(const char* pszWhere, const COrder& order)
{
    if (order.m_nTradeType == 8 || order.m_nTradeType == 10)
        s_log(kLogInfo).Write("CFrameMgr::ShowActWarnning show %s!! - %s,%s,%s,%s,%d", pszWhere,
            (LPCTSTR)order.m_strUID, (LPCTSTR)order.m_strSymbol, (LPCTSTR)order.m_strSymbol2,
            (LPCTSTR)order.m_strOrderNo, order.m_nReportFlags);
    else
        s_log(kLogInfo).Write("CFrameMgr::ShowActWarnning show %s!! - %s,%s,%s,%d", pszWhere,
            (LPCTSTR)order.m_strUID, (LPCTSTR)order.m_strSymbol, (LPCTSTR)order.m_strOrderNo, order.m_nReportFlags);
}

COrder* CopyOrder(const COrder& order)
{
    auto* pCopy = new COrder(order);
    pCopy->m_pServiceInfo = static_cast<RUVServiceInfo*>(order.m_pServiceInfo);
    return pCopy;
}
}

// The popup and order messages are answered beside their handlers rather
// than through the manager's message map.
BOOL CFrameMgr::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    switch (message) {
    case XTPWM_POPUPCONTROL_NOTIFY:
        lResult = OnPopupNotify(wParam, lParam);
        break;
    case WM_ZUL_OPENORDERREPORT:
        lResult = OnOpenOrderReport(wParam, lParam);
        break;
    case kMsgToggleActReportList:
        lResult = OnToggleActReportList(wParam, lParam);
        break;
    case kMsgOrderNotice:
        lResult = OnOrderNotice(wParam, lParam);
        break;
    case kMsgOrdersFailed:
        lResult = OnOrdersFailed(wParam, lParam);
        break;
    // The manager shows no system menu, and the kit's two notices need no
    // answer.
    case WM_SYSCOMMAND:
    case kMsgKitNotice:
    case kMsgKitNotice2:
        break;
    default:
        return CXTPFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

BOOL CFrameMgr::IsPopupClosed()
{
    return m_popup.GetPopupState() == xtpPopupStateClosed;
}

BOOL CFrameMgr::ClosePopup()
{
    m_popup.Close();
    return TRUE;
}

BOOL CFrameMgr::ShowNotifyPopup()
{
    if (!GetAppSettings()->GetShowPopup())
        return TRUE;
    if (m_popup.GetSafeHwnd() != NULL)
        return FALSE;
    const CPopupInfo& info = m_PopupInfo;
    m_popup.RemoveAllItems();
    LOGFONT lf = ArialFont(16);
    CXTPPopupItem* pTitle = AddTextItem(m_popup, CRect(50, 20, 200, 45), LoadResString(kAppTitle), lf, kLinkColor);
    pTitle->SetBold(TRUE);
    pTitle->SetID(kIdTitle);
    pTitle->SetHyperLink(TRUE);
    CString strCaption = LoadResString(kCaptionFirst + static_cast<UINT>(info.m_nKind));
    if (info.m_nKind == 1)
        strCaption += "：" + info.m_strLinkParam;
    AddTextItem(m_popup, CRect(50, 40, 200, 65), strCaption, lf, kCaptionColor);
    AddIconItem(m_popup, CRect(12, 20, 12, 20), kProgramIcon, 32, 0, TRUE);
    AddIconItem(m_popup, CRect(280, 10, 296, 26), kCloseIcon, 16, kIdClose, TRUE);
    int nHeight = kPopupHeight;
    if (info.m_nKind != 0) {
        nHeight = kPopupHeightLinked;
        CString strLink = info.m_strLinkText;
        if (info.m_nKind == 2 || (info.m_nKind != 1 && strLink.IsEmpty()))
            strLink = LoadResString(kLinkDefault);
        UINT nIcon = kLinkIcon;
        if (info.m_nKind == 1)
            nIcon += info.m_nLinkID - kIdUpgradeFirst;
        CXTPPopupItem* pLink = AddTextItem(m_popup, CRect(112, 141, 296, 157), strLink, lf, kLinkColor);
        pLink->SetTextAlignment(DT_LEFT);
        pLink->SetBold(TRUE);
        pLink->SetHyperLink(TRUE);
        pLink->SetID(static_cast<int>(info.m_nLinkID));
        AddIconItem(m_popup, CRect(88, 141, 104, 159), nIcon, 16, kIdLinkIcon, FALSE);
    }
    m_popup.SetPopupSize(CSize(kPopupWidth, nHeight));
    m_popup.SetTransparency(static_cast<BYTE>(info.m_nTransparency));
    m_popup.SetPopupAnimation(0);
    m_popup.SetAnimateDelay(info.m_nAnimateDelay);
    m_popup.SetShowDelay(info.m_nShowDelay);
    m_popup.SetTheme(info.m_nTheme);
    const BOOL bShown = m_popup.Show(this);
    if (!bShown)
        return FALSE;
    auto* pBox = new CPopupMsgEdit;
    if (!pBox->CreateEx(WS_EX_CLIENTEDGE, "Edit", "",
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_WANTRETURN,
            CRect(12, 61, 290, 134), &m_popup, kMsgBoxID)) {
        delete pBox;
        return bShown;
    }
    pBox->SetBkColor(kMsgBoxBack);
    pBox->SetTextColor(kBlack);
    if (CXTPPopupPaintManager* pPaint = m_popup.GetPaintManager()) {
        LOGFONT lfBox = {};
        if (pPaint->GetTextFont()->GetLogFont(&lfBox) != 0) {
            lfBox.lfHeight += lfBox.lfHeight > 0 ? 1 : -1;
            pBox->SetFont(&lfBox);
        }
    }
    pBox->SetWindowText(info.m_strText);
    ::SetWindowLongPtr(m_popup.GetSafeHwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<CWnd*>(pBox)));
    return bShown;
}

BOOL CFrameMgr::ShowPopupLogout(LPCTSTR pszText)
{
    if (!IsPopupClosed()) {
        s_log(kLogPopup).Write("ShowPopupLogout: Another popup is not closed");
        ClosePopup();
    }
    m_PopupInfo.m_nShowDelay = 0;
    m_PopupInfo.m_nKind = 3;
    m_PopupInfo.m_strText = pszText != NULL ? pszText : "";
    m_PopupInfo.m_strLinkText = LoadResString(kLogoutLink);
    m_PopupInfo.m_nLinkID = kIdLogoutLink;
    ShowNotifyPopup();
    return TRUE;
}

LRESULT CFrameMgr::OnPopupNotify(WPARAM wParam, LPARAM lParam)
{
    if (OnReportPopupNotify(wParam, lParam) || OnDataPopupNotify(wParam, lParam))
        return TRUE;
    if (wParam != XTP_PCN_ITEMCLICK)
        return TRUE;
    // The warning and message popups tell the manager too; their clicks
    // are no business of the system popup's.
    auto* pItem = reinterpret_cast<CXTPPopupItem*>(lParam);
    if (pItem != NULL && pItem->GetPopupControl() == &m_popup)
        OnSystemPopupClick(pItem);
    return TRUE;
}

void CFrameMgr::OnSystemPopupClick(CXTPPopupItem* pItem)
{
    const UINT nSequence = m_PopupInfo.m_nKind == 2 ? SysMsgSequence(m_PopupInfo.m_strLinkText) : 0;
    if (nSequence > 0)
        GetAppSettings()->GetSetSysMsgSeq2(static_cast<int>(nSequence));
    const UINT nID = static_cast<UINT>(pItem->GetID());
    // Closing destroys the popup's window and the message box with it.
    ClosePopup();
    switch (nID) {
    case kIdLogoutLink:
        PostMessage(WM_COMMAND, ID_ZUL_LOGIN);
        break;
    case kIdSysMsgLink: {
        if (nSequence == 0)
            break;
        GetAppSettings()->GetSetSysMsgSeq(static_cast<int>(nSequence));
        GetMgrMus()->MessageConfirm();
        CString strUrl = m_PopupInfo.m_strLinkParam;
        strUrl.Replace("@TSID", GetMgrZK()->GetServiceID(0));
        if (IsWebLink(strUrl))
            OpenUrlInDefaultBrowser(strUrl);
        else
            s_log(kLogPopup).Write("CFrameMgr::OnPopupNotify - not a web address: %s", (LPCTSTR)strUrl);
        break;
    }
    case kIdTitle:
        OpenUrlInDefaultBrowser(LoadResString(kHomeAddress));
        break;
    case kIdUpgradeFirst:
    case kIdUpgradeFirst + 1:
        UpgradeContinue(1);
        break;
    case kIdUpgradeLast: {
        CString strFile;
        if (!GetUpdateMgr()->GetInstallFile(strFile, FALSE))
            s_log(kLogInfo).Write("CFrameMgr::OnPopupNotify - no downloaded setup file to install");
        else if (!UpgradeInstall(strFile, TRUE, NULL))
            GetUpdateMgr()->GetInstallFile(strFile, TRUE);
        break;
    }
    default:
        break;
    }
}

void CFrameMgr::ShowForceUpgrade()
{
    CUpgradeNoticeDlg dlg(GetMainFrameAt(0));
    if (IsBrokerEdition())
        dlg.m_strNotice = GetMgrZK()->GetLastError();
    else
        GetMgrMus()->GetLastErrorText(dlg.m_strNotice);
    if (dlg.m_strNotice.IsEmpty())
        dlg.m_strNotice = LoadResString(kForceUpgradeText);
    LogoutServer(1);
    if (RunModal(&dlg) == IDOK)
        UpgradeContinue(1);
}

void CFrameMgr::UpgradeContinue(int nOpt)
{
    s_log(kLogInfo).Write("CFrameMgr::UpgradeContinue(nOpt = %d)", nOpt);
    if (!ShowUserInfoDlg())
        return;
    m_pUserInfoDlg->SetPendingOption(nOpt);
    PostMessage(WM_COMMAND, ID_ZUL_UPGRADENOTICE);
}

BOOL CFrameMgr::UpgradeInstall(CString strSetupFile, BOOL bAsk, CWnd* pParent)
{
    s_log(kLogInfo).Write("CFrameMgr::UpgradeInstall() - Begin");
    CWnd* pOwner = pParent != NULL ? pParent : this;
    if (bAsk
        && ShowTopMessageStr(LoadResString(kInstallQuestion), pOwner, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            != IDYES)
        return TRUE;
    BOOL bResult = FALSE;
    if (!strSetupFile.IsEmpty()) {
        if (!FileExists(strSetupFile)) {
            CString strText;
            strText.Format(LoadResString(kSetupMissing), (LPCTSTR)strSetupFile);
            ::MessageBox(pOwner->GetSafeHwnd(), strText, LoadResString(kAppTitle), MB_OK | MB_ICONEXCLAMATION);
        } else {
            if (IAppContext* pApp = GetAppContext())
                pApp->SetPendingUpdateImage(strSetupFile);
            if (m_pUserInfoDlg != NULL && ::IsWindow(m_pUserInfoDlg->GetSafeHwnd()))
                m_pUserInfoDlg->PostMessage(WM_COMMAND, IDCANCEL);
            PostMessage(WM_COMMAND, ID_ZUL_EXIT);
            bResult = TRUE;
        }
    }
    s_log(kLogInfo).Write("CFrameMgr::UpgradeInstall() - End");
    return bResult;
}

BOOL CFrameMgr::IsActReportShown(COrder* pOrder)
{
    if (pOrder == NULL)
        return FALSE;
    const int nFlags = pOrder->m_nReportFlags;
    if ((nFlags & MUT_RPT_FAILED) == 0 && (nFlags & (MUT_RPT_NEW | MUT_RPT_LIKENEW)) != 0)
        return FALSE;
    if (const RUVServiceInfo* pInfo = GetTSServiceInfo(pOrder->m_strTSID)) {
        const int nType = pOrder->m_nDeal;
        const int nGroup = nType == 0 || nType == 5 ? 1 : nType == 4 ? 3 : 2;
        if (pInfo->GetReportShowFlag(nGroup, pOrder->m_nStatusCode) <= 0)
            return FALSE;
    }
    return GetDisplayMode() == 0;
}

void CFrameMgr::NotifyActReport(COrder* pOrder)
{
    if (pOrder == NULL)
        return;
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    if ((nAuto & 0x02) == 0 || ((pOrder->m_nReportFlags & MUT_RPT_ORDER) && (nWarn & 0x01) == 0)
        || ((pOrder->m_nReportFlags & MUT_RPT_FILL) && (nWarn & 0x02) == 0))
        return;
    if (!IsActReportShown(pOrder)) {
        s_log(kLogInfo).Write("msn msg be filtered!!");
        return;
    }
    ShowActWarnning(CopyOrder(*pOrder), FALSE);
}

void CFrameMgr::NotifyActReportFailed(COrder* pOrder)
{
    if (pOrder == NULL || (pOrder->m_nReportFlags & MUT_RPT_FAILED) == 0)
        return;
    ShowActWarnning(CopyOrder(*pOrder), TRUE);
}

BOOL CFrameMgr::GetReportContent(COrder* pOrder, CActReportContent& content, BOOL)
{
    return pOrder != NULL && CActReportBuilder::Build(*pOrder, content);
}

CActReportPopup* CFrameMgr::GetReportPopupAt(int nIndex) const
{
    POSITION pos = m_listReportPopups.FindIndex(nIndex);
    return pos != NULL ? static_cast<CActReportPopup*>(m_listReportPopups.GetAt(pos)) : NULL;
}

CWinActReportDlg* CFrameMgr::ActReportDlg()
{
    if (m_pActReportDlg == NULL) {
        auto pDlg = std::make_unique<CWinActReportDlg>();
        if (!pDlg->Create(this, this))
            return NULL;
        m_pActReportDlg = std::move(pDlg);
    }
    return m_pActReportDlg.get();
}

void CFrameMgr::ShowActReportListInCorner()
{
    CRect rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    CRect rcList;
    m_pActReportDlg->GetWindowRect(&rcList);
    m_pActReportDlg->SetPlaced(TRUE);
    ::SetWindowPos(m_pActReportDlg->GetSafeHwnd(), HWND_TOPMOST, rcWork.right - rcList.Width(),
        rcWork.bottom - rcList.Height(), 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

BOOL CFrameMgr::ShowActWarnning(COrder* pOrder, BOOL bTall)
{
    std::unique_ptr<COrder> pOwned(pOrder);
    CActReportContent content;
    if (GetAppSettings()->GetActReportStyle() & 0x02) {
        if (!GetReportContent(pOrder, content, bTall)) {
            s_log(kLogInfo).Write("CFrameMgr::GetReportContent() fali!! ");
            return FALSE;
        }
        if (CWinActReportDlg* pList = ActReportDlg()) {
            pList->AddReport(pOwned.release(), content);
            if (pList->IsPlaced())
                pList->ShowWindow(SW_SHOW);
            else
                ShowActReportListInCorner();
        }
        LogReport("DLG", *pOrder);
        return TRUE;
    }
    const int nWidth = kRptWidth;
    const int nHeight = bTall ? kRptHeightTall : kRptHeight;
    const int nFlags = pOrder->m_nReportFlags;
    UINT nCaption = kRptCaptionOther;
    if (nFlags & MUT_RPT_ORDER)
        nCaption = (nFlags & MUT_RPT_FAILED) ? kRptCaptionFailed : kRptCaptionOrder;
    else if (nFlags & MUT_RPT_FILL)
        nCaption = kRptCaptionFill;
    if (!GetReportContent(pOrder, content, bTall)) {
        s_log(kLogInfo).Write("CFrameMgr::GetReportContent() fali!! ");
        return FALSE;
    }
    LOGFONT lfA = ArialFont(15);
    LOGFONT lfB = ArialFont(18);
    const char cSide = pOrder->m_nBS;
    const COLORREF clrPanel = cSide == 'B' ? kRptPanelBuy : cSide == 'S' ? kRptPanelSell : kRptFrame;
    const COLORREF clrText = cSide == 'B' ? kRptTextBuy : cSide == 'S' ? kRptTextSell : kBlack;

    auto* pPopup = new CActReportPopup;
    pPopup->SetPopupSize(CSize(nWidth, nHeight));
    pPopup->RemoveAllItems();
    pPopup->AddItem(new CXTPPopupItem(CRect(0, 0, nWidth, nHeight), NULL, kRptFrame, kRptBorder));
    pPopup->AddItem(new CXTPPopupItem(CRect(5, 25, nWidth - 5, nHeight - 5), NULL, clrPanel, kRptBorder));
    AddTextItem(*pPopup, CRect(222, 27, nWidth, 45), LoadResString(kRptViewLink), lfA, kBlack)->SetID(kIdRptView);
    CString strTime;
    strTime.Format("%s%s", (LPCTSTR)LoadResString(kRptTimeLabel), (LPCTSTR)content.m_strTime);
    AddTextItem(*pPopup, CRect(50, 45, nWidth, 63), strTime, lfA, kBlack);
    CRect rcText(8, 70, nWidth - 8, nHeight - 5);
    const struct {
        const CString& strText;
        LOGFONT& lf;
        BOOL bBold;
    } lines[] = {{content.m_strHead, lfB, TRUE}, {content.m_strLine2, lfA, FALSE}, {content.m_strLine3, lfA, FALSE}};
    for (const auto& line : lines) {
        CXTPPopupItem* pItem = AddTextItem(*pPopup, rcText, line.strText, line.lf, clrText);
        pItem->SetBold(line.bBold);
        pItem->SetTextAlignment(DT_WORDBREAK);
        pItem->CalculateHeight();
        rcText.top += pItem->GetRect().Height();
    }
    AddIconItem(*pPopup, CRect(12, 30, 12, 47), kRptIcon, 32, 0, FALSE);
    CXTPPopupItem* pCaption
        = AddTextItem(*pPopup, CRect(5, 0, nWidth, 25), LoadResString(nCaption), lfA, kBlack);
    pCaption->SetBold(TRUE);
    pCaption->SetTextAlignment(DT_SINGLELINE | DT_VCENTER);
    AddIconItem(*pPopup, CRect(nWidth - 21, 4, nWidth - 5, 20), kCloseIcon, 16, kIdRptClose, TRUE);
    CXTPPopupItem* pCloseAll
        = AddTextItem(*pPopup, CRect(200, 4, nWidth - 23, 30), LoadResString(kRptCloseAll), lfA, kBlack);
    pCloseAll->SetID(kIdRptCloseAll);
    pCloseAll->SetHyperLink(TRUE);

    pPopup->SetTheme(new CXTPPopupPaintManager);
    pPopup->RedrawControl();
    pPopup->SetPopupAnimation(0);
    pPopup->SetShowDelay(0);
    pPopup->SetAnimateDelay(500);
    pPopup->SetTransparency(242);
    pPopup->SetPopupSize(CSize(nWidth, nHeight));
    pPopup->AllowMove(TRUE);

    pPopup->SetPopupPos(StackPopupPos(pPopup->GetPopupPos(), CSize(nWidth, nHeight), PopupRectsOf(m_listReportPopups)));
    m_listReportPopups.AddTail(pPopup);
    if (!pPopup->Show(this)) {
        m_listReportPopups.RemoveTail();
        delete pPopup;
        return FALSE;
    }
    pPopup->SetOrder(pOwned.release());
    LogReport("msn", *pOrder);
    return TRUE;
}

void CFrameMgr::CloseAllReportPopups()
{
    // Each close takes its toast off the list and deletes it.
    for (CXTPPopupControl* pPopup : PopupsOf(m_listReportPopups))
        pPopup->Close();
}

BOOL CFrameMgr::OnReportPopupNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_PCN_ITEMCLICK) {
        auto* pItem = reinterpret_cast<CXTPPopupItem*>(lParam);
        CActReportPopup* pPopup = NULL;
        for (POSITION pos = m_listReportPopups.GetHeadPosition(); pos != NULL && pPopup == NULL;) {
            auto* pOpen = static_cast<CActReportPopup*>(m_listReportPopups.GetNext(pos));
            if (pItem != NULL && pItem->GetPopupControl() == pOpen)
                pPopup = pOpen;
        }
        if (pPopup == NULL)
            return FALSE;
        if (COrder* pOrder = pPopup->GetOrder()) {
            if (pItem->GetID() == static_cast<int>(kIdRptCloseAll)) {
                CloseAllReportPopups();
                return TRUE;
            }
            if (pItem->GetID() == static_cast<int>(kIdRptView))
                OpenOrderReport(pOrder);
        }
        pPopup->Close();
        return TRUE;
    }
    if (wParam != XTP_PCN_STATECHANGED)
        return FALSE;
    auto* pPopup = reinterpret_cast<CXTPPopupControl*>(lParam);
    POSITION pos = m_listReportPopups.Find(pPopup);
    if (pos == NULL || pPopup->GetPopupState() != xtpPopupStateClosed)
        return FALSE;
    m_listReportPopups.RemoveAt(pos);
    delete pPopup;
    return TRUE;
}

LRESULT CFrameMgr::OnToggleActReportList(WPARAM, LPARAM)
{
    CWinActReportDlg* pList = ActReportDlg();
    if (pList == NULL)
        return TRUE;
    if (!pList->IsPlaced())
        ShowActReportListInCorner();
    else
        pList->ShowWindow(pList->IsWindowVisible() ? SW_HIDE : SW_SHOW);
    return TRUE;
}

// The row's record may be gone by now: its delete button frees it.
LRESULT CFrameMgr::OnOpenOrderReport(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 1 || m_pActReportDlg == NULL)
        return TRUE;
    if (COrder* pOrder = m_pActReportDlg->FindOrder(lParam))
        OpenOrderReport(pOrder);
    return TRUE;
}
