// The resources of one module, read from the resource files of its folder.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/kernel/FileVersionInfo.h"
#include "platform/res/Accelerators.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/ResourceFile.h"
#include "platform/res/SharedImages.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ZUL_MENUITEMTEMPLATE {
    CString strText;
    UINT nId = 0;
    // MF_* flags: MF_POPUP for a submenu, MF_SEPARATOR, MF_GRAYED, MF_CHECKED...
    UINT nFlags = 0;
    std::vector<ZUL_MENUITEMTEMPLATE> items;
};

// One resource of a type, a name and a language.
struct CResourceEntry {
    // File resources other than pictures (text, XML, data) and tool bars: their bytes.
    std::vector<BYTE> bytes;
    // Bitmaps, icons and cursors: their file, read at the first use.
    std::shared_ptr<const CResourceFile> picture;
    ZUL_DIALOGTEMPLATE dialog;
    std::vector<ZUL_MENUITEMTEMPLATE> menu;
    std::vector<ACCEL> accelerators;
    // Cursors: the hot spot in the image.
    POINT hotSpot{0, 0};
    // Icons and cursors loaded shared from this resource.
    mutable CSharedImages shared;

    // The picture's bytes or the others'; empty for a picture whose file
    // could not be read.
    const std::vector<BYTE>& Bytes() const { return picture ? picture->Bytes() : bytes; }
};

class CResourceModule {
public:
    // Type and name keys: "#<n>" for numbers, otherwise the text in upper case.
    static std::string Key(LPCTSTR typeOrName);

    // Reads every *.rc file of FOLDER, in name order. FALSE with the failure
    // ("file:line: what") in ERROR when one does not parse.
    BOOL LoadFolder(const std::string& folder, std::string& error);
    // Parses TEXT as one resource file whose file references are under FOLDER.
    BOOL LoadText(const std::string& text, const std::string& fileName, const std::string& folder,
        std::string& error);

    // The string in LANGUAGE, else the neutral one, else any; NULL when missing.
    const CString* FindString(UINT nId, WORD wLanguage) const;
    // The same choice of language for other resources.
    const CResourceEntry* Find(const std::string& type, const std::string& name, WORD wLanguage) const;
    // Only the exact language.
    const CResourceEntry* FindExact(const std::string& type, const std::string& name, WORD wLanguage) const;
    const ZUL_VERSIONRECORD* Version() const { return m_version ? &*m_version : nullptr; }
    // The name keys of TYPE, in key order.
    std::vector<std::string> Names(const std::string& type) const;

    // For the parser.
    BOOL AddString(WORD wLanguage, UINT nId, CString text);
    CResourceEntry* Add(const std::string& type, const std::string& name, WORD wLanguage);
    BOOL SetVersion(const ZUL_VERSIONRECORD& record);

private:
    // The files read side by side into parts, then taken into this empty
    // module; FALSE, leaving it unchanged, when that may not give what
    // reading them in turn gives.
    BOOL LoadInParts(const std::string& folder, int folderFd, const std::vector<std::string>& files);
    // FALSE when PART defines what this module does.
    BOOL TakeFrom(CResourceModule& part);

    std::map<WORD, std::map<UINT, CString>> m_strings;
    // type -> name -> language.
    std::map<std::string, std::map<std::string, std::map<WORD, std::unique_ptr<CResourceEntry>>>> m_entries;
    std::optional<ZUL_VERSIONRECORD> m_version;
};

// The user's language from LANG (LC_ALL, LC_MESSAGES first): 0x0404 for
// Traditional Chinese, 0x0804 for Simplified, 0x0409 for English, else neutral.
WORD ZulUserLanguage();
