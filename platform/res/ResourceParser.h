// Our RC-like resource files (UTF-8): #define and #include, LANGUAGE,
// STRINGTABLE, DIALOG/DIALOGEX with their control statements, MENU,
// ACCELERATORS, TOOLBAR, BITMAP/ICON/CURSOR from image files, VERSIONINFO, and any
// other type (TEXTFILE, XML, RCDATA...) from a file.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/res/ResourceSymbols.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CResourceFile;
class CResourceModule;
struct CResourceEntry;
struct ZUL_DIALOGTEMPLATE;
struct ZUL_MENUITEMTEMPLATE;

class CResourceParser {
public:
    // Files parsed one after another into MODULE, their file references under
    // FOLDER. FOLDER_FD, when not -1, is FOLDER opened: the files under it open from there.
    CResourceParser(CResourceModule& module, const std::string& folder, int folderFd = -1);

    // FALSE with "file:line: what" in ERROR; what was read before stays in the module.
    // Each file starts afresh, with no defines and the neutral language. TEXT
    // must outlive the parse: its words are read in place.
    BOOL Parse(const std::string& text, const std::string& fileName, std::string& error);

private:
    enum class TokenKind : unsigned char { End, Number, String, Word, Punct };
    struct Token {
        // Into the file's text, or into m_texts for a text with escapes.
        std::string_view text;
        LONG value = 0;
        int line = 0;
        TokenKind kind = TokenKind::End;
        // A word with a value from #define or the built-in names.
        bool named = false;
    };

    BOOL Tokenize(const std::string& text, const std::string& fileName, std::string& error);
    BOOL Directive(const std::string& line, const std::string& fileName, int lineNumber, std::string& error);

    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool IsWord(const Token& token, std::string_view word) const;
    bool TakePunct(char ch);
    void Expect(char ch);
    void ExpectBegin();
    bool TakeEnd();
    [[noreturn]] void Fail(const std::string& what) const;

    // Nested menus and parentheses recurse, so a file may nest them only so deep.
    class CNesting {
    public:
        explicit CNesting(CResourceParser& parser);
        ~CNesting();
        CNesting(const CNesting&) = delete;
        CNesting& operator=(const CNesting&) = delete;

    private:
        CResourceParser& m_parser;
    };

    LONG Number();
    std::string_view Text();
    CString CText();
    // A style expression: | and + combine, NOT clears bits from BASE.
    DWORD Style(DWORD base);
    LONG Term();
    // A resource name: a number, a #define'd word, or a text.
    std::string Name();
    std::string File();
    // Into BYTES, which the module keeps: a file named again is copied from there.
    void ReadBytes(const std::string& path, std::vector<BYTE>& bytes);
    // A picture's file, found now and read at its first use; the resources
    // naming one file share it.
    std::shared_ptr<const CResourceFile> Picture(const std::string& path);
    // Where to open PATH from: a shorter walk for the kernel under the folder.
    std::pair<int, const char*> OpenFrom(const std::string& path) const;

    void Statement();
    void StringTable();
    void Dialog(const std::string& name);
    void Control(ZUL_DIALOGTEMPLATE& dialog);
    void Menu(const std::string& name);
    void MenuItems(std::vector<ZUL_MENUITEMTEMPLATE>& items);
    void Accelerators(const std::string& name);
    void ToolBar(const std::string& name);
    void Image(const std::string& type, const std::string& name);
    void VersionInfo();
    void FileResource(const std::string& type, const std::string& name);
    CResourceEntry& NewEntry(const std::string& type, const std::string& name);
    void SkipOptions();

    CResourceModule& m_module;
    std::string m_fileName;
    std::string m_folder;
    int m_folderFd = -1;
    std::unordered_map<std::string, LONG, CResourceNameHash, std::equal_to<>> m_defines;
    // Included files and texts with escapes, which the tokens point into.
    std::deque<std::string> m_texts;
    // A file two resources name is read once, whichever files name it.
    std::map<std::string, const std::vector<BYTE>*> m_files;
    std::map<std::string, std::shared_ptr<const CResourceFile>> m_pictures;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    WORD m_language = 0;
    int m_includeDepth = 0;
    int m_nesting = 0;
};
