// A control drawn by a theme: its own, which it owns, or else the kit's
// default theme for its kind.
#pragma once

#include "platform/kit/XTThemeManagerStyle.h"

#include <memory>

class CXTThemeManagerStyleHost {
public:
    CXTThemeManagerStyleHost();
    virtual ~CXTThemeManagerStyleHost();
    CXTThemeManagerStyleHost(const CXTThemeManagerStyleHost&) = delete;
    CXTThemeManagerStyleHost& operator=(const CXTThemeManagerStyleHost&) = delete;

    // The host owns pTheme from here on; NULL goes back to the default.
    void SetTheme(CXTThemeManagerStyle* pTheme);
    // The host's own theme, else the default.
    CXTThemeManagerStyle* GetTheme() const;

protected:
    virtual CXTThemeManagerStyle* GetDefaultTheme() const = 0;
    virtual void OnThemeChanged();

private:
    std::unique_ptr<CXTThemeManagerStyle> m_pTheme;
};
