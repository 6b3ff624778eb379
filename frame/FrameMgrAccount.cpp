#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "base/RegTreeCopy.h"
#include "frame/MainFrame.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Registry.h"
#include "quotedata/StockMgr.h"

#include <filesystem>
#include <system_error>

namespace {
const char* const kUserFolders[] = {"\\Favorite", "\\Layout", "\\Page", "\\Recent", "\\Sound"};
const char kUserDataFiles[] = "muSysFile.dll,muSysTitle.dll,TitleList.xml,SymbolList.xml,AutoPlayList.xml,"
                              "SysParam.xml,BookMark.xml,minimode.xml,MiniTradeQuote.xml,ChartStyle.xml,"
                              "OrderBucket.xml,CommonPage.xml,AlertList.xml,TradeSetting.xml";

CString CurrentUserID()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString();
}

// As the shell copies with no question: into the destination folder,
// replacing what is there; what fails is left.
void CopyInto(const CString& strFrom, const CString& strToFolder)
{
    std::filesystem::path from = ZulNativePath(strFrom);
    std::filesystem::path to = std::filesystem::path(ZulNativePath(strToFolder)) / from.filename();
    std::error_code error;
    std::filesystem::copy(from, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
}

BOOL RegKeyExists(LPCTSTR lpszKey)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}
}

void CFrameMgr::CopyUserFolders(BOOL bToAccount)
{
    CString strUser = CurrentUserID();
    if (strUser.IsEmpty())
        return;
    CString strShared = GetAppPaths()->GetUserRoot();
    CString strAccount = strShared + "\\" + strUser;
    CString strFrom = bToAccount ? strShared : strAccount;
    CString strTo = bToAccount ? strAccount : strShared;
    ::CreateDirectory(strTo, NULL);
    for (const char* pszFolder : kUserFolders)
        CopyInto(strFrom + pszFolder, strTo);
    ::CreateDirectory(strTo + "\\Data", NULL);
    CString strFiles = kUserDataFiles;
    for (int nStart = 0; nStart <= strFiles.GetLength();) {
        int nComma = strFiles.Find(',', nStart);
        int nEnd = nComma < 0 ? strFiles.GetLength() : nComma;
        CopyInto(strFrom + "\\Data\\" + strFiles.Mid(nStart, nEnd - nStart), strTo + "\\Data");
        nStart = nEnd + 1;
    }
}

void CFrameMgr::CopyFrameSettings(BOOL bToAccount)
{
    // Without a user the account key would take the shared one's place.
    CString strUser = CurrentUserID();
    if (strUser.IsEmpty())
        return;
    for (CMainFrame* pFrame : m_frames) {
        const CString& strWindowKey = pFrame->GetConfig()->GetKeyPath();
        CString strShared;
        strShared.Format("%s\\Setting", (LPCTSTR)strWindowKey);
        CString strAccount;
        strAccount.Format("%s\\%s-Setting", (LPCTSTR)strWindowKey, (LPCTSTR)strUser);
        const CString& strFrom = bToAccount ? strShared : strAccount;
        const CString& strTo = bToAccount ? strAccount : strShared;
        if (RegKeyExists(strTo))
            continue;
        CRegTreeCopy(HKEY_CURRENT_USER, strFrom, HKEY_CURRENT_USER, strTo).Copy(bToAccount);
    }
}
