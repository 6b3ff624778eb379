// The texts of the common dialogs in the desktop's language, as the standard
// button labels take it from LANG.
#pragma once

enum class ZulDialogText {
    OpenTitle,
    SaveTitle,
    LookIn,
    SaveIn,
    FileName,
    FilesOfType,
    SaveAsType,
    ReadOnly,
    Open,
    Save,
    FileNotFound,
    PathNotFound,
    ReplaceFile,
    CreateFile,
    ColorTitle,
    BasicColors,
    CustomColors,
    DefineColors,
    AddToCustom,
    Red,
    Green,
    Blue,
    FontTitle,
    Font,
    FontStyle,
    Size,
    Effects,
    Strikeout,
    Underline,
    Regular,
    Bold,
    Italic,
    BoldItalic,
    Sample,
    BrowseTitle,
    AllFiles,
};

const char* ZulCommonDialogText(ZulDialogText text);
