// One TrackPopupMenu: the popup windows of the open levels, the selection,
// and the nested loop that reads the thread's input for them. Internal to
// platform_ui.
#pragma once

#include "platform/user/ModalLoop.h"
#include "platform/user/Menu.h"

#include <vector>

class CMenuTracker {
public:
    CMenuTracker(HMENU menu, UINT flags, HWND owner);
    ~CMenuTracker();
    CMenuTracker(const CMenuTracker&) = delete;
    CMenuTracker& operator=(const CMenuTracker&) = delete;

    // TrackPopupMenuEx's work, from the first popup at X, Y (EXCLUDE may be NULL).
    BOOL Track(int x, int y, const RECT* exclude);
    // The popup opened from item INDEX of a window's menu bar BAR.
    void OpenedFromBar(HMENU bar, int index)
    {
        m_bar = bar;
        m_barIndex = index;
    }
    void Cancel();

    // The tracker of the calling thread showing MENU; NULL when none.
    static CMenuTracker* Showing(HMENU menu);
    static CMenuTracker* Innermost();
    bool ItemRect(HMENU menu, UINT item, RECT* screen) const;
    int ItemFromPoint(HMENU menu, POINT screen) const;

    // The popup window's procedure calls these.
    void Paint(HWND hwnd);

private:
    struct CLevel {
        HMENU menu = NULL;
        HWND hwnd = NULL;
        int selected = -1;
        // Client coordinates of the popup window.
        std::vector<RECT> items;
        SIZE size = {};
    };

    bool Notify() const { return (m_flags & TPM_NONOTIFY) == 0; }
    bool OpenLevel(HMENU menu, int parentIndex, POINT at, const RECT* exclude, bool alignFlags);
    void CloseLevelsAbove(size_t keep);
    void Measure(CLevel& level);
    void Select(size_t level, int index, bool mouse);
    void OpenSubmenu(size_t level, bool selectFirst);
    void Choose(size_t level, int index);
    bool HitTest(POINT screen, size_t* level, int* index) const;
    bool OnMessage(MSG& msg);
    void OnMouse(const MSG& msg);
    void OnKey(UINT vk);
    void OnChar(UINT ch);
    void MoveSelection(int step, bool fromEnd);
    void DrawItem(HDC hdc, const CLevel& level, size_t index);
    const CLevel* LevelOf(HMENU menu) const;

    HMENU m_menu;
    UINT m_flags;
    HWND m_owner;
    HFONT m_font = NULL;
    HFONT m_boldFont = NULL;
    std::vector<CLevel> m_levels;
    CModalLoop* m_loop = nullptr;
    HMENU m_bar = NULL;
    int m_barIndex = 0;
    HMENU m_chosenMenu = NULL;
    int m_chosenPos = -1;
};
