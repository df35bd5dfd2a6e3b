#pragma once
// The Qt backend with the clock in the test's hands and the beeps counted: long scripted
// sessions run at their own pace (even under a memory checker) without the game's timer
// ticking in between, and every beep can be accounted for.

#include <memory>

#include "forms/qt/qt_backend.h"
#include "qt_fixture.h"

namespace gomblo::testing {

class ScriptedQtBackend : public forms::qt::QtBackend {
 public:
  // The timer ticks only when the test calls TTimer::Fire.
  std::unique_ptr<forms::TimerPeer> CreateTimerPeer(forms::TTimer&) override {
    struct Still : forms::TimerPeer {
      void Start(int) override {}
      void Stop() override {}
    };
    return std::make_unique<Still>();
  }
  void Beep(std::string_view) override { ++beeps; }
  int beeps = 0;
};

// Makes QtGame open its window on a ScriptedQtBackend for as long as it lives; declare it
// before the QtGame.
struct UseScriptedBackend {
  ScriptedQtBackend backend;
  forms::qt::QtBackend* saved = qtBackend;
  UseScriptedBackend() { qtBackend = &backend; }
  ~UseScriptedBackend() { qtBackend = saved; }
};

}  // namespace gomblo::testing
