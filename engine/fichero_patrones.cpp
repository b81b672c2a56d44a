// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fichero_patrones.h"

#include <algorithm>
#include <cstring>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "resources/frases.h"

namespace zuk {

std::string_view contenidoDe(std::string_view linea) {
  const auto k = linea.find('>');
  if (k == std::string_view::npos) return {};
  // The content starts after the k-th character (1-based k = index + 1) and leaves out
  // the last k + 1 characters.
  const std::size_t inicio = k + 1;
  const std::size_t quita = k + 2;
  if (linea.size() < inicio + quita) return {};
  return linea.substr(inicio, linea.size() - inicio - quita);
}

std::string TratarLinea(std::string_view linea) { return std::string(contenidoDe(linea)); }

VistaPatron vistaPatron(std::string_view p) {
  if (p.empty() || p.front() != '*') return {Patron::Tipo::Igual, p};
  const std::string_view dentro = p.size() >= 2 ? p.substr(1, p.size() - 2) : std::string_view();
  // The empty text is never found.
  return {dentro.empty() ? Patron::Tipo::Nunca : Patron::Tipo::Contiene, dentro};
}

Patron preparaPatron(std::string_view patron) {
  const std::string normal = normaliza(patron);
  const VistaPatron v = vistaPatron(normal);
  return {v.tipo, std::string(v.texto)};
}

bool coincide(VistaPatron patron, std::string_view textoNormalizado) {
  switch (patron.tipo) {
    case Patron::Tipo::Igual:
      return textoNormalizado == patron.texto;
    case Patron::Tipo::Contiene:
      return textoNormalizado.find(patron.texto) != std::string_view::npos;
    case Patron::Tipo::Nunca:
      return false;
  }
  return false;
}

bool coincide(const Patron& patron, std::string_view textoNormalizado) {
  return coincide(VistaPatron{patron.tipo, patron.texto}, textoNormalizado);
}

bool ComprobarCadena(std::string_view texto, std::string_view patron) {
  return coincide(preparaPatron(patron), normaliza(texto));
}

std::string cierreDe(std::string_view apertura) {
  if (apertura.empty()) return {};
  std::string s;
  s.reserve(apertura.size() + 1);
  s += apertura.front();
  s += '/';
  s += apertura.substr(1);
  return s;
}

void Casillero::llena(const std::vector<std::uint32_t>& casillaDe, std::size_t casillas) {
  inicio_.assign(casillas + 1, 0);
  for (const auto c : casillaDe) {
    if (c != kNinguna) ++inicio_[c + 1];
  }
  for (std::size_t c = 0; c < casillas; ++c) inicio_[c + 1] += inicio_[c];
  lineas_.resize(inicio_[casillas]);
  ocupadas_.assign((casillas + 63) / 64, 0);
  for (std::size_t c = 0; c < casillas; ++c) {
    if (inicio_[c + 1] > inicio_[c]) ocupadas_[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  // Each box's next free place, kept in inicio_ itself while filling: it ends one box on.
  for (std::size_t i = 0; i < casillaDe.size(); ++i) {
    if (casillaDe[i] != kNinguna) lineas_[inicio_[casillaDe[i]]++] = static_cast<std::uint32_t>(i);
  }
  for (std::size_t c = casillas; c > 0; --c) inicio_[c] = inicio_[c - 1];
  inicio_[0] = 0;
}

namespace {

constexpr std::string_view kNoSignificativas = "<palabrasnosignificativas>";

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
  const std::string cierre = cierreDe(kNoSignificativas);
  for (std::size_t i = primeraQueCoincide(kNoSignificativas) + 1; i < lineas_.size(); ++i) {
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

std::shared_ptr<const ImagenPatrones> FicheroPatrones::abre(const std::string& ruta) {
  auto imagen = cache_.obtiene(
      ruta, [](std::string bytes) { return ImagenPatrones::desdeFichero(std::move(bytes)); });
  if (!imagen) {
    throw ErrorLectura(frase(Frase::errorPatrones, {desdeUtf8(ruta)}));
  }
  return imagen;
}

LineaPatrones LectorPatrones::lee() {
  if (alFinal()) return {};
  return imagen_->linea(pos_++);
}

bool BuscarEnFicheroCategoria(LectorPatrones& lector, std::string_view tag) {
  const std::size_t i = lector.imagen().primeraQueCoincide(tag);
  if (i >= lector.imagen().size()) {
    lector.situa(lector.imagen().size());
    return false;
  }
  lector.situa(i + 1);
  return true;
}

bool BuscarPatronEnFichero(LectorPatrones& lector, std::string_view clave,
                           std::string_view cierre) {
  // Line by line: the closing tag ends the search, and so does the file's last line,
  // which is read but never examined. The image's index finds the same first entry.
  const ImagenPatrones& imagen = lector.imagen();
  const std::size_t desde = lector.posicion();
  if (desde + 1 >= imagen.size()) {
    lector.situa(imagen.size());
    return false;
  }
  return BuscarPatronAntesDe(lector, clave, imagen.siguienteIgual(cierre, desde));
}

bool BuscarPatronAntesDe(LectorPatrones& lector, std::string_view clave, std::size_t cierreEn) {
  const ImagenPatrones& imagen = lector.imagen();
  const std::size_t n = imagen.size();
  const std::size_t desde = lector.posicion();
  if (desde + 1 >= n) {
    lector.situa(n);
    return false;
  }
  const std::size_t limite = std::min(cierreEn, n - 1);
  const TextoNormalizado k(clave);
  const std::size_t i = imagen.primeraEntrada(k.vista(), desde, limite);
  if (i < limite) {
    lector.situa(i + 1);
    return true;
  }
  lector.situa(limite + 1);
  return false;
}

namespace {

std::string convierte(const std::string& dir, std::string_view origen, std::string_view destino,
                      std::string (*paso)(std::string_view), std::string* aviso = nullptr) {
  const std::string rutaOrigen = dir + "/" + std::string(origen);
  const std::string rutaDestino = dir + "/" + std::string(destino);
  const auto datos = leeFichero(rutaOrigen, kMaxPatrones);
  if (!datos) return "No se puede leer el fichero " + desdeUtf8(rutaOrigen) + ".";
  auto lineas = partirLineas(*datos);
  if (lineas.empty()) lineas.emplace_back();
  if (aviso && esUtf8NoAscii(*datos)) {
    for (auto& l : lineas) l = desdeUtf8(l);
    *aviso = desdeUtf8(rutaOrigen) + " estaba guardado en UTF-8: lo he pasado a Windows-1252.";
    if (!representableEnCp1252(*datos)) {
      *aviso += " Los caracteres que Windows-1252 no tiene han quedado fuera.";
    }
  }
  for (auto& l : lineas) l = paso(l);
  if (!escribeFichero(rutaDestino, unirLineas(lineas))) {
    return "No se puede escribir el fichero " + desdeUtf8(rutaDestino) + ".";
  }
  return {};
}

}  // namespace

std::string convierteCod(const std::string& dir, std::string& aviso) {
  aviso.clear();
  return convierte(dir, "botnc.qzml", "bot.qzml", codifica, &aviso);
}

std::string convierteDecod(const std::string& dir) {
  return convierte(dir, "bot.qzml", "botnc.qzml", decodifica);
}

}  // namespace zuk
