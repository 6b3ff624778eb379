/*
 * Drives the command bars with simulated keys, clicks and clock steps and compares what the frame
 * logged with the expected sequence. A menu loop holds up the call that started it, so a test
 * first installs a step through WhileTracking or a modal responder and then makes the click or
 * call. The step runs when the loop idles, looks at the open bars, sends the next input and says
 * whether the loop goes on. What it saw reaches the assertions through variables captured by
 * reference, and flags or counters keep one input from being sent twice.
 */
#include "tests/platform/kit/XTPCommandBarsFixture.h"

namespace {

TEST_F(XTPCommandBarsTest, ALoadAsksTheSiteOncePerButtonInOrderAndTakesItsThreeAnswers)
{
    // Handed to the bar through the site's answer; the checks below expect this very object at
    // index 0, with the button's ID given to it.
    auto* pMade = new CXTPControlComboBox;
    m_pFrame->m_onCreateControl = [pMade](XTP_COMMANDBARS_CREATECONTROL* pCreate) -> LRESULT {
        if (pCreate->nID == ID_QUOTE) {
            // First answer, TRUE with a control: the bar takes the site's object instead of making
            // one.
            pCreate->pControl = pMade;
            return TRUE;
        }
        if (pCreate->nID == ID_CHART) {
            // Second answer, TRUE with a type and a style but no control: the kit builds what was
            // described.
            pCreate->controlType = xtpControlSplitButtonPopup;
            pCreate->buttonStyle = xtpButtonIconAndCaption;
            return TRUE;
        }
        // Third answer, FALSE: the kit makes its plain button.
        return FALSE;
    };
    // Drops the requests from the menu bar that SetUp built, so the count below is the tool bar's
    // alone.
    m_pFrame->m_asked.clear();
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_STANDARD));

    // The resource has four entries but three requests are made: the separator is not asked about
    // and turns into the group mark on the button after it, checked at index 2.
    ASSERT_EQ(m_pFrame->m_asked.size(), 3u);
    const UINT expected[] = {ID_QUOTE, ID_CHART, ID_NEWS};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_pFrame->m_asked[i].nID, expected[i]);
        EXPECT_TRUE(m_pFrame->m_asked[i].bToolBar);
        EXPECT_EQ(m_pFrame->m_asked[i].pCommandBar, pBar);
    }
    ASSERT_EQ(pBar->GetControlCount(), 3);
    EXPECT_EQ(pBar->GetControl(0), pMade);
    EXPECT_EQ(pMade->GetID(), static_cast<int>(ID_QUOTE));
    EXPECT_EQ(pBar->GetControl(1)->GetType(), xtpControlSplitButtonPopup);
    EXPECT_EQ(pBar->GetControl(1)->GetStyle(), xtpButtonIconAndCaption);
    EXPECT_EQ(pBar->GetControl(2)->GetType(), xtpControlButton);
    EXPECT_EQ(pBar->GetControl(2)->GetCaption(), "新聞");
    EXPECT_TRUE(pBar->GetControl(2)->GetBeginGroup());
    // The menu bar's items were asked for too, as menu items.
    CXTPMenuBar* pMenuBar = Bars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    EXPECT_EQ(pMenuBar->GetControlCount(), 2);
    // The kit's menu bar stands in for the window's own menu, which must be gone or the frame
    // would show two.
    EXPECT_EQ(::GetMenu(m_hFrame), nullptr);
}

TEST_F(XTPCommandBarsTest, EveryPopupIsAnnouncedBeforeItShowsAndShowsWhatTheSiteAdded)
{
    m_pFrame->m_onCreateControl = [](XTP_COMMANDBARS_CREATECONTROL* pCreate) -> LRESULT {
        if (pCreate->nID == ID_CHART) {
            pCreate->controlType = xtpControlSplitButtonPopup;
            return TRUE;
        }
        if (pCreate->nID == ID_NEWS) {
            auto* pCombo = new CXTPControlComboBox;
            pCombo->AddString("上市");
            pCombo->AddString("上櫃");
            pCreate->pControl = pCombo;
            return TRUE;
        }
        return FALSE;
    };
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_STANDARD));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    // The cast holds because the site answered ID_CHART with a split popup; the context menu
    // becomes what its arrow opens.
    static_cast<CXTPControlPopup*>(pBar->GetControl(1))->SetCommandBar(menu.GetSubMenu(0));
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    m_pFrame->m_onInitPopup = [](CXTPPopupBar* pPopup) {
        // A combo's list is a popup bar too, but it shows strings, so no item is added to it.
        if (pPopup->IsKindOf(RUNTIME_CLASS(CXTPControlComboBoxList)))
            return;
        pPopup->GetControls()->Add(xtpControlButton, ID_MORE)->SetCaption("加入的");
    };

    struct CCase {
        const char* name;
        CXTPControl* pControl;
        int dxFromRight;
    };
    // Three kinds of popup, opened by a click: in the middle of a menu bar item, and 5 pixels from
    // the right edge for the split button's and the combo's arrow.
    const CCase cases[] = {
        {"menu", Bars()->GetMenuBar()->GetControl(0), -1},
        {"split popup", pBar->GetControl(1), 5},
        {"combo list", pBar->GetControl(2), 5},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_pFrame->m_log.clear();
        CXTPCommandBar* pShown = nullptr;
        CRect rcAdded;
        WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
            pShown = pInnermost;
            // Looked up while the popup is open. A rectangle that is not empty means the item
            // added during the announcement was laid out along with the others.
            CXTPControl* pAdded = pInnermost != nullptr ? pInnermost->FindControl(ID_MORE) : nullptr;
            if (pAdded != nullptr)
                rcAdded = pAdded->GetRect();
            return true;
        });
        ClickControl(c.pControl, c.dxFromRight);
        ASSERT_NE(pShown, nullptr);
        ASSERT_FALSE(m_pFrame->m_log.empty());
        // rfind with position 0 tests for a prefix, so the first entry has to be the announcement,
        // whatever its count.
        EXPECT_EQ(m_pFrame->m_log.front().rfind("popup ", 0), 0u);
        EXPECT_EQ(pShown->GetType(), xtpBarTypePopup);
        if (!pShown->IsKindOf(RUNTIME_CLASS(CXTPControlComboBoxList))) {
            EXPECT_FALSE(rcAdded.IsRectEmpty());
        }
        EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
    }
}

// A popup's item count sits in the high byte of its state, where eight and
// more items set the separator's bit.
TEST_F(XTPCommandBarsTest, APopupOfEightOrMoreItemsLoadsAsAPopup)
{
    // GetMenuState gives 7 items as 0x0700, 8 as 0x0800 and 15 as 0x0F00, and MF_SEPARATOR is
    // 0x0800. Seven is the last count without the bit; eight and fifteen have it and must still
    // load as popups.
    for (int nItems : {7, 8, 15}) {
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        for (int i = 0; i < nItems; ++i)
            sub.AppendMenu(MF_STRING, static_cast<UINT_PTR>(900 + i), "item");
        CMenu menu;
        ASSERT_TRUE(menu.CreateMenu());
        // Detach hands the submenu to its parent, which destroys it in DestroyMenu; otherwise
        // sub's destructor would destroy it a second time.
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "popup");
        CXTPControls controls;
        ASSERT_TRUE(controls.LoadMenu(&menu));
        ASSERT_EQ(controls.GetCount(), 1) << nItems;
        EXPECT_EQ(controls.GetAt(0)->GetType(), xtpControlPopup) << nItems;
        menu.DestroyMenu();
    }
}

