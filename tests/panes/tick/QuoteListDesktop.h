// The tick pane's two quote lists in a one-window pane whose tabs offer
// them, with the colours of a main window, which a pane outside a frame has
// not.
#pragma once

#include "tests/panes/tick/TickPaneDesktop.h"

class IOwnColors {
public:
    virtual ~IOwnColors() = default;
    virtual void UseOwnColors() = 0;
};

template <class TList>
class CColoredList : public TList, public IOwnColors {
public:
    void UseOwnColors() override
    {
        m_colors.SelectStyle(0);
        this->m_pColorSet = &m_colors;
    }

private:
    CColorSet m_colors;
};

class CQuoteListDesktop : public CTickPaneDesktop {
protected:
    // The pane on pszSymbol showing nKind (18 or 19).
    template <class TPane>
    CTestTickPane* OpenListPane(const char* pszSymbol, int nKind, CRect rc)
    {
        CTestTickPane* pPane = Create<TPane>("TSE.TW", 1, rc);
        if (pPane == nullptr)
            return nullptr;
        CUIntArray kinds;
        kinds.Add(18);
        kinds.Add(19);
        pPane->m_data.SetRotatePaneIDs(kinds);
        pPane->m_data.SetSubchart(nKind);
        pPane->m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
        pPane->InitialUpdate();
        for (int nIndex : {17, 18})
            if (auto* pList = dynamic_cast<IOwnColors*>(pPane->GetChild(nIndex)))
                pList->UseOwnColors();
        PumpUntilIdle();
        return pPane;
    }
};
