#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

namespace {

class MainFrameDeferredStepsTest : public CSymbolSearchFixture {};

// Step 2 reads the window's settings anew, from the key the version type
// now names, and the bars follow them.
TEST_F(MainFrameDeferredStepsTest, TheLayoutStepLoadsTheSettingsSavedForThePageWorkspace)
{
    const CString strSection = m_pFrame->GetSettingSection();
    for (BOOL bShow : {TRUE, FALSE}) {
        m_pFrame->GetConfig()->SaveInt(strSection, "ShowSync", bShow);
        m_pFrame->SendMessage(0x5B1, 2);
        EXPECT_EQ(m_pFrame->IsShowSync(), bShow);
    }
    EXPECT_EQ(m_pFrame->GetDispMode(), 0);
}

} // namespace