TEST_F(XTPCommandBarsTest, TrackPopupMenuAnswersByItsFlags)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    // nChoose is the item the step picks and bEscape closes the menu by key instead. The log is
    // what must remain once the announcement has been taken off its front.
    struct CCase {
        UINT nFlags;
        UINT nChoose;
        BOOL bEscape;
        UINT nResult;
        BOOL bAnnounced;
        std::vector<std::string> log;
    };
    // Without TPM_RETURNCMD the call gives TRUE and the command is sent before it returns. With it
    // the call gives the ID, 401, and nothing is sent. TPM_NONOTIFY also drops the announcement,
    // and Escape gives 0.
    const CCase cases[] = {
        {0, ID_BUY, FALSE, TRUE, TRUE, {"command 401", "returned"}},
        {TPM_RIGHTBUTTON, ID_BUY, FALSE, TRUE, TRUE, {"command 401", "returned"}},
        {TPM_RETURNCMD | TPM_BOTTOMALIGN, ID_BUY, FALSE, ID_BUY, TRUE, {"returned"}},
        {TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, ID_BUY, FALSE, ID_BUY, FALSE, {"returned"}},
        // A notification handler takes the command: no WM_COMMAND follows.
        {0, ID_SELL, FALSE, TRUE, TRUE, {"notify 402", "returned"}},
        {0, 0, TRUE, 0, TRUE, {"returned"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.nFlags);
        m_pFrame->m_log.clear();
        m_pFrame->m_nUpdates = 0;
        CRect rcPopup;
        bool bEscaped = false;
        int nUpdatesShown = -1;
        WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR* pResult) {
            if (pInnermost != nullptr && pInnermost->m_hWnd != nullptr)
                pInnermost->GetWindowRect(&rcPopup);
            // Taken at the first idle and then left alone, since the update handler may run again
            // while the menu stays open.
            if (nUpdatesShown < 0)
                nUpdatesShown = m_pFrame->m_nUpdates;
            // The key is sent once and the loop told to go on, so that it is the menu's own
            // handling of Escape that closes it. Returning true here would end the loop whether
            // the key worked or not.
            if (c.bEscape && !bEscaped) {
                bEscaped = true;
                PressKey(m_hFrame, VK_ESCAPE);
                return false;
            }
            *pResult = c.nChoose;
            return true;
        });
        UINT nResult = CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(0), c.nFlags, 200, 300, m_pFrame);
        // Marks the moment the call came back, so the log shows whether a command arrived before
        // it or after.
        m_pFrame->m_log.push_back("returned");
        EXPECT_EQ(nResult, c.nResult);
        std::vector<std::string> log = m_pFrame->m_log;
        // The announcement carries an item count, so it is tested by its prefix and removed before
        // the exact comparison.
        bool bAnnounced = !log.empty() && log.front().rfind("popup ", 0) == 0;
        if (bAnnounced)
            log.erase(log.begin());
        EXPECT_EQ(bAnnounced, static_cast<bool>(c.bAnnounced));
        // Shown with its update handlers run, or without either under TPM_NONOTIFY.
        EXPECT_EQ(nUpdatesShown, c.bAnnounced ? 1 : 0);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(rcPopup.left, 200);
        // The y given is 300: the popup's top without TPM_BOTTOMALIGN, its bottom edge with it.
        EXPECT_EQ((c.nFlags & TPM_BOTTOMALIGN) != 0 ? rcPopup.bottom : rcPopup.top, 300);
    }
}

// Escape leaves the bar of a split button whose face opens its menu in
// keyboard mode; a click on the face then opens the menu again, and it is
// tracked as before: a click on an item runs it.
TEST_F(XTPCommandBarsTest, AMenuFaceClickedAgainAfterEscapeOpensATrackedMenu)
{
    CXTPToolBar* pBar = Bars()->Add("Menus", xtpBarTop);
    ASSERT_NE(pBar, nullptr);
    // ID_MENU_FACE is the command whose notification handler in the frame opens the menu, which is
    // what makes a click on the face open it.
    auto* pFace = static_cast<CXTPControlPopup*>(pBar->GetControls()->Add(xtpControlSplitButtonPopup, ID_MENU_FACE));
    pFace->SetCaption("報價功能");
    pFace->SetStyle(xtpButtonCaption);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    pFace->SetCommandBar(menu.GetSubMenu(0));
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // Apart by more than a double click's reach, so that each is a click.
    auto FacePoint = [pBar, pFace](int dxFromRight) {
        POINT pt = {pFace->GetRect().right - dxFromRight, pFace->GetRect().CenterPoint().y};
        ::ClientToScreen(pBar->m_hWnd, &pt);
        return pt;
    };
    // Hides the fixture's Click on purpose of the steps below: it takes a screen point and does
    // not pump, so it can be used inside the menu loop, which then handles the press itself.
    auto Click = [this](POINT pt) {
        MoveMouseOnScreen(pt);
        ButtonOnScreen(WM_LBUTTONDOWN, pt);
        ButtonOnScreen(WM_LBUTTONUP, pt);
    };
    // The loop may idle again before a click it was handed arrives: each
    // step waits for the state the one before it brings.
    int nPopups = 0;
    int nIdles = 0;
    BOOL bFaceClicked = FALSE;
    WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
        // The limit of 50 idles ends a loop that makes no progress, so a failure shows in the
        // assertions instead of hanging the run.
        if (pInnermost == nullptr || ++nIdles > 50)
            return true;
        const BOOL bPopup = pInnermost->GetType() == xtpBarTypePopup;
        // First state: the menu is open from the first click, and Escape is to close it.
        if (bPopup && nPopups == 0) {
            ++nPopups;
            PressKey(m_hFrame, VK_ESCAPE);
        } else if (!bPopup && nPopups == 1 && !bFaceClicked) {
            bFaceClicked = TRUE;
            // Second state: the innermost bar is the tool bar itself, left in keyboard mode. The
            // first click was 20 pixels from the right edge, this one is 30.
            Click(FacePoint(30));
        } else if (bPopup && nPopups == 1 && bFaceClicked) {
            ++nPopups;
            // Third state: the menu is back. Its first item is ID_BUY, whose command must be the
            // last thing logged.
            POINT pt = pInnermost->GetControl(0)->GetRect().CenterPoint();
            ::ClientToScreen(pInnermost->m_hWnd, &pt);
            Click(pt);
        }
        return false;
    });
    m_pFrame->m_log.clear();
    Click(FacePoint(20));
    PumpUntilIdle();
    // Two popups prove that both the first click and the one after Escape opened the menu; a log
    // ending in the right command alone would not.
    EXPECT_EQ(nPopups, 2);
    ASSERT_FALSE(m_pFrame->m_log.empty());
    EXPECT_EQ(m_pFrame->m_log.back(), "command " + std::to_string(ID_BUY));
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
}

