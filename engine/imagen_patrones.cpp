// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/imagen_patrones.h"

#include <algorithm>
#include <cstring>

#include "engine/codificador.h"
#include "engine/formato_patrones.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"

namespace zuk {
namespace {

bool esSignoInvertido(char c) { return c == '\xBF' || c == '\xA1'; }

// A line's content that could match a line of the engine (a containment pattern, or a
// whole one, which begins with the blank every line begins with) and holds an
// inverted sign. Reply lines, which begin otherwise, are never looked at.
bool patronConSigno(std::string_view c) {
  if (c.empty() || (c.front() != '*' && c.front() != ' ')) return false;
  return std::any_of(c.begin(), c.end(), esSignoInvertido);
}

// What a section opens and closes with: "<", then no ">" until the last character.
bool esEtiqueta(std::string_view t) {
  return t.size() >= 2 && t.front() == '<' && t.find('>') == t.size() - 1;
}

unsigned bigrama(std::string_view t, std::size_t i) {
  return static_cast<unsigned>(static_cast<unsigned char>(t[i])) << 8 |
         static_cast<unsigned char>(t[i + 1]);
}

// One of 64 bits for a pair of bytes: a pattern whose pairs are not all among the key's
// bits cannot be in the key.
std::uint64_t bitDe(unsigned par) { return std::uint64_t{1} << ((par * 0x9E3779B1u) >> 26); }

// The box of the four bytes at i: a multiplicative hash of them, 16 bits.
constexpr unsigned kBitsCuatro = 16;
unsigned cuatro(std::string_view t, std::size_t i) {
  std::uint32_t x;
  std::memcpy(&x, t.data() + i, 4);
  return (x * 0x9E3779B1u) >> (32 - kBitsCuatro);
}

std::uint64_t paresDe(std::string_view t) {
  std::uint64_t m = 0;
  for (std::size_t j = 0; j + 1 < t.size(); ++j) m |= bitDe(bigrama(t, j));
  return m;
}

// The length and up to 16 bytes at each end: enough to tell patterns apart, at a cost
// that does not grow with the line.
std::uint64_t huella(std::string_view t) {
  std::uint64_t h = 14695981039346656037ull ^ t.size();
  const std::size_t n = std::min<std::size_t>(t.size(), 16);
  for (std::size_t i = 0; i < n; ++i) {
    h = (h ^ static_cast<unsigned char>(t[i])) * 1099511628211ull;
    h = (h ^ static_cast<unsigned char>(t[t.size() - 1 - i])) * 1099511628211ull;
  }
  return h ^ (h >> 29);
}

}  // namespace

ImagenPatrones::ImagenPatrones(const std::vector<std::string>& lineas) {
  std::size_t total = 0;
  for (const auto& l : lineas) total += l.size() + 1;
  texto_.reserve(total);
  lineas_.reserve(lineas.size());
  for (const auto& l : lineas) {
    lineas_.push_back({texto_.size(), l.size()});
    texto_ += l;
    texto_ += '\n';
  }
  preparaLineas();
}

ImagenPatrones ImagenPatrones::desdeFichero(std::string bytes) {
  // Each line is unscrambled on its own, in place.
  ImagenPatrones im;
  im.texto_ = std::move(bytes);
  const auto tramos = tramosDeLineas(im.texto_);
  im.lineas_.reserve(tramos.size());
  for (const auto& t : tramos) {
    im.lineas_.push_back({t.inicio, t.largo});
    decodificaEn(im.texto_.data() + t.inicio, t.largo);
  }
  im.preparaLineas();
  return im;
}

void ImagenPatrones::preparaLineas() {
  // The patterns that hold an inverted sign get a copy after the lines; room for them
  // is made at once, so the normalised block is never copied to grow.
  std::size_t copias = 0;
  for (const auto& l : lineas_) {
    const std::string_view c = contenidoDe(texto(l));
    if (patronConSigno(c)) copias += c.size();
  }
  normal_.reserve(texto_.size() + copias);
  normal_.assign(texto_);
  normalizaEn(normal_);
  for (auto& l : lineas_) {
    // Normalising keeps every byte where it was, so the content's pattern lies at the
    // same place in the normalised line.
    const std::string_view c = contenidoDe(texto(l));
    const std::size_t dentro = c.empty() ? 0 : static_cast<std::size_t>(c.data() - texto_.data());
    const VistaPatron v = vistaPatron({normal_.data() + dentro, c.size()});
    l.tipo = v.tipo;
    l.inicioContenido =
        v.texto.empty() ? 0 : static_cast<std::size_t>(v.texto.data() - normal_.data());
    l.largoContenido = v.texto.size();
    if (patronConSigno(c)) sinSignosInvertidos(l);
  }
  indexa();
  recogeNoSignificativas();
}

void ImagenPatrones::sinSignosInvertidos(Linea& l) {
  // The engine compares a line without its inverted signs; in a pattern such a sign
  // marks where a word starts, so "*¿eres *" is looked for as "* eres *". The pattern
  // is copied so, and the line itself stays as it is.
  const std::size_t inicio = normal_.size();
  normal_.append(normal_, l.inicioContenido, l.largoContenido);
  std::replace_if(normal_.begin() + static_cast<std::ptrdiff_t>(inicio), normal_.end(),
                  esSignoInvertido, ' ');
  l.inicioContenido = inicio;
}

void ImagenPatrones::recogeNoSignificativas() {
  // The word list runs from its tag to its closing line or the end of the file.
  const std::string_view tag = seccion::kNoSignificativas.tag;
  const std::string cierre = cierreDe(tag);
  for (std::size_t i = primeraQueCoincide(tag) + 1; i < lineas_.size(); ++i) {
    const std::string_view t = texto(lineas_[i]);
    if (t == cierre) break;
    noSignificativas_.emplace(t);
  }
}

void ImagenPatrones::indexa() {
  for (std::size_t i = lineas_.size(); i-- > 0;) {
    const Linea& l = lineas_[i];
    if (!esEtiqueta(texto(l))) continue;
    porEtiqueta_[std::string(normal(l))] = i;
  }
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    const Linea& l = lineas_[i];
    if (esEtiqueta(texto(l))) porEtiquetaExacta_[std::string(texto(l))].push_back(i);
  }
  indexaIguales();
  indexaContenidos();
}

