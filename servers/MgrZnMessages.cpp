// The server's message events: operator texts (forced logout, relogin
// orders, server-group changes) and alert data, with the delayed relogin
// and logout they order.
#include "servers/MgrZn.h"

#include "base/AppRegConfig.h"
#include "base/LoginEntitlements.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "servers/MgrAlert.h"
#include "servers/MgrBase.h"
#include "base/SymbolExch.h"
#include "base/AppContext.h"
#include "base/DateTimeText.h"
#include "base/FrameServices.h"
#include "base/PopupInfo.h"
#include "frame/SensorAlertJson.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/quote/StrategyAlertMsg.h"
#include "html/AppSettings.h"
#include "servers/InboxMessage.h"
#include "servers/MsgInboxDlg.h"
#include "servers/MgrMus.h"
#include "servers/MsgRecStore.h"
#include "servers/ServerMessageID.h"
#include "servers/ServerModules.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
const CMULog s_log;
// These numbers lie in the WM_USER range (0x400 to 0x7FFF), where a value has meaning only to the
// window class that handles it.
const UINT WM_ZN_TEXTEVENT = 0x465;
const UINT WM_ZN_ALERTEVENT = 0x467;
// wParam is a heap copy of the text and lParam its length; OnTextMessage frees the copy.
const UINT WM_ZN_TEXTMESSAGE = 0x479;
const UINT_PTR kReloginTimer = 1;
const UINT_PTR kLogoutTimer = 2;
const int kLevelMessage = 16;
const LONGLONG kInstanceMessageDays = 5;
const char kSystemSource[] = "QVXMSG";
const int kMsgPopupKind = 2;
const UINT kMsgPopupCommand = 6541;

// A comparison that fails counts as not later, so callers that turn away times which are not later
// also turn away times that cannot be compared.
BOOL IsLaterThan(const CString& strA, const CString& strB)
{
    BOOL bLater = FALSE;
    return CompareDateTimeText(strA, strB, &bLater) && bLater;
}

// Empty when MUSGetLoginInfo gives no time; RequestRelogin then skips its comparison with the
// login. The buffer starts zeroed and is passed as one byte shorter, which keeps its last byte as
// terminator.
CString LoginTime()
{
    char szTime[64] = {};
    if (!MUSGetLoginInfo(LIF_SERVERTIME, szTime, sizeof(szTime) - 1))
        return CString();
    return szTime;
}

// Spreads an order over a minute, so that clients receiving it together act at different moments.
// The result is 0 to 59999 milliseconds: a tick count of 1234567 leaves 34567, about 35 seconds.
DWORD RandomDelay()
{
    return ::GetTickCount() % 60000;
}

const UINT WM_ZN_ALERTTEXT = 0x478;
const UINT WM_ZN_ALERTRECORD = 0x47A;
const UINT WM_ZN_ALERTREFRESH = 0x47B;
// The handlers compare a message parameter with these markers before they act, so a sender must
// pass the matching one.
const LPARAM kAlertTextRecord = 3;
const WPARAM kAlertRecordReady = 2;
const WPARAM kAlertListChanged = 1;
const int kAlertRecordTextType = 3;
const int kMarketListChangedType = 1;
const int kSensorAlertType = 1;
// DecodeAlertRecord finds the start of the JSON from this fixed width, even when the ID itself is
// shorter.
const int kAlertIDLength = 36;

// Reads a fixed number of digits without needing a terminator: "003" gives 3. Any other character
// gives -1, which matches no kind the decoders act on.
int KindOf(const char* pDigits, int nDigits)
{
    int nKind = 0;
    for (int i = 0; i < nDigits; ++i) {
        if (pDigits[i] < '0' || pDigits[i] > '9')
            return -1;
        nKind = nKind * 10 + (pDigits[i] - '0');
    }
    return nKind;
}

// A line feed without its carriage return gets one.
void ToCrLf(CString& str)
{
    CString strOut;
    for (int i = 0; i < str.GetLength(); ++i) {
        // The look back is into the input, not the output, so two feeds in a row each get their
        // own return. Text that already has the pairs comes out unchanged.
        if (str[i] == '\n' && (i == 0 || str[i - 1] != '\r'))
            strOut += '\r';
        strOut += str[i];
    }
    str = strOut;
}

// A missing child reads as an empty string, since child_value does not return null.
CString TrimmedChild(const pugi::xml_node& node, const char* pszName)
{
    CString strText = node.child_value(pszName);
    strText.Trim();
    return strText;
}

