// The interactive move or size of a window: SC_MOVE and SC_SIZE, from a
// press on the caption or a frame edge or from the keyboard. The window
// follows the pointer as it moves. Internal to platform_ui.
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/Sizing.h"

// The kind of modal request the loop asks a test responder.
#define ZUL_MODAL_MOVESIZE 0x102
#define MSGF_MOVE 3
#define MSGF_SIZE 4

class CMoveSizeLoop {
public:
    // COMMAND is WM_SYSCOMMAND's: SC_MOVE with HTCAPTION, SC_SIZE with a
    // WMSZ_ edge, or either alone for the keyboard.
    CMoveSizeLoop(HWND hwnd, WPARAM command);

    // Runs until the button is released, Enter or Escape; SCREEN is the press.
    void Run(POINT screen);

private:
    bool OnMessage(const MSG& msg);
    void OnKey(UINT vk);
    void Follow(POINT pointer);
    RECT Limited(RECT rect) const;
    void Place(const RECT& screen);

    HWND m_hwnd;
    bool m_moving;
    UINT m_edge;
    bool m_keyboard;
    bool m_cancelled = false;
    bool m_ended = false;
    POINT m_origin = {0, 0};
    POINT m_pointer = {0, 0};
    RECT m_start = {0, 0, 0, 0};
    RECT m_placed = {0, 0, 0, 0};
};
