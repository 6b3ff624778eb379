#include "platform/mfc/CmdTarget.h"

#include "platform/mfc/WaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
    const AFX_MSGMAP** ppFoundIn)
{
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = pMap->lpEntries; entry->nSig != AfxSig_end; ++entry) {
            bool messageMatches = entry->nMessage == nMessage
                || (entry->nMessage == AFX_REGISTERED_MESSAGE && nMessage >= 0xC000 && nMessage <= 0xFFFF
                    && *reinterpret_cast<const UINT*>(entry->nSig) == nMessage);
            if (messageMatches && entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID) {
                if (ppFoundIn != nullptr)
                    *ppFoundIn = pMap;
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL AfxDispatchCmdMsg(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY* pEntry, UINT nID, void* pExtra, LRESULT* pResult)
{
    AFX_MSGCALL call = {0, 0, 0, nID, pExtra, pResult != nullptr ? *pResult : 0};
    BOOL handled = pEntry->pfn(pTarget, call);
    if (pResult != nullptr)
        *pResult = call.lResult;
    return handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT nMsg = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (code != CN_UPDATE_COMMAND_UI && code != CN_EVENT && HIWORD(code) == WM_NOTIFY) {
        nMsg = WM_NOTIFY;
        code = LOWORD(code);
    } else if (code != CN_UPDATE_COMMAND_UI && code != CN_EVENT) {
        code = LOWORD(code);
    }
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), nMsg, code, nID);
    if (entry == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    if (nMsg == WM_NOTIFY) {
        // pExtra is MFC's AFX_NOTIFY: the result pointer and the header.
        auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
        return AfxDispatchCmdMsg(this, entry, nID, notify->pNMHDR, notify->pResult);
    }
    return AfxDispatchCmdMsg(this, entry, nID, pExtra, nullptr);
}

void CCmdTarget::BeginWaitCursor()
{
    AfxWaitCursorDepth(+1);
}

void CCmdTarget::EndWaitCursor()
{
    AfxWaitCursorDepth(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    AfxWaitCursorDepth(0);
}
