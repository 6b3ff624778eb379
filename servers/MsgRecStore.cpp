/*
 * Keeps the inbox messages in XML files below the program folder and reads them back.
 * ExchangeMessage names the fields once for both directions, and ExchangeMsgRecords either
 * rebuilds the caller's array from the files or adds the array's messages to them. Loading hands
 * new heap objects to the caller, who must delete them. The array holds untyped pointers, so both
 * directions rely on it holding nothing but CInboxMessage objects.
 */
#include "servers/MsgRecStore.h"

#include "base/FileUtil.h"
#include "platform/kit.h"
#include "servers/InboxMessage.h"

namespace {

CString MsgRecFolder()
{
    return GetAppPath() + "\\MsgRec\\";
}

// The attributes and then the elements, in the files' order.
void ExchangeMessage(CXTPPropExchangeXMLNode* pPX, CInboxMessage& msg)
{
    pPX->SetCompactMode(TRUE);
    PX_String(pPX, "IDType", msg.m_strIDType);
    PX_String(pPX, "ID", msg.m_strID);
    PX_String(pPX, "AppID", msg.m_strAppID);
    pPX->SetCompactMode(FALSE);
    PX_String(pPX, "Source", msg.m_strSource);
    PX_String(pPX, "SeqNo", msg.m_strSeqNo);
    PX_String(pPX, "Title", msg.m_strTitle);
    PX_String(pPX, "Content", msg.m_strContent);
    PX_String(pPX, "Link", msg.m_strLink);
    PX_DateTime(pPX, "Time", msg.m_time);
}

void LoadFile(const CString& strFile, CPtrArray& ar)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "MsgRec");
    if (!px.LoadFromFile(strFile))
        return;
    CXTPPropExchangeEnumeratorPtr pEnum(px.GetEnumerator("Msg"));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection sec(pEnum->GetNext(pos));
        auto* pNode = DYNAMIC_DOWNCAST(CXTPPropExchangeXMLNode, static_cast<CXTPPropExchange*>(sec));
        if (pNode == nullptr)
            continue;
        auto* pMsg = new CInboxMessage;
        ExchangeMessage(pNode, *pMsg);
        pMsg->m_strContent.Trim();
        ar.Add(pMsg);
    }
}

// One routine both ways, so that the files are read as they are written.
void ExchangeMsgRecords(BOOL bLoad, CPtrArray& ar, LPCTSTR pszLang)
{
    CString strFolder = MsgRecFolder();
    if (bLoad) {
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CInboxMessage*>(ar[i]);
        ar.RemoveAll();
        CFileFind finder;
        // FindNextFile must run before the finder can be asked about a file, and its result tells
        // whether another follows. The last match is therefore still loaded although bMore is
        // already FALSE.
        for (BOOL bMore = finder.FindFile(strFolder + "MSGREC*.*"); bMore;) {
            bMore = finder.FindNextFile();
            if (finder.IsDots() || finder.IsDirectory())
                continue;
            LoadFile(finder.GetFilePath(), ar);
        }
        return;
    }
    CString strLang(pszLang != nullptr ? pszLang : "");
    for (INT_PTR i = 0; i < ar.GetSize(); ++i) {
        auto* pMsg = static_cast<CInboxMessage*>(ar[i]);
        if (pMsg == nullptr)
            continue;
        // The time names the file, so it has to be valid first; 5 March 2024 gives
        // MSGREC20240305.xml. The substitute time stays in the caller's message.
        if (pMsg->m_time.GetStatus() != COleDateTime::valid)
            pMsg->m_time = COleDateTime::GetCurrentTime();
        CString strFile = strFolder + "MSGREC" + pMsg->m_time.Format("%Y%m%d") + ".xml";
        CXTPPropExchangeXMLNode msg(FALSE, pugi::xml_node(), "Msg");
        ExchangeMessage(&msg, *pMsg);
        CXTPPropExchangeXMLNode file(TRUE, pugi::xml_node(), "MsgRec");
        // The day's file is read in first so that the new element joins the stored ones. A failed
        // load is ignored, which lets the first message of a day start a new file.
        file.LoadFromFile(strFile);
        file.SetLoading(FALSE);
        file.SetEncoding(strLang.IsEmpty() || strLang == "TW" ? "big5" : "gb2312");
        file.PutSection(&msg);
        file.SaveToFile(strFile);
    }
}

} // namespace

void LoadMsgRecords(CPtrArray& ar)
{
    ExchangeMsgRecords(TRUE, ar, nullptr);
}

void SaveMsgRecords(const CPtrArray& ar, LPCTSTR pszLang)
{
    // The cast holds because the saving branch leaves the array itself alone; it may only set a
    // message's time.
    ExchangeMsgRecords(FALSE, const_cast<CPtrArray&>(ar), pszLang);
}

BOOL CreateMsgRecFolder()
{
    CString strFolder = GetAppPath() + "\\MsgRec";
    return IsDirectory(strFolder) || ::CreateDirectory(strFolder, nullptr);
}
