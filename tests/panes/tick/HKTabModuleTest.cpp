// The Hong Kong page's tab modules at the page's fast tick and under the mouse.
#include "panes/tick/TickHKModulePVHTableWnd1.h"
#include "panes/tick/TickRSInfoHKModuleWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <gtest/gtest.h>

namespace {

// A module counting its paints.
template <class TModule>
class CCounted : public TModule {
public:
    void DrawContent(CDC* pDC) override
    {
        ++m_nPaints;
        TModule::DrawContent(pDC);
    }
    int m_nPaints = 0;
};

class HKTabModuleTest : public CHKModuleDesktop {
protected:
    template <class TModule>
    void ExpectTickRepaintsOnlyShown()
    {
        auto* pModule = OpenModule<CCounted<TModule>>("0700.HK", 300, 200);
        ASSERT_NE(pModule, nullptr);
        // Clears any paint still pending from the opening, so that the count taken next moves only
        // with the page tick.
        pModule->UpdateWindow();
        const int nPaints = PaintsOf(pModule);
        pModule->SendMessage(WM_HK_PAGE_TICK, 0, 0);
        // SendMessage returns once the tick is handled and no message loop runs in between, so the
        // extra paint was made by the tick itself and not left for later.
        EXPECT_EQ(PaintsOf(pModule), nPaints + 1) << "shown: painted at once";
        EXPECT_FALSE(::GetUpdateRect(pModule->GetSafeHwnd(), NULL, FALSE));
        pModule->ShowWindow(SW_HIDE);
        pModule->SendMessage(WM_HK_PAGE_TICK, 0, 0);
        EXPECT_EQ(PaintsOf(pModule), nPaints + 1) << "hidden: not painted";
        // A right click opens nothing and takes no capture.
        pModule->ShowWindow(SW_SHOW);
        pModule->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
        pModule->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
        EXPECT_EQ(::GetCapture(), nullptr);
        // The handle is taken off the hub while the window still exists, as GetSafeHwnd gives null
        // after DestroyWindow. Clearing the pane and the board lets the helper run again for the
        // next module of the same test.
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
        m_pBoard.reset();
    }
    template <class TModule>
    static int PaintsOf(CCounted<TModule>* pModule)
    {
        return pModule->m_nPaints;
    }
};

TEST_F(HKTabModuleTest, APageTickRepaintsAShownModuleAtOnceAndAHiddenOneNot)
{
    ExpectTickRepaintsOnlyShown<CTickRSInfoHKModuleWnd>();
    ExpectTickRepaintsOnlyShown<CTickHKModulePVHTableWnd1>();
}

} // namespace