// "yyyymmdd-hhmmss" as a local time.
BOOL ParseMessageDate(const CString& strDate, CTime& time)
{
    int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    // All six fields must convert: "20240305-142530" gives 2024, 3, 5, 14, 25, 30, while
    // "20240305-1425" stops after five and is refused.
    if (strDate.Find('-') < 0
        || std::sscanf(strDate, "%4d%2d%2d-%2d%2d%2d", &nYear, &nMonth, &nDay, &nHour, &nMinute, &nSecond) != 6)
        return FALSE;
    time = CTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
    return time.GetTime() > 0;
}
}

// Posted messages are handled on the thread that owns the window, so these handlers run there one
// after another, whichever thread posted.
BEGIN_MESSAGE_MAP(CMgrZn, CMgrBase)
    ON_MESSAGE(ZN_WM_NOTIFY, OnProxyNotify)
    ON_MESSAGE(WM_ZN_TEXTEVENT, OnTextEvent)
    ON_MESSAGE(WM_ZN_ALERTEVENT, OnAlertEvent)
    ON_MESSAGE(WM_ZN_TEXTMESSAGE, OnTextMessage)
    ON_MESSAGE(WM_ZN_ALERTTEXT, OnAlertText)
    ON_MESSAGE(WM_ZN_ALERTRECORD, OnAlertRecordReady)
    ON_MESSAGE(WM_ZN_ALERTREFRESH, OnAlertRefresh)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void OnZNMsgEvent(int nType, const void* pData, int nLen)
{
    // Text goes to the window as a posted message, while alert data is decoded on the task queue
    // and reaches the window later through messages of its own. Both routes copy the data first,
    // because the work may outlast this call.
    if (nType < ZN_MSGEVENT_TEXT || nType > ZN_MSGEVENT_ALERTREC || pData == NULL || nLen <= 0)
        return;
    CMgrZn* pMgr = GetMgrZn();
    HWND hWnd = pMgr != NULL ? pMgr->GetSafeHwnd() : NULL;
    if (hWnd == NULL || !::IsWindow(hWnd))
        return;
    if (nType == ZN_MSGEVENT_TEXT) {
        char* pCopy = new (std::nothrow) char[static_cast<size_t>(nLen)];
        if (pCopy == NULL)
            return;
        std::memcpy(pCopy, pData, static_cast<size_t>(nLen));
        // A successful post hands the copy to OnTextMessage; after a failed one it has to be freed
        // here.
        if (!::PostMessage(hWnd, WM_ZN_TEXTMESSAGE, reinterpret_cast<WPARAM>(pCopy), nLen))
            delete[] pCopy;
        return;
    }
    // The task shares ownership of this copy, so the bytes last until it has run. The manager is
    // held by a bare pointer and has to outlive the task.
    auto data = std::make_shared<std::vector<char>>(static_cast<const char*>(pData),
        static_cast<const char*>(pData) + nLen);
    pMgr->m_taskQueue.Post([pMgr, nType, data] {
        if (nType == ZN_MSGEVENT_ALERTMSG)
            pMgr->DecodeAlertMessage(data->data(), static_cast<int>(data->size()));
        else
            pMgr->DecodeAlertRecord(data->data(), static_cast<int>(data->size()));
    });
}

// Takes apart three kind digits, a four-byte ID length with the lowest byte first, the ID and the
// text. With 20 bytes and length bytes 5, 0, 0, 0, the text starts at 7 + 5 = 12 and has at most 8
// characters. The ID itself is skipped.
void CMgrZn::DecodeAlertMessage(const char* pData, int nLen)
{
    const int nHeader = 3 + 4;
    if (pData == NULL || nLen < nHeader)
        return;
    int nKind = KindOf(pData, 3);
    const auto* pLength = reinterpret_cast<const unsigned char*>(pData + 3);
    unsigned int nIDLength = pLength[0] | (pLength[1] << 8) | (pLength[2] << 16)
        | (static_cast<unsigned int>(pLength[3]) << 24);
    // nLen is at least 7 here, so the subtraction cannot go negative before the cast. An ID that
    // fills all the rest is accepted and leaves an empty text.
    if (nIDLength > static_cast<unsigned int>(nLen - nHeader))
        return;
    const char* pText = pData + nHeader + nIDLength;
    CString strText(pText, static_cast<int>(strnlen(pText, static_cast<size_t>(pData + nLen - pText))));
    const std::shared_ptr<CStrategyAlertMsg> pMsg = CreateStrategyAlertMsg(strText, nKind);
    const std::shared_ptr<CStrategyAlertData> pRead = pMsg->GetData();
    HWND hWnd = GetSafeHwnd();
    if (pRead == nullptr)
        return;
    // The kind and the parsed type together choose the route: 2 with 3 passes the raw text on, 2
    // with 1 queues the parsed record, 3 with 1 only reports a changed list. Other pairs are
    // dropped.
    if (nKind == 2 && pRead->m_nType == kAlertRecordTextType) {
        auto* pCopy = new (std::nothrow) CString(strText);
        if (pCopy != NULL && !::PostMessage(hWnd, WM_ZN_ALERTTEXT, reinterpret_cast<WPARAM>(pCopy), kAlertTextRecord))
            delete pCopy;
    } else if (nKind == 2 && pRead->m_nType == kSensorAlertType && pRead->m_pItem != nullptr) {
        QueueAlertRecord(pRead->m_pItem);
    } else if (nKind == 3 && pRead->m_nType == kMarketListChangedType) {
        ::PostMessage(hWnd, WM_ZN_ALERTREFRESH, kAlertListChanged, 0);
    }
}

