/*
 * Acts on what the login library reports: system messages become a popup, and configuration files
 * are downloaded into the program folder with a popup for each outcome. It also runs the wait
 * before closing, in which a thread checks until no other program uses the login client and then
 * posts WM_CLOSE to the frame window. m_closeLock guards the two flags shared with that thread.
 * m_bCloseWait lets the wait go on, and m_bClosePending says that it has not finished.
 */
#include "servers/MusUpdates.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSUpdateItem.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/HttpFetcher.h"
#include "base/FrameServices.h"
#include "base/PopupInfo.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "servers/MgrMus.h"
#include "servers/ServerFileTime.h"
#include "servers/ServerModules.h"

#include <chrono>
#include <memory>

namespace {
const CMULog s_log;
const int kLogPopup = 256;

const char kSysMsgItem[] = "SysMsgUpdate";
const UINT kSysMsgLink = 6541;
const int kSysMsgKind = 2;
const int kConfigKind = 0;
const UINT kConfigDone = 37037;
const UINT kConfigFailed = 37031;
// Kilobits per second: configuration files come in beside the quote feed.
const int kConfigRate = 5120;
const UINT kCloseAsk = 35005;
const UINT kAppTitle = 0xE000;
const int kTitleBytes = 24;
const int kCloseChecks = 31;

// Owns the items the library hands out, so they are deleted on each return path of the two Diff
// methods.
struct CUpdateItems {
    CUpItemVector items;
    ~CUpdateItems()
    {
        for (CUpItem* pItem : items)
            delete pItem;
    }
};

// "mm/dd hh:mm" of a time longer than 14 characters, else empty.
CString DatePart(const CString& strTime)
{
    // The digits are picked by position: "202403150930001" has 15 characters and gives "03/15
    // 09:30", while 14 characters give nothing.
    if (strTime.GetLength() <= 14)
        return CString();
    CString strDate;
    strDate.Format("%s/%s %s:%s", (LPCTSTR)strTime.Mid(4, 2), (LPCTSTR)strTime.Mid(6, 2), (LPCTSTR)strTime.Mid(8, 2),
        (LPCTSTR)strTime.Mid(10, 2));
    return strDate;
}

// The first 24 bytes and the rest of a character that begins in them.
CString CutTitle(const CString& strTitle, BOOL* pbCut)
{
    *pbCut = strTitle.GetLength() > kTitleBytes;
    if (!*pbCut)
        return strTitle;
    int nEnd = kTitleBytes;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. A three-byte character at offset 23
    // moves the end from 24 to 26; if the title is 26 bytes long, it is then whole and gets no
    // dots.
    while (nEnd < strTitle.GetLength() && (static_cast<unsigned char>(strTitle[nEnd]) & 0xC0) == 0x80)
        ++nEnd;
    *pbCut = nEnd < strTitle.GetLength();
    return strTitle.Left(nEnd);
}

CString MessageLine(const CUpEntry& entry)
{
    BOOL bCut = FALSE;
    CString strTitle = CutTitle(entry.m_strTitle, &bCut);
    CString strLine;
    strLine.Format("%s %s%s\n", (LPCTSTR)DatePart(entry.m_strTime), (LPCTSTR)strTitle, bCut ? "..." : "");
    return strLine;
}

BOOL IsFullAddress(const CString& strAddress)
{
    return strAddress.Left(5).CompareNoCase("http:") == 0 || strAddress.Left(6).CompareNoCase("https:") == 0;
}

// A file the server names must stay inside the program folder and never
// replace a program or a library.
BOOL IsSafeConfigName(const CString& strName)
{
    // A colon would allow a drive, and two leading backslashes a network share. One leading
    // backslash is accepted, because DiffConfig joins it to the program folder.
    if (strName.IsEmpty() || strName.Find(':') >= 0 || strName[0] == '/' || strName.Left(2) == "\\\\")
        return FALSE;
    CString strPath = strName;
    // With one kind of separator, "data/../x.ini" falls into parts and is refused at "..", while a
    // name such as "a..b.ini" passes.
    strPath.Replace('/', '\\');
    CStringArray parts;
    int nStart = 0;
    for (;;) {
        const int nEnd = strPath.Find('\\', nStart);
        const CString strPart = nEnd < 0 ? strPath.Mid(nStart) : strPath.Mid(nStart, nEnd - nStart);
        if (strPart == "..")
            return FALSE;
        if (nEnd < 0)
            break;
        nStart = nEnd + 1;
    }
    const CString strFile = strPath.Mid(strPath.ReverseFind('\\') + 1);
    if (strFile.IsEmpty())
        return FALSE;
    CString strLower = strFile;
    strLower.MakeLower();
    const int nDot = strLower.ReverseFind('.');
    const CString strExt = nDot >= 0 ? strLower.Mid(nDot) : CString();
    // The search for ".so." catches numbered libraries such as "libx.so.1", whose last extension
    // is just ".1". A name without a dot is refused too.
    if (strExt == ".exe" || strExt == ".dll" || strExt == ".so" || strLower.Find(".so.") >= 0 || nDot < 0)
        return FALSE;
    return TRUE;
}

void ShowConfigPopup(IFrameServices* pFrame, const CString& strFile, BOOL bDone)
{
    // The frame has one popup record, so a popup still open is closed before the record is reset
    // and filled again.
    if (!pFrame->IsPopupClosed()) {
        s_log(kLogPopup).Write("DiffConfig: Another popup is not closed");
        pFrame->ClosePopup();
    }
    CPopupInfo* pInfo = pFrame->GetPopupInfo();
    *pInfo = CPopupInfo();
    pInfo->m_nKind = kConfigKind;
    pInfo->m_strText.Format("%s\n%s", (LPCTSTR)strFile, (LPCTSTR)LoadResString(bDone ? kConfigDone : kConfigFailed));
    pFrame->ShowNotifyPopup();
}

// 0 when the file is in place.
int FetchConfigFile(const CString& strUrl, const CString& strFile)
{
    // Returns -1 when the fetcher does not open, otherwise the result of the download. The backup
    // folder and the rate are set before the transfer starts.
    CHttpFetcher fetcher;
    if (!fetcher.Open())
        return -1;
    fetcher.SetBackupFolder(GetAppPath(NULL) + "\\Backup\\");
    fetcher.SetRate(kConfigRate);
    const int nResult = fetcher.Download(strUrl, strFile, 1);
    fetcher.Close();
    return nResult;
}
}

