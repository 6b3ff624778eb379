// The tick pane's five layout pictures on a settings page: icons 1103 to
// 1107 over their placeholders, pictures of bitmap 54 at 64 by 64, tips
// 43600 + i; icon i stands for layout i + 1.
#pragma once

#include "outside/muUI/MUModeIcon.h"
#include "platform/mfc.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>

class CTickLayoutIcons {
public:
    static constexpr int FIRST_ID = 1103;

    // FALSE when the pictures can't be had: the page can't offer layouts.
    BOOL Create(CWnd* pPage, CToolTipCtrl& tip);
    static BOOL IsIcon(int nID) { return nID >= FIRST_ID && nID < FIRST_ID + 5; }
    // Only LAYOUT's icon checked.
    void Check(int nLayout);
    // 0 when none is checked.
    int GetChecked() const;
    // A sunken frame around each icon.
    void DrawFrames(CDC* pDC, CWnd* pPage) const;

private:
    CImageList m_images;
    std::array<CMUModeIcon, 5> m_icons;
};
