// The base of every object that takes commands: its message map and the
// routing of commands and update requests through it.
#pragma once

#include "platform/core/Object.h"
#include "platform/mfc/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI, a control's notification
    // code, or MAKELONG(notification code, WM_NOTIFY). With pHandlerInfo set
    // it only tells whether and where a handler is, calling nothing.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* PASCAL GetThisMessageMap();

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;

    friend class CWnd;
};

// Calls one found entry: TRUE if it handled the command.
BOOL AfxDispatchCmdMsg(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY* pEntry, UINT nID, void* pExtra, LRESULT* pResult);
