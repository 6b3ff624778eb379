// The system parameter sheet: two pages, OK and Cancel only; Alt+G and Alt+A
// bring up the first and the second page.
#pragma once

#include "frame/SysparmTab1.h"
#include "frame/SysparmTab2.h"
#include "platform/mfc.h"
#include "platform/mfc/PropertySheet.h"

#define SYSPARAMDLG_CAPTION 60090

class CSysparamDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CSysparamDlg)
public:
    CSysparamDlg(LPCTSTR lpszCaption, CWnd* pParent, UINT iSelectPage = 0);

    CSysparmTab1& GetPage1() { return m_page1; }
    CSysparmTab2& GetPage2() { return m_page2; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    CSysparmTab1 m_page1;
    CSysparmTab2 m_page2;
    int m_nPage1;
    int m_nPage2;
};
