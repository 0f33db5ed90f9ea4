/*
 * Tests WriteAutorunInfo, which writes AutoRun.inf into a root folder from an AutorunInfo. It asks
 * before replacing an existing file, reports success or failure in message boxes, and disables a
 * save button once the write succeeds. The fixture gives each test a scratch root and a hidden
 * button. Answer queues a reply to the next box with a given caption and keeps that box's text in
 * said_, so the tests can check the wording, the bytes written and the button state. Body drops
 * the two leading comment lines, which change from run to run, and GeneralDate's format is tested
 * last.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "autorun_support.h"
#include "creator/texts.h"
#include "creator/win/inf_writer.h"
#include "driver/files.h"

namespace creator {
namespace {

using autorun_test::MessageText;
using autorun_test::Press;
using autorun_test::Titled;
using autorun_test::WhenShown;

// A root directory, a save button to be disabled, and what the boxes said.
class InfWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    // A hidden button stands in for the page's save button, whose enabled state the writer
    // changes.
    save_ = CreateWindowExW(0, L"BUTTON", L"AutoRun", WS_POPUP, 0, 0, 80, 24, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_TRUE(save_);
  }
  void TearDown() override {
    DestroyWindow(save_);
    // An answer still queued means a box the test expected never appeared.
    EXPECT_TRUE(autorun_test::AllServed());
  }

  // Answers the next box titled `caption` with `button`, keeping its text.
  void Answer(const std::wstring& caption, int button) {
    // Safe to capture `this`, because Write blocks in the boxes' modal loops until they are
    // answered.
    WhenShown(Titled(caption), [this, button](HWND box) {
      said_.push_back(MessageText(box));
      Press(box, button);
    });
  }
  bool Write(const AutorunInfo& info) {
    return WriteAutorunInfo(nullptr, save_, root_.path(), info);
  }
  std::wstring Target() const { return root_ / L"AutoRun.inf"; }
  // Steps past two CRLF line ends. For "a\r\nb\r\nrest", the first find gives 1, so `at` becomes
  // 3; the second gives 4, so `at` becomes 6, and the result is "rest". A file with fewer than two
  // line ends gives an empty string.
  std::string Body(const std::string& file) {
    // Past the two comment lines, which carry the version and the moment.
    std::size_t at = 0;
    for (int line = 0; line < 2 && at != std::string::npos; ++line) {
      at = file.find("\r\n", at);
      if (at != std::string::npos) at += 2;
    }
    return at == std::string::npos ? std::string() : file.substr(at);
  }

  ui::ScratchFolder root_{L"inf-writer-root"};
  HWND save_ = nullptr;
  std::vector<std::wstring> said_;
};

// A label, a program, an icon, and two entries: a file and a folder.
AutorunInfo Medium() {
  AutorunInfo info;
  info.label = L"MI DISCO";
  info.program = L"setup.exe";
  info.icon = L"setup.exe,0";
  info.entries = {{L"Léame", L"docs\\leame.txt", true}, {L"Extras", L"extras", false}};
  return info;
}

TEST_F(InfWriterTest, WritesTheFileInTheCodePageAndSaysWhere) {
  // Created with only the archive attribute, so the icon line is written, as the next test shows.
  ASSERT_TRUE(ui::WriteFileBytes(root_ / L"setup.exe", "MZ"));
  ASSERT_EQ(GetFileAttributesW((root_ / L"setup.exe").c_str()), FILE_ATTRIBUTE_ARCHIVE);
  Answer(texts::kInfSavedCaption, IDOK);
  EXPECT_TRUE(Write(Medium()));
  // A successful write disables the save button.
  EXPECT_FALSE(IsWindowEnabled(save_));
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_EQ(said_[0],
            L"Se ha creado satisfactoriamente el Archivo de Reproducción Automática en:\r\n\"" +
                root_.path() + L"\\AutoRun.inf\"");

  const auto file = ui::ReadFileBytes(Target());
  ASSERT_TRUE(file);
  // rfind with position 0 checks a prefix.
  EXPECT_EQ(file->rfind("; AutoRun Generado con : ", 0), 0u);
  EXPECT_NE(file->find("\r\n; Fecha de creaci\xF3n    : "), std::string::npos);
  // Entries are numbered from 1 in order. A file runs through Notepad and a folder through
  // explorer, and the accented letter takes one byte in the code page.
  EXPECT_EQ(Body(*file),
            "\r\n[AutoRun]\r\nLabel=MI DISCO\r\nOpen=setup.exe\r\nIcon=setup.exe,0\r\n\r\n"
            "\r\n;Menu Contextual\r\n\r\n"
            "shell\\Item1=L\xE9"
            "ame\r\nshell\\Item1\\command=Notepad docs\\leame.txt\r\n\r\n"
            "shell\\Item2=Extras\r\nshell\\Item2\\command=explorer extras\r\n\r\r\n\r\n");
}

// The cases run in order and share their files: case 1 creates a.ico and case 2 makes it
// read-only. Only the plain file under the root, given relative, gets an Icon line.
TEST_F(InfWriterTest, IconLineOnlyForAnArchiveOnlyFileUnderTheRoot) {
  AutorunInfo info;
  info.label = L"DISCO";
  const struct {
    const char* why;
    std::function<void()> prepare;
    std::wstring icon;
    bool written;
  } cases[] = {
      {"plain file", [&] { ui::WriteFileBytes(root_ / L"a.ico", "i"); }, L"a.ico,0", true},
      {"read-only file",
       [&] { SetFileAttributesW((root_ / L"a.ico").c_str(), FILE_ATTRIBUTE_READONLY); }, L"a.ico,0",
       false},
      {"missing file", [] {}, L"b.ico", false},
      {"folder", [&] { CreateDirectoryW((root_ / L"c.ico").c_str(), nullptr); }, L"c.ico", false},
      {"path outside the root", [] {}, root_ / L"a.ico", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    c.prepare();
    info.icon = c.icon;
    // Deleting the target first means no replace question is asked, so only the saved box needs an
    // answer.
    DeleteFileW(Target().c_str());
    Answer(texts::kInfSavedCaption, IDOK);
    ASSERT_TRUE(Write(info));
    const auto file = ui::ReadFileBytes(Target());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("Icon=") != std::string::npos, c.written);
  }
  // Clears the read-only attribute left by the second case.
  SetFileAttributesW((root_ / L"a.ico").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// No returns false, leaves the old bytes in place and keeps the button enabled. A later Yes
// overwrites the file.
TEST_F(InfWriterTest, NoToTheReplaceQuestionKeepsTheOldFile) {
  const std::string old = "[AutoRun]\r\nOpen=viejo.exe\r\n";
  ASSERT_TRUE(ui::WriteFileBytes(Target(), old));
  // Enabled first, so the test can see that a refused write leaves the button as it was.
  EnableWindow(save_, TRUE);
  Answer(texts::kReplaceCaption, IDNO);
  EXPECT_FALSE(Write(Medium()));
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_EQ(said_[0], L"el Archivo AutoRun.inf ya existe en\r\n\"" + root_.path() +
                          L"\"\r\n\r\n¿Desea reemplazarlo?");
  EXPECT_EQ(ui::ReadFileBytes(Target()), old);
  EXPECT_TRUE(IsWindowEnabled(save_));

  Answer(texts::kReplaceCaption, IDYES);
  Answer(texts::kInfSavedCaption, IDOK);
  EXPECT_TRUE(Write(Medium()));
  const auto file = ui::ReadFileBytes(Target());
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("Label=MI DISCO\r\n"), std::string::npos);
}

// A handle opened with share mode 0 blocks the replacement. The writer must report it in a box
// captioned "Error: " and keep the old file.
TEST_F(InfWriterTest, AFailedWriteLeavesTheOldFileAndNamesTheStep) {
  const std::string old = "[AutoRun]\r\nOpen=viejo.exe\r\n";
  ASSERT_TRUE(ui::WriteFileBytes(Target(), old));
  // Someone holds the file open without sharing it: it cannot be replaced.
  HANDLE held = CreateFileW(Target().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EnableWindow(save_, TRUE);
  Answer(texts::kReplaceCaption, IDYES);
  std::wstring error_caption;
  WhenShown(
      [&](HWND box) {
        wchar_t text[64] = {};
        GetWindowTextW(box, text, 64);
        error_caption = text;
        return error_caption.rfind(L"Error: ", 0) == 0;
      },
      [&](HWND box) {
        said_.push_back(MessageText(box));
        Press(box, IDOK);
      });
  EXPECT_FALSE(Write(Medium()));
  CloseHandle(held);

  // More than the 7 characters of "Error: " means a number follows the prefix.
  EXPECT_GT(error_caption.size(), 7u) << "the error's number";
  // said_[0] comes from the replace question and said_[1] from the error box, whose text ends with
  // the step number, 2 here.
  ASSERT_EQ(said_.size(), 2u);
  EXPECT_GT(said_[1].size(), 3u);
  EXPECT_EQ(said_[1].substr(said_[1].size() - 3), L"\r\n2") << testing::PrintToString(said_[1]);
  EXPECT_EQ(ui::ReadFileBytes(Target()), old);
  EXPECT_TRUE(IsWindowEnabled(save_));
  // Nothing of the attempt is left beside it.
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((root_ / L"*").c_str(), &found);
  int files = 0;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  // Only AutoRun.inf remains, so no partial file from the attempt is left.
  EXPECT_EQ(files, 1);
}

// A character the code page lacks: the file in UTF-16 after its byte-order
// mark, which Windows reads, and the saved message says so.
TEST_F(InfWriterTest, ATextTheCodePageCannotHoldIsWrittenInUtf16) {
  // The label and the second entry use characters outside the code page, which makes the writer
  // switch the whole file to UTF-16.
  AutorunInfo info = Medium();
  info.label = L"\u0394\u0399\u03a3\u039a\u039f\u03a3";
  info.entries[1].menu_text = L"\u03a9mega";
  Answer(texts::kInfSavedCaption, IDOK);
  EXPECT_TRUE(Write(info));
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_EQ(said_[0], texts::kInfSavedStart + Target() + L"\"" + texts::kInfSavedUtf16);

  const auto file = ui::ReadFileBytes(Target());
  ASSERT_TRUE(file);
  ASSERT_EQ(file->rfind("\xFF\xFE", 0), 0u);
  // An even size lets the bytes after the mark split into 2-byte wchar_t units.
  ASSERT_EQ(file->size() % 2, 0u);
  const std::wstring text(reinterpret_cast<const wchar_t*>(file->data() + 2),
                          (file->size() - 2) / sizeof(wchar_t));
  EXPECT_EQ(text.rfind(L"; AutoRun Generado con : ", 0), 0u);
  EXPECT_NE(text.find(L"\r\n[AutoRun]\r\nLabel=\u0394\u0399\u03a3\u039a\u039f\u03a3\r\n"
                      L"Open=setup.exe\r\n"),
            std::wstring::npos);
  EXPECT_NE(text.find(L"\r\nshell\\Item1=L\u00e9ame\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\nshell\\Item2=\u03a9mega\r\nshell\\Item2\\command=explorer extras\r\n"
                      L"\r\r\n\r\n"),
            std::wstring::npos);
  // A line kept from the file the page was filled from, beyond the code page.
  info.kept.in_autorun = {L"action=\u03a9mega"};
  // The file now exists, so this second write asks the replace question first.
  said_.clear();
  Answer(texts::kReplaceCaption, IDYES);
  Answer(texts::kInfSavedCaption, IDOK);
  EXPECT_TRUE(Write(info));
  const auto again = ui::ReadFileBytes(Target());
  ASSERT_TRUE(again);
  ASSERT_EQ(again->rfind("\xFF\xFE", 0), 0u);
  const std::wstring kept(reinterpret_cast<const wchar_t*>(again->data() + 2),
                          (again->size() - 2) / sizeof(wchar_t));
  // The kept line is also written in UTF-16, as a line of its own.
  EXPECT_NE(kept.find(L"\r\naction=\u03a9mega\r\n"), std::wstring::npos);
}

// The lines kept from an opened file are written back after the creator's
// own, and the question names them.
TEST_F(InfWriterTest, KeptLinesAreWrittenBackAndNamedInTheQuestion) {
  // Lines kept from an opened file: in_autorun is written inside [AutoRun] after the creator's own
  // lines, and other_sections follows after that. The fifth argument appears only in the replace
  // question, not in the file.
  ASSERT_TRUE(ui::WriteFileBytes(Target(), "[autorun]\r\naction=Instalar\r\n"));
  AutorunInfo info;
  info.label = L"DISCO";
  info.kept.in_autorun = {L"action=Instalar"};
  info.kept.other_sections = {L"[Content]", L"MusicFiles=true"};
  Answer(texts::kReplaceCaption, IDYES);
  Answer(texts::kInfSavedCaption, IDOK);
  EXPECT_TRUE(WriteAutorunInfo(nullptr, save_, root_.path(), info, {L"Label=DOS"}));
  ASSERT_EQ(said_.size(), 2u);
  // The question's expected text comes from InfReplaceQuestion, built from the same arguments.
  EXPECT_EQ(said_[0], InfReplaceQuestion(root_.path(), info.kept, {L"Label=DOS"}));
  EXPECT_NE(said_[0].find(L"\r\nLabel=DOS\r\n"), std::wstring::npos);
  const auto file = ui::ReadFileBytes(Target());
  ASSERT_TRUE(file);
  EXPECT_EQ(Body(*file),
            "\r\n[AutoRun]\r\nLabel=DISCO\r\n\r\naction=Instalar\r\n\r\n[Content]\r\n"
            "MusicFiles=true\r\n");
}

// At midnight, GeneralDate gives only the date, with no space. With a time set, the result starts
// with that same date and a space, and a minute of 5 appears as "05".
TEST(InfWriterDate, GeneralDateLeavesOutAMidnightTime) {
  SYSTEMTIME moment = {2026, 12, 0, 13, 14, 5, 9, 0};
  const std::wstring with_time = GeneralDate(moment);
  moment.wHour = moment.wMinute = moment.wSecond = 0;
  const std::wstring midnight = GeneralDate(moment);
  EXPECT_FALSE(midnight.empty());
  EXPECT_EQ(midnight.find(L' '), std::wstring::npos);
  EXPECT_EQ(with_time.rfind(midnight + L" ", 0), 0u) << testing::PrintToString(with_time);
  EXPECT_NE(with_time.find(L"05"), std::wstring::npos);
}

}  // namespace
}  // namespace creator
