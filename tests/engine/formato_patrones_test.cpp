// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern file's line grammar.
#include "engine/formato_patrones.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zuk {
namespace {

// Runs TratarLinea over a table of lines: text between an opening and a closing tag comes back
// with its asterisks and semicolons, while lone tags, empty pairs and untagged text give an empty
// string.
TEST(TratarLinea, TakesTheContentBetweenTags) {
  const struct {
    std::string_view linea, contenido;
  } casos[] = {
      {"<p>*hola*</p>", "*hola*"},
      {"<m>a;b</m>", "a;b"},
      {"<Frases>", ""},
      {"sin etiqueta", ""},
      {">", ""},
      {"<c>saludos</c>", "saludos"},
      {"<p></p>", ""},
      {"<lista>", ""},
      {"x", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(TratarLinea(c.linea), c.contenido) << c.linea;
}

}  // namespace
}  // namespace zuk