// Both decoders end here for records. One without a symbol, or on an exchange the user is not
// authorized for, goes no further.
void CMgrZn::QueueAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord)
{
    pRecord->m_strSymbol.Trim();
    if (pRecord->m_strSymbol.IsEmpty() || !IsExchangeAuthorized(GetSymbolExch(pRecord->m_strSymbol)))
        return;
    // Pushed before the message is posted, so that OnAlertRecordReady finds it. The record travels
    // in the queue and the message carries no pointer.
    m_queAlert.Push(std::move(pRecord));
    ::PostMessage(GetSafeHwnd(), WM_ZN_ALERTRECORD, kAlertRecordReady, 0);
}

// The layout is two kind digits, 36 characters of ID and then JSON, so the JSON starts at 38 and a
// record of 100 bytes holds at most 62 of it. Only kind 2 is read, and at least one byte must
// follow the header.
void CMgrZn::DecodeAlertRecord(const char* pData, int nLen)
{
    const int nHeader = 2 + kAlertIDLength;
    if (pData == NULL || nLen <= nHeader || KindOf(pData, 2) != 2)
        return;
    // An ID shorter than its field may end in a zero byte or in blanks; both are cut off.
    CString strID(pData + 2, static_cast<int>(strnlen(pData + 2, kAlertIDLength)));
    strID.Trim();
    CString strText(pData + nHeader, static_cast<int>(strnlen(pData + nHeader, static_cast<size_t>(nLen - nHeader))));
    if (strID.IsEmpty() || strText.IsEmpty())
        return;
    std::shared_ptr<CStrategyAlertRec> pRecord = ParseSensorAlertJson(std::string(strText.GetString(), strText.GetLength()));
    pRecord->m_strSensorID = strID;
    QueueAlertRecord(std::move(pRecord));
}

LRESULT CMgrZn::OnAlertText(WPARAM wParam, LPARAM lParam)
{
    if (lParam != kAlertTextRecord || wParam == 0)
        return 1;
    // Owned from here on, so the text is freed on return even when there is no alert data object
    // to take it.
    std::unique_ptr<CString> pText(reinterpret_cast<CString*>(wParam));
    if (IKWSymbolAlertData* pData = GetIKWSymbolAlertData())
        pData->OnAlertMessage(*pText);
    return 1;
}

LRESULT CMgrZn::OnAlertRecordReady(WPARAM wParam, LPARAM)
{
    // The handle is checked before the queue is popped, so no record is taken out with nowhere to
    // put it. Each message takes one record.
    IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle();
    if (wParam != kAlertRecordReady || pHandle == NULL)
        return 1;
    std::shared_ptr<CStrategyAlertRec> pRecord = m_queAlert.Pop();
    if (pRecord == nullptr)
        return 1;
    // The record arrives with a sensor ID; the name is looked up here, before the data and the
    // history take it.
    pRecord->m_strName = pHandle->GetAlertName(pRecord->m_strSensorID);
    if (!pHandle->AddAlertRecord(pRecord))
        return 1;
    // The alert library's history lists every alert the data took.
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr()) {
        CMuAlertHistEntry entry;
        entry.nTime = pRecord->m_nTriggerTime;
        entry.strSymbol = pRecord->m_strSymbol;
        entry.strName = pRecord->m_strName;
        entry.strText = pRecord->m_strMsg;
        pAlert->AddAlertHistory(entry);
    }
    return 1;
}

