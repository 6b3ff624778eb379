/*
 * Keeps the program's side of the login server in the one CMUSSession: which window gets
 * notifications, which client applications are registered and what the connection state is.
 * Functions that touch those fields hold the session's m_lock while they do. MUSPInit must succeed
 * before MUSRegister does, since it sets the proxy flag that MUSRegister tests. MUSCall packs a
 * code and text into a record, posts its handle to the notify window, and the receiver redeems
 * that handle through MUSGetNotify.
 */
#include "outside/MUSProxy/MUSProxy.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "platform/core/FileSystem.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Process.h"
#include "platform/user/Window.h"

#include <cstdarg>
#include <cstring>

namespace {

const CMULog s_log;

}

BOOL MUSPInit(HWND hWnd, int, LPCSTR pszProxyName)
{
    if (!IsWindow(hWnd) || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_bProxy = TRUE;
    session.m_hNotify = hWnd;
    return TRUE;
}

BOOL MUSPFini()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_bProxy = FALSE;
    session.m_hNotify = NULL;
    // The id counter is not reset, so ids handed out after a new MUSPInit do not repeat earlier
    // ones.
    session.m_clients.clear();
    return TRUE;
}

BOOL MUSSetNotify(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_hNotify = hWnd;
    return TRUE;
}

BOOL MUSGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind)
{
    // Handles are 32-bit and start at 1. Without the upper bound, a 64-bit value such as
    // 0x100000001 would be cut to 1 by the cast and fetch another record.
    if (hNotify <= 0 || hNotify > static_cast<LPARAM>(0xFFFFFFFFu))
        return FALSE;
    return CMUSSession::Get().TakeRecord(static_cast<DWORD>(hNotify), pRecord, pnKind);
}

// Failure is -1, which MUSRegister refuses as a negative id, so an unchecked failure cannot
// register a client.
long MUSGetNewID(LPCSTR pszAppID)
{
    if (pszAppID == NULL || *pszAppID == '\0')
        return -1;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_nNextClient++;
}

BOOL MUSRegister(LPCSTR pszAppID, long nClientID)
{
    if (pszAppID == NULL || *pszAppID == '\0' || nClientID < 0)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.m_bProxy)
        return FALSE;
    // Keyed by application id: registering the same one again replaces its client id and leaves
    // MUSApCount unchanged.
    session.m_clients[CString(pszAppID)] = nClientID;
    return TRUE;
}

int MUSApCount(LPCSTR)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return static_cast<int>(session.m_clients.size());
}

BOOL MUSCall(LPCSTR pszName, long, int nCode, LPCSTR pszFormat, ...)
{
    CString strText;
    if (pszFormat != NULL) {
        va_list args;
        va_start(args, pszFormat);
        strText.FormatV(pszFormat, args);
        va_end(args);
    }
    HWND hNotify = NULL;
    {
        // The window is copied out under the lock, which is released before logging and posting.
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        hNotify = session.m_hNotify;
    }
    s_log(MULOG_LEVEL_SUMMARY).Write("MUSCall() %s code %d", pszName != NULL ? pszName : "", nCode);
    if (hNotify == NULL)
        return FALSE;

    // Zero-filled, so bytes outside the code and text go out as zero. The four-byte code fills 72
    // to 75 and the text has the remaining 436 bytes, so at most 435 are kept before the
    // terminator.
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof nCode);
    MUSCopyText(reinterpret_cast<char*>(record) + MUS_NOTIFY_CMD_TEXT_OFFSET,
        MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET, strText);
    return CMUSSession::Get().PostRecord(hNotify, MUS_NOTIFY_COMMAND, record);
}

int MUSGetConnState()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    return session.m_nConnState;
}

BOOL MUSSetConnState(int nState)
{
    // Relies on ConnectState running without gaps from 0 to 5; a state added after CS_DISCONNECTED
    // needs this bound moved.
    if (nState < CS_LOGOUT || nState > CS_DISCONNECTED)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_nConnState = nState;
    return TRUE;
}

BOOL MUSGetUserInfo(int nFlag, char* pBuffer, LPCSTR pszArg, int nSize)
{
    if (nFlag == LIF_HELP) {
        // No help site beside the simulated market.
        if (pBuffer != NULL && nSize > 0)
            pBuffer[0] = '\0';
        return FALSE;
    }
    // Asked before m_lock is taken: std::mutex is not recursive, so a callee that locks the
    // session would otherwise deadlock. A value found here wins over one stored by MUSSetUserInfo.
    if (MUSGetLoginInfo(nFlag, pBuffer, nSize, pszArg))
        return TRUE;
    // Values the program handed over itself (MUSSetUserInfo).
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    auto it = session.m_userInfo.find(nFlag);
    if (it != session.m_userInfo.end())
        return MUSCopyText(pBuffer, nSize, it->second);
    // The full user id is known only after a login; before it, an empty one.
    return nFlag == LIF_USERIDFULL && !session.m_bLogin && pBuffer != NULL && nSize > 0;
}

BOOL MUSSetUserInfo(int nFlag, LPCSTR pszValue, LPCSTR)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    // A null value is stored as an empty text, so the flag still counts as set.
    session.m_userInfo[nFlag] = pszValue != NULL ? pszValue : "";
    return TRUE;
}

BOOL MUSWinExec(LPCSTR, LPCSTR pszExecutable, LPCSTR pszArgs)
{
    CString strProgram = pszExecutable != NULL ? pszExecutable : "";
    // As the application list found it: a path without a root or a drive
    // is under the program folder.
    const bool bRooted = !strProgram.IsEmpty() && (strProgram[0] == '\\' || strProgram[0] == '/');
    // "bin\a.exe" goes under the program folder, while "\bin\a.exe" and "C:\a.exe" stay as given.
    const bool bDrive = strProgram.GetLength() >= 2 && strProgram[1] == ':';
    if (!strProgram.IsEmpty() && !bRooted && !bDrive)
        strProgram = ZulWritableRootWindows() + "\\" + strProgram;
    DWORD dwAttributes = strProgram.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributes(strProgram);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // The arguments are split by Windows' rules and reach the program as
    // they are: no shell sees them.
    CString strCommandLine = ZulQuoteArgument(strProgram.Str());
    if (pszArgs != NULL && *pszArgs != '\0')
        strCommandLine += CString(" ") + pszArgs;
    STARTUPINFO startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The program is passed separately from the command line, so its path is not guessed from the
    // text. The command line must be a writable buffer.
    if (!CreateProcess(strProgram, strCommandLine.GetBuffer(), NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return FALSE;
    // Closing the handles does not end the process; TRUE means it was created, not that it
    // finished.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return TRUE;
}
