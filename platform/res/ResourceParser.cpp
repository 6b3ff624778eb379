#include "platform/res/ResourceParser.h"

#include "platform/res/ResourceFile.h"
#include "platform/res/ResourceModule.h"
#include "platform/res/ResourceSymbols.h"
#include "platform/res/Resources.h"
#include "platform/user/Menu.h"
#include "platform/user/Window.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct CParseError {
    std::string what;
};

const int kMaxIncludeDepth = 8;
// Far beyond any real menu or style expression.
const int kMaxNesting = 64;
const DWORD kSetFont = 0x40;

// The C locale's classes, which a resource file's words and numbers are made of.
bool IsSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsAlpha(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsWordChar(char ch)
{
    return IsAlpha(ch) || IsDigit(ch) || ch == '_';
}

CString ToCString(std::string_view text)
{
    return CString(text.data(), static_cast<int>(text.size()));
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// File references may use either separator, as in a Windows .rc file.
std::string Resolve(const std::string& folder, const std::string& relative)
{
    std::string path = relative;
    for (char& ch : path)
        if (ch == '\\')
            ch = '/';
    return !path.empty() && path[0] == '/' ? path : folder + "/" + path;
}

// RC's numbers: decimal, hexadecimal after 0x, octal after 0; none wider than 32 bits.
std::errc ReadNumber(const char* first, const char* last, DWORD& value, const char*& end)
{
    int base = 10;
    if (last - first > 1 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    } else if (first[0] == '0') {
        base = 8;
    }
    std::from_chars_result read = std::from_chars(first, last, value, base);
    end = read.ptr;
    return read.ec;
}

const char* const kResourceTypes[] = {"#1", "#2", "#3", "#4", "#5", "#6", "#9", "#14", "#16", "#241"};

} // namespace

CResourceParser::CResourceParser(CResourceModule& module, const std::string& folder, int folderFd)
    : m_module(module), m_folder(folder), m_folderFd(folderFd)
{
}

std::pair<int, const char*> CResourceParser::OpenFrom(const std::string& path) const
{
    const size_t length = m_folder.size();
    if (m_folderFd >= 0 && path.size() > length + 1 && path.compare(0, length, m_folder) == 0 && path[length] == '/')
        return {m_folderFd, path.c_str() + length + 1};
    return {AT_FDCWD, path.c_str()};
}

BOOL CResourceParser::Parse(const std::string& text, const std::string& fileName, std::string& error)
{
    m_fileName = fileName;
    m_defines.clear();
    m_texts.clear();
    m_tokens.clear();
    m_pos = 0;
    m_language = 0;
    if (!Tokenize(text, m_fileName, error))
        return FALSE;
    try {
        while (Peek().kind != TokenKind::End)
            Statement();
    } catch (const CParseError& failure) {
        error = failure.what;
        return FALSE;
    }
    return TRUE;
}

BOOL CResourceParser::Tokenize(const std::string& text, const std::string& fileName, std::string& error)
{
    int line = 1;
    size_t i = 0;
    const size_t size = text.size();
    auto fail = [&](const std::string& what) {
        error = fileName + ":" + std::to_string(line) + ": " + what;
        return FALSE;
    };
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    // The shipped files have a token every four bytes or more.
    m_tokens.reserve(m_tokens.size() + size / 4);
    bool lineStart = true;
    while (i < size) {
        char ch = text[i];
        if (ch == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (IsSpace(ch)) {
            ++i;
            continue;
        }
        if (ch == '#' && lineStart) {
            size_t end = text.find('\n', i);
            std::string directive = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (!Directive(directive, fileName, line, error))
                return FALSE;
            i = end == std::string::npos ? size : end;
            continue;
        }
        lineStart = false;
        if (ch == '/' && i + 1 < size && text[i + 1] == '/') {
            size_t end = text.find('\n', i);
            i = end == std::string::npos ? size : end;
            continue;
        }
        if (ch == '/' && i + 1 < size && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            if (end == std::string::npos)
                return fail("unterminated comment");
            for (size_t k = i; k < end; ++k)
                line += text[k] == '\n';
            i = end + 2;
            continue;
        }
        Token& token = m_tokens.emplace_back();
        token.line = line;
        if (ch == '"') {
            token.kind = TokenKind::String;
            const size_t start = ++i;
            while (i < size && text[i] != '"' && text[i] != '\\' && text[i] != '\n')
                ++i;
            if (i < size && text[i] == '"' && (i + 1 >= size || text[i + 1] != '"')) {
                token.text = std::string_view(text).substr(start, i - start);
                ++i;
                continue;
            }
            // Escapes or doubled quotes: the text is made up apart.
            std::string& made = m_texts.emplace_back(text, start, i - start);
            for (;;) {
                if (i >= size || text[i] == '\n')
                    return fail("unterminated text");
                char c = text[i++];
                if (c == '"') {
                    // RC doubles a quote inside a text.
                    if (i < size && text[i] == '"') {
                        made += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (c == '\\' && i < size) {
                    char e = text[i++];
                    switch (e) {
                    case 'n': made += '\n'; break;
                    case 't': made += '\t'; break;
                    case 'r': made += '\r'; break;
                    case 'a': made += '\x08'; break;
                    case '\\': made += '\\'; break;
                    case '"': made += '"'; break;
                    default: return fail(std::string("unknown escape \\") + e);
                    }
                    continue;
                }
                made += c;
            }
            token.text = made;
        } else if (IsDigit(ch)) {
            token.kind = TokenKind::Number;
            const char* first = text.c_str() + i;
            const char* end = first;
            DWORD value = 0;
            std::errc read = ReadNumber(first, text.c_str() + size, value, end);
            if (read == std::errc::result_out_of_range)
                return fail("number out of range");
            if (read != std::errc())
                return fail("bad number");
            size_t length = static_cast<size_t>(end - first);
            token.text = std::string_view(text).substr(i, length);
            token.value = static_cast<LONG>(value);
            i += length;
            while (i < size && (text[i] == 'L' || text[i] == 'l' || text[i] == 'U' || text[i] == 'u'))
                ++i;
            if (i < size && IsWordChar(text[i]))
                return fail("bad number");
        } else if (IsAlpha(ch) || ch == '_') {
            token.kind = TokenKind::Word;
            size_t start = i;
            auto wordChar = [&](size_t at) { return at < size && IsWordChar(text[at]); };
            // RC takes a name such as OFFICE2007AQUA.INI unquoted: a dot inside a word belongs to it.
            while (wordChar(i) || (text[i] == '.' && wordChar(i + 1)))
                ++i;
            token.text = std::string_view(text).substr(start, i - start);
            auto defined = m_defines.empty() ? m_defines.end() : m_defines.find(token.text);
            if (defined != m_defines.end()) {
                token.named = true;
                token.value = defined->second;
            } else if (ZulResourceSymbol(token.text, token.value)) {
                token.named = true;
            }
        } else if (std::strchr(",|+-(){}", ch) != nullptr) {
            token.kind = TokenKind::Punct;
            token.text = std::string_view(text).substr(i, 1);
            ++i;
        } else {
            return fail(std::string("unexpected character '") + ch + "'");
        }
    }
    return TRUE;
}

BOOL CResourceParser::Directive(const std::string& line, const std::string& fileName, int lineNumber, std::string& error)
{
    std::istringstream in(line.substr(1));
    std::string word;
    in >> word;
    auto fail = [&](const std::string& what) {
        error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return FALSE;
    };
    if (word == "define") {
        std::string name, value;
        in >> name;
        std::getline(in, value);
        size_t comment = value.find("//");
        if (comment != std::string::npos)
            value.resize(comment);
        const char* p = value.c_str();
        const char* last = p + value.size();
        while (p < last && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        bool minus = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+'))
            ++p;
        const char* end = p;
        DWORD magnitude = 0;
        std::errc read = p < last && std::isdigit(static_cast<unsigned char>(*p)) ? ReadNumber(p, last, magnitude, end)
                                                                                   : std::errc::invalid_argument;
        if (read == std::errc::result_out_of_range)
            return fail("number out of range");
        while (end < last && (*end == 'L' || *end == 'U' || std::isspace(static_cast<unsigned char>(*end))))
            ++end;
        LONG number = static_cast<LONG>(minus ? 0u - magnitude : magnitude);
        if (name.empty() || read != std::errc() || end != last) {
            // A value that names another define.
            std::istringstream again(value);
            std::string other;
            again >> other;
            auto it = m_defines.find(other);
            if (it == m_defines.end() && !ZulResourceSymbol(other, number))
                return fail("#define needs a number");
            if (it != m_defines.end())
                number = it->second;
        }
        m_defines[name] = number;
        return TRUE;
    }
    if (word == "include") {
        std::string rest;
        std::getline(in, rest);
        size_t open = rest.find_first_of("\"<");
        size_t close = open == std::string::npos ? open : rest.find_first_of("\">", open + 1);
        if (close == std::string::npos)
            return fail("#include needs a file name");
        std::string path = Resolve(FolderOf(fileName), rest.substr(open + 1, close - open - 1));
        if (m_includeDepth >= kMaxIncludeDepth)
            return fail("#include nested too deep");
        const auto [at, opened] = OpenFrom(path);
        std::string& text = m_texts.emplace_back();
        if (!CResourceFile::Read(at, opened, text))
            return fail("cannot read " + path);
        ++m_includeDepth;
        BOOL done = Tokenize(text, path, error);
        --m_includeDepth;
        return done;
    }
    if (word == "pragma")
        return TRUE;
    return fail("unknown directive #" + word);
}

const CResourceParser::Token& CResourceParser::Peek(size_t ahead) const
{
    static const Token end;
    return m_pos + ahead < m_tokens.size() ? m_tokens[m_pos + ahead] : end;
}

const CResourceParser::Token& CResourceParser::Next()
{
    const Token& token = Peek();
    if (m_pos < m_tokens.size())
        ++m_pos;
    return token;
}

bool CResourceParser::IsWord(const Token& token, std::string_view word) const
{
    return token.kind == TokenKind::Word && token.text.size() == word.size() &&
        strncasecmp(token.text.data(), word.data(), word.size()) == 0;
}

bool CResourceParser::TakePunct(char ch)
{
    if (Peek().kind == TokenKind::Punct && Peek().text[0] == ch) {
        ++m_pos;
        return true;
    }
    return false;
}

void CResourceParser::Expect(char ch)
{
    if (!TakePunct(ch))
        Fail(std::string("expected '") + ch + "'");
}

void CResourceParser::ExpectBegin()
{
    if (IsWord(Peek(), "BEGIN") || (Peek().kind == TokenKind::Punct && Peek().text == "{")) {
        ++m_pos;
        return;
    }
    Fail("expected BEGIN");
}

bool CResourceParser::TakeEnd()
{
    if (IsWord(Peek(), "END") || (Peek().kind == TokenKind::Punct && Peek().text == "}")) {
        ++m_pos;
        return true;
    }
    if (Peek().kind == TokenKind::End)
        Fail("missing END");
    return false;
}

void CResourceParser::Fail(const std::string& what) const
{
    int line = Peek().kind == TokenKind::End ? (m_tokens.empty() ? 1 : m_tokens.back().line) : Peek().line;
    std::string where =
        Peek().kind == TokenKind::End ? std::string("end of file") : "'" + std::string(Peek().text) + "'";
    throw CParseError{m_fileName + ":" + std::to_string(line) + ": " + what + " at " + where};
}

CResourceParser::CNesting::CNesting(CResourceParser& parser)
    : m_parser(parser)
{
    if (m_parser.m_nesting >= kMaxNesting)
        m_parser.Fail("nested more than " + std::to_string(kMaxNesting) + " deep");
    ++m_parser.m_nesting;
}

CResourceParser::CNesting::~CNesting()
{
    --m_parser.m_nesting;
}

LONG CResourceParser::Term()
{
    // Signs are counted rather than recursed into; like RC, negation wraps in 32 bits.
    bool negate = false;
    while (TakePunct('-'))
        negate = !negate;
    DWORD value = 0;
    if (TakePunct('(')) {
        CNesting nesting(*this);
        value = Style(0);
        Expect(')');
    } else {
        const Token& token = Peek();
        if (token.kind != TokenKind::Number && !(token.kind == TokenKind::Word && token.named))
            Fail(token.kind == TokenKind::Word ? "unknown name" : "expected a number");
        ++m_pos;
        value = static_cast<DWORD>(token.value);
    }
    return static_cast<LONG>(negate ? 0u - value : value);
}

LONG CResourceParser::Number()
{
    return static_cast<LONG>(Style(0));
}

DWORD CResourceParser::Style(DWORD base)
{
    DWORD value = base;
    for (;;) {
        if (IsWord(Peek(), "NOT")) {
            ++m_pos;
            value &= ~static_cast<DWORD>(Term());
        } else {
            value |= static_cast<DWORD>(Term());
        }
        if (TakePunct('|'))
            continue;
        if (Peek().kind == TokenKind::Punct && (Peek().text == "+" || Peek().text == "-")) {
            bool minus = Next().text == "-";
            DWORD term = static_cast<DWORD>(Term());
            value = minus ? value - term : value + term;
            if (TakePunct('|'))
                continue;
        }
        return value;
    }
}

std::string_view CResourceParser::Text()
{
    if (Peek().kind != TokenKind::String)
        Fail("expected a text");
    return Next().text;
}

CString CResourceParser::CText()
{
    return ToCString(Text());
}

std::string CResourceParser::Name()
{
    const Token& token = Peek();
    if (token.kind == TokenKind::String || (token.kind == TokenKind::Word && !token.named)) {
        std::string name(Next().text);
        return CResourceModule::Key(name.c_str());
    }
    WORD id = static_cast<WORD>(Number());
    return CResourceModule::Key(MAKEINTRESOURCE(id));
}

std::string CResourceParser::File()
{
    return Resolve(m_folder, std::string(Text()));
}

void CResourceParser::Statement()
{
    if (IsWord(Peek(), "LANGUAGE")) {
        ++m_pos;
        LONG primary = Number();
        LONG sub = TakePunct(',') ? Number() : -1;
        DWORD language = static_cast<DWORD>(primary);
        if (sub >= 0)
            language |= static_cast<DWORD>(sub) << 10;
        m_language = static_cast<WORD>(language);
        return;
    }
    if (IsWord(Peek(), "STRINGTABLE")) {
        ++m_pos;
        StringTable();
        return;
    }
    if (Peek().kind == TokenKind::End)
        Fail("expected a resource");
    std::string name = Name();
    const Token& type = Next();
    if (type.kind != TokenKind::Word && type.kind != TokenKind::Number && type.kind != TokenKind::String)
        Fail("expected a resource type");
    std::string kind(type.text);
    for (char& ch : kind)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (kind == "DIALOG" || kind == "DIALOGEX")
        Dialog(name);
    else if (kind == "MENU")
        Menu(name);
    else if (kind == "ACCELERATORS")
        Accelerators(name);
    else if (kind == "TOOLBAR")
        ToolBar(name);
    else if (kind == "BITMAP")
        Image(CResourceModule::Key(RT_BITMAP), name);
    else if (kind == "ICON")
        Image(CResourceModule::Key(RT_GROUP_ICON), name);
    else if (kind == "CURSOR")
        Image(CResourceModule::Key(RT_GROUP_CURSOR), name);
    else if (kind == "VERSIONINFO")
        VersionInfo();
    else if (kind == "RCDATA")
        FileResource(CResourceModule::Key(RT_RCDATA), name);
    else if (type.kind == TokenKind::Number || type.named)
        FileResource(CResourceModule::Key(MAKEINTRESOURCE(static_cast<WORD>(type.value))), name);
    else
        FileResource(CResourceModule::Key(std::string(type.text).c_str()), name);
}

void CResourceParser::SkipOptions()
{
    // Memory options of 16-bit RC mean nothing here.
    static const std::string_view kOptions[] = {
        "DISCARDABLE", "MOVEABLE", "PURE", "PRELOAD", "LOADONCALL", "FIXED", "IMPURE"};
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (std::string_view option : kOptions)
            if (IsWord(Peek(), option)) {
                ++m_pos;
                skipped = true;
            }
    }
}

void CResourceParser::StringTable()
{
    SkipOptions();
    ExpectBegin();
    while (!TakeEnd()) {
        int line = Peek().line;
        UINT id = static_cast<UINT>(Number());
        TakePunct(',');
        if (!m_module.AddString(m_language, id, CText())) {
            m_pos -= 1;
            throw CParseError{m_fileName + ":" + std::to_string(line) + ": string " + std::to_string(id) +
                " defined twice"};
        }
    }
}

CResourceEntry& CResourceParser::NewEntry(const std::string& type, const std::string& name)
{
    CResourceEntry* entry = m_module.Add(type, name, m_language);
    if (entry == nullptr)
        Fail("resource " + name + " defined twice");
    return *entry;
}

void CResourceParser::Dialog(const std::string& name)
{
    CResourceEntry& entry = NewEntry(CResourceModule::Key(RT_DIALOG), name);
    ZUL_DIALOGTEMPLATE& dialog = entry.dialog;
    SkipOptions();
    dialog.x = static_cast<short>(Number());
    Expect(',');
    dialog.y = static_cast<short>(Number());
    Expect(',');
    dialog.cx = static_cast<short>(Number());
    Expect(',');
    dialog.cy = static_cast<short>(Number());
    if (TakePunct(','))
        Number();
    bool styled = false;
    DWORD added = 0;
    for (;;) {
        if (IsWord(Peek(), "STYLE")) {
            ++m_pos;
            dialog.dwStyle = Style(0);
            styled = true;
        } else if (IsWord(Peek(), "EXSTYLE")) {
            ++m_pos;
            dialog.dwExStyle = Style(0);
        } else if (IsWord(Peek(), "CAPTION")) {
            ++m_pos;
            dialog.strCaption = CText();
            added |= WS_CAPTION;
        } else if (IsWord(Peek(), "FONT")) {
            ++m_pos;
            dialog.wPointSize = static_cast<WORD>(Number());
            Expect(',');
            dialog.strFaceName = CText();
            if (TakePunct(',')) {
                dialog.wWeight = static_cast<WORD>(Number());
                if (TakePunct(',')) {
                    dialog.bItalic = Number() != 0;
                    if (TakePunct(','))
                        Number();
                }
            }
            added |= kSetFont;
        } else if (IsWord(Peek(), "MENU")) {
            ++m_pos;
            dialog.strMenu = CString(Name());
        } else if (IsWord(Peek(), "CLASS")) {
            ++m_pos;
            dialog.strClass = CText();
        } else if (IsWord(Peek(), "LANGUAGE") || IsWord(Peek(), "CHARACTERISTICS") || IsWord(Peek(), "VERSION")) {
            ++m_pos;
            Number();
            if (TakePunct(','))
                Number();
        } else {
            break;
        }
    }
    // RC's default style for a dialog without a STYLE line.
    if (!styled)
        dialog.dwStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
    dialog.dwStyle |= added;
    ExpectBegin();
    while (!TakeEnd())
        Control(dialog);
    // Kept for the program's life: without the room its growth left.
    dialog.items.shrink_to_fit();
}

namespace {

// RC's control statements: class, base style, whether a text comes first.
struct ControlKind {
    std::string_view keyword;
    const char* className;
    DWORD style;
    bool hasText;
};

const DWORD kTabStop = 0x00010000;
const DWORD kGroup = 0x00020000;
const DWORD kBorder = 0x00800000;

const ControlKind kControlKinds[] = {
    {"LTEXT", "Static", 0x0 | kGroup, true},
    {"RTEXT", "Static", 0x2 | kGroup, true},
    {"CTEXT", "Static", 0x1 | kGroup, true},
    {"ICON", "Static", 0x3, true},
    {"PUSHBUTTON", "Button", 0x0 | kTabStop, true},
    {"DEFPUSHBUTTON", "Button", 0x1 | kTabStop, true},
    {"CHECKBOX", "Button", 0x2 | kTabStop, true},
    {"AUTOCHECKBOX", "Button", 0x3 | kTabStop, true},
    {"RADIOBUTTON", "Button", 0x4, true},
    {"STATE3", "Button", 0x5 | kTabStop, true},
    {"AUTO3STATE", "Button", 0x6 | kTabStop, true},
    {"GROUPBOX", "Button", 0x7, true},
    {"AUTORADIOBUTTON", "Button", 0x9, true},
    {"PUSHBOX", "Button", 0xA | kTabStop, true},
    {"EDITTEXT", "Edit", 0x0 | kBorder | kTabStop, false},
    {"COMBOBOX", "ComboBox", 0x1 | kTabStop, false},
    {"LISTBOX", "ListBox", 0x1 | kBorder, false},
    {"SCROLLBAR", "ScrollBar", 0x0, false},
};

} // namespace

void CResourceParser::Control(ZUL_DIALOGTEMPLATE& dialog)
{
    const DWORD childVisible = WS_CHILD | WS_VISIBLE;
    ZUL_DIALOGITEMTEMPLATE item;
    auto textOrName = [this]() {
        if (Peek().kind == TokenKind::String)
            return ToCString(Next().text);
        return CString(Name());
    };
    auto rectangle = [this, &item](bool sizeOptional) {
        item.x = static_cast<short>(Number());
        Expect(',');
        item.y = static_cast<short>(Number());
        if (sizeOptional && !TakePunct(','))
            return false;
        if (!sizeOptional)
            Expect(',');
        item.cx = static_cast<short>(Number());
        Expect(',');
        item.cy = static_cast<short>(Number());
        return true;
    };
    if (IsWord(Peek(), "CONTROL")) {
        ++m_pos;
        item.strText = textOrName();
        Expect(',');
        item.nId = static_cast<int>(Number());
        Expect(',');
        item.strClass = CText();
        Expect(',');
        item.dwStyle = Style(childVisible);
        Expect(',');
        rectangle(false);
        if (TakePunct(','))
            item.dwExStyle = Style(0);
        dialog.items.push_back(std::move(item));
        return;
    }
    const ControlKind* kind = nullptr;
    for (const ControlKind& candidate : kControlKinds)
        if (IsWord(Peek(), candidate.keyword))
            kind = &candidate;
    if (kind == nullptr)
        Fail("expected a control");
    ++m_pos;
    item.strClass = kind->className;
    if (kind->hasText) {
        item.strText = textOrName();
        Expect(',');
    }
    item.nId = static_cast<int>(Number());
    Expect(',');
    item.dwStyle = childVisible | kind->style;
    // An icon's size is optional; the image gives it.
    if (rectangle(kind->keyword == "ICON") && TakePunct(',')) {
        item.dwStyle = Style(item.dwStyle);
        if (TakePunct(','))
            item.dwExStyle = Style(0);
    }
    dialog.items.push_back(std::move(item));
}

void CResourceParser::Menu(const std::string& name)
{
    CResourceEntry& entry = NewEntry(CResourceModule::Key(RT_MENU), name);
    SkipOptions();
    ExpectBegin();
    MenuItems(entry.menu);
}

void CResourceParser::MenuItems(std::vector<ZUL_MENUITEMTEMPLATE>& items)
{
    static const std::pair<std::string_view, UINT> kOptions[] = {
        {"GRAYED", MF_GRAYED}, {"INACTIVE", MF_DISABLED}, {"CHECKED", MF_CHECKED},
        {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP},
    };
    auto options = [&](UINT& flags) {
        while (TakePunct(',') || Peek().kind == TokenKind::Word) {
            bool known = false;
            for (const auto& option : kOptions)
                if (IsWord(Peek(), option.first)) {
                    flags |= option.second;
                    known = true;
                }
            if (!known)
                return;
            ++m_pos;
        }
    };
    while (!TakeEnd()) {
        ZUL_MENUITEMTEMPLATE item;
        if (IsWord(Peek(), "POPUP")) {
            CNesting nesting(*this);
            ++m_pos;
            item.strText = CText();
            item.nFlags = MF_POPUP;
            options(item.nFlags);
            ExpectBegin();
            MenuItems(item.items);
        } else if (IsWord(Peek(), "MENUITEM")) {
            ++m_pos;
            if (IsWord(Peek(), "SEPARATOR")) {
                ++m_pos;
                item.nFlags = MF_SEPARATOR;
            } else {
                item.strText = CText();
                Expect(',');
                item.nId = static_cast<UINT>(Number());
                options(item.nFlags);
            }
        } else {
            Fail("expected POPUP or MENUITEM");
        }
        items.push_back(std::move(item));
    }
}

void CResourceParser::Accelerators(const std::string& name)
{
    CResourceEntry& entry = NewEntry(CResourceModule::Key(RT_ACCELERATOR), name);
    SkipOptions();
    ExpectBegin();
    while (!TakeEnd()) {
        ACCEL accel{};
        bool fromText = Peek().kind == TokenKind::String;
        std::string key;
        if (fromText) {
            key = std::string(Next().text);
            if (key.size() == 2 && key[0] == '^')
                accel.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(key[1])) - '@');
            else if (key.size() == 1)
                accel.key = static_cast<BYTE>(key[0]);
            else
                Fail("an accelerator key is one character or ^ and a letter");
        } else {
            accel.key = static_cast<WORD>(Number());
        }
        Expect(',');
        accel.cmd = static_cast<WORD>(Number());
        bool ascii = false;
        while (TakePunct(',')) {
            static const std::pair<std::string_view, BYTE> kFlags[] = {
                {"VIRTKEY", FVIRTKEY}, {"NOINVERT", FNOINVERT}, {"SHIFT", FSHIFT}, {"CONTROL", FCONTROL},
                {"ALT", FALT}, {"ASCII", 0},
            };
            bool known = false;
            for (const auto& flag : kFlags)
                if (IsWord(Peek(), flag.first)) {
                    accel.fVirt |= flag.second;
                    ascii = ascii || flag.second == 0;
                    known = true;
                }
            if (!known)
                Fail("unknown accelerator option");
            ++m_pos;
        }
        if ((accel.fVirt & FVIRTKEY) && ascii)
            Fail("an accelerator is VIRTKEY or ASCII");
        // A letter named as a virtual key is its capital, as RC reads it.
        if ((accel.fVirt & FVIRTKEY) && fromText && key.size() == 1)
            accel.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(key[0])));
        entry.accelerators.push_back(accel);
    }
}

