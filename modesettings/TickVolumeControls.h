// The tick chart's volume controls on a settings page: the show box, which
// the page toggles itself, the two scale radios and the second-style box.
// While volume is off the scale and style are kept and come back with it.
#pragma once

#include "platform/mfc.h"

class CTickVolumeControls {
public:
    // "Volume" 1 clears and disables the three; any other value shows them
    // with SCALE's radio and the style of volume 3.
    void Load(CWnd* pPage, int nVolume, int nScale);
    // A click on the show box.
    void Toggle(CWnd* pPage);
    // What the controls say: "Volume" 1 off, 3 the second style, else 2;
    // "VolumeScale" 1 on the first radio, else 2.
    static int VolumeOf(const CWnd* pPage);
    static int ScaleOf(const CWnd* pPage);

private:
    static void Set(CWnd* pPage, int nID, BOOL bOn);
    static void Enable(CWnd* pPage, BOOL bEnable);
    void ShowKept(CWnd* pPage);

    int m_nKeptScale = 1;
    int m_bKeptStyle2 = 0;
};
