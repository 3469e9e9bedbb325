/*
 * Implements the platform calls for Windows, converting between UTF-8 and UTF-16 with widen and
 * narrow at every API boundary. The console is switched to UTF-8 output with binary streams, and a
 * start-up failure opens a message box. The browser starts through rundll32 with its standard
 * handles on NUL, and a detached thread waits for it. Content types come from the Content Type
 * value under HKEY_CLASSES_ROOT, and arguments from the wide command line.
 */
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform.hpp"
#include "texts.hpp"

namespace conch::platform {
namespace {

std::wstring widen(std::string_view s) {
  if (s.empty()) return {};
  // The first call, with no buffer, returns the length needed; the second fills a string of
  // exactly that length.
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string narrow(std::wstring_view w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// One argument of a command line, quoted so the child's parser reads it back unchanged.
std::wstring quote_argument(const std::wstring& arg) {
  // Text with no space, tab or quote passes unchanged; empty text is quoted so it still counts as
  // an argument.
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
    } else if (c == L'"') {
      out.append(slashes * 2 + 1, L'\\');
      slashes = 0;
    } else {
      slashes = 0;
    }
    out += c;
  }
  out.append(slashes, L'\\');
  out += L'"';
  return out;
}

}  // namespace

void prepare_console() {
  // 65001 is the UTF-8 code page. Binary mode stops the C runtime from turning each line feed into
  // a carriage return and line feed.
  SetConsoleOutputCP(65001);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void show_startup_error(std::string_view text) {
  // A text holding a zero character cannot be passed whole; the box then shows none.
  std::wstring wtext = widen(text);
  const wchar_t* p = text.find('\0') == std::string_view::npos ? wtext.c_str() : nullptr;
  std::wstring caption = widen(text::failure_caption);
  MessageBoxW(nullptr, p, caption.c_str(), MB_OK | MB_ICONERROR);
}

bool start_browser(const std::string& url) {
  std::wstring cmd = L"rundll32.exe url.dll,FileProtocolHandler " + quote_argument(widen(url));
  // The NUL handles are inheritable and CreateProcessW is told to inherit, so the child gets them
  // as its standard handles; our copies can be closed right after.
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
  HANDLE out = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = out;
  si.hStdError = out;
  PROCESS_INFORMATION pi{};
  BOOL ok = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
  if (in != INVALID_HANDLE_VALUE) CloseHandle(in);
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (!ok) return false;
  // The thread handle is not needed. The process handle goes to a detached thread that closes it
  // once rundll32 exits.
  CloseHandle(pi.hThread);
  HANDLE process = pi.hProcess;
  std::thread([process] {
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
  }).detach();
  return true;
}

std::vector<int> interrupt_signals() { return {SIGINT, SIGBREAK}; }

std::optional<std::string> registered_content_type(std::string_view ext) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, widen(ext).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  wchar_t buf[512];
  DWORD type = 0, size = sizeof(buf) - sizeof(wchar_t);
  LONG rc = RegQueryValueExW(key, L"Content Type", nullptr, &type, reinterpret_cast<LPBYTE>(buf), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  // size is in bytes and may or may not count trailing zeros, which are trimmed below.
  std::wstring_view v(buf, size / sizeof(wchar_t));
  while (!v.empty() && v.back() == L'\0') v.remove_suffix(1);
  return narrow(v);
}

bool has_type_registry() { return true; }

}  // namespace conch::platform

#include <shellapi.h>

namespace conch::platform {

// The narrow argv is in the ANSI code page; the wide command line is exact.
std::vector<std::string> arguments(int, char**) {
  int n = 0;
  wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(narrow(w[i]));
  LocalFree(w);
  return out;
}

}  // namespace conch::platform