TEST_F(XTPCommandBarsTest, KeyboardModeWalksTheMenuBar)
{
    // Alt, Right, Down, Enter: the second menu's first item.
    std::vector<UINT> keys = {VK_RIGHT, VK_DOWN, VK_RETURN};
    size_t nNext = 0;
    WhileTracking([&](CXTPCommandBar*, INT_PTR*) {
        if (nNext >= keys.size())
            return true;
        // One key for each idle, so the loop has dealt with a key before the next is sent. Once
        // the keys are used up, the step ends a loop that should already be over.
        PressKey(m_hFrame, keys[nNext++]);
        return false;
    });
    m_pFrame->m_log.clear();
    PressKey(m_hFrame, VK_MENU);
    PumpUntilIdle();
    ASSERT_EQ(nNext, keys.size());
    ASSERT_FALSE(m_pFrame->m_log.empty());
    // 200 is the first item of the second menu: Right moves from the first item of the bar to the
    // second, Down opens its menu and Enter runs the item selected.
    EXPECT_EQ(m_pFrame->m_log.back(), "command 200");

    // Alt and a mnemonic open that menu; Escape closes one level at a time.
    std::vector<std::string> seen;
    WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
        CXTPMenuBar* pMenuBar = Bars()->GetMenuBar();
        if (pInnermost == nullptr)
            return true;
        // Written down before Escape is sent, so each entry shows the state the previous key left.
        if (pInnermost->GetType() == xtpBarTypePopup)
            seen.push_back("popup of " + std::to_string(pMenuBar->GetPopupedIndex()) + " at "
                + std::to_string(pInnermost->GetSelectedIndex()));
        else
            seen.push_back("bar at " + std::to_string(pMenuBar->GetSelectedIndex()));
        PressKey(m_hFrame, VK_ESCAPE);
        return false;
    });
    // Alt is held while V is pressed, since the mnemonic counts only together with it; V belongs
    // to the second menu, index 1.
    KeyDown(m_hFrame, VK_MENU);
    PressKey(m_hFrame, 'V');
    PumpUntilIdle();
    KeyUp(m_hFrame, VK_MENU);
    PumpUntilIdle();
    // The menu opens with its first item selected. The first Escape leaves the bar at the same
    // item, and the second ends keyboard mode, so there is no third entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"popup of 1 at 0", "bar at 1"}));
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());

    // A control whose hook answers 2 lets the key go on and ends keyboard mode.
    Bars()->GetMenuBar()->GetControls()->Add(new CHookButton, ID_HOOK)->SetCaption("&Hook");
    Bars()->RecalcFrameLayout();
    // End selects the last item of the bar, the hook button just added, so that F7 is offered to
    // its hook.
    std::vector<UINT> hookKeys = {VK_END, VK_F7};
    nNext = 0;
    WhileTracking([&](CXTPCommandBar*, INT_PTR*) {
        if (nNext >= hookKeys.size())
            return true;
        PressKey(m_hFrame, hookKeys[nNext++]);
        return false;
    });
    m_pFrame->m_log.clear();
    PressKey(m_hFrame, VK_F10);
    PumpUntilIdle();
    EXPECT_EQ(nNext, hookKeys.size());
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
    // The frame gets F7 as an ordinary key press and no command with it; F10, which started
    // keyboard mode, leaves no trace in the log.
    EXPECT_EQ(m_pFrame->m_log, (std::vector<std::string>{"key " + std::to_string(VK_F7)}));
}

// A menu closed with Escape leaves its bar in keyboard mode; a shortcut of
// the frame pressed then ends that mode and runs, wherever the focus was.
TEST_F(XTPCommandBarsTest, AShortcutRunsWhileTheMenuBarIsLeftInKeyboardModeByEscape)
{
    // F10 alone starts keyboard mode, as the walk over the menu bar shows, so Ctrl+F10 checks that
    // the shortcut is told apart from it.
    ACCEL accels[] = {{FVIRTKEY, VK_F11, ID_QUOTE}, {FVIRTKEY | FCONTROL, VK_F10, ID_CHART}};
    HACCEL hAccel = ::CreateAcceleratorTable(accels, 2);
    Bars()->GetShortcutManager()->SetDefaultAccelerator(hAccel);
    Bars()->GetShortcutManager()->Reset();
    ::DestroyAcceleratorTable(hAccel);
    // A child window that can take the focus away from the frame, for the cases where the shortcut
    // is pressed with the focus elsewhere.
    CWnd page;
    ASSERT_TRUE(page.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 200, 300, 300), m_pFrame, 0x7001));
    struct Case {
        const char* pszName;
        BOOL bPageFocus;
        BOOL bControl;
        UINT nCommand;
    };
    const Case cases[] = {
        {"F11, frame focused", FALSE, FALSE, ID_QUOTE},
        {"F11, page focused", TRUE, FALSE, ID_QUOTE},
        {"Ctrl+F10, page focused", TRUE, TRUE, ID_CHART},
    };
    int nClick = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        (c.bPageFocus ? &page : static_cast<CWnd*>(m_pFrame))->SetFocus();
        BOOL bEscaped = FALSE;
        BOOL bPressed = FALSE;
        WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
            if (pInnermost == nullptr || bPressed)
                return true;
            // Escape goes out once, while the menu is open. The shortcut waits until the innermost
            // bar is no longer a popup, which means the menu has closed and the bar alone is in
            // keyboard mode.
            if (pInnermost->GetType() == xtpBarTypePopup && !bEscaped) {
                bEscaped = TRUE;
                PressKey(m_hFrame, VK_ESCAPE);
            } else if (pInnermost->GetType() != xtpBarTypePopup && bEscaped) {
                bPressed = TRUE;
                // Control is put down before F10 and released after it, because the table entry
                // asks for its state at the moment of the key.
                if (c.bControl)
                    KeyDown(m_hFrame, VK_CONTROL);
                PressKey(m_hFrame, c.bControl ? VK_F10 : VK_F11);
                if (c.bControl)
                    KeyUp(m_hFrame, VK_CONTROL);
            }
            return false;
        });
        m_pFrame->m_log.clear();
        // Apart by more than a double click's reach, so that each is a click.
        ClickControl(Bars()->GetMenuBar()->GetControl(0), 4 + 8 * nClick++);
        PumpUntilIdle();
        // Without this a loop that ended early would look like a shortcut that did nothing.
        EXPECT_TRUE(bPressed);
        EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
        // Popup announcements and the like are dropped. An entry "command in menu ..." starts the
        // same way and stays, so a command that ran before the menu was gone still fails the
        // comparison.
        std::erase_if(m_pFrame->m_log, [](const std::string& s) { return s.rfind("command", 0) != 0; });
        EXPECT_EQ(m_pFrame->m_log, (std::vector<std::string>{"command " + std::to_string(c.nCommand)}));
    }
    page.DestroyWindow();
}

