// A push button that drops a menu of its own below it and answers the item
// chosen; a small arrow at its right border tells it from a plain button.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTButton.h"

class CMenuDropButton : public CXTButton {
public:
    CMenuDropButton() = default;
    ~CMenuDropButton() override;

    // Every item goes.
    void Reset();
    BOOL AppendItem(UINT nFlags, UINT_PTR nID, LPCTSTR lpszText);
    // The popup at x, y (screen) with pOwner's flags nFlags; the item chosen,
    // 0 when none.
    UINT TrackMenu(CWnd* pOwner, UINT nFlags, int x, int y);
    int GetItemCount() const;
    void EnableItem(UINT nID, BOOL bEnable);
    BOOL IsItemEnabled(UINT nID) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CMenu m_menu;
};
