// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file the engine needed could not be read. Raised inside the engine only: Motor
// turns it into the turn's error.
#include <stdexcept>

namespace zuk {

class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zuk
