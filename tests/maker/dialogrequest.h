#pragma once

#include "common/dialogs/fakecommondialog.h"

#include <QString>
#include <gtest/gtest.h>

// A file dialog as the maker sets it up: always from an empty name, and a
// cancel that is not an error.
struct FileRequest {
    QString kind; // "open" or "save"
    QString filter;
    int filterIndex;
    QString defaultExt;
    int flags;
    QString title;
};

inline const FileRequest kImportMusicRequest{
    "open", "Midi files|*.mid|MP3 files|*.mp3|All files (*.*)|*.*|",
    2,      "mp3",
    561156, "Select the source file "};
inline const FileRequest kOpenSongRequest{"open", "Sonvela files|*.svl",    1, "svl",
                                          561156, "Select the source file "};
inline const FileRequest kSaveSongRequest{"save", "Sonvela files|*.svl",         1, "svl",
                                          34822,  "Select the destination file "};
inline const FileRequest kExportHtmlRequest{
    "save", "HTML files|*.htm", 1, "htm", 34822, "Select the destination file "};

// Checks the `index`th dialog the code asked for.
// A save dialog starts from `fileName`, the name the maker suggests.
inline void ExpectFileRequest(const FakeCommonDialog& cd, int index, const FileRequest& expected,
                              const QString& fileName = QString()) {
    ASSERT_LT(index, cd.requests.size());
    const FakeCommonDialog::Request& request = cd.requests[index];
    const CommonDialogProperties& asked = request.asked;
    EXPECT_EQ(request.kind, expected.kind);
    EXPECT_EQ(asked.Filter, expected.filter);
    EXPECT_EQ(asked.FilterIndex, expected.filterIndex);
    EXPECT_EQ(asked.DefaultExt, expected.defaultExt);
    EXPECT_EQ(asked.Flags, expected.flags);
    EXPECT_EQ(asked.DialogTitle, expected.title);
    EXPECT_EQ(asked.FileName, fileName);
    EXPECT_FALSE(asked.CancelError);
}
