// The common base of the service managers: a hidden child window of the frame
// manager, a module name for the log, and the life-cycle and notification steps.
#pragma once

#include "platform/mfc.h"

class CMgrBase : public CWnd {
public:
    explicit CMgrBase(LPCTSTR lpszName = "");
    ~CMgrBase() override;

    // On the module thread, in registration order; clearing *pbContinue fails
    // start-up without stopping the pass.
    virtual BOOL InitPre(int* pbContinue);
    // On the main thread: creates the manager's hidden window under pParent
    // (the first main window when NULL); a second call makes nothing.
    virtual BOOL InitPos(CWnd* pParent);
    virtual BOOL TermPre();
    virtual BOOL TermPos();
    // nParam is the manager's own selector.
    virtual BOOL Connect(BOOL bConnect, int nParam);
    virtual int GetConnState();
    virtual void SetConnState(int nState);
    // The service proxy's notification.
    virtual LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);

    LPCTSTR GetModuleName() const { return m_strName; }
    BOOL IsTerminated() const { return m_bTerminated; }

protected:
    // The one handler derived message maps bind their proxy's message to.
    LRESULT OnProxyNotify(WPARAM wParam, LPARAM lParam);

    CString m_strName;
    CWnd* m_pParent;
    // Allocated by a derived constructor with malloc; freed here.
    void* m_pData;
    BOOL m_bTerminated;
    int m_nCmdLineFlag;
};
