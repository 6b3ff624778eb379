// Option panes of the shipped page opened on the headless desktop, closed
// with the test.
#pragma once

#include "tests/panes/option/OptionPaneDesktop.h"
#include "tests/panes/option/TestOptionPane.h"

#include <functional>
#include <vector>

namespace zultest {

class COptionPaneFixture : public COptionPaneDesktop {
protected:
    void TearDown() override
    {
        // A test may have closed a pane, which then deleted itself.
        for (HWND hWnd : m_windows) {
            if (::IsWindow(hWnd))
                CWnd::FromHandle(hWnd)->DestroyWindow();
        }
        COptionPaneDesktop::TearDown();
    }

    // The shipped page's mode element, with the type and show type given;
    // prepare changes the settings before the pane first loads.
    template <class TPane = CTestOptionPane>
    TPane* Open(int nType = 1, int nShowType = 1, int cy = 800, const std::function<void(CTestOptionPane*)>& prepare = {})
    {
        auto* pPane = new TPane(nType, nShowType);
        if (prepare)
            prepare(pPane);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, cy), CWnd::FromHandle(m_hParent), 1)) {
            delete pPane;
            return nullptr;
        }
        m_panes.push_back(pPane);
        m_windows.push_back(pPane->GetSafeHwnd());
        pPane->InitialUpdate();
        PumpUntilIdle();
        return pPane;
    }

    static CString ComboText(CComboBox* pCombo, int nItem)
    {
        CString str;
        if (nItem >= 0 && nItem < pCombo->GetCount())
            pCombo->GetLBText(nItem, str);
        return str;
    }

    std::vector<CTestOptionPane*> m_panes;
    std::vector<HWND> m_windows;
};

} // namespace zultest
