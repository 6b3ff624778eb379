// A main window of the terminal, titled with the display name of the
// version record and owning the colour set of its windows.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CColorSet;

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL CreateMain(int nIndex, LPCTSTR lpszTitle);
    // The idle step of the application's OnIdle; nothing while disabled.
    void OnIdleStep(LONG lCount);
    LONG GetIdleCount() const { return m_lIdleSteps; }
    BOOL OpenAddress(LPCTSTR lpszAddress);
    CString GetLastAddress() const { return m_strLastAddress; }

    CColorSet* GetColorSet() const { return m_pColorSet; }
    void SetColorSet(CColorSet* pColorSet) { m_pColorSet = pColorSet; }
    // The page this window maps the symbol to (the configuration's symbol
    // page map), expanded for the symbol; FALSE when it maps none.
    BOOL GetSymbolMapPage(const CString& strSymbolText, CString& strUrl);
    BOOL IsBorderlessFullScreen() const { return m_nDisplayMode == 2; }
    int GetIndex() const { return m_nIndex; }

    // The display monitors, enumerated at start-up.
    static BOOL EnumMonitors();
    static int GetMonitorCount();

protected:
    void PostNcDestroy() override;
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CColorSet> m_ownColorSet;
    CColorSet* m_pColorSet;
    int m_nDisplayMode;
    int m_nIndex;
    LONG m_lIdleSteps;
    CString m_strLastAddress;
};
