// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation engine: a user line in, at most one reply out.
//
//   line -> Motor (cascade) -> AccesoXML / concepts / dictionary / learning / topic
//        -> Imprime (added phrase, variables, normalisation) -> owner's escribecad
//
// The engine holds no knowledge of its own: it reads the pattern file of its directory
// (dirtrabajo, given at construction) afresh for every line, once whatever the number of
// lookups, and the dictionary at every use, and reaches the concept store, the filing of
// what it did not understand, the topic step and the output writer through
// PropietarioMotor. Every draw goes through the application's one Aleatorio.
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/aleatorio.h"
#include "engine/aprendizaje.h"
#include "engine/diccionario.h"
#include "engine/fichero_patrones.h"
#include "engine/formato_patrones.h"
#include "engine/lector_patrones.h"
#include "engine/lematizador.h"
#include "engine/propietario_motor.h"
#include "engine/recientes.h"
#include "engine/tono.h"
#include "engine/vigia_ficheros.h"
#include "resources/frases.h"

namespace zuk {

// Which step of the cascade answered, and its detail: the matched entry's pattern for a
// section, the keyword for a concept or a dictionary word, empty otherwise.
struct Traza {
  std::string paso;
  std::string detalle;
};

struct ResultadoMotor {
  Traza traza;
  std::string error;  // empty when the turn ran; else why it failed (a Spanish sentence)
  bool ok() const { return error.empty(); }
};

class TFormmotor {
 public:
  // dirtrabajo holds bot.qzml and dic.zuk; aprendizaje is where the engine marks the
  // word it asks to have explained; diccionario is the dictionary's image, shared with
  // the command interpreter.
  // With a watcher, its owner calls vigia->revisa() once before each line, and the
  // engine looks at its files only when the watcher says they may have changed.
  TFormmotor(Aprendizaje& aprendizaje, PropietarioMotor& propietario, Aleatorio& aleatorio,
             Diccionario& diccionario, std::string dirtrabajo, VigiaFicheros* vigia = nullptr);
  TFormmotor(const TFormmotor&) = delete;
  TFormmotor& operator=(const TFormmotor&) = delete;

  // Starts reading and parsing the pattern file on another thread, while the caller
  // builds its windows; the first lookup takes that image, checked as any held image.
  void anticipaPatrones();

  // Handles one line for the user named usuario. A file that cannot be read ends the
  // turn at once, with no reply and no further change of the dialogue state, and is
  // reported in the result; the next call works normally. Never throws.
  ResultadoMotor Motor(std::string_view linea, std::string_view usuario);

  // The operations below read the pattern file or the dictionary of dirtrabajo and
  // throw ErrorLectura when they cannot; Motor is where that is caught. Called outside
  // Motor, each looks at the files afresh.

  // Looks the key up in the section and answers; true when an entry matched and the
  // reply was composed. For "<Frases>" the key is a category name.
  bool AccesoXML(std::string_view seccion, std::string_view clave);
  // Prints one of the ";"-separated alternatives of the text.
  void separa(std::string_view texto);
  // The text with the variable between the "[" at abre and the "]" at cierra replaced.
  std::string CogeVariable(std::string_view texto, std::size_t abre, std::size_t cierra);
  // Finishes a reply (added phrase, variables, normalisation, no blank doubled or before
  // a closing sign) and hands it to escribecad.
  void Imprime(std::string_view texto);
  // The first significant word, skipping the pattern file's "<palabrasnosignificativas>".
  std::string sacaclaves(std::string_view texto);
  // Answers from the dictionary when the keyword is a headword or, with morphology, when
  // one of its stems is (the first that is, in the order the stems come).
  // pedida: the user asked what the word means, and is answered so.
  bool sacadedic(std::string_view clave, bool pedida = false);
  // The pattern file as the next turn will read it, or nullptr when it cannot be read.
  std::shared_ptr<const ImagenPatrones> patrones();
  // Spanish morphology, when the front end has it; nullptr (the default) knows a word
  // only as written. Not owned: it must outlive the engine.
  void ponLematizador(const Lematizador* lematizador) { lematizador_ = lematizador; }

