#include "policy_win32.h"

#include "forms/win32/windows_api.h"

namespace gomblo {

namespace {

// One value of the open policy key, as the registry holds it.
PolicyValue readValue(HKEY key, const wchar_t* name) {
  DWORD type = 0, data = 0, size = sizeof data;
  const LONG status =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
  PolicyValue value;
  if (status == ERROR_FILE_NOT_FOUND) return value;
  // ERROR_MORE_DATA: a value longer than a DWORD, so of another type.
  if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && type != REG_DWORD) ||
      (status == ERROR_SUCCESS && size != sizeof data)) {
    value.kind = PolicyValue::Kind::OtherType;
    return value;
  }
  if (status != ERROR_SUCCESS) {
    value.kind = PolicyValue::Kind::Unreadable;
    return value;
  }
  value.kind = PolicyValue::Kind::Dword;
  value.dword = data;
  return value;
}

}  // namespace

SettingsRead ReadPolicy() {
  HKEY key = nullptr;
  // The 64-bit view, where a 64-bit program's policies are written.
  const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Policies\\Gomblo", 0,
                                    KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key);
  if (opened == ERROR_FILE_NOT_FOUND) return {};
  if (opened != ERROR_SUCCESS) {
    const PolicyValue unreadable{PolicyValue::Kind::Unreadable, 0};
    return SettingsFromPolicy(unreadable, unreadable);
  }
  const PolicyValue lock = readValue(key, L"Lock");
  const PolicyValue fullScreen = readValue(key, L"FullScreen");
  RegCloseKey(key);
  return SettingsFromPolicy(lock, fullScreen);
}

}  // namespace gomblo
