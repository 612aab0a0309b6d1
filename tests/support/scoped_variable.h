// Sets or unsets an environment variable for one test and puts the old
// value back; POSIX tests only.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace orlanvex::test {

class ScopedVariable {
 public:
  // value nothing: the variable is unset while this lives.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Put(value);
  }
  ~ScopedVariable() { Put(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Put(const std::optional<std::string>& value) const {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace orlanvex::test