LRESULT CMgrZn::OnAlertRefresh(WPARAM wParam, LPARAM)
{
    if (wParam == kAlertListChanged) {
        if (IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle())
            pHandle->OnAlertListChanged();
    }
    return 1;
}

LRESULT CMgrZn::OnTextEvent(WPARAM wParam, LPARAM lParam)
{
    // The pointer is passed on and not freed here, unlike the copy in OnTextMessage.
    OnMsgEvent(ZN_MSGEVENT_TEXT, reinterpret_cast<const void*>(wParam), static_cast<int>(lParam));
    return 1;
}

LRESULT CMgrZn::OnAlertEvent(WPARAM wParam, LPARAM lParam)
{
    OnMsgEvent(ZN_MSGEVENT_ALERTMSG, reinterpret_cast<const void*>(wParam), static_cast<int>(lParam));
    return 1;
}

LRESULT CMgrZn::OnTextMessage(WPARAM wParam, LPARAM lParam)
{
    char* pText = reinterpret_cast<char*>(wParam);
    HandleTextMessage(pText, static_cast<int>(lParam));
    delete[] pText;
    return 1;
}

// Reads one XML message and acts on its Type: 1 orders a logout, 2 a relogin, 3 shows a message to
// the user and 4 changes the server group. The application ID must match and the ID must address
// this user, or nothing happens.
void CMgrZn::HandleTextMessage(const char* pText, int nLen)
{
    pugi::xml_document doc;
    if (pText == NULL || nLen <= 0 || !doc.load_buffer(pText, static_cast<size_t>(nLen)))
        return;
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "Msg") != 0 && std::strcmp(root.name(), "RTMsg2") != 0)
        return;
    int nType = root.attribute("Type").as_int(0);
    CString strAppID = root.child_value("AppID");
    CString strID = root.child_value("ID");
    int nIDType = root.child("ID").attribute("Type").as_int(0);
    if (strAppID != GetAppId() || !IsServerMessageForUser(nIDType, strID, IsBrokerEdition()))
        return;
    CString strFrameTime = root.child_value("FrameTime");
    // Kept as a lambda so that a case can log after its own time check; an order older than the
    // login leaves no line.
    auto logMessage = [&] {
        s_log(MULOG_LEVEL_SUMMARY).Write("RT Message: MsgType(%d) AppID(%s) IDType(%d) ID(%s)", nType,
            (LPCTSTR)strAppID, nIDType, (LPCTSTR)strID);
    };
    switch (nType) {
    case 1: {
        // An order from before this login was meant for an earlier session. Acting on it would log
        // the user out again after each new login.
        if (!IsLaterThan(strFrameTime, LoginTime()))
            return;
        logMessage();
        CString strHandled = GetAppSettings()->GetSetForceLogout("");
        s_log(MULOG_LEVEL_TRACE).Write("RT Message ForceLogout Receive: FrameTime %s (Last Handled [%s])",
            (LPCTSTR)strFrameTime, (LPCTSTR)strHandled);
        if (!strHandled.IsEmpty() && !IsLaterThan(strFrameTime, strHandled))
            return;
        // Stored when the order is accepted, not when the timer fires, so the same order arriving
        // again during the delay is turned away.
        GetAppSettings()->GetSetForceLogout(strFrameTime);
        // A logout already waiting keeps its own text and time.
        if (m_nLogoutTimer != 0)
            return;
        m_strLogoutText = root.child_value("Text");
        DWORD dwDelay = RandomDelay();
        s_log(MULOG_LEVEL_TRACE).Write("RT Message ForceLogout Before-Perform: Exec After %d", static_cast<int>(dwDelay));
        m_nLogoutTimer = static_cast<UINT>(SetTimer(kLogoutTimer, dwDelay, NULL));
        break;
    }
    case 2:
        // At least 15 characters are needed: "20240305-142530" splits into "20240305" and
        // "142530", with the separator at index 8 skipped.
        if (strFrameTime.GetLength() > 14)
            RequestRelogin(strFrameTime.Left(8), strFrameTime.Mid(9, 6));
        break;
    case 3:
        if (std::strcmp(root.name(), "RTMsg2") == 0)
            HandleInstanceMessage(root, nType, strAppID, nIDType, strID);
        break;
    case 4: {
        CString strLast = GetUserRegConfig()->LoadString("Settings", "GroupServerFrameTime", "");
        if (!IsLaterThan(strFrameTime, LoginTime()) || (!strLast.IsEmpty() && !IsLaterThan(strFrameTime, strLast)))
            return;
        // Saved before the swap, so that the same order received again does not swap a second
        // time.
        GetUserRegConfig()->SaveString("Settings", "GroupServerFrameTime", strFrameTime);
        logMessage();
        CString strGroup = root.child_value("ServerGroup");
        s_log(MULOG_LEVEL_TRACE).Write("RT Message Force Change Server Group: FrameTime [%s] ServerGroup [%s]",
            (LPCTSTR)strFrameTime, (LPCTSTR)strGroup);
        // The first argument is TRUE when the message names no group.
        SwapServerGroup(strGroup.IsEmpty(), strGroup);
        break;
    }
    default:
        break;
    }
}

