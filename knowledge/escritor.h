// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output writer as the knowledge store sees it: where the persona's sayings go.
// The front end implements it with its escribecad (repeat guard, faces, transcript,
// log, speech); tests record through it.
#include <string_view>

namespace zuk {

class Escritor {
 public:
  virtual ~Escritor() = default;
  // Shows, logs and speaks one finished reply (Windows-1252).
  virtual void escribecad(std::string_view texto) = 0;
};

}  // namespace zuk
