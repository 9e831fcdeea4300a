#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quarnell::testing {

// The Qt Test classes of this program, by name.
inline auto& Suites() {
  static std::map<std::string, std::function<std::unique_ptr<QObject>()>> suites;
  return suites;
}

// A constant of this type enters a test class in Suites.
template <typename Tests>
struct Suite {
  Suite() {
    Suites()[Tests::staticMetaObject.className()] = [] { return std::make_unique<Tests>(); };
  }
};

}  // namespace quarnell::testing