void CResourceParser::ToolBar(const std::string& name)
{
    CResourceEntry& entry = NewEntry(CResourceModule::Key(RT_TOOLBAR), name);
    SkipOptions();
    LONG width = Number();
    Expect(',');
    LONG height = Number();
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        m_pos -= 1;
        Fail("a tool bar's image size is two positive numbers");
    }
    // Stored as the class library reads it: version 1, the image size, the
    // count, then a command per item (0 a separator).
    std::vector<WORD> words = {1, static_cast<WORD>(width), static_cast<WORD>(height), 0};
    ExpectBegin();
    while (!TakeEnd()) {
        if (IsWord(Peek(), "SEPARATOR")) {
            ++m_pos;
            words.push_back(0);
        } else if (IsWord(Peek(), "BUTTON")) {
            ++m_pos;
            LONG id = Number();
            if (id <= 0 || id > 0xFFFF) {
                m_pos -= 1;
                Fail("a tool bar button's command is a number from 1 to 65535");
            }
            words.push_back(static_cast<WORD>(id));
        } else {
            Fail("expected BUTTON or SEPARATOR");
        }
    }
    if (words.size() - 4 > 0xFFFF)
        Fail("too many tool bar items");
    words[3] = static_cast<WORD>(words.size() - 4);
    entry.bytes.resize(words.size() * sizeof(WORD));
    std::memcpy(entry.bytes.data(), words.data(), entry.bytes.size());
}

