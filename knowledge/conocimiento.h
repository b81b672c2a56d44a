// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The knowledge store: the knowledge grid and everything that reads or writes it.
//
//   built-in tables ─┐                          ┌─ buscaconcepto  (engine)
//   zuk.ini ─────────┼─ cargadatos → datafrase2 ┼─ aalmacenacad, asimila (engine)
//                    │                          ├─ saca, sacatema (front end, engine)
//   zuk.ini ◄────────┴──────── descargadatos ◄──┴─ guardaexplicacion (dispatcher)
//
// Sayings go out through the Escritor; the voice list and the keyring come from the
// PlataformaConocimiento; every random draw comes from the one Aleatorio. The store
// keeps references to all of them and to the settings and the awaited explanation, which
// must outlive it.
// Everything runs on the user-interface thread. Nothing here throws: operations that
// can fail return the empty text on success or a Spanish sentence (Windows-1252).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "engine/lematizador.h"
#include "engine/vida.h"
#include "knowledge/ajustes.h"
#include "knowledge/datafrase2.h"
#include "knowledge/escritor.h"
#include "knowledge/estadisticas.h"
#include "knowledge/indice_conceptos.h"
#include "knowledge/plataforma_conocimiento.h"

namespace zuk {

class Conocimiento {
 public:
  // dirdatos is the data directory, holding zuk.ini and log.zuk.
  Conocimiento(Ajustes& ajustes, Aprendizaje& aprendizaje, Aleatorio& azar, Escritor& escritor,
               PlataformaConocimiento& plataforma, std::string dirdatos);

  Conocimiento(const Conocimiento&) = delete;
  Conocimiento& operator=(const Conocimiento&) = delete;

  Datafrase2& datafrase2() { return grid_; }
  const Datafrase2& datafrase2() const { return grid_; }

  // --- Reply sets ---------------------------------------------------------------
  // Writes one reply, drawn uniformly, of the set whose header line equals cabecera
  // exactly ("[cambia.dat]"). A header missing from the table writes nothing and draws
  // nothing.
  void saca(std::string_view cabecera);
  // Draws 0..7: 0-3 an invitation of "[tema.dat]"; 4-5 the most recent unanswered
  // question (said, removed from column 6, and made claveaprende with modoaprende on),
  // or an invitation when there is none; 6-7 nothing.
  void sacatema();

  // --- Concepts and learning ----------------------------------------------------
  // The first row of column 5 with a key word (see IndiceConceptos) that is clave, or
  // the same word in another form through the lematizador, has its text before the
  // "[" written unchanged; true then. A word inside a longer key word does not match
  // ("mesa" finds no "promesa"). Rows without "[" never answer; an empty clave matches
  // nothing. The cost does not grow with the number of rows.
  bool buscaconcepto(std::string_view clave);
  // Spanish morphology for the concept lookup, when the front end has it; nullptr (the
  // default) matches a key only as written. Not owned: it must outlive the store.
  void ponLematizador(const Lematizador* lematizador);
  // claveaprende := texto; nothing else.
  void aalmacenacad(std::string_view texto);
  // Appends texto to column 6 when it holds "?", else to column 7. Says nothing.
  void asimila(std::string_view texto);
  // Stores the user's explanation of claveaprende as a learned concept: appends
  // cambiame(linea, false) + "[" + claveaprende to column 5, with every "[" of the
  // explanation stored as "(" and every "]" as ")", since "[" is where a concept's text
  // ends and its keywords begin. REQUIRES: linea is the
  // dispatcher's prepared line, normaliza(" " + line + " "). The dispatcher then says a
  // reply of "[aprende.dat]" and clears claveaprende and modoaprende.
  void guardaexplicacion(std::string_view linea);

  // The front end's keyword picker: the first word of texto, split at the keyword
  // separators, that is not one of the known words of column 4 (exact comparison).
  std::string sacaclaves(std::string_view texto) const;
  bool esConocida(std::string_view palabra) const;

