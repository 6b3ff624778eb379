/*
 * Forwards named settings to the application context and the system parameters, keeping no state
 * of its own. An unknown name or a missing source gives an empty string or FALSE.
 */
#include "frame/HostSettingService.h"

#include "base/AppContext.h"
#include "base/SysParam.h"

namespace {
const char kShowAlertHist[] = "m_bShowAlertHistDlg";
}

CString CHostSettingService::GetAppValue(CString strKey)
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL && !strKey.IsEmpty() ? pApp->GetAppValue(strKey) : CString();
}

CString CHostSettingService::GetProperty(CString strName)
{
    CSysParam* pParam = GetSysParam();
    if (strName != kShowAlertHist || pParam == NULL)
        return CString();
    // Read as text but set as a number, so a value read here cannot be handed straight back to
    // SetProperty.
    return pParam->GetAlertHistDlgShow() ? "TRUE" : "FALSE";
}

BOOL CHostSettingService::SetProperty(CString strName, int nValue)
{
    CSysParam* pParam = GetSysParam();
    if (strName != kShowAlertHist || pParam == NULL)
        return FALSE;
    pParam->SetAlertHistDlgShow(nValue);
    return TRUE;
}
