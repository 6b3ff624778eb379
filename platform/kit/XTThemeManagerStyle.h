// What every theme of the kit's controls is: something that draws a kind of
// control and takes its colours from the system's until told otherwise.
#pragma once

class CXTThemeManagerStyle {
public:
    CXTThemeManagerStyle() = default;
    virtual ~CXTThemeManagerStyle() = default;
    CXTThemeManagerStyle(const CXTThemeManagerStyle&) = delete;
    CXTThemeManagerStyle& operator=(const CXTThemeManagerStyle&) = delete;

    // Takes the system's colours again.
    virtual void RefreshMetrics() = 0;
};
