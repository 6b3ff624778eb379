// The common base of the server-connection modules: a hidden child window of
// the frame manager with four life-cycle steps and the connection calls.
#pragma once

#include "platform/mfc.h"

class CMgrBase : public CWnd {
public:
    explicit CMgrBase(LPCTSTR lpszModuleName);
    ~CMgrBase() override;

    // On the module thread, in registration order; clearing *pbOK fails
    // start-up without stopping the pass.
    virtual BOOL InitPre(BOOL* pbOK);
    // On the main thread: creates the module's hidden window under the frame
    // (the frame manager when NULL).
    virtual BOOL InitPos(CWnd* pFrame);
    virtual BOOL TermPre();
    virtual BOOL TermPos();
    virtual BOOL Connect(BOOL bConnect, int nReason);
    virtual int GetConnState();
    virtual void SetConnState(int nState);

    LPCTSTR GetModuleName() const { return m_strModuleName; }
    BOOL IsEnded() const { return m_bEnded; }

protected:
    CString m_strModuleName;
    BOOL m_bEnded;
    int m_nConnState;
};
