#include "answer_win32.h"

#include "forms/win32/text.h"
#include "forms/win32/windows_api.h"
#include "game/gomblo.h"

namespace gomblo {

namespace {

// A redirection the program was started with: a file or a pipe, not a console.
bool writeToRedirection(std::string_view text, DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (!handle || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode)) return false;
  DWORD written = 0;
  return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

// The console of the program that started this one (a command prompt), if it has one.
bool writeToParentConsole(const std::wstring& text) {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  bool done = false;
  if (console != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    done = WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(console);
  }
  FreeConsole();
  return done;
}

}  // namespace

void AnswerCommandLine(std::string_view text, bool refusal) {
  if (writeToRedirection(text, refusal ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) return;
  const std::wstring wide = forms::win32::toWide(text);
  if (writeToParentConsole(wide)) return;
  MessageBoxW(nullptr, wide.c_str(), forms::win32::toWide(kApplicationTitle).c_str(),
              MB_OK | (refusal ? MB_ICONWARNING : MB_ICONINFORMATION) | MB_SETFOREGROUND);
}

void TellAdministrator(std::string_view line) {
  if (!writeToRedirection(line, STD_ERROR_HANDLE)) writeToParentConsole(forms::win32::toWide(line));
}

}  // namespace gomblo
