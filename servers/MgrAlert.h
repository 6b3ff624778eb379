// The alert module: the outside alert manager first, the module base second.
#pragma once

#include "outside/MuAlert/MuAlertMgr.h"
#include "servers/MgrBase.h"

class CMgrAlert : public CMuAlertMgr, public CMgrBase {
public:
    CMgrAlert();

    // No window of its own: the alert manager makes its own under pParent.
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    CMUSymbolListMgr* GetSymbolListMgr() override;
    CSymbolTableMgr* GetSymbolTableMgr() override;

private:
    CWnd* m_pParentWnd;
};
