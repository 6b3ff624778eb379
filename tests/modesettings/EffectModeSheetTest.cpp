/*
 * Opens CEffectModeSheet as a modal sheet, works its controls by ID from a lambda and checks what
 * OK stores, rewrites or refuses. Tests fill the copy from GetEffectModeData before the run and
 * read it afterwards, while the sheet object is still in scope. A refusal shows in two ways: a
 * message box collected in m_run, and a sheet that stays open until it is pressed again. One test
 * also changes the shared default settings and resets them at its end.
 */
#include "modesettings/EffectModeSheet.h"

#include "base/TextUtil.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheetsteps;

// The buffer cuts the text to 63 characters; it starts zeroed, so a control that cannot be read
// gives an empty string.
CString ItemText(HWND hPage, int nID)
{
    char szText[64] = {};
    ::GetWindowText(::GetDlgItem(hPage, nID), szText, sizeof(szText));
    return szText;
}

void SetItemText(HWND hPage, int nID, const char* pszText)
{
    ::SetWindowText(::GetDlgItem(hPage, nID), pszText);
}

int ComboCount(HWND hPage, int nID)
{
    return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCOUNT, 0, 0));
}

// Builds the expected message from the resources: 60050 is the format, nUnit the string put into
// it. The cast passes Format's variable arguments a plain character pointer instead of a CString
// object.
CString TooShort(UINT nUnit)
{
    CString strText;
    strText.Format(LoadResString(60050), static_cast<LPCTSTR>(LoadResString(nUnit)));
    return strText;
}

class EffectModeSheetTest : public CModeSettingsDesktop {};

} // namespace

// A comparison symbol equal to the main one or to an earlier one is
// cleared with 60071 and OK refused once; the second OK keeps the rest.
TEST_F(EffectModeSheetTest, RepeatedSymbolsAreClearedBeforeOK)
{
    CEffectModeSheet sheet(nullptr);
    CEffectModeData* pCopy = sheet.GetEffectModeData();
    pCopy->SetSymbolID("2330.TW");
    CStringArray others;
    // Six slots: the first equals the main symbol and the third repeats the second. Both are
    // emptied in place, which leaves a blank, 2317.TW and four blanks; nothing moves up.
    for (const char* psz : {"2330.TW", "2317.TW", "2317.TW", "", "", ""})
        others.Add(psz);
    pCopy->SetOthersID(others);
    bool bStayed = false;
    CString strFirst;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // The forced redraw above paints the sheet and its children at once, so the picture is not
        // taken of an unpainted window.
        SaveWindowPng(hSheet, "modesettings/effect");
        Press(hSheet, IDOK);
        bStayed = ::IsWindowVisible(hSheet) != FALSE;
        strFirst = ItemText(hPage, 1123);
        // This OK passes although five slots are now blank: blanks do not count as repeats of each
        // other. One box in all is expected for the two presses.
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(strFirst.IsEmpty());
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(60071)}));
    pCopy->GetOthersID(others);
    std::vector<std::string> saved;
    for (INT_PTR i = 0; i < others.GetSize(); ++i)
        saved.push_back(others[i].GetString());
    EXPECT_EQ(saved, (std::vector<std::string>{"", "2317.TW", "", "", "", ""}));
    EXPECT_EQ(pCopy->GetSymbol(), CString("2330.TW"));
}

// The start and end dates as typed, with range mode 2, against each
// frequency: rewritten when read, told when malformed, out of range (a day
// past its month's end too) or too
// short for the frequency.
TEST_F(EffectModeSheetTest, TypedDatesAreCheckedOnOK)
{
    // A range is too short when both dates fall in one calendar unit, however many days lie
    // between. 2024/01/07 to 2024/01/13 runs from Sunday to Saturday of one week and is refused
    // for frequency 1, while Saturday 2024/01/13 to Sunday 2024/01/14 touches two weeks and
    // passes. March 1 to March 31 is one month, refused for frequency 2.
    const struct {
        const char* pszStart;
        const char* pszEnd;
        int nFreq;
        std::vector<CString> boxes;
        const char* pszShownStart;
    } kCases[] = {
        {"2024/2/30", "2024/12/31", 0, {LoadResString(60073)}, "2024/2/30"},
        {"2024 / 01 / 05", "2024/12/31", 0, {}, "2024/01/05"},
        {"2024-01-05", "2024/12/31", 0, {LoadResString(60072)}, "2024-01-05"},
        {"1969/12/31", "2024/12/31", 0, {LoadResString(60073)}, "1969/12/31"},
        {"2024/01/07", "2024/01/13", 1, {TooShort(60052)}, "2024/01/07"},
        {"2024/01/13", "2024/01/14", 1, {}, "2024/01/13"},
        {"2024/03/01", "2024/03/31", 2, {TooShort(60053)}, "2024/03/01"},
    };
    for (const auto& c : kCases) {
        m_run.m_boxes.clear();
        CEffectModeSheet sheet(nullptr);
        CEffectModeData* pCopy = sheet.GetEffectModeData();
        pCopy->SetRangeMode(2);
        pCopy->SetFreqType(c.nFreq);
        CString strShown;
        const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            SetItemText(hPage, 1130, c.pszStart);
            SetItemText(hPage, 1131, c.pszEnd);
            Press(hSheet, IDOK);
            // Read after OK in accepted cases too, because the rewriting of "2024 / 01 / 05" to
            // "2024/01/05" is seen there. Refused text must stand as it was typed.
            strShown = ItemText(hPage, 1130);
            // A refused OK leaves the sheet open, so Cancel has to end the run.
            if (!m_run.m_boxes.empty())
                Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(m_run.m_boxes, c.boxes) << c.pszStart;
        EXPECT_EQ(strShown, CString(c.pszShownStart)) << c.pszStart;
        EXPECT_EQ(nResult, c.boxes.empty() ? IDOK : IDCANCEL) << c.pszStart;
        if (c.boxes.empty()) {
            EXPECT_EQ(pCopy->GetStartDate().Format("%Y/%m/%d"), CString(c.pszShownStart)) << c.pszStart;
        }
    }
}

