// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/conocimiento.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/cp1252.h"
#include "engine/lineas.h"
#include "engine/normaliza.h"
#include "engine/preparacion.h"
#include "knowledge/ficheros_privados.h"
#include "knowledge/zuk_ini.h"
#include "resources/recursos.h"

namespace zuk {
namespace {

constexpr std::string_view kFinIncorporados = "....";
constexpr std::string_view kCabeceraTema = "[tema.dat]";

// The scrambled line, with every byte that would scramble into a line feed written as
// "?" instead: such bytes (a few control characters, at some positions) would split the
// line in two and shift every later field when the file is read back.
std::string cifraLinea(std::string_view plana) {
  // Most lines take the short way out. The loop below uses a position in the scrambled text as a
  // position in the plain one, so it relies on Encrypt giving one byte for each byte, in place.
  std::string cifrada = Encrypt(plana);
  if (cifrada.find('\n') == std::string::npos) return cifrada;
  std::string limpia(plana);
  for (std::size_t i = 0; i < cifrada.size(); ++i) {
    if (cifrada[i] == '\n') limpia[i] = '?';
  }
  return Encrypt(limpia);
}

// Each line is scrambled on its own and joined afterwards, so the line feeds stay readable:
// leeDatos splits the file first and decrypts line by line.
std::string cifra(const std::vector<std::string>& lineas) {
  std::vector<std::string> cifradas;
  cifradas.reserve(lineas.size());
  for (const auto& l : lineas) cifradas.push_back(cifraLinea(l));
  return unirLineas(cifradas);
}

constexpr std::size_t kCampos = 8;
// The fields of lines 2 to 9, in file order.
std::array<std::string*, kCampos> camposDe(Ajustes& a) {
  // This order is the file format: loading, saving and the initial values all walk it. Moving an
  // entry would read old files into the wrong settings, and kCampoClave must follow the password.
  // The pointers lead into the caller's Ajustes, so writing through them changes the live
  // settings.
  return {&a.nombres.nombreusuario, &a.nombres.nombrebot, &a.fondo.arrsegundo,
          &a.cuenta.servidorpop,    &a.cuenta.usuariopop, &a.cuenta.clavepop,
          &a.cuenta.estaratento,    &a.fondo.rotarfondo};
}
constexpr std::size_t kCampoClave = 5;

}  // namespace

Conocimiento::Conocimiento(Ajustes& ajustes, Aprendizaje& aprendizaje, Aleatorio& azar,
                           Escritor& escritor, PlataformaConocimiento& plataforma,
                           std::string dirdatos)
    : ajustes_(ajustes),
      aprendizaje_(aprendizaje),
      dirdatos_(std::move(dirdatos)),
      azar_(azar),
      escritor_(escritor),
      plataforma_(plataforma),
      respuestas_(partirLineas(recursos::tabla("respuestas"))) {}

// --- Reply sets ------------------------------------------------------------------

void Conocimiento::saca(std::string_view cabecera) {
  // A set is a header row, a row with its count and then that many replies. With the header at row
  // 10 and "3" at row 11, a draw of 0 speaks row 12 and a draw of 2 row 14. Only the first row
  // equal to the header is tried.
  for (std::size_t h = 0; h < respuestas_.size(); ++h) {
    if (respuestas_[h] != cabecera) continue;
    if (h + 1 >= respuestas_.size()) return;
    const std::string& cuenta = respuestas_[h + 1];
    int n = 0;
    const auto [fin, ec] = std::from_chars(cuenta.data(), cuenta.data() + cuenta.size(), n);
    // The whole row must be a number of at least 1: "0", "3 " or a word leaves the persona silent
    // rather than drawing from a bad range.
    if (ec != std::errc() || fin != cuenta.data() + cuenta.size() || n < 1) return;
    const std::size_t linea = h + 2 + static_cast<std::size_t>(azar_.sorteo(n));
    // A count larger than the rows that follow must not read past the table.
    if (linea < respuestas_.size()) escritor_.escribecad(respuestas_[linea]);
    return;
  }
}

// A draw up to 3 speaks a stock topic, 4 or 5 asks the last stored question, and anything higher
// says nothing. With no question stored, 4 and 5 fall back to a stock topic.
void Conocimiento::sacatema() {
  const int r = azar_.sorteo(8);
  if (r <= 3) {
    saca(kCabeceraTema);
  } else if (r <= 5) {
    const std::size_t f = grid_.fin(kColPreguntas);
    if (f == 0) {
      saca(kCabeceraTema);
      return;
    }
    const std::string pregunta = grid_.celda(kColPreguntas, f - 1);
    // The question becomes the key under which guardaexplicacion will file the explanation.
    aprendizaje_.modoaprende = true;
    aprendizaje_.claveaprende = pregunta;
    escritor_.escribecad(pregunta);
    // Writing the end mark over the last question shortens the list by one, so the same entry is
    // not asked again.
    grid_.ponCelda(kColPreguntas, f - 1, std::string(kFinArchiv));
  }
}

// --- Concepts and learning ---------------------------------------------------------

void Conocimiento::ponLematizador(const Lematizador* lematizador) {
  lematizador_ = lematizador;
  // The rows were indexed with the former morphology, so the next lookup must rebuild even though
  // the column itself has not changed.
  versionIndice_.reset();
}

// Rebuilds the index only when the concept column's version differs from the one last indexed;
// every lookup goes through here, so edits to the grid need no notice of their own.
const IndiceConceptos& Conocimiento::indiceAlDia() {
  if (versionIndice_ == grid_.version(kColConceptos)) return indice_;
  indice_.vacia();
  const std::size_t fin = grid_.fin(kColConceptos);
  for (std::size_t fila = 0; fila < fin; ++fila) {
    indice_.anade(fila, grid_.celda(kColConceptos, fila), lematizador_);
  }
  versionIndice_ = grid_.version(kColConceptos);
  return indice_;
}

bool Conocimiento::buscaconcepto(std::string_view clave) {
  const auto fila = indiceAlDia().busca(normaliza(clave), lematizador_);
  if (!fila) return false;
  const std::string& concepto = grid_.celda(kColConceptos, *fila);
  // A row reads explanation, "[", key: from "es un animal[perro" only "es un animal" is spoken.
  // Without a bracket find gives npos and the whole row is spoken.
  escritor_.escribecad(std::string_view(concepto).substr(0, concepto.find('[')));
  return true;
}

// Sets the key that the next guardaexplicacion writes after the bracket.
void Conocimiento::aalmacenacad(std::string_view texto) { aprendizaje_.claveaprende = texto; }

// Questions go where sacatema can later ask them; everything else joins the words list.
void Conocimiento::asimila(std::string_view texto) {
  const int columna = EsInterrogativa(texto) ? kColPreguntas : kColPalabras;
  grid_.anade(columna, std::string(texto));
}

void Conocimiento::guardaexplicacion(std::string_view linea) {
  std::string explicacion = cambiame(linea, false);
  // The first "[" of a row ends the explanation, so one typed by the user would cut the reply
  // short and spoil the key.
  std::replace(explicacion.begin(), explicacion.end(), '[', '(');
  std::replace(explicacion.begin(), explicacion.end(), ']', ')');
  // Asked before the row is added, since adding changes the version. An index that was current
  // takes just the new row; a stale one is left for indiceAlDia to rebuild whole.
  const bool indiceAlDia = versionIndice_ == grid_.version(kColConceptos);
  const std::size_t fila = grid_.fin(kColConceptos);
  grid_.anade(kColConceptos, explicacion + "[" + aprendizaje_.claveaprende);
  if (!indiceAlDia) return;
  indice_.anade(fila, grid_.celda(kColConceptos, fila), lematizador_);
  versionIndice_ = grid_.version(kColConceptos);
}

bool Conocimiento::esConocida(std::string_view palabra) const {
  const std::size_t fin = grid_.fin(kColConocidas);
  for (std::size_t fila = 0; fila < fin; ++fila) {
    if (grid_.celda(kColConocidas, fila) == palabra) return true;
  }
  return false;
}

std::string Conocimiento::sacaclaves(std::string_view texto) const {
  // The zuk:: is needed: without it the name would find this method instead of the free function.
  return zuk::sacaclaves(texto, [this](std::string_view w) { return esConocida(w); });
}

// --- Settings and knowledge file -----------------------------------------------------

std::string Conocimiento::rutaIni() const { return dirdatos_ + "/" + std::string(kNombreIni); }

std::string Conocimiento::rutaLog() const { return dirdatos_ + "/" + std::string(kNombreLog); }

void Conocimiento::aplicaValoresIniciales() {
  const auto iniciales = lineasIniciales();
  const auto campos = camposDe(ajustes_);
  // In the initial lines, 0 is the header, 1 to 8 are the fields, 9 is the voice and the
  // backgrounds start at 10.
  for (std::size_t k = 0; k < kCampos; ++k) *campos[k] = iniciales[1 + k];
  voz_ = false;
  for (std::size_t r = 0; r < kNumFondos; ++r) grid_.ponCelda(kColFondos, r, iniciales[10 + r]);
  grid_.reemplaza(kColAtajos, {});
  grid_.reemplaza(kColPreguntas, {});
  grid_.reemplaza(kColPalabras, {});
}

// The key words are handed over even when reading failed, since the built-in concepts are loaded
// by then.
std::string Conocimiento::cargadatos(const std::function<void(int)>& progreso) {
  std::string error = leeDatos(progreso);
  anticipaClaves();
  return error;
}

// Whatever the start loaded, the concept lookup asks the morphology about every key
// word the first time it runs: the answers can be worked out while the user reads the
// greeting.
void Conocimiento::anticipaClaves() const {
  if (!lematizador_) return;
  std::vector<std::string> palabras;
  const std::size_t fin = grid_.fin(kColConceptos);
  for (std::size_t fila = 0; fila < fin; ++fila) {
    for (std::string& p : IndiceConceptos::palabras(grid_.celda(kColConceptos, fila))) {
      palabras.push_back(std::move(p));
    }
  }
  lematizador_->anticipa(std::move(palabras));
}

std::string Conocimiento::leeDatos(const std::function<void(int)>& progreso) {
  ficheroIlegible_ = false;
  enLlavero_ = false;
  claveLlavero_.clear();
  // A new turn makes any keyring answer asked for before this load count for nothing.
  ++turno_;
  // Tables first, then initial values, then the file: leeLineas adds the user's concepts after the
  // ones already in the grid, and a file cut short keeps the initial values for what it lacks.
  llenaDesdeTablas(grid_, progreso);
  aplicaValoresIniciales();

  const std::string ruta = rutaIni();
  const std::string sigue = " Zuk sigue con los valores iniciales.";
  auto lectura = leeFicheroEntero(ruta, kMaxAjustes);
  // Only a file that is not there is created. Any other error may hide an existing file, which
  // must not be replaced by a fresh one.
  if (!lectura.datos && lectura.error == ENOENT) {
    const std::string error =
        escribeFicheroAtomico(ruta, cifra(lineasIniciales()), "No se pudo crear");
    if (!error.empty()) {
      leeLineas(lineasIniciales());
      claveConocida_ = ajustes_.cuenta.clavepop;
      return error + sigue;
    }
    lectura = leeFicheroEntero(ruta, kMaxAjustes);
  }
  if (!lectura.datos) {
    // Makes descargadatos refuse to save, so the initial values never overwrite a file that could
    // not be read.
    ficheroIlegible_ = true;
    leeLineas(lineasIniciales());
    claveConocida_ = ajustes_.cuenta.clavepop;
    return "No se pudo leer " + desdeUtf8(ruta) + ": " + motivoError(lectura.error) + "." + sigue;
  }

  std::vector<std::string> lineas;
  for (const auto& l : partirLineas(*lectura.datos)) lineas.push_back(Decrypt(l));
  if (leeLineas(lineas)) consultaLlavero();
  // The starting point guardaClavePop compares with: a password just loaded must not look like one
  // the user changed.
  claveConocida_ = ajustes_.cuenta.clavepop;
  return {};
}

// Returns whether the password line was read, not whether the file was complete. Running out of
// lines at any point simply stops, keeping what was stored so far.
bool Conocimiento::leeLineas(const std::vector<std::string>& lineas) {
  std::size_t i = 0;
  const auto lee = [&]() -> const std::string* {
    return i < lineas.size() ? &lineas[i++] : nullptr;
  };
  // Stores lines from fila on until the one that reads "FinArchiv", which becomes the
  // end row; at the end of the file the end row goes where the next line would have.
  const auto leeLista = [&](int columna, std::size_t fila) {
    for (;;) {
      const std::string* l = lee();
      if (!l) {
        grid_.ponCelda(columna, fila, std::string(kFinArchiv));
        return false;
      }
      grid_.ponCelda(columna, fila, *l);
      if (*l == kFinArchiv) return true;
      ++fila;
    }
  };

  bool claveLeida = false;
  if (!lee()) return claveLeida;
  const auto campos = camposDe(ajustes_);
  for (std::size_t k = 0; k < kCampos; ++k) {
    const std::string* l = lee();
    if (!l) return claveLeida;
    *campos[k] = *l;
    if (k == kCampoClave) claveLeida = true;
  }

  const std::string* voz = lee();
  if (!voz) return claveLeida;
  voz_ = false;
  // The voice comes on only if the platform offers one; otherwise it stays off, and the next save
  // writes "nohabla".
  if (*voz == "habla") {
    const auto voces = plataforma_.voces();
    if (!voces.empty()) {
      plataforma_.seleccionaVoz(voces.front());
      voz_ = true;
    }
  }

  for (std::size_t r = 0; r < kNumFondos; ++r) {
    const std::string* l = lee();
    if (!l) return claveLeida;
    grid_.ponCelda(kColFondos, r, *l);
  }

  if (!leeLista(kColAtajos, 0)) return claveLeida;
  // Steps over the header between two lists without checking its text; only its place matters.
  if (!lee()) return claveLeida;
  // Starts at the end row, so the first concept read replaces the end mark and the earlier rows
  // stay.
  if (!leeLista(kColConceptos, grid_.fin(kColConceptos))) return claveLeida;
  if (!lee()) return claveLeida;
  if (!leeLista(kColPreguntas, 0)) return claveLeida;
  if (!lee()) return claveLeida;
  leeLista(kColPalabras, 0);
  return claveLeida;
}

bool Conocimiento::hayClave(std::string_view clave) {
  return !clave.empty() && clave != kClavePopInicial;
}

void Conocimiento::consultaLlavero() {
  // An empty line 7: the keyring holds the password, and keeps it while its answer is
  // awaited. A password on line 7 stays there until it changes.
  if (!ajustes_.cuenta.clavepop.empty()) return;
  enLlavero_ = true;
  plataforma_.leeClavePop(
      dirdatos_, vida_.guarda([this, turno = turno_](RespuestaLlavero r, std::string leida) {
        // The settings were reloaded or the password changed while waiting, and a late answer must
        // not undo that.
        if (turno != turno_) return;
        if (r == RespuestaLlavero::noEsta) enLlavero_ = false;
        if (r != RespuestaLlavero::hecho) return;
        claveLlavero_ = leida;
        ajustes_.cuenta.clavepop = leida;
        claveConocida_ = std::move(leida);
      }));
}

void Conocimiento::entregaAlLlavero(const std::string& clave) {
  auto alGuardar = [this, turno = turno_, clave](RespuestaLlavero r) {
    if (turno != turno_) return;
    if (r == RespuestaLlavero::hecho) {
      enLlavero_ = !clave.empty();  // stored, or removed
      claveLlavero_ = clave;
    } else if (hayClave(clave)) {
      sinLlavero();
    }
  };
  plataforma_.guardaClavePop(dirdatos_, clave, vida_.guarda(std::move(alGuardar)));
}

void Conocimiento::sinLlavero() {
  if (avisadoSinLlavero_) return;
  avisadoSinLlavero_ = true;
  const std::string donde = desdeUtf8(rutaIni());
  // The literal is split after \xF1 because the next letter, "a", is a hexadecimal digit and would
  // be read as part of the escape.
  plataforma_.avisa(
      "No encuentro el llavero del escritorio: guardo la contrase\xF1"
      "a del correo en la l\xEDnea 7 de " +
      donde + ", que solo t\xFA puedes leer.");
}

void Conocimiento::guardaClavePop() {
  const std::string& clave = ajustes_.cuenta.clavepop;
  // An unchanged password costs no keyring request, so this can be called without first checking
  // for a change.
  if (clave == claveConocida_) return;
  claveConocida_ = clave;
  ++turno_;
  if (hayClave(clave)) {
    enLlavero_ = false;
    entregaAlLlavero(clave);
  } else if (enLlavero_) {
    enLlavero_ = false;
    entregaAlLlavero("");
  }
}

std::vector<std::string> Conocimiento::lineasParaGuardar() {
  const std::string& clave = ajustes_.cuenta.clavepop;
  // No password is kept as the fresh file's placeholder: an empty line 7 would send the
  // next start to the keyring.
  const std::string lineaClave = enLlavero_ && clave == claveLlavero_ ? std::string()
                                 : clave.empty() ? std::string(kClavePopInicial)
                                                 : clave;

  const std::string fin(kFinArchiv);
  std::vector<std::string> l;
  l.emplace_back(kCabeceraConfiguracion);
  const auto campos = camposDe(ajustes_);
  for (std::size_t k = 0; k < kCampos; ++k) {
    l.push_back(k == kCampoClave ? lineaClave : *campos[k]);
  }
  l.emplace_back(voz_ ? "habla" : "nohabla");
  for (std::size_t r = 0; r < kNumFondos; ++r) l.push_back(grid_.celda(kColFondos, r));

  for (auto& atajo : grid_.filas(kColAtajos)) l.push_back(std::move(atajo));
  l.push_back(fin);

  l.emplace_back(kCabeceraConceptos);
  const std::size_t finConceptos = grid_.fin(kColConceptos);
  std::size_t fila = 0;
  while (fila < finConceptos && grid_.celda(kColConceptos, fila) != kFinIncorporados) ++fila;
  // Steps over the "...." mark and writes what follows: with the mark at row 200 and the end at
  // 203, rows 201 and 202. Without a mark nothing is written.
  for (++fila; fila < finConceptos; ++fila) l.push_back(grid_.celda(kColConceptos, fila));
  l.push_back(fin);

  l.emplace_back(kCabeceraPreguntas);
  for (auto& p : grid_.filas(kColPreguntas)) l.push_back(std::move(p));
  l.push_back(fin);

  l.emplace_back(kCabeceraPalabras);
  for (auto& p : grid_.filas(kColPalabras)) l.push_back(std::move(p));
  l.push_back(fin);
  return l;
}

std::string Conocimiento::descargadatos() {
  const std::string ruta = rutaIni();
  if (const int ajena = rutaAjena(ruta)) {
    return "No se pudo guardar " + desdeUtf8(ruta) + ": " + motivoError(ajena) + ".";
  }
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) {
    // A file removed while the program runs is not created again, and that counts as no error.
    if (errno == ENOENT) return {};
    return "No se pudo guardar " + desdeUtf8(ruta) + ": " + motivoError(errno) + ".";
  }
  if (ficheroIlegible_) {
    return "No se guard\xF3 " + desdeUtf8(ruta) +
           ": no se pudo leer al arrancar y se conserva tal como estaba.";
  }
  const std::string error = escribeFicheroAtomico(ruta, cifra(lineasParaGuardar()));
  if (!error.empty()) return error + " Se conserva el zuk.ini anterior.";
  return {};
}