void ImagenPatrones::indexaIguales() {
  std::size_t iguales = 0;
  for (const auto& l : lineas_) iguales += l.tipo == Patron::Tipo::Igual;
  std::size_t casillas = 1;
  while (casillas < 2 * iguales) casillas *= 2;
  std::vector<std::uint32_t> casilla(lineas_.size(), Casillero::kNinguna);
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    if (lineas_[i].tipo != Patron::Tipo::Igual) continue;
    casilla[i] = static_cast<std::uint32_t>(huella(patron(lineas_[i])) & (casillas - 1));
  }
  porIgual_.llena(casilla, casillas);
}

void ImagenPatrones::indexaContenidos() {
  // A containment pattern is in the key only if each of its pieces is, so it is filed
  // under its rarest piece: the lists a lookup walks stay short.
  std::vector<std::uint32_t> frecuenciaDos(1u << 16, 0);
  std::vector<std::uint32_t> frecuenciaCuatro(1u << kBitsCuatro, 0);
  for (const auto& l : lineas_) {
    if (l.tipo != Patron::Tipo::Contiene) continue;
    const std::string_view p = patron(l);
    if (p.size() >= 4) {
      for (std::size_t j = 0; j + 4 <= p.size(); ++j) ++frecuenciaCuatro[cuatro(p, j)];
    } else {
      for (std::size_t j = 0; j + 1 < p.size(); ++j) ++frecuenciaDos[bigrama(p, j)];
    }
  }
  std::vector<std::uint32_t> uno(lineas_.size(), Casillero::kNinguna);
  std::vector<std::uint32_t> dos(lineas_.size(), Casillero::kNinguna);
  std::vector<std::uint32_t> cuatros(lineas_.size(), Casillero::kNinguna);
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    Linea& l = lineas_[i];
    if (l.tipo != Patron::Tipo::Contiene) continue;
    const std::string_view p = patron(l);
    if (p.size() == 1) {
      uno[i] = static_cast<unsigned char>(p[0]);
      continue;
    }
    l.rara = 0;
    l.pares = paresDe(p);
    if (p.size() >= 4) {
      for (std::size_t j = 1; j + 4 <= p.size(); ++j) {
        if (frecuenciaCuatro[cuatro(p, j)] < frecuenciaCuatro[cuatro(p, l.rara)]) l.rara = j;
      }
      cuatros[i] = cuatro(p, l.rara);
      continue;
    }
    for (std::size_t j = 1; j + 1 < p.size(); ++j) {
      if (frecuenciaDos[bigrama(p, j)] < frecuenciaDos[bigrama(p, l.rara)]) l.rara = j;
    }
    dos[i] = bigrama(p, l.rara);
  }
  porUno_.llena(uno, 256);
  hayUno_ =
      std::any_of(uno.begin(), uno.end(), [](std::uint32_t c) { return c != Casillero::kNinguna; });
  porDos_.llena(dos, 1u << 16);
  hayDos_ =
      std::any_of(dos.begin(), dos.end(), [](std::uint32_t c) { return c != Casillero::kNinguna; });
  porCuatro_.llena(cuatros, 1u << kBitsCuatro);
}

