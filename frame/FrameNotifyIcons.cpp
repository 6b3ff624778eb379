#include "frame/FrameNotifyIcons.h"

#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "servers/ServerModules.h"

namespace {
const CMULog s_log;
const UINT kAppTitle = 0xE000;
const UINT kMessageCaption = 37237;
const UINT kLoggedInIcon = 6687;
const UINT kMenu = 2;
const UINT kDefaultItem = 1940;
const UINT kOrderNotice = 58115;
// The state texts of states 0 to 5: 3 and 5 swapped against string order.
const UINT kStateTexts[] = {37374, 37375, 37376, 37379, 37378, 37377};
const UINT kProgramFrames[] = {159, 160, 161, 162};
const UINT kMessageFrames[] = {7023, 7024};
const UINT kConnectingMillis = 200;
const UINT kNoticeMillis = 500;
const int kBalloonSeconds = 10;
}

CFrameNotifyIcons::CFrameNotifyIcons() = default;

CString CFrameNotifyIcons::GetConnStateText(int nState)
{
    if (nState < 0 || nState >= static_cast<int>(std::size(kStateTexts)))
        return CString();
    return LoadResString(kStateTexts[nState]);
}

BOOL CFrameNotifyIcons::CreateTrayIcon(CWnd* pOwner)
{
    m_strTitle = LoadResString(kAppTitle);
    for (int i = 0; i < static_cast<int>(std::size(m_arrStateTips)); ++i)
        m_arrStateTips[i] = m_strTitle + " - " + GetConnStateText(i);
    if (m_trayIcon.GetSafeHwnd() == nullptr
        && !m_trayIcon.Create(m_strTitle, pOwner, TRAYICON_PROGRAM, kMenu, kDefaultItem, false)) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameNotifyIcons::CreateTrayIcon() - the program icon cannot be created");
        return FALSE;
    }
    m_trayIcon.SetAnimationIcons(kProgramFrames, static_cast<int>(std::size(kProgramFrames)));
    m_trayIcon.SetIcon(TRAYICON_PROGRAM);
    if (IsBrokerEdition())
        CreateMessageIcon(pOwner);
    return TRUE;
}

BOOL CFrameNotifyIcons::CreateMessageIcon(CWnd* pOwner)
{
    if (m_trayIconMsg.GetSafeHwnd() != nullptr)
        return TRUE;
    if (m_strTitle.IsEmpty())
        m_strTitle = LoadResString(kAppTitle);
    CString strCaption;
    strCaption.Format("%s %s", (LPCTSTR)m_strTitle, (LPCTSTR)LoadResString(kMessageCaption));
    if (!m_trayIconMsg.Create(strCaption, pOwner, TRAYICON_MESSAGE)) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameNotifyIcons::CreateMessageIcon() - the message icon cannot be created");
        return FALSE;
    }
    m_trayIconMsg.SetAnimationIcons(kMessageFrames, static_cast<int>(std::size(kMessageFrames)));
    return TRUE;
}

void CFrameNotifyIcons::ClearBalloon(CFrameTrayIcon& icon)
{
    icon.ShowBalloonTip("", m_strTitle, NIIF_INFO, kBalloonSeconds);
}

void CFrameNotifyIcons::ShowConnState(int nState)
{
    if (nState < 0 || nState > 5 || m_trayIcon.GetSafeHwnd() == nullptr)
        return;
    ClearBalloon(m_trayIcon);
    if (nState == 1 || nState == 4) {
        m_trayIcon.StartAnimation(kConnectingMillis);
        m_trayIcon.ShowBalloonTip(m_arrStateTips[nState], m_strTitle, NIIF_INFO, kBalloonSeconds);
    } else if (nState != 5) {
        m_trayIcon.StopAnimation();
        m_trayIcon.SetIcon(nState == 0 ? TRAYICON_PROGRAM : kLoggedInIcon);
    }
    m_trayIcon.SetTooltipText(m_arrStateTips[nState]);
}

