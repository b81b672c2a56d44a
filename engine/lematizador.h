// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spanish morphology: a word in any of its forms. The core asks through this interface;
// the front end supplies one backed by a spelling dictionary, or none, and then every
// word is known only in the form it was written.
//
// Words go in and stems come out as the engine's keywords are: Windows-1252 and
// normalised (lower case, no accents on the vowels). Implementations restore the accents
// a user left out before they look a word up.
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class Lematizador {
 public:
  virtual ~Lematizador() = default;

  // The headword forms palabra comes from (the singular of a plural, the masculine of a
  // feminine, the infinitive of a verb form), most likely first, without palabra itself
  // and without repeats. Empty when palabra is no Spanish word or only a headword form
  // ("dormir"); a headword that is also another word's form gives that word ("casa":
  // "casar").
  virtual std::vector<std::string> raices(std::string_view palabra) const = 0;
  // True when palabra, with its accents restored where they were left out, is a Spanish
  // word in some form.
  virtual bool esPalabra(std::string_view palabra) const = 0;
  // Words about to be asked about (the concepts' key words, once they are loaded): an
  // implementation may work their answers out ahead, off the caller's thread.
  virtual void anticipa(std::vector<std::string> palabras) const { (void)palabras; }
  // True when palabra is a headword of its own ("casa", "dormir"), whatever other
  // word it may also be a form of ("casa" of "casar"). Without a spelling dictionary no
  // word is known to be one.
  virtual bool esEntrada(std::string_view) const { return false; }
  // True when palabra is no Spanish word but one slip of the keys away from one: a
  // letter left out, one too many, one changed or two swapped ("hla", "estoi"). Without
  // a spelling dictionary nothing can be told a slip.
  virtual bool pareceErrata(std::string_view) const { return false; }
};

}  // namespace zuk
