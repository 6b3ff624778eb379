// The configuration document: whatever it holds loads without a fault, and no
// menu read from it nests deeper than the bound.
#include "base/AppPaths.h"
#include "pages/MenuItemDef.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The program folder, and the document's place in it, for the whole run.
struct CConfigPlace {
    CConfigPlace()
    {
        setenv("ZUL_HOME", m_folder.Path().c_str(), 1);
        ZulResetAppPaths();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        m_path = ZulWritableRoot() + "/" + strName.GetString();
    }

    zultest::CTempFolder m_folder;
    std::string m_path;
};

// The levels below pNode; the walk itself is bounded by what it checks.
int Depth(const CMenuItemDef* pNode, int nLevel)
{
    if (nLevel > CMenuItemDef::kMaxMenuDepth)
        std::abort();
    int nDeepest = nLevel;
    for (int i = 0; i < pNode->GetChildCount(); ++i)
        if (const CMenuItemDef* pChild = pNode->GetChild(i))
            nDeepest = std::max(nDeepest, Depth(pChild, nLevel + 1));
    return nDeepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CConfigPlace place;
    std::ofstream(place.m_path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CZULXML* pXml = GetZULXML();
    if (pXml->Load()) {
        for (int i = 0; i < pXml->GetTopMenuCount(); ++i) {
            const CTopMenuDef* pMenu = pXml->GetTopMenu(i);
            if (pMenu == NULL || pMenu->m_nIndex != i)
                std::abort();
            Depth(pMenu, 0);
        }
        CString strDesc;
        pXml->GetUrlTitle("page://[ZUL.RCFILE]\\SymbolQuote", strDesc);
        std::unique_ptr<CTopMenuDef> pSymbolMenu(pXml->BuildSymbolMenu(1, 0, "2330"));
        if (pSymbolMenu)
            Depth(pSymbolMenu.get(), 0);
    }
    pXml->Release();
    return 0;
}
