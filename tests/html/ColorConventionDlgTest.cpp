/*
 * Drives the dialog for the rising and falling colours, first on its own and then through the main
 * window's command. The dialog runs modally while a callback clicks its radio buttons and popups
 * and closes it with OK; the pair is read afterwards as two hex texts. The last fixture follows
 * that pair further, into the current style's colours, the registry and back over reloaded colour
 * sets.
 */
#include "html/ColorConventionDlg.h"

#include "outside/muUI/MyXTColorPopup.h"
#include "platform/mfc.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The dialog's owner: it keeps the commands the dialog passes on.
class CCommandSink : public CFrameWnd {
public:
    std::vector<WPARAM> m_commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A command from a control carries the control's window in lParam, while one from a menu
        // or an accelerator has zero there and is not recorded.
        if (message == WM_COMMAND && lParam != 0)
            m_commands.push_back(wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ColorConventionDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // A CFrameWnd deletes itself once its window is destroyed, so TearDown destroys the window
        // and there is no delete for it.
        m_pOwner = new CCommandSink;
        ASSERT_TRUE(m_pOwner->Create(NULL, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
        // Sixteen different colours, so a picked colour tells which entry it came from; entry 2,
        // for example, is RGB(32, 223, 40).
        for (int i = 0; i < 16; ++i)
            m_palette.push_back(RGB(i * 16, 255 - i * 16, 40));
    }
    void TearDown() override
    {
        m_pOwner->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // Opens the combo's popup and clicks its cell nCell; the colour picked.
    COLORREF PickInPopup(HWND hDlg, UINT nCombo, int nCell)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nCombo, CBN_DROPDOWN), (LPARAM)::GetDlgItem(hDlg, nCombo));
        PumpUntilIdle();
        // The open popup is found as the window that has the focus. If it is none, CLR_NONE goes
        // back and the caller's comparison with the palette fails.
        auto* pPopup = dynamic_cast<CMyXTColorPopup*>(CWnd::FromHandlePermanent(::GetFocus()));
        if (pPopup == nullptr)
            return CLR_NONE;
        // The popup has one cell more than the 16 palette entries. The palette starts at cell 1,
        // so cell n shows m_palette[n - 1].
        EXPECT_EQ(pPopup->GetCellCount(), 17);
        // Colour and place are read before the click, since picking a cell may close the popup.
        const COLORREF clr = pPopup->GetCellColor(nCell);
        const CRect rc = pPopup->GetCellRect(nCell);
        Click(pPopup->GetSafeHwnd(), rc.CenterPoint().x, rc.CenterPoint().y);
        PumpUntilIdle();
        return clr;
    }

    CCommandSink* m_pOwner = nullptr;
    std::vector<COLORREF> m_palette;
};

// A COLORREF keeps red in its lowest byte, so printing the number as hex would put blue first.
// RGB(0, 128, 255) must read "0080FF".
TEST(ColorToHexText, GivesRedGreenBlueInThatOrder)
{
    EXPECT_EQ(ColorToHexText(RGB(255, 0, 0)), "FF0000");
    EXPECT_EQ(ColorToHexText(RGB(0, 128, 255)), "0080FF");
}

// Palette numbers run from 0 to 5, and an empty or null list is refused for palettes and fields
// alike. A refused call stores nothing: the count of palette 0 is still 0 after its two failures.
TEST(ColorConventionDlg, RefusesABadPaletteOrAnEmptyFieldList)
{
    CColorConventionDlg dlg(NULL);
    const COLORREF colors[] = {RGB(1, 2, 3)};
    EXPECT_FALSE(dlg.SetPalette(6, 1, colors, 0));
    EXPECT_FALSE(dlg.SetPalette(-1, 1, colors, 0));
    EXPECT_FALSE(dlg.SetPalette(0, 0, colors, 0));
    EXPECT_FALSE(dlg.SetPalette(0, 1, NULL, 0));
    EXPECT_EQ(dlg.GetPaletteCount(0), 0);
    EXPECT_TRUE(dlg.SetPalette(5, 1, colors, 0));
    EXPECT_EQ(dlg.GetPaletteCount(5), 1);
    CFieldColorEntry entry;
    EXPECT_FALSE(dlg.SetFieldList(0, &entry));
    EXPECT_FALSE(dlg.SetFieldList(1, NULL));
    EXPECT_TRUE(dlg.SetFieldList(1, &entry));
    EXPECT_EQ(dlg.GetFieldCount(), 1);
}

TEST_F(ColorConventionDlgTest, EachRadioGivesItsPairOnOk)
{
    struct {
        UINT nRadio;
        const char* pszFirst;
        const char* pszSecond;
    } const cases[] = {
        {1161, "FF0000", "00FF00"},
        {1162, "00FF00", "FF0000"},
    };
    for (const auto& c : cases) {
        CColorConventionDlg dlg(m_pOwner);
        zultest::CDialogRun run;
        // The first function opens the dialog and blocks in it; the second works on the open
        // dialog and has to close it, or the first would not return.
        const INT_PTR nResult = run.Run([&] { return dlg.DoModal(); },
            [&](HWND hDlg) {
                ::SendMessage(::GetDlgItem(hDlg, c.nRadio), BM_CLICK, 0, 0);
                ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
            });
        EXPECT_EQ(nResult, IDOK);
        CString strFirst;
        CString strSecond;
        dlg.GetColorTexts(strFirst, strSecond);
        EXPECT_EQ(strFirst, c.pszFirst) << c.nRadio;
        EXPECT_EQ(strSecond, c.pszSecond) << c.nRadio;
    }
}

