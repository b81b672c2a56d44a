// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tone a reply that fits no pattern should take: serious with a line of grief,
// illness, fear or loneliness, formal ("usted") with a user who writes so. The replies
// made for no line in particular ("cuéntame más", "no lo sé, ¿tú qué opinas?") are the
// ones that otherwise sound cheerful to sad news and casual to an elderly user.
#include <string>
#include <string_view>

namespace zuk {

struct Tono {
  bool serio = false;  // the line speaks of loss, pain, illness, fear or loneliness
  bool usted = false;  // the user addresses the persona as "usted"
};

// Whether the padded, normalised line speaks of loss, pain, illness, fear or loneliness,
// or of hopelessness.
bool suenaSeria(std::string_view linea);
// Whether it speaks of hopelessness or of not being there ("no quiero seguir", "me voy
// para siempre"): such a line is never taken for a farewell.
bool suenaDesesperada(std::string_view linea);
// Whether the user addresses the persona as "usted" in the line. Once they have, the
// persona keeps to it.
bool hablaDeUsted(std::string_view linea);

// The category of a reply in that tone: base followed by "seriousted", "serio" or
// "usted" ("nocomputaserio"); base itself for a plain tone. The pattern file may leave
// any of them out.
std::string categoriaEnTono(std::string_view base, Tono tono);

}  // namespace zuk