LineaPatrones ImagenPatrones::linea(std::size_t i) const {
  const Linea& l = lineas_[i];
  return {texto(l), normal(l), {l.tipo, patron(l)}};
}

std::size_t ImagenPatrones::primeraEntrada(std::string_view k, std::size_t desde,
                                           std::size_t hasta) const {
  std::size_t mejor = hasta;
  const auto casillaIgual = static_cast<std::size_t>(huella(k) & (porIgual_.casillas() - 1));
  for (const std::size_t i : porIgual_.desde(casillaIgual, desde)) {
    if (i >= mejor) break;
    if (patron(lineas_[i]) == k) {
      mejor = i;
      break;
    }
  }
  bool visto[256] = {};
  for (char c : hayUno_ ? k : std::string_view()) {
    const auto b = static_cast<unsigned char>(c);
    if (visto[b] || !porUno_.ocupada(b)) continue;
    visto[b] = true;
    const auto lista = porUno_.desde(b, desde);
    if (!lista.empty() && lista.front() < mejor) mejor = lista.front();
  }
  // Every place of the key where a pattern's rarest piece stands is where that pattern
  // would have to lie: one comparison of its length there tells.
  const std::uint64_t paresClave = paresDe(k);
  const auto busca = [&](const Casillero& casillero, unsigned casilla, std::size_t j) {
    for (const std::size_t i : casillero.desde(casilla, desde)) {
      if (i >= mejor) break;
      const Linea& l = lineas_[i];
      if (l.rara > j || j - l.rara + l.largoContenido > k.size()) continue;
      if ((l.pares & ~paresClave) != 0) continue;
      if (k.substr(j - l.rara, l.largoContenido) == patron(l)) {
        mejor = i;
        break;
      }
    }
  };
  // Most keys meet few occupied boxes: the bit of each is looked at before anything else.
  if (hayDos_) {
    for (std::size_t j = 0; j + 1 < k.size(); ++j) {
      if (porDos_.ocupada(bigrama(k, j))) busca(porDos_, bigrama(k, j), j);
    }
  }
  for (std::size_t j = 0; j + 4 <= k.size(); ++j) {
    if (porCuatro_.ocupada(cuatro(k, j))) busca(porCuatro_, cuatro(k, j), j);
  }
  return mejor;
}

std::size_t ImagenPatrones::siguienteIgual(std::string_view t, std::size_t desde) const {
  if (esEtiqueta(t)) {
    const auto it = porEtiquetaExacta_.find(t);
    if (it == porEtiquetaExacta_.end()) return lineas_.size();
    const auto p = std::lower_bound(it->second.begin(), it->second.end(), desde);
    return p == it->second.end() ? lineas_.size() : *p;
  }
  for (std::size_t i = desde; i < lineas_.size(); ++i) {
    if (texto(lineas_[i]) == t) return i;
  }
  return lineas_.size();
}

std::size_t ImagenPatrones::primeraQueCoincide(std::string_view tag) const {
  const TextoNormalizado t(tag);
  const VistaPatron p = vistaPatron(t.vista());
  if (p.tipo == Patron::Tipo::Igual && esEtiqueta(p.texto)) {
    const auto it = porEtiqueta_.find(p.texto);
    return it == porEtiqueta_.end() ? lineas_.size() : it->second;
  }
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    if (coincide(p, normal(lineas_[i]))) return i;
  }
  return lineas_.size();
}

bool ImagenPatrones::esNoSignificativa(std::string_view palabra) const {
  return noSignificativas_.find(palabra) != noSignificativas_.end();
}

}  // namespace zuk
