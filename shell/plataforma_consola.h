#pragma once
// The system of the terminal conversation: no clipboard, no speech, and no screen (the
// session gets SinPantalla); the desktop's keyring when one answers. What it opens it
// starts directly (a program) or hands to the desktop's opener (addresses, documents,
// mail links), never through a shell.
#include <functional>

#include "dialogue/sistema.h"
#include "shell/llavero.h"

namespace zuk {

class PlataformaConsola : public Sistema {
 public:
  PlataformaConsola() = default;
  // escribe writes a reply through the core's output writer; cierra ends the program.
  // Connected once the session exists, which is built after this platform and gone
  // before it.
  void conecta(std::function<void(std::string_view)> escribe, std::function<void()> cierra);

  void abre(std::string_view destino) override;
  void habla(std::string_view) override {}
  void ponPortapapeles(std::string_view) override {}
  std::optional<std::string> leePortapapeles() override { return std::nullopt; }
  void miracorreo() override;
  void busqueda(std::string_view palabras) override;
  void compruebaActualizacion() override {}
  void cierra() override;
  std::string horaLarga() override;
  std::string fechaCorta() override;
  void error(std::string_view mensaje) override;

  std::vector<std::string> voces() override { return {}; }
  void seleccionaVoz(std::string_view) override {}
  bool hayLlavero() override { return llavero_.disponible(); }
  std::optional<std::string> leeClavePop(std::string_view dirdatos) override;
  bool guardaClavePop(std::string_view dirdatos, std::string_view clave) override;

 private:
  std::function<void(std::string_view)> escribe_;
  std::function<void()> cierra_;
  Llavero llavero_;
};

}  // namespace zuk