// A button runs once a click, on its release over it: a press alone or a
// release elsewhere runs nothing, and the button is not left pressed.
TEST_F(XTPCommandBarsTest, AButtonRunsOnceOnItsReleaseOverIt)
{
    // The two buttons send 100 and 101; only the first is used.
    CXTPToolBar* pBar = AddLongBar(2);
    ASSERT_NE(pBar, nullptr);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    CXTPControl* pButton = pBar->GetControl(0);
    const CRect rc = pButton->GetRect();
    m_pFrame->m_log.clear();
    ClickControl(pButton);
    // One entry exactly: a click that ran the button both on the press and on the release would
    // show two.
    EXPECT_EQ(m_pFrame->m_log, std::vector<std::string>{"command 100"});
    EXPECT_FALSE(pButton->GetPressed());

    m_pFrame->m_log.clear();
    POINT ptDown = rc.CenterPoint();
    ::ClientToScreen(pBar->m_hWnd, &ptDown);
    MoveMouseOnScreen(ptDown);
    ButtonOnScreen(WM_LBUTTONDOWN, ptDown);
    // Pumped between press and release, so that a command wrongly sent on the press would be in
    // the log by the next check.
    PumpUntilIdle();
    EXPECT_TRUE(m_pFrame->m_log.empty());
    // A point in the frame's client area away from the bars at its top.
    POINT ptAway = {300, 300};
    ::ClientToScreen(m_hFrame, &ptAway);
    MoveMouseOnScreen(ptAway);
    ButtonOnScreen(WM_LBUTTONUP, ptAway);
    PumpUntilIdle();
    EXPECT_TRUE(m_pFrame->m_log.empty());
    // The release came elsewhere, yet the button must have noticed it and gone back up.
    EXPECT_FALSE(pButton->GetPressed());
}

// A combo's list dropped from the keyboard runs no menu loop: a button of its
// bar clicked meanwhile closes the list and runs.
TEST_F(XTPCommandBarsTest, AButtonClickedWhileAComboListIsDroppedRunsAndClosesTheList)
{
    CXTPToolBar* pBar = AddLongBar(2);
    ASSERT_NE(pBar, nullptr);
    auto* pCombo = new CXTPControlComboBox;
    // Gives the combo its edit field beside the list.
    pCombo->SetDropDownListStyle(TRUE);
    pCombo->AddString("2330.TW");
    pCombo->AddString("2317.TW");
    pBar->GetControls()->Add(pCombo, 510);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // Called directly, with TRUE for the keyboard, since a mouse click on the arrow would open the
    // list another way.
    pCombo->OnClick(TRUE, CPoint(0, 0));
    PumpUntilIdle();
    CXTPControlComboBoxList* pList = pCombo->GetComboBoxList();
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(pList->IsTrackingMode());
    // Sets up what the test is about: the list is in tracking mode while no menu loop runs, so the
    // next click travels through ordinary messages.
    ASSERT_FALSE(CXTPCommandBarsTracker::Get()->IsRunning());

    m_pFrame->m_log.clear();
    ClickControl(pBar->GetControl(1));
    // The same click has to do both jobs; a list that swallowed it would leave the log empty.
    EXPECT_EQ(m_pFrame->m_log, std::vector<std::string>{"command 101"});
    EXPECT_FALSE(pList->IsTrackingMode());
    EXPECT_FALSE(pList->IsWindowVisible());
    EXPECT_FALSE(pBar->IsTrackingMode());
}

TEST_F(XTPCommandBarsTest, AButtonsHotMarkGoesWhenThePointerLeavesTheBar)
{
    CXTPToolBar* pBar = AddLongBar(2);
    ASSERT_NE(pBar, nullptr);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    POINT ptOver = pBar->GetControl(1)->GetRect().CenterPoint();
    ::ClientToScreen(pBar->m_hWnd, &ptOver);
    // The pointer moves with no button held, so the selection checked next comes from hovering
    // alone.
    MoveMouseOnScreen(ptOver);
    PumpUntilIdle();
    EXPECT_EQ(pBar->GetSelectedIndex(), 1);
    POINT ptAway = {300, 300};
    ::ClientToScreen(m_hFrame, &ptAway);
    MoveMouseOnScreen(ptAway);
    PumpUntilIdle();
    // -1 stands for no selected item.
    EXPECT_EQ(pBar->GetSelectedIndex(), -1);
}

// A split button's face is a button: its release runs the command, and no
// menu opens.
TEST_F(XTPCommandBarsTest, ASplitButtonsFaceRunsItsCommand)
{
    m_pFrame->m_onCreateControl = [](XTP_COMMANDBARS_CREATECONTROL* pCreate) -> LRESULT {
        if (pCreate->nID != ID_CHART)
            return FALSE;
        pCreate->controlType = xtpControlSplitButtonPopup;
        return TRUE;
    };
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_STANDARD));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    // The button really has a menu, so the check at the end means that the face chose not to open
    // it.
    static_cast<CXTPControlPopup*>(pBar->GetControl(1))->SetCommandBar(menu.GetSubMenu(0));
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    m_pFrame->m_log.clear();
    // 20 pixels from the right edge is on the face; the arrow is reached at 5, as the popup test
    // does.
    ClickControl(pBar->GetControl(1), 20);
    EXPECT_EQ(m_pFrame->m_log, std::vector<std::string>{"command " + std::to_string(ID_CHART)});
    EXPECT_FALSE(pBar->GetControl(1)->GetPressed());
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
}

