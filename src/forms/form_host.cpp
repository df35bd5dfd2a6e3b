/*
 * Walks a component's owner chain to the nearest FormHost, so forms and timers reach their
 * application without any global.
 */
#include "forms/form_host.h"

#include <stdexcept>

namespace forms {

FormHost& HostOf(const TComponent* owner) {
  for (const TComponent* c = owner; c; c = c->Owner())
    if (auto* host = dynamic_cast<const FormHost*>(c)) return const_cast<FormHost&>(*host);
  throw std::logic_error("a form or a timer must be owned by the application or by what it owns");
}

}  // namespace forms