  // --- Settings and knowledge file ------------------------------------------------
  // Start-up: fills columns 4 and 5 from the built-in tables (progress 10 ... 100),
  // creates dirdatos/zuk.ini with the 26 default lines when it is missing, and reads it
  // into the settings and the grid. A file that ends early keeps what was read (settings
  // not reached keep their fresh-file values, lists not reached stay empty); every
  // column keeps its end row. When the file cannot be read or created, the fresh-file
  // values are used and a Spanish sentence says what happened.
  std::string cargadatos(const std::function<void(int)>& progreso = {});
  // Shutdown: writes the settings and the learned knowledge back to dirdatos/zuk.ini,
  // replacing it atomically (mode 0600). Writes nothing when the file does not exist,
  // and does not replace a file that could not be read at start-up (which is reported).
  // On failure the old file stays and the sentence says why.
  //
  //
  // The POP3 password: line 7 is left empty while the keyring holds clavepop, and holds
  // the password itself where no keyring took it (the file is the owner's alone). The
  // save never asks the keyring anything.
  std::string descargadatos();

  // The keyring, asked only where there is a password, and never waited for. Loading
  // an empty line 7 looks the password up (it fills clavepop when it arrives, unless
  // the password was changed meanwhile); a password on line 7 (a file from before the
  // keyring, or from a session without one) stays there and is not asked about: a
  // keyring may greet a first store with a dialog, which only the user's own change
  // should bring. After the configuration panel stored its fields, guardaClavePop
  // hands a changed password to the keyring, or removes it from there when there is
  // no password any more. Where no keyring answers, the platform's notice says once
  // where the password is kept.
  void guardaClavePop();
  // A password worth keeping: neither empty nor the fresh file's placeholder.
  static bool hayClave(std::string_view clave);

  // The voice switch ("Voz"): set by the voice rule when loading, read by the output
  // writer, changed by the configuration panel.
  bool vozActivada() const { return voz_; }
  void ponVozActivada(bool activa) { voz_ = activa; }

  // --- Statistics -------------------------------------------------------------------
  Estadisticas estadisticas() const;
  // Every counter but the experience, which needs the whole log read: what a refresh
  // after each line shows.
  Estadisticas contadores() const;
  int experiencia() const;

  const std::string& dirdatos() const { return dirdatos_; }
  // dirdatos + "/zuk.ini" and dirdatos + "/log.zuk".
  std::string rutaIni() const;
  std::string rutaLog() const;

 private:
  void aplicaValoresIniciales();
  // Reads the plain lines into the state and the grid; true when line 7 was reached.
  bool leeLineas(const std::vector<std::string>& lineas);
  // After loading an empty line 7: asks the keyring for the password.
  void consultaLlavero();
  void entregaAlLlavero(const std::string& clave);
  void sinLlavero();
  std::vector<std::string> lineasParaGuardar();
  std::string leeDatos(const std::function<void(int)>& progreso);
  void anticipaClaves() const;

  Ajustes& ajustes_;
  Aprendizaje& aprendizaje_;
  const std::string dirdatos_;
  Aleatorio& azar_;
  Escritor& escritor_;
  PlataformaConocimiento& plataforma_;
  const Lematizador* lematizador_ = nullptr;
  Datafrase2 grid_;
  std::vector<std::string> respuestas_;  // the reply-set table, line by line
  bool voz_ = false;
  bool ficheroIlegible_ = false;  // zuk.ini existed at start-up but could not be read
  // The index of column 5 as it stood at versionIndice_: rebuilt only after a change
  // it was not told of; a taught concept is added to it in place.
  const IndiceConceptos& indiceAlDia();
  IndiceConceptos indice_;
  std::optional<std::uint64_t> versionIndice_;
  // The keyring's side of the password: whether it holds claveLlavero_ for this data
  // directory (line 7 is then written empty), the password the last change left, and a
  // turn that every change advances, so that an answer about an older one is dropped.
  bool enLlavero_ = false;
  std::string claveLlavero_;
  std::string claveConocida_;
  unsigned turno_ = 0;
  bool avisadoSinLlavero_ = false;
  Vida vida_;  // declared last: answers after the store is gone are dropped
};

}  // namespace zuk
