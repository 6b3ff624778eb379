#include "outside/muUI/DeltaSpinBox.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUModeIcon.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "outside/muUI/muSelectDate.h"

#include "platform/controls/MonthCalControl.h"
#include "platform/mfc.h"
#include "platform/mfc/UserException.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

namespace {

class MUSpinBoxTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 200, 120), nullptr, 0));
        // A plain edit window, which each test's box takes over.
        m_hEdit = ::CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, m_parent.m_hWnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBox)), NULL, NULL);
        ASSERT_NE(m_hEdit, nullptr);
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }
    // The exchange of the box's text into a value, checked against 1 to 90
    // or the box's own range; FALSE when it was refused.
    BOOL Exchange(CMUSpinBox& box, int& nValue)
    {
        CDataExchange dx(&m_parent, TRUE);
        try {
            DDX_SpinBox(&dx, kBox, box, 1, 90, 0, nValue);
            DDV_MinMaxSpinBox(&dx, kBox, box, 1, 90, 0, nValue);
        } catch (CUserException* pException) {
            pException->Delete();
            return FALSE;
        }
        return TRUE;
    }

    static const int kBox = 1121;
    CWnd m_parent;
    HWND m_hEdit = NULL;
};

} // namespace

// The box shows its number over its decimals and reads back what is typed;
// a text that is no number reads as none.
TEST_F(MUSpinBoxTest, ShowsAndReadsItsNumberWithItsDecimals)
{
    CMUSpinBox box;
    ASSERT_TRUE(box.SubclassWindow(m_hEdit));
    box.SetDP(2);
    box.SetValue(1234);
    CString strText;
    box.GetWindowText(strText);
    EXPECT_EQ(strText, "12.34");
    const struct {
        const char* pszText;
        bool bPrecision;
        BOOL bNumber;
        int nValue;
    } cases[] = {{"12.345", false, TRUE, 1234}, {"12.345", true, TRUE, 1235}, {" 7 ", false, TRUE, 700},
        {"-0.5", false, TRUE, -50}, {"abc", false, FALSE, 99}, {"", false, FALSE, 99}, {"1e12", false, FALSE, 99}};
    for (const auto& c : cases) {
        box.SetUsePrecision(c.bPrecision);
        box.SetWindowText(c.pszText);
        int nValue = 99;
        EXPECT_EQ(box.GetValue(nValue), c.bNumber) << c.pszText;
        EXPECT_EQ(nValue, c.nValue) << c.pszText;
    }
    EXPECT_EQ(CMUSpinBox::GetDpBase(3), 1000);
    int nMin = 0;
    int nMax = 0;
    int nDecimals = 0;
    box.SetRange(5, 50);
    box.GetRange(nMin, nMax, nDecimals);
    EXPECT_EQ(nMin * 100 + nMax + nDecimals, 552);
    box.DestroyWindow();
}

// Up and Down step the number, by the delta of a delta box, and keep to the
// box's own range when it is told to.
TEST_F(MUSpinBoxTest, TheArrowKeysStepWithinTheRange)
{
    CDeltaSpinBox box;
    ASSERT_TRUE(box.SubclassWindow(m_hEdit));
    box.SetRange(100, 999);
    box.SetDelta(50);
    box.SetUseInnerMinMax(TRUE);
    box.SetValue(900);
    box.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(box.GetValue(), 950);
    box.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(box.GetValue(), 999);
    box.SetValue(120);
    box.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(box.GetValue(), 100);
    box.DestroyWindow();
}

// The check refuses a value outside the range with a message, the box's own
// range when it keeps one, and a text that is no number.
TEST_F(MUSpinBoxTest, TheCheckRefusesWhatIsOutsideTheRange)
{
    CMUSpinBox box;
    ASSERT_TRUE(box.SubclassWindow(m_hEdit));
    const struct {
        const char* pszText;
        BOOL bInner;
        BOOL bPasses;
    } cases[] = {{"45", FALSE, TRUE}, {"91", FALSE, FALSE}, {"0", FALSE, FALSE}, {"x", FALSE, FALSE},
        {"45", TRUE, FALSE}, {"30", TRUE, TRUE}};
    for (const auto& c : cases) {
        zultest::CDialogRun run;
        box.SetRange(20, 40);
        box.SetUseInnerMinMax(c.bInner);
        m_parent.SetDlgItemText(kBox, c.pszText);
        int nValue = 0;
        BOOL bPassed = FALSE;
        run.Run([&] { return static_cast<INT_PTR>(bPassed = Exchange(box, nValue)); }, [](HWND) {});
        EXPECT_EQ(bPassed, c.bPasses) << c.pszText << c.bInner;
        EXPECT_EQ(run.m_boxes.size(), c.bPasses ? 0u : 1u) << c.pszText << c.bInner;
    }
    box.DestroyWindow();
}

