// The theme value the kit's controls of the whole process share. The kit
// has one look of its own, so the value is kept for those who ask for it.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/mfc/Wnd.h"

#include <atomic>

class CXTThemeManager {
public:
    CXTThemeManager() = default;
    CXTThemeManager(const CXTThemeManager&) = delete;
    CXTThemeManager& operator=(const CXTThemeManager&) = delete;

    // XT_THEME_* value.
    void SetTheme(int nTheme);
    int GetTheme() const;

private:
    std::atomic<int> m_nTheme{XT_THEME_DEFAULT};
};

CXTThemeManager* AFXAPI XTThemeManager();
