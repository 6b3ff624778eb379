// The command bars' paint manager, shared by the process: its theme and the
// fonts the kit draws text with. Callers may delete and re-create the fonts
// it hands out; the next RefreshMetrics makes them afresh.
#pragma once

#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/Font.h"

class CXTPPaintManager : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPPaintManager)
public:
    CXTPPaintManager();
    ~CXTPPaintManager() override;

    // pTheme becomes the process-wide paint manager, owned from now on.
    static void SetCustomTheme(CXTPPaintManager* pTheme);

    // The colour table and the fonts from the current system settings.
    virtual void RefreshMetrics();

    int GetCurrentTheme() const { return m_themeCurrent; }
    CFont* GetRegularFont() { return &m_fontRegular; }
    CFont* GetRegularBoldFont() { return &m_fontRegularBold; }
    CFont* GetIconFont() { return &m_fontIcon; }

protected:
    int m_themeCurrent;
    CFont m_fontRegular;
    CFont m_fontRegularBold;
    CFont m_fontIcon;
};

// The process-wide paint manager; a plain one until a theme is set.
CXTPPaintManager* XTPPaintManager();
