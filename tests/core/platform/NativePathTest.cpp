// The program's own paths: folder and file name parts, joining, UTF-8 names on disk,
// saving over an existing file, and the date texts of the reports.
#include "TempDir.h"
#include "platform/NativePath.h"
#include "platform/SafeFile.h"
#include "platform/TimeText.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Checks the path helpers and the file and time helpers that go with them. FolderOfPath and
// FileNameOfPath split each PathCase, and JoinPath adds a separator only where one is missing. A
// UTF-8 name survives writing, listing, status and removal. WriteFileAtomically replaces a file
// while keeping its attributes and refuses a folder in the file's place, and FormatTimeText gives
// fixed C-locale texts.
struct PathCase {
    const char* path;
    const char* folder;
    const char* name;
};

}  // namespace

TEST(NativePath, SplitsFolderAndFileName)
{
    // A bare name has folder "."; a root or drive root keeps its separator as the folder, a
    // trailing separator gives an empty name, and on Windows the split is at whichever of slash or
    // backslash comes last.
    std::vector<PathCase> cases = {
        {"regatta.evt", ".", "regatta.evt"},
        {"/regatta.evt", "/", "regatta.evt"},
        {"/club/2024/regatta.evt", "/club/2024", "regatta.evt"},
        {"club/", "club", ""},
#ifdef _WIN32
        {"C:\\Club\\2024\\regatta.evt", "C:\\Club\\2024", "regatta.evt"},
        {"C:\\regatta.evt", "C:\\", "regatta.evt"},
        {"C:regatta.evt", "C:", "regatta.evt"},
        {"D:/club\\mixed/regatta.evt", "D:/club\\mixed", "regatta.evt"},
        {"\\\\server\\share\\regatta.evt", "\\\\server\\share", "regatta.evt"},
#else
        // A backslash is an ordinary character of a file name here.
        {"/club/a\\b.evt", "/club", "a\\b.evt"},
#endif
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
    }
    EXPECT_EQ(JoinPath("/club", "a.htm"), "/club/a.htm");
    EXPECT_EQ(JoinPath("/club/", "a.htm"), "/club/a.htm");
    // An empty folder gives the bare name, with no leading separator.
    EXPECT_EQ(JoinPath("", "a.htm"), "a.htm");
#ifdef _WIN32
    EXPECT_EQ(JoinPath("C:\\club\\", "a.htm"), "C:\\club\\a.htm");
    // A drive-relative "C:" gets no separator added.
    EXPECT_EQ(JoinPath("C:", "a.htm"), "C:a.htm");
#endif
}

TEST(NativePath, Utf8NamesReachTheFileSystemUnchanged)
{
    TempDir dir;
    const std::string name = "R\xc3\xa9gate \xe2\x80\x93 \xce\xb1.evt";  // "Régate – α.evt"
    const std::string path = JoinPath(dir.Path(), name);
    ASSERT_TRUE(WriteFileAtomically(path, "ConTrol;A;\r\n"));
    EXPECT_TRUE(FileExists(path));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "ConTrol;A;\r\n");

    // The folder lists the file under the very same name, and nothing else.
    std::vector<std::string> names;
    // NativePath turns the UTF-8 text into the platform path and Utf8Path turns each entry back,
    // so a change in either direction shows up as a different name.
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(dir.Path())))
        names.push_back(Utf8Path(entry.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{name});

    FileStatus st;
    ASSERT_TRUE(GetFileStatus(path, st));
    EXPECT_TRUE(st.regular);
    // 10 bytes of "ConTrol;A;" plus CR and LF: the content is written with no newline translation.
    EXPECT_EQ(st.size, 12);
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST(SafeFile, ReplacesAnExistingFileAndKeepsItsAttributes)
{
    TempDir dir;
    const std::string path = dir.File("regatta.evt");
    ASSERT_TRUE(WriteFileAtomically(path, "old\r\n"));
#ifdef _WIN32
    const std::wstring wide = NativePath(path).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#else
    // 0640 gives the replacement a mode to carry over, checked after the second write.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
#endif
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\nlines\r\n", &error)) << error;
    EXPECT_EQ(ReadAll(path), "new\r\nlines\r\n");
#ifdef _WIN32
    EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#else
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Masking with 07777 drops the file-type bits, leaving only the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
#endif
    // Only the file itself is left: no temporary file beside it.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(dir.Path()))) {
        (void)entry;
        ++count;
    }
    // A leftover temporary file from the replacement would make this 2.
    EXPECT_EQ(count, 1);

    // A folder standing in the file's place is neither replaced nor removed.
    const std::string folder = dir.File("page.htm");
    std::filesystem::create_directory(NativePath(folder));
    EXPECT_FALSE(WriteFileAtomically(folder, "x", &error));
    // The failure message names the target path, and the folder is still there afterwards.
    EXPECT_NE(error.find("Unable to write the file " + folder), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(NativePath(folder)));
}

TEST(TimeText, TheCLocaleFormsAreTheSameOnEverySystem)
{
    // Zeroed so the unset fields don't matter; tm_year counts from 1900 and tm_mon from 0, which
    // the expected %Y and %m texts reflect, and tm_wday is set by hand because formatting reads it
    // rather than working it out.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 5;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_wday = 5;
    EXPECT_EQ(FormatTimeText("%c", t), "Fri Jun  7 14:05:09 2024");
    EXPECT_EQ(FormatTimeText("%x", t), "06/07/24");
    EXPECT_EQ(FormatTimeText("%X", t), "14:05:09");
    // %% gives one literal percent sign, and %c expands in place inside other text.
    EXPECT_EQ(FormatTimeText("[%c] %Y-%m-%d 100%%", t), "[Fri Jun  7 14:05:09 2024] 2024-06-07 100%");
    EXPECT_EQ(FormatTimeText("", t), "");
}
