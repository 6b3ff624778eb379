// The texts of the common dialogs in the thread's UI language, which a
// program that ships its own language pack sets, as the standard button
// labels take it.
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
    // The " Files (" of a filter's "xyz Files (*.xyz)".
    FilesOfKind,
};

const char* ZulCommonDialogText(ZulDialogText text);
