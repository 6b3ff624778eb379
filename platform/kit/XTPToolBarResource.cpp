#include "platform/kit/XTPToolBarResource.h"

#include "platform/mfc/ModuleState.h"
#include "platform/mfc/ToolBar.h"
#include "platform/res/Resources.h"

#include <cstring>

BOOL CXTPToolBarResource::Read(UINT nIDResource, std::vector<UINT>& commands, CSize& szImage)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
    HINSTANCE hInst = nullptr;
    for (HINSTANCE hCandidate : {AfxGetResourceHandle(), AfxGetInstanceHandle()})
        if (hInst == nullptr && hCandidate != nullptr && ::FindResource(hCandidate, lpszName, RT_TOOLBAR) != nullptr)
            hInst = hCandidate;
    HRSRC hRsrc = hInst != nullptr ? ::FindResource(hInst, lpszName, RT_TOOLBAR) : nullptr;
    if (hRsrc == nullptr)
        return FALSE;
    const auto* pBytes = static_cast<const BYTE*>(::LockResource(::LoadResource(hInst, hRsrc)));
    DWORD cbData = ::SizeofResource(hInst, hRsrc);
    CToolBarData header = {};
    if (pBytes == nullptr || cbData < sizeof(header))
        return FALSE;
    std::memcpy(&header, pBytes, sizeof(header));
    if (header.wVersion != 1 || cbData < sizeof(header) + header.wItemCount * sizeof(WORD))
        return FALSE;
    commands.clear();
    for (size_t i = 0; i < header.wItemCount; ++i) {
        WORD nID = 0;
        std::memcpy(&nID, pBytes + sizeof(header) + i * sizeof(WORD), sizeof(nID));
        commands.push_back(nID);
    }
    szImage = CSize(header.wWidth, header.wHeight);
    return TRUE;
}