UINT CFrameNotifyIcons::MessageStateIcon(int nState)
{
    return nState <= 0 ? TRAYICON_MESSAGE : nState == 1 ? TRAYICON_MESSAGE + 1 : TRAYICON_MESSAGE + 2;
}

void CFrameNotifyIcons::ShowMsgServerState(int nState, LPCTSTR pszText)
{
    if (m_trayIconMsg.GetSafeHwnd() == nullptr)
        return;
    if (m_trayIconMsg.IsFlashing())
        m_trayIconMsg.StopAnimation();
    CString strText = pszText != nullptr ? pszText : "";
    m_trayIconMsg.SetIcon(MessageStateIcon(nState));
    m_trayIconMsg.SetTooltipText(strText);
    if (nState == 0)
        return;
    ClearBalloon(m_trayIconMsg);
    m_trayIconMsg.ShowBalloonTip(strText, m_strTitle, NIIF_INFO, kBalloonSeconds);
}

CString CFrameNotifyIcons::FormatOrderNotice(const COrder* pOrder)
{
    if (pOrder == nullptr)
        return CString();
    CString strSymbol;
    switch (pOrder->GetTradeType()) {
    case 5:
    case 6:
        strSymbol = COrderUtil::FormatSymbolString(pOrder->GetSymbol(), pOrder->m_strSymbolSuffix, FALSE);
        break;
    case 8:
    case 10:
        COrder::MergeOptFutID(pOrder->GetMarket(), pOrder->GetOptID(), pOrder->GetFutID(), strSymbol, "/");
        break;
    default:
        strSymbol = COrderUtil::FormatSymbolString(pOrder->GetSymbol(), pOrder->m_strSymbolSuffix, TRUE);
        break;
    }
    CString strNotice;
    strNotice.Format(LoadResString(kOrderNotice), (LPCTSTR)CTime(pOrder->m_tOrderTime).Format("%H:%M:%S"),
        (LPCTSTR)strSymbol);
    return strNotice;
}

void CFrameNotifyIcons::NotifyOrderOnIcon(const COrder* pOrder)
{
    if (pOrder == nullptr || (pOrder->m_nReportFlags & MUT_RPT_FILL) == 0 || m_trayIconMsg.GetSafeHwnd() == nullptr)
        return;
    ClearBalloon(m_trayIconMsg);
    m_trayIconMsg.StartAnimation(kNoticeMillis);
    CString strNotice = FormatOrderNotice(pOrder);
    if (!strNotice.IsEmpty())
        m_trayIconMsg.ShowBalloonTip(strNotice, m_strTitle, NIIF_INFO, kBalloonSeconds);
}

BOOL CFrameNotifyIcons::ShowBalloon(LPCTSTR pszText, LPCTSTR pszTitle, int nIcon, int nSeconds)
{
    return m_trayIcon.ShowBalloonTip(pszText, pszTitle, static_cast<DWORD>(nIcon), static_cast<UINT>(nSeconds));
}

BOOL CFrameNotifyIcons::StopMessageFlash(int nMsgState)
{
    if (!m_trayIconMsg.IsFlashing())
        return FALSE;
    m_trayIconMsg.StopAnimation();
    m_trayIconMsg.SetIcon(MessageStateIcon(nMsgState));
    return TRUE;
}

void CFrameNotifyIcons::ShowIcons()
{
    if (m_trayIcon.GetSafeHwnd() != nullptr)
        m_trayIcon.ShowIcon();
    if (m_trayIconMsg.GetSafeHwnd() != nullptr)
        m_trayIconMsg.ShowIcon();
}

void CFrameNotifyIcons::HideIcons()
{
    if (m_trayIcon.GetSafeHwnd() != nullptr)
        m_trayIcon.HideIcon();
    if (m_trayIconMsg.GetSafeHwnd() != nullptr)
        m_trayIconMsg.HideIcon();
}

void CFrameNotifyIcons::DestroyIcons()
{
    if (m_trayIconMsg.GetSafeHwnd() != nullptr)
        m_trayIconMsg.DestroyWindow();
    if (m_trayIcon.GetSafeHwnd() != nullptr)
        m_trayIcon.DestroyWindow();
}