// A menu bar's item opens its popup on the press; a split button's face opens
// it on the release when its site answers the run so. Either way the menu loop
// tracks it and a press elsewhere closes it, running nothing, and lands where
// it was made, also when Escape has closed the popup and left its bar in
// keyboard mode.
TEST_F(XTPCommandBarsTest, APressOnAMenuBarItemOrAReleaseOnAMenuFaceOpensItsPopup)
{
    CXTPToolBar* pBar = Bars()->Add("Menus", xtpBarTop);
    ASSERT_NE(pBar, nullptr);
    // This button's command is answered by the frame opening the menu, unlike a plain split
    // button, whose face sends its command.
    auto* pFace = static_cast<CXTPControlPopup*>(pBar->GetControls()->Add(xtpControlSplitButtonPopup, ID_MENU_FACE));
    pFace->SetCaption("報價功能");
    pFace->SetStyle(xtpButtonCaption);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    pFace->SetCommandBar(menu.GetSubMenu(0));
    m_pFrame->RecalcLayout();
    PumpUntilIdle();

    struct CCase {
        const char* name;
        CXTPControl* pControl;
        int dxFromRight;
        BOOL bEscapeFirst;
        std::vector<std::string> log;
    };
    // The thread whose pretranslation a program's own loop runs.
    struct CThreadScope {
        CWinThread thread;
        explicit CThreadScope(CWnd* pMain)
        {
            thread.m_pMainWnd = pMain;
            AfxSetThread(&thread);
        }
        ~CThreadScope() { AfxSetThread(nullptr); }
    } threadScope(m_pFrame);
    const std::string strFace = "notify " + std::to_string(ID_MENU_FACE);
    // The popup counts come from the resource pack: the second menu of the bar has 2 items, the
    // context menu 3. For the face the notification comes before the popup, because its handler is
    // what opens it. The last two entries are the press away, seen first by pretranslation and
    // then by the window.
    const CCase cases[] = {
        {"menu bar item", Bars()->GetMenuBar()->GetControl(1), -1, FALSE, {"popup 2", "pretranslated press", "press"}},
        {"menu face", pFace, 20, FALSE, {strFace, "popup 3", "pretranslated press", "press"}},
        {"menu face after Escape", pFace, 20, TRUE, {strFace, "popup 3", "pretranslated press", "press"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CXTPCommandBar* pParent = c.pControl->GetParent();
        // The bar the control is expected to open, fetched beforehand so the step can tell it from
        // another popup.
        CXTPCommandBar* pPopupBar = static_cast<CXTPControlPopup*>(c.pControl)->GetCommandBar();
        ASSERT_NE(pPopupBar, nullptr);
        CRect rc = c.pControl->GetRect();
        POINT pt = {c.dxFromRight < 0 ? rc.CenterPoint().x : rc.right - c.dxFromRight, rc.CenterPoint().y};
        ::ClientToScreen(pParent->m_hWnd, &pt);
        POINT ptAway = {300, 300};
        ::ClientToScreen(m_hFrame, &ptAway);
        int nLoops = 0;
        BOOL bShown = FALSE;
        WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
            // The state is judged at the first idle, before the step sends something that changes
            // it. With bEscapeFirst the loop idles a second time, in keyboard mode, and the press
            // away is made then.
            if (nLoops++ == 0) {
                bShown = pInnermost == pPopupBar && pParent->GetPopupedControl() == c.pControl
                    && ::IsWindowVisible(pPopupBar->m_hWnd);
                if (c.bEscapeFirst) {
                    PressKey(m_hFrame, VK_ESCAPE);
                    return false;
                }
            }
            // A press away from the menus closes them.
            MoveMouseOnScreen(ptAway);
            // A press without its release: the loop should end on the press itself. The step
            // returns false, so it is the press and not the responder that closes the menu.
            ButtonOnScreen(WM_LBUTTONDOWN, ptAway);
            return false;
        });
        m_pFrame->m_log.clear();
        MoveMouseOnScreen(pt);
        ButtonOnScreen(WM_LBUTTONDOWN, pt);
        // A menu bar item opens its popup here and the whole loop runs inside this pump; the
        // release after it finds the menu already closed. A face does nothing yet and opens in the
        // next pump.
        PumpUntilIdle();
        ButtonOnScreen(WM_LBUTTONUP, pt);
        PumpUntilIdle();
        // A face's menu opened on the release: the press away is still held.
        ButtonOnScreen(WM_LBUTTONUP, ptAway);
        PumpUntilIdle();
        // One idle for each input sent. A higher number would mean that the press away did not end
        // the loop.
        EXPECT_EQ(nLoops, c.bEscapeFirst ? 2 : 1);
        EXPECT_TRUE(bShown);
        EXPECT_EQ(m_pFrame->m_log, c.log);
        EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
        EXPECT_EQ(pParent->GetPopupedIndex(), -1);
        // The step refers to variables of this pass, which end with it.
        ZulSetModalResponder(nullptr);
    }
}

TEST_F(XTPCommandBarsTest, ABarsIconAndButtonSizesSetItsRowAndItDocksOnlyWhereItMay)
{
    CXTPToolBar* pBar = AddLongBar(3);
    ASSERT_NE(pBar, nullptr);
    ResizeFrame(640);
    EXPECT_EQ(pBar->GetIconSize(), CSize(16, 16));
    EXPECT_EQ(pBar->GetButtonSize(), CSize(23, 22));
    // Measured for a horizontal bar with the default 22 pixel buttons, as the base for the
    // comparison below.
    const int nDefaultHeight = pBar->CalcFixedLayout(FALSE, TRUE).cy;
    pBar->SetIconSize(CSize(32, 32));
    // The margin around the icon is the default one: 16 + 7 = 23 by 16 + 6 = 22, so 32 gives 39 by
    // 38.
    EXPECT_EQ(pBar->GetButtonSize(), CSize(39, 38)) << "the buttons grow with the icons";
    pBar->SetButtonSize(CSize(50, 44));
    EXPECT_EQ(pBar->GetButtonSize(), CSize(50, 44));
    // A size set by hand wins over the one that follows from the icons, and the row grows by the
    // same amount as the button: 44 - 22 = 22.
    EXPECT_EQ(pBar->CalcFixedLayout(FALSE, TRUE).cy, nDefaultHeight + 22);
    // A size of 0 by 0 clears the setting, so the buttons return to 23 by 22.
    pBar->SetIconSize(CSize(0, 0));
    pBar->SetButtonSize(CSize(0, 0));
    EXPECT_EQ(pBar->GetButtonSize(), CSize(23, 22));

    CXTPCommandBars* pBars = Bars();
    // With the top as the only side allowed, a refused call must leave the bar where it is, which
    // GetPosition checks after both attempts.
    pBar->EnableDocking(xtpFlagAlignTop);
    EXPECT_FALSE(pBars->DockCommandBar(pBar, xtpBarBottom));
    EXPECT_FALSE(pBars->FloatCommandBar(pBar, CPoint(100, 100)));
    EXPECT_EQ(pBar->GetPosition(), xtpBarTop);
    EXPECT_TRUE(pBars->DockCommandBar(pBar, xtpBarTop));
    // Widening the permission lets the call that failed before succeed with the same arguments.
    pBar->EnableDocking(xtpFlagAlignAny | xtpFlagFloating);
    EXPECT_TRUE(pBars->DockCommandBar(pBar, xtpBarBottom));
    EXPECT_EQ(pBar->GetPosition(), xtpBarBottom);
}

