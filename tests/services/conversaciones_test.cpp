// SPDX-License-Identifier: GPL-3.0-or-later
// The development conversations (tests/conversaciones): every line is said to a fresh,
// seeded session in turn and its reply checked against what the data say a fitting
// reply must do. With ZUK_TRANSCRIPCION set to a path, the whole transcript is written
// there too, line by line, for a reader to rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/cp1252.h"
#include "engine/normaliza.h"
#include "tests/apoyo/sesion_prueba.h"

namespace zuk {
namespace {

namespace fs = std::filesystem;

// Steps that stand for several: any pattern section, and the fallbacks.
const std::map<std::string, std::set<std::string>> kGrupos = {
    {"patron", {"AltaPrioridad", "AltaPrioridadI", "Interrogativos", "Afirmativos", "Verbos"}},
    {"relleno", {"fallapregunta", "nocomputa", "aprende", "sacatema"}},
};

// Cheerful words a sad line must not get, and slang a formal speaker must not get.
const std::vector<std::string> kAlegres = {
    "que bien",  "genial",    "estupend*", "enhorabuena", "celebra*",    "jaja*",  "xd",
    "me alegro", "fenomenal", "que guay",  "felicidades", "interesante", "palmeo", "fiesta"};
// These lists go straight into Linea::sin without passing through parte, so their words must be
// written as normalised replies have them: small letters and no accents. A final * stands for any
// ending.
const std::vector<std::string> kJerga = {"tio", "tia",   "colega", "bro",    "mola",   "guay",
                                         "xd",  "jaja*", "flipa*", "chaval", "mazo",   "pana",
                                         "che", "wey",   "crack",  "parce",  "tronco", "porfa"};
// Looked for as plain substrings of a reply, not as whole words. Each must turn up at least once
// in the whole set.
const std::vector<std::string> kCaras = {"xd", ":(", "palmeo"};

// One line said by the user, with what its reply must satisfy. An empty field asks for nothing.
// One of the words in tiene is enough, while each word in sin is forbidden. A filled pendiente
// keeps the line in the count without letting it fail the test.
struct Linea {
  std::string texto;  // as typed, UTF-8
  int numero = 0;     // line number in the file
  std::set<std::string> pasos, pasosNo;
  std::vector<std::string> tiene, sin;
  std::string cara, pendiente;
};

struct Conversacion {
  std::string nombre, quien;
  std::vector<Linea> lineas;
};

// Trims blanks but not tabs. With nothing but blanks the first search gives npos, which substr
// would reject by throwing, hence the test.
std::string recorta(std::string s) {
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> parte(const std::string& s, char sep) {
  std::vector<std::string> r;
  std::stringstream ss(s);
  for (std::string item; std::getline(ss, item, sep);) {
    // The data are UTF-8 and the replies normalised Windows-1252, so the item is converted first
    // and normalised after. Empty items, as in "a||b", are dropped.
    if (!recorta(item).empty()) r.push_back(normaliza(desdeUtf8(recorta(item))));
  }
  return r;
}

std::set<std::string> pasos(const std::string& s) {
  std::set<std::string> r;
  for (const auto& p : parte(s, ',')) {
    const auto g = kGrupos.find(p);
    if (g != kGrupos.end()) {
      // Group members enter with their capitals, while names from the file come in normalised. The
      // comparison in fallos evens them out.
      r.insert(g->second.begin(), g->second.end());
    } else {
      r.insert(p);
    }
  }
  return r;
}

// Section steps are traced with their capitals; the data are read in small letters.
std::string pasoNormal(const std::string& paso) { return normaliza(paso); }

Conversacion leeConversacion(const fs::path& ruta) {
  Conversacion c{ruta.filename().string(), "", {}};
  // A file that cannot be read becomes a conversation without lines.
  const auto lineas = partirLineas(leeFichero(ruta.string()).value_or(""));
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string l = recorta(lineas[i]);
    if (l.empty()) continue;
    if (l[0] == '#') {
      // The first comment line with text describes the speaker; later ones are skipped.
      if (c.quien.empty()) c.quien = recorta(l.substr(1));
      continue;
    }
    if (l.rfind("> ", 0) == 0) {
      // The line number counts from 1, as editors do. The expectations that follow fill in the
      // empty fields.
      c.lineas.push_back({l.substr(2), static_cast<int>(i + 1), {}, {}, {}, {}, {}, {}});
      continue;
    }
    // The first colon splits the line, so a value may hold more of them: "cara: :(" gives the key
    // cara and the value ":(".
    const auto dos = l.find(':');
    // An expectation before the first spoken line, or one without a colon, fails the test, but the
    // rest of the file is still read.
    if (c.lineas.empty() || dos == std::string::npos) {
      ADD_FAILURE() << ruta << ":" << i + 1 << ": line not understood: " << l;
      continue;
    }
    Linea& actual = c.lineas.back();
    const std::string clave = l.substr(0, dos), valor = recorta(l.substr(dos + 1));
    if (clave == "paso") {
      // A second paso for the same line replaces the first, and so does a second tiene.
      actual.pasos = pasos(valor);
    } else if (clave == "no-paso") {
      actual.pasosNo = pasos(valor);
    } else if (clave == "tiene") {
      actual.tiene = parte(valor, '|');
    } else if (clave == "sin") {
      const auto palabras = parte(valor, '|');
      // Added, not assigned: sin, tono and registro can stand together on one line, in any order.
      actual.sin.insert(actual.sin.end(), palabras.begin(), palabras.end());
    } else if (clave == "tono" && valor == "serio") {
      actual.sin.insert(actual.sin.end(), kAlegres.begin(), kAlegres.end());
    } else if (clave == "registro" && valor == "usted") {
      actual.sin.insert(actual.sin.end(), kJerga.begin(), kJerga.end());
    } else if (clave == "cara") {
      actual.cara = valor;
    } else if (clave == "pendiente") {
      actual.pendiente = valor;
    } else {
      // A mistyped key ends here, and so does tono or registro with a value other than the one
      // known, so no expectation is dropped in silence.
      ADD_FAILURE() << ruta << ":" << i + 1 << ": unknown expectation: " << clave;
    }
  }
  return c;
}

std::vector<Conversacion> leeConversaciones() {
  std::vector<fs::path> rutas;
  for (const auto& e : fs::directory_iterator(ZUK_CONVERSACIONES)) {
    if (e.path().extension() == ".txt" && e.path().filename() != "LEEME.txt") {
      rutas.push_back(e.path());
    }
  }
  // A directory is listed in no fixed order; sorting keeps the transcript and the messages the
  // same from run to run.
  std::sort(rutas.begin(), rutas.end());
  std::vector<Conversacion> r;
  for (const auto& ruta : rutas) r.push_back(leeConversacion(ruta));
  return r;
}

// In Windows-1252 the accented letters lie from 0xC0 up, so \xF1 belongs to a word. The parameter
// is unsigned because isalnum is undefined for negative values.
bool esLetra(unsigned char c) { return std::isalnum(c) || c >= 0xC0; }

// Whether the normalised reply holds the word or phrase whole; "abc*" stands for any
// word that begins with "abc".
bool contiene(const std::string& respuesta, std::string palabra) {
  const bool prefijo = !palabra.empty() && palabra.back() == '*';
  if (prefijo) palabra.pop_back();
  // Goes on after a rejected match. In "sitio tio" the word "tio" is found first at 2, inside
  // another word, and then at 6, where it stands alone.
  for (auto p = respuesta.find(palabra); p != std::string::npos;
       p = respuesta.find(palabra, p + 1)) {
    const auto fin = p + palabra.size();
    // A boundary is required only where the phrase itself has a letter at that edge, so a sign
    // such as ":(" matches even right after a word.
    const bool antes = p == 0 || !esLetra(static_cast<unsigned char>(respuesta[p - 1])) ||
                       !esLetra(static_cast<unsigned char>(palabra.front()));
    const bool despues = prefijo || fin == respuesta.size() ||
                         !esLetra(static_cast<unsigned char>(respuesta[fin])) ||
                         !esLetra(static_cast<unsigned char>(palabra.back()));
    if (antes && despues) return true;
  }
  return false;
}

// A broken form: two blanks in a row, or a blank before a sign (a face ":(" excepted).
bool formaRota(const std::string& r) {
  if (r.find("  ") != std::string::npos) return true;
  // Written as i + 1 < size, because size() - 1 would wrap round on an empty reply. A single blank
  // at the end is not a broken form.
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    if (r[i] != ' ') continue;
    const char s = r[i + 1];
    if (s == ':' && i + 2 < r.size() && r[i + 2] == '(') continue;
    if (std::string("?!.,;:").find(s) != std::string::npos) return true;
  }
  return false;
}

struct Turno {
  std::string paso;
  std::vector<std::string> respuestas;  // normalised, Windows-1252
};

// Returns one text for each expectation not met; an empty list means that the reply fits.
std::vector<std::string> fallos(const Linea& l, const Turno& t) {
  std::vector<std::string> f;
  const std::string todas = [&] {
    std::string s;
    // A wanted word may be in any of the replies. The slash between them keeps a phrase from
    // matching across two.
    for (const auto& r : t.respuestas) s += (s.empty() ? "" : " / ") + r;
    return s;
  }();
  // Silence is accepted only where sacatema is among the expected steps, which includes lines that
  // ask for the relleno group.
  if (t.respuestas.empty() && !l.pasos.count("sacatema")) f.push_back("no reply");
  for (const auto& r : t.respuestas) {
    if (formaRota(r)) f.push_back("broken form");
  }
  const auto enGrupo = [&](const std::set<std::string>& g) {
    return std::any_of(g.begin(), g.end(),
                       [&](const std::string& p) { return pasoNormal(p) == pasoNormal(t.paso); });
  };
  if (!l.pasos.empty() && !enGrupo(l.pasos)) f.push_back("step " + t.paso);
  if (!l.pasosNo.empty() && enGrupo(l.pasosNo)) f.push_back("unwanted step " + t.paso);
  if (!l.tiene.empty() && std::none_of(l.tiene.begin(), l.tiene.end(),
                                       [&](const auto& w) { return contiene(todas, w); })) {
    f.push_back("none of the wanted words");
  }
  for (const auto& w : l.sin) {
    if (contiene(todas, w)) f.push_back("unwanted \"" + aUtf8(w) + "\"");
  }
  if (!l.cara.empty() && todas.find(l.cara) == std::string::npos) f.push_back("no " + l.cara);
  return f;
}

// One session serves the whole conversation, so each reply depends on the lines before it. The
// fixed seed makes a second run give the same turns.
std::vector<Turno> conversa(const Conversacion& c) {
  prueba::SesionPrueba s(1);
  std::string paso;
  // Each trace overwrites the one before, so the step kept is the last one traced for the line.
  s.nucleo->trazas.suscribe([&](const Traza& t) { paso = t.paso; });
  std::vector<Turno> turnos;
  for (const auto& l : c.lineas) {
    // Stays as the step when the line produces no trace.
    paso = "despachador";
    const auto respuestas = s.di(l.texto);
    turnos.push_back({paso, respuestas});
  }
  return turnos;
}

// The two lists run in parallel: turnos[i][j] answers cs[i].lineas[j]. The number in brackets is
// the turn, not the line in the file.
void escribeTranscripcion(const std::vector<Conversacion>& cs,
                          const std::vector<std::vector<Turno>>& turnos, const char* ruta) {
  std::ofstream os(ruta);
  for (std::size_t i = 0; i < cs.size(); ++i) {
    os << "== " << cs[i].nombre << ": " << cs[i].quien << "\n";
    for (std::size_t j = 0; j < cs[i].lineas.size(); ++j) {
      os << "[" << j + 1 << "] usuario: " << cs[i].lineas[j].texto << "\n";
      const auto& t = turnos[i][j];
      if (t.respuestas.empty()) os << "    vexo:    (nada)\n";
      for (const auto& r : t.respuestas) os << "    vexo:    " << aUtf8(r) << "\n";
      os << "    paso:    " << t.paso << "\n";
    }
    os << "\n";
  }
}

TEST(Conversaciones, EveryLineGetsAFittingReply) {
  const auto cs = leeConversaciones();
  // Guards against a wrong or emptied data directory, where the loops below would check nothing
  // and pass.
  ASSERT_GE(cs.size(), 20u);
  std::vector<std::vector<Turno>> turnos;
  for (const auto& c : cs) turnos.push_back(conversa(c));
  // Written before anything is judged, so a failing run leaves its transcript too.
  if (const char* ruta = std::getenv("ZUK_TRANSCRIPCION")) escribeTranscripcion(cs, turnos, ruta);

  int lineas = 0, pendientes = 0, yaCumplen = 0;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    for (std::size_t j = 0; j < cs[i].lineas.size(); ++j) {
      const Linea& l = cs[i].lineas[j];
      const auto f = fallos(l, turnos[i][j]);
      ++lineas;
      std::string motivo;
      for (const auto& x : f) motivo += " [" + x + "]";
      std::string dicho;
      for (const auto& r : turnos[i][j].respuestas) dicho += " «" + aUtf8(r) + "»";
      // Marked lines are judged as well, but the result only feeds the counts and the hint that
      // the mark can go.
      if (!l.pendiente.empty()) {
        ++pendientes;
        if (f.empty()) {
          ++yaCumplen;
          std::cout << cs[i].nombre << ":" << l.numero << " now fits; drop its mark\n";
        }
        continue;
      }
      EXPECT_TRUE(f.empty()) << cs[i].nombre << ":" << l.numero << " «" << l.texto << "» ->"
                             << dicho << " (" << turnos[i][j].paso << ")" << motivo;
    }
  }
  std::cout << lineas << " lines in " << cs.size() << " conversations; " << pendientes
            << " marked as not met yet, " << yaCumplen << " of them met\n";
  EXPECT_GE(lineas, 250);
}

// The faces follow what the persona says: over the whole set, at least one reply in
// thirty carries a face marker, and every face comes up.
TEST(Conversaciones, RepliesCarryEachFace) {
  int respuestas = 0, conCara = 0;
  std::map<std::string, int> porCara;
  for (const auto& c : leeConversaciones()) {
    for (const auto& t : conversa(c)) {
      for (const auto& r : t.respuestas) {
        ++respuestas;
        bool alguna = false;
        for (const auto& cara : kCaras) {
          if (r.find(cara) != std::string::npos) {
            // A reply with two different faces counts for both here, but once in conCara.
            ++porCara[cara];
            alguna = true;
          }
        }
        conCara += alguna;
      }
    }
  }
  // Multiplied rather than divided, so no remainder is lost: 10 replies with a face cover at most
  // 300 replies.
  EXPECT_GE(conCara * 30, respuestas) << conCara << " of " << respuestas;
  // Indexing the map gives 0 for a face that did not come up, so the check fails with that face's
  // name.
  for (const auto& cara : kCaras) EXPECT_GE(porCara[cara], 1) << cara;
}

}  // namespace
}  // namespace zuk
