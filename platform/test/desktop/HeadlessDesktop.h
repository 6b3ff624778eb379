// The headless desktop for window tests: the offscreen platform, a temporary
// ZUL_HOME (the program folder, given back as it was) and a stopped clock,
// with pumping, time, input and pictures.
#pragma once

#include "platform/test/TempFolder.h"
#include "platform/user/Messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHeadlessDesktop : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Dispatches until nothing is left: posted, input, due timers, paints;
    // each message through the thread's PreTranslateMessage first, as the
    // program's loop does.
    void PumpUntilIdle();
    // Moves the clock on and pumps what became due.
    void AdvanceTime(DWORD milliseconds);

    // Moves the clock on without pumping: a step inside a modal loop.
    void AdvanceClock(DWORD milliseconds);
    // STEPS run one each time a modal loop (a box, a menu, a press on a
    // window's scroll bar, a move or size) has nothing left to do; once they
    // are spent, the loop ends as if nobody answered. A step must give the
    // loop something to read (input, a timer come due), or it waits for ever.
    void DuringModalLoops(std::vector<std::function<void()>> steps);

    // The user switches to another program, and back to the window that was
    // active here.
    void SwitchToOtherProgram();
    void SwitchBackToThisProgram();

    // Input at a window's client point, or at a screen point.
    void MoveMouse(HWND hwnd, int x, int y);
    void Click(HWND hwnd, int x, int y, UINT downMessage = WM_LBUTTONDOWN);
    void MoveMouseOnScreen(POINT screen);
    void ButtonOnScreen(UINT message, POINT screen);
    // A wheel turn of DELTA (WHEEL_DELTA a notch) with the pointer at a screen point.
    void WheelOnScreen(POINT screen, int delta);
    // A key down and up for the focus of HWND's top-level window.
    void PressKey(HWND hwnd, UINT vk);
    void KeyDown(HWND hwnd, UINT vk);
    void KeyUp(HWND hwnd, UINT vk);
    void TypeText(HWND hwnd, const std::string& utf8);
    // An input method's preedit for the focus of HWND's top-level window (an
    // empty one cancels the composition), and its commit of text.
    void Compose(HWND hwnd, const std::string& utf8Preedit);
    void CommitComposition(HWND hwnd, const std::string& utf8);

    // The window's client pixels as a PNG under build/test-artifacts/; its path.
    std::string SaveWindowPng(HWND hwnd, const std::string& name);
    // The same picture at a path of the caller's own (tests running side by
    // side must not share one artifact file).
    bool SaveWindowPngAs(HWND hwnd, const std::string& path);

private:
    std::unique_ptr<zultest::CTempFolder> m_home;
    // ZUL_HOME as the test found it; null when it was not set.
    std::optional<std::string> m_savedHome;
    // The pointer's screen point as the test found it.
    POINT m_pointer {};
};