 private:
  Traza cascada(std::string_view linea, std::string_view usuario);
  // The line's keyword, as the later steps of the cascade use it.
  struct Clave {
    std::string palabra;
    std::string porDefinir;    // the word of a meaning question the patterns answer first
    bool sola = false;         // the line holds no other significant word
    std::string preguntada;    // the word of any meaning question the line asks
    std::size_t palabras = 0;  // how many words the line has
  };
  Traza pregunta(const std::string& linea, const Clave& clave);
  // Asks what the word means and waits for the explanation.
  Traza pideExplicacion(Frase pide, const std::string& palabra, std::string detalle);
  Traza afirmacion(const std::string& linea, const Clave& clave);
  // The headword's definition; throws ErrorLectura when the dictionary cannot be read.
  std::optional<std::string> definicion(std::string_view palabra);
  void defineCon(const std::vector<std::string>& frases);
  void diceDefinicionPedida(std::string_view clave, std::string_view definicion);
  void diceDefinicion(std::string_view clave, std::string_view definicion);
  void diceDefinicionDeRaiz(std::string_view clave, std::string_view raiz,
                            std::string_view definicion);
  // Whether the keyword is a Spanish word in some form, for the learning question.
  bool conoce(std::string_view clave) const;
  bool pareceErrata(std::string_view clave) const;
  bool categoria(std::string_view nombre) { return AccesoXML(seccion::kFrases.tag, nombre); }
  // The farewell in the line's tone, or the one for the night.
  Traza despedida(const std::string& linea);
  // The concept of the keyword, said unless the line is a serious one.
  bool diceConcepto(const std::string& clave, const std::string& linea);
  // The category in the line's tone when the file has it, else the plain one. The tone
  // is found only here: most lines never need it.
  bool categoriaConTono(std::string_view nombre, const std::string& linea);
  // The first of the sections that answers the line.
  template <std::size_t N>
  bool primeraQueResponde(const std::array<Seccion, N>& secciones, const std::string& linea,
                          Traza& traza);

  std::shared_ptr<const ImagenPatrones> imagenPatrones();
  LectorPatrones abrePatrones();
  void BuscarRespuesta(LectorPatrones& lector);
  bool BuscarRespuestaFrase(LectorPatrones& lector);
  // A view into the reader's image.
  std::optional<std::string_view> BuscarRespuestaFraseConcat(LectorPatrones& lector);
  bool BuscarRespuestaVerbos(LectorPatrones& lector, std::string_view clave);
  std::string sustituyeVariables(std::string texto);
  // Where the section tag's entries start (the line after the first line that matches
  // the tag, or the image's end) and the line of its closing tag from there (or the
  // end): found once per pattern image, since every line looks up the same few sections.
  struct Tramo {
    std::size_t inicio, cierre;
  };
  Tramo tramoDe(const std::shared_ptr<const ImagenPatrones>& imagen, std::string_view tag);
  // Positions the reader on the section's first entry and looks for the key in it.
  bool buscaEnSeccion(LectorPatrones& lector, std::string_view tag, std::string_view clave);
  // Imprime of a reply composed from alternativa, which the draws then pass over for
  // the next four replies.
  // conAnadido: the reply may get the added phrase; a definition never does.
  void imprime(std::string_view texto, std::string_view alternativa, bool conAnadido = true);

  // The engine's own state: the user of the current call and the files' directory.
  struct EstadoMotor {
    std::string usuariomotor;
    std::string dirtrabajo;
    bool usted = false;  // the user has addressed the persona as "usted"
  };

  EstadoMotor estado_;
  bool definioAntes_ = false;  // the last turn's reply was a definition
  const std::string rutaPatrones_, rutaDiccionario_;
  Aprendizaje& aprendizaje_;
  PropietarioMotor& propietario_;
  Aleatorio& aleatorio_;
  FicheroPatrones patrones_;
  Diccionario& diccionario_;
  const Lematizador* lematizador_ = nullptr;
  std::string patronCoincidente_;  // the pattern of the entry AccesoXML matched last
  // During a turn the pattern file is looked at once, by its first lookup, and every
  // later lookup of the turn reads the same image: an edit takes effect from the next.
  bool enTurno_ = false;
  std::shared_ptr<const ImagenPatrones> patronesDelTurno_;
  std::future<FicheroPatrones::Leido> anticipados_;
  // The replies said lately, and the alternatives of a reply line being drawn from.
  Recientes recientes_;
  std::vector<std::string_view> alternativas_;
  // The sections found in imagenTramos_, by tag.
  std::shared_ptr<const ImagenPatrones> imagenTramos_;
  std::vector<std::pair<std::string, Tramo>> tramos_;
};

}  // namespace zuk
