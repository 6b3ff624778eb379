// An option pane with its own settings and colours, outside a pane frame,
// set up as the shipped option page's mode element.
#pragma once

#include "base/ColorSet.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/OptionPaneWnd.h"

#include <algorithm>

namespace zultest {

inline const UINT kShippedOptionTitles[] = {49, 50, 48, 78, 52, 142, 137, 114, 151};

class CTestOptionPane : public COptionPaneWnd {
public:
    // The shipped page's product and columns, with the type and show type given.
    CTestOptionPane(int nType, int nShowType)
    {
        m_colors.SelectStyle(0);
        m_data.InitIfNeeded();
        m_data.CheckSymbol("TXO00.TF", TRUE, FALSE);
        m_data.SetType(nType);
        m_data.SetShowType(nShowType);
        m_data.SetCycleMode(0);
        CUIntArray titles;
        for (UINT n : kShippedOptionTitles)
            titles.Add(n);
        m_data.SetTitleIDs(titles);
    }
    COptionModeData* GetOptionModeData() override { return &m_data; }
    CColorSet* GetColorSet() override { return &m_colors; }
    // No page holds the pane: the highest level asked for stands for it.
    void SetPageModified(int nLevel) override { m_nPageModified = std::max(m_nPageModified, nLevel); }
    COptionModeData m_data;
    CColorSet m_colors;
    int m_nPageModified = 0;
};

} // namespace zultest