CMusUpdates::~CMusUpdates()
{
    // The thread works on this object, and destroying a std::thread that is still joinable ends
    // the program.
    StopCloseWait();
}

LRESULT CMusUpdates::DiffMessage()
{
    CUpdateItems updates;
    if (!MUSGetUpdateInfo(updates.items))
        return 0;
    IFrameServices* pFrame = GetFrameServices();
    for (const CUpItem* pItem : updates.items) {
        if (pItem->m_strName != kSysMsgItem || pItem->m_entries.empty())
            continue;
        const CUpEntry& first = pItem->m_entries.front();
        // A single entry whose time ends in "-1" ends the whole call without a popup, so later
        // items are not looked at either.
        if (pItem->m_entries.size() == 1 && first.m_strTime.Right(2) == "-1")
            return 0;
        if (pFrame == NULL)
            continue;
        if (!pFrame->IsPopupClosed()) {
            s_log(kLogPopup).Write("DiffMessage: Another popup is not closed");
            pFrame->ClosePopup();
        }
        CPopupInfo* pInfo = pFrame->GetPopupInfo();
        *pInfo = CPopupInfo();
        pInfo->m_nKind = kSysMsgKind;
        // The link comes from the first entry, while the text gets one line from each entry.
        pInfo->m_strLinkText = first.m_strTime;
        pInfo->m_strLinkParam = first.m_strAddress;
        pInfo->m_nLinkID = kSysMsgLink;
        for (const CUpEntry& entry : pItem->m_entries)
            pInfo->m_strText += MessageLine(entry);
        pFrame->ShowNotifyPopup();
    }
    return 0;
}