// --- Statistics --------------------------------------------------------------------

Estadisticas Conocimiento::estadisticas() const {
  Estadisticas e = contadores();
  e.experiencia = experiencia();
  return e;
}

int Conocimiento::experiencia() const {
  // The log's first line is not counted: 3 lines give 2, while an absent, empty or one-line log
  // gives 0.
  const auto lineas = cuentaLineas(rutaLog());
  return lineas && *lineas > 1 ? static_cast<int>(*lineas - 1) : 0;
}

Estadisticas Conocimiento::contadores() const {
  Estadisticas e;
  const std::size_t fin = grid_.fin(kColConceptos);
  e.conocidos = static_cast<int>(fin);
  std::size_t marca = 0;
  while (marca < fin && grid_.celda(kColConceptos, marca) != kFinIncorporados) ++marca;
  // With the mark at row 195 and the end at 200 this gives 4. The test for a missing mark keeps
  // the unsigned subtraction from wrapping round.
  const std::size_t aprendidos = marca < fin ? fin - marca - 1 : 0;
  e.adquiridos = static_cast<int>(aprendidos) - 1;
  e.sinRespuesta = static_cast<int>(grid_.fin(kColPreguntas));
  e.noReconocidas = static_cast<int>(grid_.fin(kColPalabras));
  e.version = "Versi\xF3n: " + std::string(kTextoVersion.substr(0, 5));
  return e;
}

}  // namespace zuk
