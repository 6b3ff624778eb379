// Commands and settings that the login server and the trade side hand the
// frame manager.
#include "frame/FrameMgr.h"

#include "base/NavigateInExplorer.h"
#include "base/TextUtil.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/MgrMus.h"
#include "servers/ServerModules.h"
#include "trade/WebLink.h"

#include <cctype>

namespace {
const CMULog s_log;
const int kLogServerMessage = 16;
const UINT kLoginServerErrorText = 37224;
const int kFutPasswordPage = 10007;
const char kSettings[] = "Settings";
} // namespace

// The address comes from the trade side's server: only a web address opens.
void CFrameMgr::OnFutPasswordPage()
{
    CString strUrl;
    if (!DealMgr()->GetHtmlTextMessage(DealMgr()->GetActServiceTSID(), kFutPasswordPage, strUrl) || !IsWebLink(strUrl))
        return;
    NavigateInExplorer(strUrl, CString(), CString(), CString());
}

void CFrameMgr::ApplyActReportSettings(CString strDigits)
{
    if (strDigits.GetLength() != 2 || !isdigit(static_cast<unsigned char>(strDigits[0]))
        || !isdigit(static_cast<unsigned char>(strDigits[1])))
        return;
    const int nAuto = strDigits[0] - '0';
    const int nSound = strDigits[1] - '0';
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportSound(nSound);
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(kSettings, "ActReportAuto", nAuto);
        pApp->WriteProfileInt(kSettings, "ActReportSound", nSound);
    }
}

void CFrameMgr::ApplyNewPassword(CString strPassword)
{
    CAppSettings* pSettings = GetAppSettings();
    if (strPassword.IsEmpty() || pSettings == NULL)
        return;
    MUSChangePwd(strPassword, 0);
    pSettings->GetSetPassword(strPassword);
    pSettings->LoginSecret(strPassword);
}

CString CFrameMgr::GetLoginMessage() const
{
    CString strText;
    GetMgrMus()->GetLastErrorText(strText);
    return strText.IsEmpty() ? LoadResString(kLoginServerErrorText) : strText;
}

// The login server took the login away (another place logged in with it).
LRESULT CFrameMgr::OnOfflineLogout(WPARAM, LPARAM)
{
    s_log(kLogServerMessage).Write("Do Offline logout\n");
    CString strText = LoadResString(kLoginServerErrorText);
    if (IsServerConnected())
        LogoutServer(1);
    ShowPopupLogout(strText);
    return 1;
}
