// The quick report's check-menu button: the shared drop-menu button, each
// menu item bound to the operation it runs.
#pragma once

#include "trade/viewbase/MenuDropButton.h"

#include <functional>
#include <map>

class CDropMenuButton : public CMenuDropButton {
public:
    BOOL AddCommand(UINT nID, LPCTSTR lpszText, std::function<void()> run);
    void ResetCommands();
    // The operation of an item; FALSE for one the button does not hold.
    BOOL RunCommand(UINT nID) const;

private:
    std::map<UINT, std::function<void()>> m_commands;
};