// Both rounds pick the same two colours; the second then clicks the red and green radio, which
// must win over the picks.
TEST_F(ColorConventionDlgTest, PopupColoursAreTheOwnPairUntilRedAndGreenIsChosenAgain)
{
    for (const BOOL bBackToRedGreen : {FALSE, TRUE}) {
        CColorConventionDlg dlg(m_pOwner);
        ASSERT_TRUE(dlg.SetPalette(0, static_cast<int>(m_palette.size()), m_palette.data(), RGB(255, 255, 255)));
        COLORREF clrFirst = CLR_NONE;
        COLORREF clrSecond = CLR_NONE;
        m_pOwner->m_commands.clear();
        zultest::CDialogRun run;
        run.Run([&] { return dlg.DoModal(); },
            [&](HWND hDlg) {
                // The red and green radio is checked when the dialog opens, so the own pair has to
                // be chosen before the popups are used.
                EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, 1161), BM_GETCHECK, 0, 0), BST_CHECKED);
                ::SendMessage(::GetDlgItem(hDlg, 1163), BM_CLICK, 0, 0);
                clrFirst = PickInPopup(hDlg, 1242, 3);
                clrSecond = PickInPopup(hDlg, 1243, 9);
                if (bBackToRedGreen)
                    ::SendMessage(::GetDlgItem(hDlg, 1161), BM_CLICK, 0, 0);
                else
                    SaveWindowPng(hDlg, "html/rise-fall-dialog");
                ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
            });
        ASSERT_EQ(clrFirst, m_palette[2]);
        ASSERT_EQ(clrSecond, m_palette[8]);
        CString strFirst;
        CString strSecond;
        dlg.GetColorTexts(strFirst, strSecond);
        // Cell 3 is palette entry 2, so the first text is "20DF28"; cell 9 is entry 8, RGB(128,
        // 127, 40), and gives "807F28".
        EXPECT_EQ(strFirst, bBackToRedGreen ? CString("FF0000") : ColorToHexText(clrFirst));
        EXPECT_EQ(strSecond, bBackToRedGreen ? CString("00FF00") : ColorToHexText(clrSecond));
        // Each pick went on to the owner as the dialog's command.
        ASSERT_EQ(m_pOwner->m_commands.size(), 2u);
        EXPECT_EQ(HIWORD(m_pOwner->m_commands[0]), MYXTCP_PICKED);
    }
}

} // namespace

#include "base/AppRegConfig.h"
#include "base/ColorSet.h"
#include "base/RiseFallColors.h"
#include "tests/frame/MainFrameFixture.h"

namespace {

class RiseFallCommandTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
    }
};

// The menu's command: the pair chosen becomes the current style's rising and
// falling colours, is kept, and comes back over freshly loaded colour sets.
TEST_F(RiseFallCommandTest, TheChosenPairBecomesTheStylesColoursAndIsKept)
{
    CColorSet* pColors = m_pFrame->GetColorSet();
    ASSERT_NE(pColors, nullptr);
    // The style is part of the registry key, so it is read before the command runs and used again
    // for the checks after it.
    const int nStyle = pColors->GetStyle();
    zultest::CDialogRun run;
    run.Run(
        [&] {
            // As the menu's command reaches the window's handlers.
            m_pFrame->OnCmdMsg(6421, CN_COMMAND, nullptr, nullptr);
            // The command handler opens the dialog itself and gives no result, so a 0 stands in
            // for what DoModal would return.
            return INT_PTR(0);
        },
        [&](HWND hDlg) {
            ::SendMessage(::GetDlgItem(hDlg, 1162), BM_CLICK, 0, 0);
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(run.m_nDialogs, 1);
    EXPECT_EQ(pColors->GetColor(CRiseFallColors::RiseIndex), RGB(0, 255, 0));
    EXPECT_EQ(pColors->GetColor(CRiseFallColors::FallIndex), RGB(255, 0, 0));
    CString strKey;
    strKey.Format("RiseFallColor%d", nStyle);
    EXPECT_EQ(GetUserRegConfig()->LoadString("Settings", strKey, ""), "00FF00,FF0000");
    // Reloading replaces the colours in memory, so the pair can come back only through ApplySaved
    // reading the registry.
    ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
    CRiseFallColors::ApplySaved();
    EXPECT_EQ(pColors->GetStyleColor(CRiseFallColors::RiseIndex, nStyle), RGB(0, 255, 0));
    // A stored text that is no colour is passed over.
    EXPECT_FALSE(CRiseFallColors::Save(nStyle, "00FF0G", "FF0000"));
    // The colours are fine here; it is style 6 that is refused.
    EXPECT_FALSE(CRiseFallColors::Save(6, "00FF00", "FF0000"));
    // Empties the stored pair so that it does not outlast the test in the registry.
    GetUserRegConfig()->SaveString("Settings", strKey, "");
}

} // namespace