// A bar made floating and then hidden leaves no empty top-level window on
// the desktop; shown again, its frame comes back with it.
TEST_F(XTPCommandBarsTest, AHiddenFloatingBarTakesItsFrameAlong)
{
    CXTPToolBar* pBar = Bars()->Add("Floating", xtpBarFloating);
    ASSERT_NE(pBar, nullptr);
    CFrameWnd* pMiniFrame = pBar->GetDockingFrame();
    ASSERT_NE(pMiniFrame, nullptr);
    // A floating bar has a small frame of its own; were this the main window, the visibility
    // checks below would be about the wrong window.
    ASSERT_NE(pMiniFrame, m_pFrame);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    pBar->SetVisible(FALSE);
    // The pump gives the frame time to follow its bar before it is looked at.
    PumpUntilIdle();
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    // The same frame pointer is used again, so the frame has to have been hidden and not
    // destroyed.
    pBar->SetVisible(TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
}

TEST_F(XTPCommandBarsTest, ANarrowRowLeavesOutWhatDoesNotFitAndItsExpandButtonListsIt)
{
    CXTPToolBar* pBar = AddLongBar(12);
    ASSERT_NE(pBar, nullptr);
    ResizeFrame(640);
    // At 640 the twelve buttons fit. This is the state the last lines expect back, and it shows
    // that the narrowing is what hides them.
    ASSERT_EQ(IdsOf(pBar, FALSE), std::vector<int>{});
    EXPECT_TRUE(pBar->GetExpandButtonRect().IsRectEmpty());

    ResizeFrame(300);
    std::vector<int> shown = IdsOf(pBar, TRUE);
    std::vector<int> hidden = IdsOf(pBar, FALSE);
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(hidden.empty());
    // The row keeps its order: the first ones stay, the rest wait behind the button at its end.
    EXPECT_EQ(shown.back() + 1, hidden.front());
    // As the shown buttons come first, their number is also the index of the first hidden one;
    // wrapping must be its one reason for being hidden.
    EXPECT_EQ(pBar->GetControl(static_cast<int>(shown.size()))->GetHideFlags(), static_cast<DWORD>(xtpHideWrap));
    CRect rcExpand = pBar->GetExpandButtonRect();
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    ASSERT_FALSE(rcExpand.IsRectEmpty());
    // The expand button lies between the last button still shown and the end of the bar,
    // overlapping neither.
    EXPECT_GE(rcExpand.left, pBar->GetControl(static_cast<int>(shown.size()) - 1)->GetRect().right);
    EXPECT_LE(rcExpand.right, rcClient.right);

    // The site is asked first and may keep the popup from showing.
    m_pFrame->m_lPopupMenuAnswer = 1;
    m_pFrame->m_log.clear();
    Click(pBar->m_hWnd, rcExpand.CenterPoint().x, rcExpand.CenterPoint().y);
    PumpUntilIdle();
    // "asked" with no "popup" after it: the site's answer of 1 stopped the popup before it was
    // announced.
    EXPECT_EQ(m_pFrame->m_log, std::vector<std::string>{"asked " + std::to_string(hidden.size())});

    // Shown, it lists the hidden controls, and the one chosen runs.
    AdvanceTime(GetDoubleClickTime() + 1);
    m_pFrame->m_lPopupMenuAnswer = 0;
    m_pFrame->m_log.clear();
    std::vector<int> listed;
    // Lists what the popup shows and then chooses the last hidden control by storing its ID as the
    // result.
    WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR* pResult) {
        if (pInnermost != nullptr)
            listed = IdsOf(pInnermost, TRUE);
        *pResult = hidden.back();
        return true;
    });
    Click(pBar->m_hWnd, rcExpand.CenterPoint().x, rcExpand.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(listed, hidden);
    // The order matters: the site is asked, the popup is announced with the same number of items,
    // and the command arrives after the popup has gone.
    EXPECT_EQ(m_pFrame->m_log, (std::vector<std::string>{"asked " + std::to_string(hidden.size()),
                                   "popup " + std::to_string(hidden.size()), "command " + std::to_string(hidden.back())}));

    // Room again brings them all back.
    ResizeFrame(640);
    EXPECT_EQ(IdsOf(pBar, FALSE), std::vector<int>{});
    EXPECT_TRUE(pBar->GetExpandButtonRect().IsRectEmpty());
}

TEST_F(XTPCommandBarsTest, ABarControlShowsItsTipOnceThePointerRestsOnIt)
{
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_STANDARD));
    // Becomes index 3, after the three buttons from the resource. It has no string in the pack, so
    // its tip has to come from this caption.
    pBar->GetControls()->Add(xtpControlButton, ID_BUY)->SetCaption("買進(&B)\tF2");
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // The time the pointer has to rest is taken from the double click time, the usual length of a
    // tip's first delay.
    const UINT nDelay = GetDoubleClickTime();
    struct CCase {
        int nIndex;
        const char* tip;
    } cases[] = {{0, "報價"}, {3, "買進(B)"}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.tip);
        CRect rc = pBar->GetControl(c.nIndex)->GetRect();
        MoveMouse(pBar->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
        PumpUntilIdle();
        // Fetched after the pointer has moved onto the bar, since the thread's tip window need not
        // exist before that.
        CToolTipCtrl* pTip = AfxGetModuleThreadState()->m_pToolTip;
        ASSERT_NE(pTip, nullptr);
        AdvanceTime(nDelay);
        ASSERT_TRUE(pTip->IsWindowVisible());
        CString strTip;
        pTip->GetWindowText(strTip);
        // For the loaded button the tip is the part of its string after the line break. For the
        // added one it is the caption without the ampersand and without the shortcut behind the
        // tab: 買進(&B)\tF2 becomes 買進(B).
        EXPECT_STREQ(strTip, c.tip);
        // Off the bar, the tip goes.
        MoveMouse(m_hFrame, 600, 300);
        AdvanceTime(nDelay);
        EXPECT_FALSE(pTip->IsWindowVisible());
    }
}

// A handler asked for a bar's control learns the bar that holds it.
TEST_F(XTPCommandBarsTest, AControlsUpdateHandlerLearnsItsBar)
{
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    pBar->GetControls()->Add(xtpControlButton, ID_BUY);
    // Runs the update directly instead of waiting for the frame's idle time, so the outcome
    // belongs to this bar.
    pBar->OnUpdateCmdUI(m_pFrame, FALSE);
    // The frame leaves -1 here when the update names no command bar, so the normal type shows that
    // the handler was given one.
    EXPECT_EQ(m_pFrame->m_nUpdateBarType, xtpBarTypeNormal);
    EXPECT_TRUE(pBar->GetControl(0)->GetChecked());
}

TEST_F(XTPCommandBarsTest, ASubmenuOpensAfterAPauseOnItsItemAndClosesOnTheNext)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    UINT nDelay = 0;
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETMENUSHOWDELAY, 0, &nDelay, 0));
    // One millisecond less than the delay is used below and must still be a real wait.
    ASSERT_GT(nDelay, 1u);
    CXTPCommandBar* pRoot = nullptr;
    std::vector<std::string> seen;
    int nStep = 0;
    // dx shifts the pointer inside the item, so that a second call makes a movement without
    // changing the item pointed at.
    auto pointAt = [&](int nIndex, int dx) {
        CRect rc = pRoot->GetControl(nIndex)->GetRect();
        MoveMouse(pRoot->m_hWnd, rc.CenterPoint().x + dx, rc.CenterPoint().y);
    };
    WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
        if (pRoot == nullptr)
            pRoot = pInnermost;
        // Recorded before the step acts, so entry n shows what step n - 1 brought about.
        seen.push_back(std::to_string(pRoot->GetPopupedIndex()) + (pInnermost == pRoot ? " root" : " submenu"));
        // Step 0 points at the item with the submenu, index 2. Step 1 lets the delay run to one
        // short of its end and moves the pointer by a pixel, which must not start the wait again.
        // Step 2 adds the missing millisecond and the submenu opens. Step 3 points at item 0,
        // which closes it with no further wait, and the fifth idle ends the loop.
        switch (nStep++) {
        case 0:
            pointAt(2, 0);
            return false;
        case 1:
            AdvanceClock(nDelay - 1);
            pointAt(2, 1);
            return false;
        case 2:
            AdvanceClock(1);
            return false;
        case 3:
            pointAt(0, 0);
            return false;
        default:
            return true;
        }
    });
    // Nothing was chosen, so the returned command is 0.
    EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(0), TPM_RETURNCMD, 200, 200, m_pFrame), 0u);
    EXPECT_EQ(seen, (std::vector<std::string>{"-1 root", "-1 root", "-1 root", "2 submenu", "-1 root"}));
}