// Also records the message: a TRUE result adds its key to m_listRTMsg, so asking again about the
// same message gives FALSE. The parsed time is handed back for the caller's use.
BOOL CMgrZn::IsNewInstanceMessage(const CString& strDate, UINT nSeqNo, const CString& strSource, CTime& time)
{
    if (!ParseMessageDate(strDate, time))
        return FALSE;
    // The limit is 5 * 86400 = 432000 seconds before now; there is no upper limit.
    if (time < CTime::GetCurrentTime() - CTimeSpan(kInstanceMessageDays * 86400))
        return FALSE;
    CString strKey;
    // Time, sequence number and source together identify a message, as in "1709649000 7 QVXMSG".
    // The sequence number alone would not do, since each source is counted separately.
    strKey.Format("%d %d %s", static_cast<int>(time.GetTime()), static_cast<int>(nSeqNo),
        strSource.IsEmpty() ? kSystemSource : (LPCTSTR)strSource);
    if (m_listRTMsg.Find(strKey) != NULL)
        return FALSE;
    m_listRTMsg.AddTail(strKey);
    return TRUE;
}

void CMgrZn::HandleInstanceMessage(const pugi::xml_node& root, int nType, const CString& strAppID, int nIDType,
    const CString& strID)
{
    CString strLang = root.attribute("Lang").value();
    strLang.Trim();
    // A message without a language counts as "TW". This comes before the check for new messages,
    // so one in another language is not recorded as seen.
    if ((strLang.IsEmpty() ? CString("TW") : strLang) != m_strLang)
        return;
    CString strDate = TrimmedChild(root, "Date");
    CString strSource = TrimmedChild(root, "SourceID");
    UINT nSeqNo = root.attribute("SeqNo").as_uint(0);
    CTime time;
    if (!IsNewInstanceMessage(strDate, nSeqNo, strSource, time))
        return;
    s_log(MULOG_LEVEL_SUMMARY).Write("RT Message: MsgType(%d) AppID(%s) IDType(%d) ID(%s)", nType,
        (LPCTSTR)strAppID, nIDType, (LPCTSTR)strID);
    s_log(kLevelMessage).Write("RT Message: Instance Message Seq(%u) Date(%s) Source(%s)", nSeqNo, (LPCTSTR)strDate,
        (LPCTSTR)strSource);
    CAppSettings* pSettings = GetAppSettings();
    pSettings->ExchangeReadRTMessages(m_listRTMsg, FALSE);
    int nSeq = static_cast<int>(nSeqNo);
    if (strSource.IsEmpty()) {
        // The stored number only goes up: with 12 stored, a late message 9 leaves it and 15
        // replaces it. Messages without a source have a counter of their own.
        if (pSettings->GetSetSysMsgSeq() < nSeq)
            pSettings->GetSetSysMsgSeq(nSeq);
    } else if (pSettings->GetSetRTMsgSeq(strSource) < nSeq) {
        pSettings->GetSetRTMsgSeq(strSource, nSeq);
    }
    IFrameServices* pFrameMgr = GetFrameServices();
    if (pFrameMgr == NULL)
        return;
    CInboxMessage message;
    message.m_strTitle = TrimmedChild(root, "Title");
    message.m_strContent = TrimmedChild(root, "Text");
    message.m_strLink = TrimmedChild(root, "Url");
    ToCrLf(message.m_strTitle);
    ToCrLf(message.m_strContent);
    ToCrLf(message.m_strLink);
    message.m_strSource = strSource.IsEmpty() ? kSystemSource : (LPCTSTR)strSource;
    message.m_strSeqNo.Format("%u", nSeqNo);
    message.m_time = COleDateTime(time.GetTime());
    message.m_strID = strID;
    message.m_strIDType.Format("%d", nIDType);
    message.m_strAppID = strAppID;
    CPtrArray messages;
    // The array points at the local message, which stays owned by this function; only the inbox
    // below gets a heap copy.
    messages.Add(&message);
    SaveMsgRecords(messages, m_strLang);
    if (CMsgInboxDlg* pInbox = pFrameMgr->GetMsgWnd()) {
        CPtrArray shown;
        shown.Add(new CInboxMessage(message));
        // On TRUE the report's records hold the copy; on FALSE it is still ours to delete.
        if (!pInbox->AddRecords(shown))
            delete static_cast<CInboxMessage*>(shown[0]);
    }
    CPopupInfo* pPopup = pFrameMgr->GetRTMsgInfo();
    pPopup->m_strText = message.m_strContent;
    pPopup->m_strLinkText = message.m_strTitle;
    pPopup->m_strLinkParam = message.m_strSource;
    // Source and link share one parameter, joined by a comma; without a link the source stands
    // alone.
    if (!message.m_strLink.IsEmpty())
        pPopup->m_strLinkParam += "," + message.m_strLink;
    pPopup->m_nShowDelay = 0;
    pPopup->m_nKind = kMsgPopupKind;
    pPopup->m_nLinkID = kMsgPopupCommand;
    pFrameMgr->ShowRTMsgPopup();
}

