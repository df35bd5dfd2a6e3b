#include "forms/win32/accessibility.h"

// The property and class identifiers are defined here, once for the program.
#include <initguid.h>
#include <oleacc.h>

namespace forms::win32 {

namespace {

// Dynamic annotation: the system's own accessible object of the control stays, with the
// name overridden. Made on first use; none where COM or the service is not there.
IAccPropServices* services() {
  static IAccPropServices* made = [] {
    IAccPropServices* s = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&s))))
      return static_cast<IAccPropServices*>(nullptr);
    return s;
  }();
  return made;
}

}  // namespace

void setAccessibleName(HWND hwnd, const std::wstring& name) {
  IAccPropServices* s = services();
  if (!s) return;
  if (name.empty()) {
    MSAAPROPID props[] = {PROPID_ACC_NAME};
    s->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 1);
  } else {
    s->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                      name.c_str());
  }
  // Screen readers that keep what they read hear of the change.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void setAccessibleDescription(HWND hwnd, const std::wstring& description) {
  IAccPropServices* s = services();
  if (!s) return;
  s->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                    description.c_str());
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void clearAccessibleName(HWND hwnd) {
  IAccPropServices* s = services();
  if (!s) return;
  MSAAPROPID props[] = {PROPID_ACC_NAME};
  s->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 1);
}

}  // namespace forms::win32