LRESULT CMusUpdates::DiffConfig()
{
    CUpdateItems updates;
    if (!MUSGetUpdateInfo(updates.items))
        return 0;
    CString strServer;
    CString strPath;
    GetMgrMus()->GetActiveServer(strServer, strPath);
    IFrameServices* pFrame = GetFrameServices();
    for (const CUpItem* pItem : updates.items) {
        for (const CUpEntry& entry : pItem->m_entries) {
            if (entry.m_strAddress.IsEmpty())
                continue;
            CString strUrl = entry.m_strAddress;
            if (!IsFullAddress(strUrl)) {
                if (strServer.IsEmpty())
                    continue;
                strUrl.Format("http://%s/%s%s", (LPCTSTR)strServer, (LPCTSTR)strPath, (LPCTSTR)entry.m_strAddress);
            }
            CString strFile = GetAppPath(NULL);
            if (entry.m_strTitle.Left(1) != "\\")
                strFile += "\\";
            strFile += entry.m_strTitle;
            BOOL bDone = FALSE;
            // A refused name is not downloaded, but still reaches the popup below as a failure.
            if (!IsSafeConfigName(entry.m_strTitle)) {
                s_log(MULOG_LEVEL_ERROR).Write("DiffConfig: refused the file name %s", (LPCTSTR)entry.m_strTitle);
            } else if (FetchConfigFile(strUrl, strFile) == 0) {
                bDone = TRUE;
                // The time is set before the file becomes read-only, since a read-only file cannot
                // be opened for writing. The library is told just of files that arrived.
                SetServerFileTime(strFile, entry.m_strTime);
                ::SetFileAttributes(strFile, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
                MUSCall("", -1, 19, "%s,%s", (LPCTSTR)pItem->m_strName, (LPCTSTR)entry.m_strTitle);
            }
            if (pFrame != NULL)
                ShowConfigPopup(pFrame, strFile, bDone);
        }
    }
    return 0;
}

BOOL CMusUpdates::MessageConfirm()
{
    return MUSMessageConfirm(static_cast<DWORD>(GetAppSettings()->GetSetSysMsgSeq()));
}

BOOL CMusUpdates::IsCloseWaiting() const
{
    // This stays TRUE after a wait that ended with the frame being told to close; giving up or
    // StopCloseWait clears it.
    std::lock_guard<std::mutex> guard(m_closeLock);
    return m_bCloseWait;
}

BOOL CMusUpdates::IsClosePending() const
{
    // TRUE from StartCloseWait until the thread has finished, whatever the outcome.
    std::lock_guard<std::mutex> guard(m_closeLock);
    return m_bClosePending;
}

BOOL CMusUpdates::StartCloseWait()
{
    CString strApp = GetAppId();
    MUSCall(strApp, m_nClientID, 0, "%s %d", (LPCTSTR)strApp, static_cast<int>(m_nClientID));
    // Assigning to a joinable std::thread would end the program, so an earlier thread is joined
    // first. This blocks while that wait still runs.
    if (m_closeWait.joinable())
        m_closeWait.join();
    {
        std::lock_guard<std::mutex> guard(m_closeLock);
        // Both flags are set before the thread starts; otherwise it could find m_bCloseWait FALSE
        // and stop at once.
        m_bCloseWait = TRUE;
        m_bClosePending = TRUE;
    }
    // The window handles are taken here and passed on, because MFC's window objects belong to the
    // thread that uses them, while plain handles can be posted to from another.
    CWnd* pFrame = GetFrameMgrWnd();
    m_closeWait
        = std::thread(&CMusUpdates::RunCloseWait, this, pFrame != NULL ? pFrame->GetSafeHwnd() : NULL, m_hOwner);
    return TRUE;
}

void CMusUpdates::AskCloseWait()
{
    IFrameServices* pFrame = GetFrameServices();
    // Nothing is asked while a wait is running or a main frame is open.
    if (IsClosePending() || (pFrame != NULL && pFrame->GetMainFrameCount() > 0))
        return;
    CString strAsk;
    strAsk.Format(LoadResString(kCloseAsk), (LPCTSTR)LoadResString(kAppTitle));
    if (ShowMessageStr(GetFrameMgrWnd(), strAsk, MB_YESNO) == IDYES)
        StartCloseWait();
}

void CMusUpdates::RunCloseWait(HWND hFrame, HWND hOwner)
{
    // The wait runs before the lock is taken, because it locks the same mutex itself and a
    // std::mutex cannot be locked twice by one thread.
    const BOOL bEnded = WaitForOtherPrograms(hFrame);
    std::lock_guard<std::mutex> guard(m_closeLock);
    if (!bEnded) {
        m_bCloseWait = FALSE;
        // The application's texts are the main thread's.
        if (hOwner != NULL)
            ::PostMessage(hOwner, WM_ZUL_CLOSEWAITGAVEUP, 0, 0);
    }
    m_bClosePending = FALSE;
}

void CMusUpdates::OnCloseWaitGaveUp()
{
    s_log(kLogPopup).Write("CloseWait: other programs still use the login client; the program stays");
    // An empty name clears the pending update image, as the program is not going to close.
    if (IAppContext* pApp = GetAppContext())
        pApp->SetPendingUpdateImage("");
}

BOOL CMusUpdates::WaitForOtherPrograms(HWND hFrame)
{
    for (int i = 0; i < kCloseChecks; ++i) {
        // The count includes this program, so 1 means that no other is left. WM_CLOSE is posted,
        // so this thread does not wait for the window to handle it.
        if (MUSApCount("") <= 1) {
            if (hFrame != NULL)
                ::PostMessage(hFrame, WM_CLOSE, 0, 0);
            return TRUE;
        }
        std::unique_lock<std::mutex> lock(m_closeLock);
        if (!m_bCloseWait)
            return TRUE;
        // The wait ends early when StopCloseWait clears the flag, and the condition also covers
        // wake-ups without a cause. With an interval of 1000 ms, the 31 rounds give up after about
        // 31 seconds.
        m_closeWake.wait_for(lock, std::chrono::milliseconds(m_nCheckInterval.load()), [this] { return !m_bCloseWait; });
        // A stopped wait also returns TRUE, so that RunCloseWait does not report it as given up.
        if (!m_bCloseWait)
            return TRUE;
    }
    return FALSE;
}

void CMusUpdates::StopCloseWait()
{
    {
        // Changing the flag under the lock keeps the thread from missing the wake-up between its
        // test and its wait. The lock is released before the join, because RunCloseWait needs it
        // to finish.
        std::lock_guard<std::mutex> guard(m_closeLock);
        m_bCloseWait = FALSE;
    }
    m_closeWake.notify_all();
    if (m_closeWait.joinable())
        m_closeWait.join();
}
