#include "platform/kit/XTPCommandBarsOptions.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CXTPCommandBarsOptions, CCmdTarget)

namespace {

constexpr DWORD kOptionsVersion = 1;

struct COptionsRecord {
    DWORD dwVersion;
    DWORD dwSwitches;
    LONG nKeyboardCues;
    LONG szIcons[2];
    LONG szLargeIcons[2];
    LONG szPopupIcons[2];
};

} // namespace

CXTPCommandBarsOptions::CXTPCommandBarsOptions()
    : bAlwaysShowFullMenus(TRUE), bShowFullAfterDelay(TRUE), bToolBarScreenTips(TRUE), bToolBarAccelTips(FALSE),
      bLargeIcons(FALSE), bShowExpandButtonAlways(TRUE), bDirtyState(FALSE), bShowTextBelowIcons(FALSE),
      bFlyByStatus(TRUE), bSyncFloatingBars(TRUE), bShowContextMenuAccelerators(FALSE), nKeyboardCues(0),
      szIcons(16, 16), szLargeIcons(32, 32), szPopupIcons(16, 16)
{
}

void CXTPCommandBarsOptions::Save(std::vector<BYTE>& data) const
{
    const BOOL switches[] = {bAlwaysShowFullMenus, bShowFullAfterDelay, bToolBarScreenTips, bToolBarAccelTips,
        bLargeIcons, bShowExpandButtonAlways, bShowTextBelowIcons, bFlyByStatus, bSyncFloatingBars,
        bShowContextMenuAccelerators};
    COptionsRecord record = {};
    record.dwVersion = kOptionsVersion;
    for (size_t i = 0; i < sizeof(switches) / sizeof(switches[0]); ++i)
        if (switches[i])
            record.dwSwitches |= 1u << i;
    record.nKeyboardCues = nKeyboardCues;
    record.szIcons[0] = szIcons.cx;
    record.szIcons[1] = szIcons.cy;
    record.szLargeIcons[0] = szLargeIcons.cx;
    record.szLargeIcons[1] = szLargeIcons.cy;
    record.szPopupIcons[0] = szPopupIcons.cx;
    record.szPopupIcons[1] = szPopupIcons.cy;
    data.resize(sizeof(record));
    std::memcpy(data.data(), &record, sizeof(record));
}

BOOL CXTPCommandBarsOptions::Load(const std::vector<BYTE>& data)
{
    COptionsRecord record = {};
    if (data.size() != sizeof(record))
        return FALSE;
    std::memcpy(&record, data.data(), sizeof(record));
    if (record.dwVersion != kOptionsVersion)
        return FALSE;
    BOOL* switches[] = {&bAlwaysShowFullMenus, &bShowFullAfterDelay, &bToolBarScreenTips, &bToolBarAccelTips,
        &bLargeIcons, &bShowExpandButtonAlways, &bShowTextBelowIcons, &bFlyByStatus, &bSyncFloatingBars,
        &bShowContextMenuAccelerators};
    for (size_t i = 0; i < sizeof(switches) / sizeof(switches[0]); ++i)
        *switches[i] = (record.dwSwitches >> i) & 1u;
    nKeyboardCues = record.nKeyboardCues;
    szIcons = CSize(record.szIcons[0], record.szIcons[1]);
    szLargeIcons = CSize(record.szLargeIcons[0], record.szLargeIcons[1]);
    szPopupIcons = CSize(record.szPopupIcons[0], record.szPopupIcons[1]);
    return TRUE;
}
