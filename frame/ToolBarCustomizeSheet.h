// The sheet in which the user fills his two tool bars, one page each.
#pragma once

#include "frame/ToolBarCustomizePage.h"
#include "platform/mfc.h"

class CToolBarCustomizeSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CToolBarCustomizeSheet)
public:
    CToolBarCustomizeSheet(CWnd* pParent, const UINT* pCommands, int nCount);

    // Page 0 or 1; NULL for any other index.
    CToolBarCustomizePage* GetPage(int nPage);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnPageKey(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CToolBarCustomizePage m_pages[2];
    // Invisible: their mnemonics Alt+A and Alt+B switch the pages.
    CWnd m_btnPage[2];
};
