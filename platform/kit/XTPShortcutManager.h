// The command bars' keyboard shortcuts: an accelerator table of their own,
// started from a default table, shown as the menu items' shortcut texts and
// kept with the bar state.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/res/Accelerators.h"

#include <vector>

class CXTPShortcutManager : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPShortcutManager)
public:
    CXTPShortcutManager();
    ~CXTPShortcutManager() override;

    // The default table, copied; the current table becomes a copy of it.
    void SetDefaultAccelerator(HACCEL hAccel);
    BOOL SetAccelerators(UINT nIDResource);
    HACCEL GetDefaultAccelerator() const { return m_hDefault; }
    // The current table back to the default one.
    void Reset();
    BOOL HasAccelerators() const { return !m_table.empty(); }
    const std::vector<ACCEL>& GetTable() const { return m_table; }
    void SetTable(const std::vector<ACCEL>& table) { m_table = table; }

    // A key message matching the table becomes WM_COMMAND to hwndTarget.
    BOOL TranslateAccelerator(HWND hwndTarget, MSG* pMsg) const;
    // The entry a key message matches, nullptr for none.
    const ACCEL* FindShortcut(const MSG* pMsg) const;
    // "Ctrl+S" and the like for the command's first shortcut; FALSE when it has none.
    BOOL FindDefaultAccelerator(UINT nCmd, CString& strShortcut) const;
    static CString Format(const ACCEL& accel);

    void Save(std::vector<BYTE>& data) const;
    BOOL Load(const std::vector<BYTE>& data);

private:
    HACCEL m_hDefault;
    std::vector<ACCEL> m_table;
};
