// The query-server module: its window takes the query proxy's 0x482 and
// hands it to the quote hub.
#pragma once

#include "servers/MgrBase.h"

class CMgrVEX : public CMgrBase {
public:
    CMgrVEX();

    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    // Never fails.
    BOOL Connect(BOOL bConnect, int nParam) override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    // "host\path" or "host/path"; a host alone, or a separator at the start,
    // gives the whole text as host and the path "TDS".
    static void SplitServerAddress(const CString& strAddress, CString& strHost, CString& strPath);

protected:
    DECLARE_MESSAGE_MAP()
};
