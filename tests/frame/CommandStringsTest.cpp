#include "frame/CustomizableCommands.h"
#include "platform/res/ResourceModule.h"
#include "platform/res/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Filled at run time: the recent pages' list.
constexpr UINT kRecentPages = 57616;
// The main window's menu, and what stands for its top-level entries.
const char kMainMenu[] = "#2";
// The drop-down menus the bars never offer; those the main bars carry come in
// with the bars.
constexpr UINT kFirstBarMenu = 5031;
constexpr UINT kLastBarMenu = 5037;
// The main window's tool bars.
const UINT kMainBars[] = {6992, 6993, 6994, 6995, 6999, 7000, 7001, 7009, 7010};

// What stands for a top-level entry the window fills itself: "#...#".
bool IsTopLevelMark(const CString& text)
{
    return text.GetLength() > 1 && text[0] == _T('#') && text[text.GetLength() - 1] == _T('#');
}

void AddMenuCommands(const std::vector<ZUL_MENUITEMTEMPLATE>& items, std::set<UINT>& commands)
{
    for (const ZUL_MENUITEMTEMPLATE& item : items) {
        if (item.nFlags & MF_POPUP)
            AddMenuCommands(item.items, commands);
        else if (item.nId != 0 && item.nId != kRecentPages && !IsTopLevelMark(item.strText))
            commands.insert(item.nId);
    }
}

// The commands a user meets on the main menu, on every tool bar of the pack
// and among the commands the bars may be given.
std::set<UINT> ShippedCommands(const CResourceModule& pack)
{
    std::set<UINT> commands;
    const CResourceEntry* menu = pack.Find(CResourceModule::Key(RT_MENU), kMainMenu, 0);
    if (menu != nullptr)
        AddMenuCommands(menu->menu, commands);
    for (UINT bar : kMainBars) {
        const CResourceEntry* entry = pack.Find(CResourceModule::Key(RT_TOOLBAR), "#" + std::to_string(bar), 0);
        if (entry == nullptr) {
            ADD_FAILURE() << "no tool bar " << bar;
            continue;
        }
        const std::vector<BYTE>& bytes = entry->Bytes();
        // Four words of header, then a command per button (0 a separator).
        for (size_t at = 8; at + 1 < bytes.size(); at += 2)
            if (UINT command = bytes[at] | (bytes[at + 1] << 8))
                commands.insert(command);
    }
    EXPECT_TRUE(BuildCustomizableCommands());
    const CUIntArray& bars = GetCustomizableCommands();
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        if (bars[i] != 0 && (bars[i] < kFirstBarMenu || bars[i] > kLastBarMenu))
            commands.insert(bars[i]);
    return commands;
}

// Each command has its status-bar prompt and, after a line break, its tip.
TEST(CommandStrings, EveryShippedCommandHasAPromptAndATipInEachPack)
{
    const struct {
        const char* folder;
        WORD wLanguage;
    } packs[] = {{"TW", 0x0404}, {"CN", 0x0804}};
    for (const auto& p : packs) {
        CResourceModule pack;
        std::string error;
        ASSERT_TRUE(pack.LoadFolder(ZulResourceFolder() + "/" + p.folder, error)) << error;
        std::set<UINT> commands = ShippedCommands(pack);
        ASSERT_GT(commands.size(), 100u) << p.folder;
        ASSERT_TRUE(commands.count(6004) && commands.count(6007) && commands.count(6430)) << p.folder;
        for (UINT command : commands) {
            const CString* text = pack.FindString(command, p.wLanguage);
            std::string at = std::string(p.folder) + " command " + std::to_string(command);
            if (text == nullptr) {
                ADD_FAILURE() << at << " has no string";
                continue;
            }
            int lineBreak = text->Find(_T('\n'));
            EXPECT_GT(lineBreak, 0) << at << ": " << static_cast<LPCTSTR>(*text);
            EXPECT_LT(lineBreak, text->GetLength() - 1) << at << ": " << static_cast<LPCTSTR>(*text);
        }
    }
}

} // namespace