// Serves both the text message of type 2 and the feed's ZNS_Relogin. It only starts the timer;
// OnTimer does the relogin.
void CMgrZn::RequestRelogin(LPCTSTR lpszDate, LPCTSTR lpszTime)
{
    IFrameServices* pFrameMgr = GetFrameServices();
    if (pFrameMgr != NULL && pFrameMgr->IsLoginDlgActive(FALSE)) {
        s_log(MULOG_LEVEL_TRACE).Write("RT Message Relogin: User is in login dialog");
        return;
    }
    if (GetServerConnState() == 0) {
        s_log(MULOG_LEVEL_TRACE).Write("RT Message Relogin: User is logout-status");
        return;
    }
    CString strDate = lpszDate != NULL ? lpszDate : "";
    CString strTime = lpszTime != NULL ? lpszTime : "";
    CString strLogin = LoginTime();
    // Digits of equal width compare as text in time order. With a login at "20240305-142530", an
    // order for 140000 that day is ignored and one for 150000 goes ahead, as does one for the same
    // second. An empty date counts as older than the login.
    if (strLogin.GetLength() > 14) {
        int nDate = strLogin.Left(8).Compare(strDate);
        if (nDate > 0 || (nDate == 0 && strLogin.Mid(9, 6).Compare(strTime) > 0))
            return;
    }
    if (m_nReloginTimer != 0)
        return;
    DWORD dwDelay = RandomDelay();
    s_log(MULOG_LEVEL_TRACE).Write("RT Message Relogin Before-Perform: Exec After %d (FrameTime: %s %s)",
        static_cast<int>(dwDelay), (LPCTSTR)strDate, (LPCTSTR)strTime);
    m_nReloginTimer = static_cast<UINT>(SetTimer(kReloginTimer, dwDelay, NULL));
}

// The timers go with the window: a window made again orders its own.
void CMgrZn::OnDestroy()
{
    // Left set, these would make later orders return early, as if a timer were still waiting.
    m_nReloginTimer = 0;
    m_nLogoutTimer = 0;
    CMgrBase::OnDestroy();
}

void CMgrZn::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kReloginTimer) {
        // A window timer repeats until killed. It is killed and its field cleared before the
        // relogin, so a new order can start another.
        KillTimer(kReloginTimer);
        m_nReloginTimer = 0;
        GetMgrMus()->DoReLogin();
        s_log(MULOG_LEVEL_TRACE).Write("RT Message Relogin After-Perform");
        return;
    }
    if (nIDEvent == kLogoutTimer) {
        KillTimer(kLogoutTimer);
        m_nLogoutTimer = 0;
        LogoutServer(1);
        // The text was kept in m_strLogoutText because the XML document is gone by the time the
        // timer fires.
        if (IFrameServices* pFrameMgr = GetFrameServices())
            pFrameMgr->ShowPopupLogout(m_strLogoutText);
        s_log(MULOG_LEVEL_TRACE).Write("RT Message ForceLogout After-Perform: %s", (LPCTSTR)m_strLogoutText);
        return;
    }
    CMgrBase::OnTimer(nIDEvent);
}
