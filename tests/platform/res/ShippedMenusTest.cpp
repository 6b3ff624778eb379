// The shipped menus of both language packs, as a keyboard user meets them.
#include "platform/kernel/Module.h"
#include "platform/res/ResourceUpdate.h"
#include "platform/res/Resources.h"
#include "platform/user/Menu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// A menu's name as the pack lists it: a number, else its text.
struct CMenuName {
    UINT_PTR nID = 0;
    std::string strName;
    LPCTSTR Resource() const { return nID != 0 ? MAKEINTRESOURCE(nID) : strName.c_str(); }
    std::string Text() const { return nID != 0 ? std::to_string(nID) : strName; }
};

BOOL CALLBACK CollectName(HMODULE, LPCTSTR, LPTSTR lpName, LONG_PTR lParam)
{
    CMenuName name;
    if (IS_INTRESOURCE(lpName))
        name.nID = reinterpret_cast<UINT_PTR>(lpName);
    else
        name.strName = lpName;
    reinterpret_cast<std::vector<CMenuName>*>(lParam)->push_back(name);
    return TRUE;
}

// The access key of an entry's text: the letter after a single '&', upper case; 0 for none.
char AccessKey(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Every popup of MENU whose entries share an access key, as "path: key a / b".
void FindSharedKeys(HMENU hMenu, const std::string& path, std::vector<std::string>& shared)
{
    std::map<char, std::string> keys;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char szText[256] = {};
        GetMenuString(hMenu, static_cast<UINT>(i), szText, sizeof szText, MF_BYPOSITION);
        const std::string text = szText;
        if (const char key = AccessKey(text)) {
            const auto [at, bNew] = keys.emplace(key, text);
            if (!bNew)
                shared.push_back(path + ": &" + key + " " + at->second + " / " + text);
        }
        if (HMENU hSub = GetSubMenu(hMenu, i))
            FindSharedKeys(hSub, path + " > " + text, shared);
    }
}

// Within one menu no two entries share an access key, in either language:
// the key would open the first and never reach the second.
TEST(ShippedMenus, NoTwoEntriesOfAMenuShareAnAccessKey)
{
    for (const char* pszPack : {"muVersion", "muVersionTWCN"}) {
        SCOPED_TRACE(pszPack);
        HMODULE hPack = LoadLibrary(pszPack);
        ASSERT_NE(hPack, nullptr);
        std::vector<CMenuName> names;
        ASSERT_TRUE(EnumResourceNames(hPack, RT_MENU, CollectName, reinterpret_cast<LONG_PTR>(&names)));
        EXPECT_FALSE(names.empty());
        std::vector<std::string> shared;
        for (const CMenuName& name : names) {
            HMENU hMenu = LoadMenu(hPack, name.Resource());
            ASSERT_NE(hMenu, nullptr) << name.Text();
            FindSharedKeys(hMenu, "menu " + name.Text(), shared);
            DestroyMenu(hMenu);
        }
        for (const std::string& line : shared)
            ADD_FAILURE() << line;
        FreeLibrary(hPack);
    }
}

} // namespace
