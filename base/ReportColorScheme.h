// The fixed colour table of the account report windows, in a light and a
// dark scheme; the main window's "MatchColorSet" chooses one.
#pragma once

#include "platform/afx.h"

#include <memory>

class CReportColorScheme {
public:
    CReportColorScheme() : m_nScheme(1) {}

    // Ids outside the served blocks take the colour of id 1.
    COLORREF GetColor(int nID) const;
    // Non-zero is the light scheme 1, 0 the dark scheme 0.
    void SetScheme(int nScheme) { m_nScheme = nScheme != 0 ? 1 : 0; }
    int GetScheme() const { return m_nScheme; }

private:
    int m_nScheme;
};

// A report window and its data kinds share one scheme object.
typedef std::shared_ptr<CReportColorScheme> ColorSchemePtr;