// A checked mode icon is drawn pressed; clicking it tells the parent.
TEST_F(MUSpinBoxTest, AModeIconShowsItsCheck)
{
    CMUModeIcon icon;
    ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE, CRect(100, 0, 140, 40), &m_parent, 1103));
    PumpUntilIdle();
    const COLORREF crUnchecked = ZulWindowPixel(icon.m_hWnd, 20, 20);
    icon.SetCheck(TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(icon.IsChecked());
    EXPECT_NE(ZulWindowPixel(icon.m_hWnd, 20, 20), crUnchecked);
    icon.DestroyWindow();
}

// The width list draws each entry as a line as thick as its number.
TEST_F(MUSpinBoxTest, TheWidthListDrawsItsWidths)
{
    CMuLineWidthComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
        CRect(0, 40, 80, 200), &m_parent, 1242));
    combo.AddString("1");
    combo.AddString("5");
    CBitmap bitmap;
    CClientDC screen(&m_parent);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 60, 14));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    int nRows[2] = {0, 0};
    for (int nItem = 0; nItem < 2; ++nItem) {
        DRAWITEMSTRUCT item = {};
        item.itemID = static_cast<UINT>(nItem);
        item.hDC = dc.m_hDC;
        item.rcItem = CRect(0, 0, 60, 14);
        combo.DrawItem(&item);
        for (int y = 0; y < 14; ++y)
            nRows[nItem] += dc.GetPixel(30, y) == ::GetSysColor(COLOR_WINDOWTEXT) ? 1 : 0;
    }
    dc.SelectObject(pOld);
    EXPECT_EQ(nRows[0], 1);
    EXPECT_EQ(nRows[1], 5);
    combo.DestroyWindow();
}

// The kit's button styles pick the icon button's look.
TEST(MUIconButtonStyle, TheKitStylesPickTheLook)
{
    CMUIconButton button;
    const struct {
        DWORD dwStyle;
        int nLook;
    } cases[] = {{BS_XT_FLAT, MUUI_ICONBUTTON_TEXT}, {BS_XT_SEMIFLAT, MUUI_ICONBUTTON_FLAT},
        {BS_XT_SHOWFOCUS, MUUI_ICONBUTTON_FACE}, {BS_XT_FLAT | BS_XT_SHOWFOCUS | 0x20, MUUI_ICONBUTTON_TEXT}};
    for (const auto& c : cases) {
        button.SetXButtonStyle(c.dwStyle, FALSE);
        EXPECT_EQ(button.GetStyle(), c.nLook) << c.dwStyle;
        EXPECT_EQ(button.GetXButtonStyle(), c.dwStyle);
    }
}

namespace {

class SelectDateTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
};

} // namespace

// The picker opens on the given day; OK takes the day chosen at the time of
// day given, Cancel changes nothing.
TEST_F(SelectDateTest, OkTakesTheChosenDayAtTheGivenTime)
{
    for (int nButton : {IDCANCEL, IDOK}) {
        CTime time(2026, 3, 10, 9, 30, 0);
        SYSTEMTIME shown = {};
        zultest::CDialogRun run;
        const INT_PTR bChosen = run.Run([&] { return static_cast<INT_PTR>(muSelectDate(&time)); },
            [&](HWND hDlg) {
                HWND hCalendar = ::GetDlgItem(hDlg, 1001);
                ::SendMessage(hCalendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
                SYSTEMTIME day = {};
                day.wYear = 2026;
                day.wMonth = 3;
                day.wDay = 21;
                ::SendMessage(hCalendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day));
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        EXPECT_EQ(shown.wDay, 10) << nButton;
        EXPECT_EQ(bChosen, nButton == IDOK) << nButton;
        EXPECT_EQ(time.GetDay(), nButton == IDOK ? 21 : 10) << nButton;
        EXPECT_EQ(time.GetHour() * 100 + time.GetMinute(), 930) << nButton;
    }
}