void CResourceParser::Image(const std::string& type, const std::string& name)
{
    SkipOptions();
    std::string path = File();
    CResourceEntry& entry = NewEntry(type, name);
    entry.picture = Picture(path);
    // Ours: a cursor's hot spot follows its file.
    if (type == CResourceModule::Key(RT_GROUP_CURSOR) && Peek().kind == TokenKind::Number) {
        entry.hotSpot.x = Number();
        Expect(',');
        entry.hotSpot.y = Number();
    }
}

void CResourceParser::FileResource(const std::string& type, const std::string& name)
{
    for (const char* reserved : kResourceTypes)
        if (type == reserved)
            Fail("this resource type takes no file");
    SkipOptions();
    std::string path = File();
    CResourceEntry& entry = NewEntry(type, name);
    ReadBytes(path, entry.bytes);
}

void CResourceParser::ReadBytes(const std::string& path, std::vector<BYTE>& bytes)
{
    auto known = m_files.find(path);
    if (known != m_files.end()) {
        bytes = *known->second;
        return;
    }
    const auto [at, opened] = OpenFrom(path);
    if (!CResourceFile::Read(at, opened, bytes)) {
        m_pos -= 1;
        Fail("cannot read " + path);
    }
    m_files.emplace(path, &bytes);
}