TEST_F(XTPCommandBarsTest, TypingInABarsEditAndComboEntersRunsAndEscapeBringsTheTextBack)
{
    constexpr int ID_SYMBOL = 510;
    constexpr int ID_MARKET = 511;
    CXTPToolBar* pBar = Bars()->Add("Search", xtpBarTop);
    ASSERT_NE(pBar, nullptr);
    auto* pEdit = static_cast<CXTPControlEdit*>(pBar->GetControls()->Add(new CXTPControlEdit, ID_SYMBOL));
    auto* pCombo = new CXTPControlComboBox;
    pCombo->SetDropDownListStyle(TRUE);
    pCombo->AddString("上市");
    pCombo->AddString("上櫃");
    pBar->GetControls()->Add(pCombo, ID_MARKET);
    pEdit->SetEditText("2330");
    pCombo->SetCurSel(0);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // The edit windows must exist by now, since the keys below are sent to their handles.
    ASSERT_NE(pEdit->GetEditCtrl(), nullptr);
    ASSERT_NE(pCombo->GetEditCtrl(), nullptr);

    // The same keys are run against a plain edit and a combo. The selection to come back applies
    // to the combo alone; the edit's -1 is not looked at.
    struct CCase {
        CXTPControl* pControl;
        CEdit* pWnd;
        const char* before;
        int nSelBefore;
    } cases[] = {{pEdit, pEdit->GetEditCtrl(), "2330", -1}, {pCombo, pCombo->GetEditCtrl(), "上市", 0}};
    auto textOf = [](CXTPControl* pControl) {
        auto* pComboControl = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl);
        return pComboControl != nullptr ? pComboControl->GetEditText()
                                        : static_cast<CXTPControlEdit*>(pControl)->GetEditText();
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.before);
        HWND hEdit = c.pWnd->m_hWnd;
        c.pWnd->SetFocus();
        PumpUntilIdle();
        ASSERT_EQ(::GetFocus(), hEdit);
        // The focus selects the whole text; typing replaces it, and the keys edit it as an edit box does.
        TypeText(hEdit, "2317");
        PressKey(hEdit, VK_BACK);
        PressKey(hEdit, VK_HOME);
        PressKey(hEdit, VK_DELETE);
        PumpUntilIdle();
        // The typed 2317 loses its 7 to Backspace; Home and Delete then take the 2, leaving 31
        // with the caret at 0.
        EXPECT_STREQ(textOf(c.pControl), "31");
        int nStart = -1;
        int nEnd = -1;
        c.pWnd->GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, 0);
        PressKey(hEdit, VK_END);
        PumpUntilIdle();
        c.pWnd->GetSel(nStart, nEnd);
        // End puts the caret behind the two characters, with nothing selected.
        EXPECT_EQ(nStart, 2);
        EXPECT_EQ(nEnd, 2);

        // Escape: the text it had when it took the focus, and the focus back to the frame.
        m_pFrame->m_log.clear();
        PressKey(hEdit, VK_ESCAPE);
        PumpUntilIdle();
        // Undoes the typing as one piece, back to the text from before the focus; for the combo
        // the list selection has to return with it.
        EXPECT_STREQ(textOf(c.pControl), c.before);
        if (c.pControl == pCombo) {
            EXPECT_EQ(pCombo->GetCurSel(), c.nSelBefore);
        }
        EXPECT_EQ(::GetFocus(), m_hFrame);
        // Escape must not run the control, so no command is logged.
        EXPECT_TRUE(m_pFrame->m_log.empty());

        // Enter runs the control with the text typed.
        c.pWnd->SetFocus();
        // The focus selects the old text again, so the typed digits replace it instead of being
        // added to it.
        TypeText(hEdit, "2454");
        PressKey(hEdit, VK_RETURN);
        PumpUntilIdle();
        EXPECT_STREQ(textOf(c.pControl), "2454");
        EXPECT_EQ(m_pFrame->m_log, std::vector<std::string>{"command " + std::to_string(c.pControl->GetID())});
    }
}

// A combo that counts the changes it is told of.
class CCountingCombo : public CXTPControlComboBox {
public:
    // Counts after the base class has done its own work on the change.
    void OnEditChanged() override
    {
        CXTPControlComboBox::OnEditChanged();
        ++m_nChanges;
    }
    int m_nChanges = 0;
};

TEST_F(XTPCommandBarsTest, AComboTakesItsTextIntoANewEditWithoutAChangeButTypingIsOne)
{
    CXTPToolBar* pBar = Bars()->Add("Box", xtpBarTop);
    ASSERT_NE(pBar, nullptr);
    auto* pCombo = new CCountingCombo;
    pCombo->SetDropDownListStyle(TRUE);
    pBar->GetControls()->Add(pCombo, 512);
    // Set before the layout, so the text has to be carried over when the edit window is made. That
    // transfer sets the window's text, which must not be reported as a change by the user.
    pCombo->SetEditText("2330");
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    ASSERT_NE(pCombo->GetEditCtrl(), nullptr);
    EXPECT_STREQ(pCombo->GetEditText(), "2330");
    EXPECT_EQ(pCombo->m_nChanges, 0);
    pCombo->GetEditCtrl()->SetFocus();
    TypeText(pCombo->GetEditCtrl()->m_hWnd, "1");
    PumpUntilIdle();
    // Tests for more than none, as the number of notices a single keystroke causes is not the
    // point.
    EXPECT_GT(pCombo->m_nChanges, 0);
}
} // namespace

// Loads the eight item submenu into a popup bar next to a real separator, so both readings of the
// state are met in one menu.
TEST_F(XTPCommandBarsTest, APopupOfEightOrMoreItemsLoadsAsAPopupNotASeparator)
{
    CMenu eight;
    eight.CreatePopupMenu();
    for (UINT i = 0; i < 8; ++i)
        eight.AppendMenu(MF_STRING, 500 + i, "item");
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_BUY, "Buy");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(eight.Detach()), "Eight");
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(Bars());
    ASSERT_TRUE(pPopup->LoadMenu(&menu));
    // Three menu entries make two controls: the separator becomes the group mark of the control
    // behind it. If the submenu were read as a separator too, one control would be left.
    ASSERT_EQ(pPopup->GetControlCount(), 2);
    EXPECT_EQ(pPopup->GetControl(1)->GetType(), xtpControlPopup);
    EXPECT_TRUE(pPopup->GetControl(1)->GetBeginGroup());
    // The bar is given up through its reference count and not with delete.
    pPopup->InternalRelease();
}

namespace {

// A global because a timer procedure gets no pointer of the caller's; a test sets it before it
// starts the timer.
HWND g_hDoomed = nullptr;

// Takes the doomed window away from inside a menu loop, as a page switch's
// timer or the program's end would.
VOID CALLBACK DestroyDoomed(HWND hwnd, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(hwnd, nID);
    // The window may already be gone by another way when the timer fires.
    if (::IsWindow(g_hDoomed))
        ::DestroyWindow(g_hDoomed);
}

// A modal dialog that opens a popup menu of the kit once it shows.
class CMenuDialog : public CDialog {
public:
    CMenuDialog(CWnd* pParent, CXTPCommandBars* pBars) : CDialog(IDD_MENU_DIALOG, pParent), m_pBars(pBars) {}