// Range mode 0 greys the three date edits but not their buttons; without
// rotation OK keeps the cycle time; restored twice the combos keep six and
// ten entries; the defaults are saved when asked only.
TEST_F(EffectModeSheetTest, TheRangeModeRotationAndDefaults)
{
    auto* pDefaults = DefaultSettings<CEffectModeData>();
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        // Set again in both passes, because answering yes in the first one turns the flag to 1.
        pDefaults->SetInitFlag(0);
        pDefaults->SetRangeMode(0);
        pDefaults->SetRotate(0);
        pDefaults->SetCycleTime(9);
        CEffectModeSheet sheet(nullptr);
        CEffectModeData* pCopy = sheet.GetEffectModeData();
        pCopy->SetRangeMode(1);
        // The same 9 as in the defaults, so the expected time does not depend on whether the
        // restore was accepted.
        pCopy->SetCycleTime(9);
        bool bEditsOff = false, bButtonsOn = false;
        int nFrequencies = 0, nRanges = 0;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            // A second restore would show entries being appended: the combos would then hold more
            // than six and ten.
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            nFrequencies = ComboCount(hPage, 1242);
            nRanges = ComboCount(hPage, 1243);
            SetButton(hPage, 1164, false);
            SetButton(hPage, 1165, false);
            SetButton(hPage, 1163, true);
            // The buttons have to stay usable in mode 0, since pressing one is a way to switch to
            // its date mode.
            bEditsOff = !Enabled(hPage, 1129) && !Enabled(hPage, 1130) && !Enabled(hPage, 1131);
            bButtonsOn = Enabled(hPage, 1109) && Enabled(hPage, 1110) && Enabled(hPage, 1111);
            SetButton(hPage, 1182, false);
            // Typed with the rotation off, so OK must ignore the 30 and keep 9.
            SetItemText(hPage, 1132, "30");
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDOK);
        });
        // Two restores and one save of the defaults ask one question each.
        EXPECT_EQ(nQuestions, 3) << nAnswer;
        EXPECT_EQ(nFrequencies, 6) << nAnswer;
        EXPECT_EQ(nRanges, 10) << nAnswer;
        EXPECT_TRUE(bEditsOff) << nAnswer;
        EXPECT_TRUE(bButtonsOn) << nAnswer;
        EXPECT_EQ(pCopy->GetRangeMode(), 0) << nAnswer;
        EXPECT_EQ(pCopy->GetRotate(), 0) << nAnswer;
        EXPECT_EQ(pCopy->GetCycleTime(), 9) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
    }
    // The defaults object outlives the sheets, so the values set here would otherwise carry over
    // to later users of it.
    pDefaults->SetDefaults();
}

// A date button switches the range mode first, kept when the picker is
// cancelled.
TEST_F(EffectModeSheetTest, ADateButtonSwitchesTheRangeModeBeforeThePicker)
{
    CEffectModeSheet sheet(nullptr);
    CEffectModeData* pCopy = sheet.GetEffectModeData();
    pCopy->SetRangeMode(0);
    bool bSwitched = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        ClickItem(hPage, 1110);
        // Mode 2 as the controls show it: its radio ticked, the start date open for typing and the
        // range combo greyed.
        bSwitched = Checked(hPage, 1165) && !Checked(hPage, 1163) && Enabled(hPage, 1130) && !Enabled(hPage, 1243);
        // The cancelled picker gave no date, so both are typed. They lie months apart, which is
        // long enough for daily, weekly and monthly data alike.
        SetItemText(hPage, 1130, "2023/01/02");
        SetItemText(hPage, 1131, "2023/06/30");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(bSwitched);
    EXPECT_EQ(pCopy->GetRangeMode(), 2);
    EXPECT_EQ(pCopy->GetEndDate().Format("%Y/%m/%d"), CString("2023/06/30"));
}
