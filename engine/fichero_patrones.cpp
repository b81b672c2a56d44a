#include "engine/fichero_patrones.h"

#include <algorithm>

#include "engine/codificador.h"
#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"

namespace zuk {

std::string TratarLinea(std::string_view linea) {
  const auto k = linea.find('>');
  if (k == std::string_view::npos) return {};
  // The content starts after the k-th character (1-based k = index + 1) and leaves out
  // the last k + 1 characters.
  const std::size_t inicio = k + 1;
  const std::size_t quita = k + 2;
  if (linea.size() < inicio + quita) return {};
  return std::string(linea.substr(inicio, linea.size() - inicio - quita));
}

Patron preparaPatron(std::string_view patron) {
  Patron p;
  p.texto = normaliza(patron);
  if (!p.texto.empty() && p.texto.front() == '*') {
    p.texto = p.texto.size() >= 2 ? p.texto.substr(1, p.texto.size() - 2) : std::string();
    // The empty text is never found.
    p.tipo = p.texto.empty() ? Patron::Tipo::Nunca : Patron::Tipo::Contiene;
  } else {
    p.tipo = Patron::Tipo::Igual;
  }
  return p;
}

bool coincide(const Patron& patron, std::string_view textoNormalizado) {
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

bool ComprobarCadena(std::string_view texto, std::string_view patron) {
  return coincide(preparaPatron(patron), normaliza(texto));
}

std::string cierreDe(std::string_view apertura) {
  std::string s(apertura);
  if (!s.empty()) s.insert(1, "/");
  return s;
}

namespace {

constexpr std::string_view kNoSignificativas = "<palabrasnosignificativas>";

}  // namespace

ImagenPatrones::ImagenPatrones(std::vector<std::string> lineas) {
  lineas_.reserve(lineas.size());
  for (auto& l : lineas) {
    LineaPatrones lp;
    lp.normalizada = normaliza(l);
    lp.contenido = preparaPatron(TratarLinea(l));
    lp.texto = std::move(l);
    lineas_.push_back(std::move(lp));
  }
  for (std::size_t i = lineas_.size(); i-- > 0;) {
    primeraPorNormalizada_[lineas_[i].normalizada] = i;
  }
  indexa();
  // The word list runs from its tag to its closing line or the end of the file.
  const std::string cierre = cierreDe(kNoSignificativas);
  for (std::size_t i = primeraQueCoincide(kNoSignificativas) + 1; i < lineas_.size(); ++i) {
    if (lineas_[i].texto == cierre) break;
    noSignificativas_.insert(lineas_[i].texto);
  }
}

namespace {

unsigned bigrama(std::string_view t, std::size_t i) {
  return static_cast<unsigned>(static_cast<unsigned char>(t[i])) << 8 |
         static_cast<unsigned char>(t[i + 1]);
}

// The first position of the list from desde on, or nothing.
const std::size_t* desdePosicion(const std::vector<std::size_t>& v, std::size_t desde) {
  const auto it = std::lower_bound(v.begin(), v.end(), desde);
  return it == v.end() ? nullptr : &*it;
}

}  // namespace

void ImagenPatrones::indexa() {
  // A containment pattern is in the key only if each of its byte pairs is, so it is
  // filed under its rarest pair: the lists a lookup walks stay short.
  std::unordered_map<unsigned, std::size_t> frecuencia;
  for (const auto& l : lineas_) {
    const Patron& p = l.contenido;
    if (p.tipo != Patron::Tipo::Contiene) continue;
    for (std::size_t j = 0; j + 1 < p.texto.size(); ++j) ++frecuencia[bigrama(p.texto, j)];
  }
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    const Patron& p = lineas_[i].contenido;
    porTexto_[lineas_[i].texto].push_back(i);
    if (p.tipo == Patron::Tipo::Igual) {
      porIgual_[p.texto].push_back(i);
    } else if (p.tipo == Patron::Tipo::Contiene && p.texto.size() == 1) {
      porUno_[static_cast<unsigned char>(p.texto[0])].push_back(i);
    } else if (p.tipo == Patron::Tipo::Contiene) {
      unsigned rara = bigrama(p.texto, 0);
      for (std::size_t j = 1; j + 1 < p.texto.size(); ++j) {
        const unsigned b = bigrama(p.texto, j);
        if (frecuencia[b] < frecuencia[rara]) rara = b;
      }
      porDos_[rara].push_back(i);
    }
  }
}

std::size_t ImagenPatrones::primeraEntrada(std::string_view k, std::size_t desde,
                                           std::size_t hasta) const {
  std::size_t mejor = hasta;
  const auto toma = [&](const std::size_t* i) {
    if (i && *i < mejor) mejor = *i;
  };
  if (const auto it = porIgual_.find(std::string(k)); it != porIgual_.end()) {
    toma(desdePosicion(it->second, desde));
  }
  bool visto[256] = {};
  for (char c : k) {
    const auto b = static_cast<unsigned char>(c);
    if (visto[b]) continue;
    visto[b] = true;
    if (const auto it = porUno_.find(b); it != porUno_.end()) toma(desdePosicion(it->second, desde));
  }
  for (std::size_t j = 0; j + 1 < k.size(); ++j) {
    // A pair the key repeats was looked at already.
    if (std::string_view(k.data(), j + 1).find(k.substr(j, 2)) != std::string_view::npos) continue;
    const auto it = porDos_.find(bigrama(k, j));
    if (it == porDos_.end()) continue;
    const auto& v = it->second;
    for (auto i = std::lower_bound(v.begin(), v.end(), desde); i != v.end() && *i < mejor; ++i) {
      if (k.find(lineas_[*i].contenido.texto) != std::string_view::npos) {
        mejor = *i;
        break;
      }
    }
  }
  return mejor;
}

std::size_t ImagenPatrones::siguienteIgual(std::string_view texto, std::size_t desde) const {
  const auto it = porTexto_.find(std::string(texto));
  if (it == porTexto_.end()) return lineas_.size();
  const std::size_t* i = desdePosicion(it->second, desde);
  return i ? *i : lineas_.size();
}

std::size_t ImagenPatrones::primeraQueCoincide(std::string_view tag) const {
  const Patron p = preparaPatron(tag);
  if (p.tipo == Patron::Tipo::Igual) {
    const auto it = primeraPorNormalizada_.find(p.texto);
    return it == primeraPorNormalizada_.end() ? lineas_.size() : it->second;
  }
  for (std::size_t i = 0; i < lineas_.size(); ++i) {
    if (coincide(p, lineas_[i].normalizada)) return i;
  }
  return lineas_.size();
}

bool ImagenPatrones::esNoSignificativa(std::string_view palabra) const {
  return noSignificativas_.count(std::string(palabra)) > 0;
}

std::shared_ptr<const ImagenPatrones> FicheroPatrones::abre(const std::string& ruta) {
  auto imagen = cache_.obtiene(ruta, [](std::string bytes) {
    auto lineas = partirLineas(bytes);
    for (auto& l : lineas) l = decodifica(l);
    return ImagenPatrones(std::move(lineas));
  });
  if (!imagen) throw ErrorLectura("No se puede leer el fichero de patrones " + desdeUtf8(ruta) + ".");
  return imagen;
}

const LineaPatrones& LectorPatrones::lee() {
  static const LineaPatrones kVacia{};
  if (alFinal()) return kVacia;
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
  const std::size_t n = imagen.size();
  const std::size_t desde = lector.posicion();
  if (desde + 1 >= n) {
    lector.situa(n);
    return false;
  }
  const std::size_t cierreEn = imagen.siguienteIgual(cierre, desde);
  const std::size_t limite = std::min(cierreEn, n - 1);
  const std::size_t i = imagen.primeraEntrada(normaliza(clave), desde, limite);
  if (i < limite) {
    lector.situa(i + 1);
    return true;
  }
  lector.situa(limite + 1);
  return false;
}

namespace {

std::string convierte(const std::string& dir, std::string_view origen, std::string_view destino,
                      std::string (*paso)(std::string_view)) {
  const std::string rutaOrigen = dir + "/" + std::string(origen);
  const std::string rutaDestino = dir + "/" + std::string(destino);
  const auto datos = leeFichero(rutaOrigen, kMaxPatrones);
  if (!datos) return "No se puede leer el fichero " + desdeUtf8(rutaOrigen) + ".";
  auto lineas = partirLineas(*datos);
  if (lineas.empty()) lineas.emplace_back();
  for (auto& l : lineas) l = paso(l);
  if (!escribeFichero(rutaDestino, unirLineas(lineas))) {
    return "No se puede escribir el fichero " + desdeUtf8(rutaDestino) + ".";
  }
  return {};
}

}  // namespace

std::string convierteCod(const std::string& dir) {
  return convierte(dir, "botnc.qzml", "bot.qzml", codifica);
}

std::string convierteDecod(const std::string& dir) {
  return convierte(dir, "bot.qzml", "botnc.qzml", decodifica);
}

}  // namespace zuk
