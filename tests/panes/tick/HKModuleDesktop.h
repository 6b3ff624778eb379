// A Hong Kong page module alone in a tick pane of a shown main window, over
// the simulated market stopped in the morning session, and the
// module's pixels as the headless desktop shows them.
#pragma once

#include "base/ColorSet.h"
#include "platform/test/desktop/Artifacts.h"
#include "platform/user/WindowTable.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <QImage>

class CHKModuleDesktop : public CTickQuoteBoardDesktop {
protected:
    template <class TModule>
    TModule* OpenModule(const char* pszSymbol, int cx, int cy)
    {
        TModule* pModule = Open<TModule>(pszSymbol, cx, cy);
        if (pModule != NULL) {
            // The page asks for the day's trades of its symbol.
            pModule->GetStockKey()->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
            Deliver();
            pModule->OnWindowStatus(TRUE);
            PumpUntilIdle();
        }
        return pModule;
    }

    QImage Paint()
    {
        m_pBoard->Invalidate(FALSE);
        m_pBoard->UpdateWindow();
        return ZulWindowImage(m_pBoard->GetSafeHwnd());
    }

    COLORREF Color(int nIndex) const { return m_pBoard->GetColorSet()->GetColor(nIndex); }

    static bool IsColor(const QImage& image, int x, int y, COLORREF cr)
    {
        return (image.pixel(x, y) & 0xFFFFFF) == (qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)) & 0xFFFFFF);
    }
};