    std::vector<std::string> m_log;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Posted and not called, so the menu opens from the dialog's own modal loop, once
        // OnInitDialog has returned.
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnOpenMenu(WPARAM, LPARAM)
    {
        CMenu menu;
        menu.LoadMenu(IDR_CONTEXT);
        // The command bars are passed in because the dialog has none of its own. The call returns
        // when the menu closes, so the local menu outlives its use.
        UINT nResult = CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(0), 0, 40, 40, this, nullptr, nullptr, m_pBars);
        m_log.push_back("menu returned " + std::to_string(nResult));
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    // Belongs to the frame, which has to outlive the dialog.
    CXTPCommandBars* m_pBars;
};

BEGIN_MESSAGE_MAP(CMenuDialog, CDialog)
    ON_MESSAGE(WM_APP, OnOpenMenu)
END_MESSAGE_MAP()

} // namespace

// A second main window that closes or goes while one of its menus is open: a
// press on its close box and a close posted to it come once the menu loop has
// handed back; a timer that takes the window away ends the loop, which then
// touches nothing of it.
TEST_F(XTPCommandBarsTest, AWindowClosedOrTakenAwayWhileItsMenuIsOpenEndsTheMenuFirst)
{
    enum EWay { kCloseBox, kPostedClose, kTimer };
    struct CCase {
        const char* name;
        EWay way;
        std::vector<std::string> closes;
    };
    // "close" and not "close in menu" is the proof that the loop had ended before the close was
    // handled. The timer destroys the window directly, so WM_CLOSE is never heard in that case.
    const CCase cases[] = {
        {"its close box", kCloseBox, {"close"}},
        {"a close posted to it", kPostedClose, {"close"}},
        {"a timer that destroys it", kTimer, {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_closes.clear();
        CBarsFrame* pSecond = MakeFrame();
        ASSERT_NE(pSecond, nullptr);
        const HWND hSecond = pSecond->m_hWnd;
        g_hDoomed = hSecond;
        PumpUntilIdle();
        CRect rcWindow;
        ::GetWindowRect(hSecond, &rcWindow);
        int nAsked = 0;
        BOOL bShown = FALSE;
        // Installed directly instead of through WhileTracking because the kind of request matters
        // here: modal requests that are not for a menu are left alone.
        ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* pResult) {
            *pResult = 0;
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            // A loop still running over a window gone is ended here, and counted.
            if (nAsked++ > 0)
                return true;
            bShown = CXTPCommandBarsTracker::Get()->IsTracking();
            switch (c.way) {
            case kCloseBox: {
                // A point inside the close box, counted from the window's top right corner; it
                // depends on how the desktop draws the caption.
                const POINT pt = {rcWindow.right - 26, rcWindow.top + 19};
                MoveMouseOnScreen(pt);
                ButtonOnScreen(WM_LBUTTONDOWN, pt);
                ButtonOnScreen(WM_LBUTTONUP, pt);
                break;
            }
            case kPostedClose:
                ::PostMessage(hSecond, WM_CLOSE, 0, 0);
                break;
            case kTimer:
                ::SetTimer(m_hFrame, 1, 10, DestroyDoomed);
                // The timer is due after 10 milliseconds, and the clock steps past that. It is set
                // on the first frame, since a timer of the second window would die with it.
                AdvanceClock(20);
                break;
            }
            return false;
        });
        // Does not return until the menu loop is over, so the checks after it see the final state.
        ClickControl(pSecond->GetCommandBars()->GetMenuBar()->GetControl(1));
        ZulSetModalResponder(nullptr);
        EXPECT_TRUE(bShown);
        EXPECT_EQ(nAsked, 1);
        EXPECT_EQ(g_closes, c.closes);
        // Looked up by the handle saved earlier, because the frame object may no longer exist and
        // pSecond must not be touched.
        EXPECT_FALSE(::IsWindow(hSecond));
        EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
        EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsRunning());
    }
}

// A popup menu open over a dialog that ends, or over a window that goes, ends
// with it, choosing nothing.
TEST_F(XTPCommandBarsTest, APopupMenuEndsWithTheDialogOrWindowItWasOpenedFor)
{
    int nAsked = 0;
    // Lets one responder serve both halves: each half sets its own way of ending before it opens a
    // menu.
    std::function<void()> onFirstAsk;
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* pResult) {
        *pResult = IDCANCEL;
        // A request that is not for a menu is answered with IDCANCEL, so DoModal giving IDOK shows
        // that EndDialog, called while the menu was up, ended the dialog.
        if (request.kind != ZUL_MODAL_MENU)
            return true;
        *pResult = 0;
        if (nAsked++ > 0)
            return true;
        onFirstAsk();
        return false;
    });

    CMenuDialog dlg(m_pFrame, Bars());
    onFirstAsk = [&dlg] { dlg.EndDialog(IDOK); };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nAsked, 1);
    // The call came back with 0, so the dialog's message handler could finish normally before the
    // dialog went.
    EXPECT_EQ(dlg.m_log, std::vector<std::string>{"menu returned 0"});
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsRunning());

    nAsked = 0;
    // An ordinary child window as the menu's owner: the loop has to notice the loss of a window
    // that is neither a frame nor a dialog.
    const HWND hOwner = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 40, m_hFrame, nullptr,
        nullptr, nullptr);
    ASSERT_NE(hOwner, nullptr);
    g_hDoomed = hOwner;
    onFirstAsk = [this] {
        ::SetTimer(m_hFrame, 1, 10, DestroyDoomed);
        AdvanceClock(20);
    };
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
    EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(0), 0, 200, 300, CWnd::FromHandle(hOwner), nullptr,
                  nullptr, Bars()),
        0u);
    EXPECT_EQ(nAsked, 1);
    EXPECT_FALSE(::IsWindow(hOwner));
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsRunning());
    ZulSetModalResponder(nullptr);
}

// The program ending while a menu of its window is open: the menu loop ends
// first, choosing nothing, and hands the end on to the loop outside it.
TEST_F(XTPCommandBarsTest, TheProgramsEndWhileAMenuIsOpenEndsTheMenuFirst)
{
    int nAsked = 0;
    // The first idle posts the quit message with exit code 7 and lets the loop go on, so the loop
    // has to end by itself; a second idle is counted as a failure.
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* pResult) {
        *pResult = 0;
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        if (nAsked++ > 0)
            return true;
        ::PostQuitMessage(7);
        return false;
    });
    ClickControl(Bars()->GetMenuBar()->GetControl(1));
    ZulSetModalResponder(nullptr);
    EXPECT_EQ(nAsked, 1);
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsTracking());
    EXPECT_FALSE(CXTPCommandBarsTracker::Get()->IsRunning());
    // The end of the program takes the menu away, not the window.
    EXPECT_TRUE(::IsWindow(m_hFrame));
    MSG msg {};
    // The menu loop took the quit message out of the queue to notice it, so finding one here means
    // it was put back. Removing it also keeps it away from the pump in TearDown.
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // The exit code must come through unchanged.
    EXPECT_EQ(msg.wParam, 7u);
}