std::shared_ptr<const CResourceFile> CResourceParser::Picture(const std::string& path)
{
    auto known = m_pictures.find(path);
    if (known != m_pictures.end())
        return known->second;
    // A missing picture is still this file's fault, named at its line.
    const auto [at, opened] = OpenFrom(path);
    struct stat info = {};
    if (::fstatat(at, opened, &info, 0) != 0 || !S_ISREG(info.st_mode) || ::faccessat(at, opened, R_OK, 0) != 0) {
        m_pos -= 1;
        Fail("cannot read " + path);
    }
    auto picture = std::make_shared<const CResourceFile>(path);
    m_pictures.emplace(path, picture);
    return picture;
}

void CResourceParser::VersionInfo()
{
    ZUL_VERSIONRECORD record;
    VS_FIXEDFILEINFO& fixed = record.fixed;
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    auto version = [this](DWORD& ms, DWORD& ls) {
        DWORD parts[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            parts[i] = static_cast<DWORD>(Number()) & 0xFFFF;
            if (!TakePunct(','))
                break;
        }
        ms = (parts[0] << 16) | parts[1];
        ls = (parts[2] << 16) | parts[3];
    };
    for (;;) {
        if (IsWord(Peek(), "FILEVERSION")) {
            ++m_pos;
            version(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
        } else if (IsWord(Peek(), "PRODUCTVERSION")) {
            ++m_pos;
            version(fixed.dwProductVersionMS, fixed.dwProductVersionLS);
        } else if (IsWord(Peek(), "FILEFLAGSMASK")) {
            ++m_pos;
            fixed.dwFileFlagsMask = static_cast<DWORD>(Number());
        } else if (IsWord(Peek(), "FILEFLAGS")) {
            ++m_pos;
            fixed.dwFileFlags = static_cast<DWORD>(Number());
        } else if (IsWord(Peek(), "FILEOS")) {
            ++m_pos;
            fixed.dwFileOS = static_cast<DWORD>(Number());
        } else if (IsWord(Peek(), "FILETYPE")) {
            ++m_pos;
            fixed.dwFileType = static_cast<DWORD>(Number());
        } else if (IsWord(Peek(), "FILESUBTYPE")) {
            ++m_pos;
            fixed.dwFileSubtype = static_cast<DWORD>(Number());
        } else {
            break;
        }
    }
    ExpectBegin();
    while (!TakeEnd()) {
        if (!IsWord(Next(), "BLOCK")) {
            m_pos -= 1;
            Fail("expected BLOCK");
        }
        std::string block(Text());
        ExpectBegin();
        if (strcasecmp(block.c_str(), "StringFileInfo") == 0) {
            while (!TakeEnd()) {
                if (!IsWord(Next(), "BLOCK")) {
                    m_pos -= 1;
                    Fail("expected BLOCK");
                }
                std::string table(Text());
                ExpectBegin();
                while (!TakeEnd()) {
                    if (!IsWord(Next(), "VALUE")) {
                        m_pos -= 1;
                        Fail("expected VALUE");
                    }
                    std::string key(Text());
                    Expect(',');
                    record.strings.emplace_back(table + "\\" + key, std::string(Text()));
                }
            }
        } else if (strcasecmp(block.c_str(), "VarFileInfo") == 0) {
            while (!TakeEnd()) {
                if (!IsWord(Next(), "VALUE")) {
                    m_pos -= 1;
                    Fail("expected VALUE");
                }
                Text();
                while (TakePunct(',')) {
                    WORD language = static_cast<WORD>(Number());
                    Expect(',');
                    WORD codePage = static_cast<WORD>(Number());
                    record.translations.emplace_back(language, codePage);
                }
            }
        } else {
            Fail("unknown version block " + block);
        }
    }
    if (!m_module.SetVersion(record))
        Fail("a second VERSIONINFO");
}
