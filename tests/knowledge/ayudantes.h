// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers of the knowledge store: a temporary data directory, a recording output
// writer and a platform whose voices and keyring the test sets.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codificador.h"
#include "engine/lineas.h"
#include "knowledge/escritor.h"
#include "knowledge/plataforma_conocimiento.h"

namespace zuk::prueba {

// A fresh directory under the system's temporary directory, removed with everything in
// it when the object goes.
class DirTemporal {
 public:
  DirTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zuk-conoc-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) {
      throw std::runtime_error("no se pudo crear un directorio temporal");
    }
    ruta_ = plantilla;
  }
  ~DirTemporal() {
    std::error_code ec;
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(ruta_, ec);
  }
  DirTemporal(const DirTemporal&) = delete;
  DirTemporal& operator=(const DirTemporal&) = delete;

  const std::string& ruta() const { return ruta_; }
  std::string fichero(std::string_view nombre) const { return ruta_ + "/" + std::string(nombre); }

 private:
  std::string ruta_;
};

class EscritorGrabador : public Escritor {
 public:
  void escribecad(std::string_view texto) override { dichos.emplace_back(texto); }
  std::vector<std::string> dichos;
};

class PlataformaDePrueba : public PlataformaConocimiento {
 public:
  std::vector<std::string> voces() override { return vocesInstaladas; }
  void seleccionaVoz(std::string_view nombre) override { vozElegida = nombre; }
  // The keyring's requests wait, as a real keyring's do, until responde().
  void leeClavePop(std::string_view dirdatos,
                   std::function<void(RespuestaLlavero, std::string)> alLeer) override {
    ++lecturasLlavero;
    pendientes.push_back([this, d = std::string(dirdatos), alLeer = std::move(alLeer)] {
      if (!llaveroDisponible) return alLeer(RespuestaLlavero::sinLlavero, {});
      const auto it = llavero.find(d);
      if (it == llavero.end()) return alLeer(RespuestaLlavero::noEsta, {});
      alLeer(RespuestaLlavero::hecho, it->second);
    });
  }
  void guardaClavePop(std::string_view dirdatos, std::string_view clave,
                      std::function<void(RespuestaLlavero)> alGuardar) override {
    ++escriturasLlavero;
    pendientes.push_back([this, d = std::string(dirdatos), c = std::string(clave),
                          alGuardar = std::move(alGuardar)] {
      if (!llaveroDisponible) return alGuardar(RespuestaLlavero::sinLlavero);
      c.empty() ? void(llavero.erase(d)) : void(llavero[d] = c);
      alGuardar(RespuestaLlavero::hecho);
    });
  }
  void avisa(std::string_view mensaje) override { avisos.emplace_back(mensaje); }
  // Answers every request made so far, in order.
  void responde() {
    auto ahora = std::move(pendientes);
    pendientes.clear();
    for (auto& r : ahora) r();
  }
  int peticionesLlavero() const { return lecturasLlavero + escriturasLlavero; }

  std::vector<std::string> vocesInstaladas;
  std::string vozElegida;
  bool llaveroDisponible = false;
  int lecturasLlavero = 0;
  int escriturasLlavero = 0;
  std::map<std::string, std::string> llavero;
  std::vector<std::function<void()>> pendientes;
  std::vector<std::string> avisos;
};

// The plain lines of a zuk.ini on disk.
inline std::vector<std::string> lineasPlanas(const std::string& ruta) {
  std::vector<std::string> planas;
  const auto datos = leeFichero(ruta);
  if (!datos) return planas;
  for (const auto& l : partirLineas(*datos)) planas.push_back(decodifica(l));
  return planas;
}

// The bytes of a zuk.ini holding these plain lines.
inline std::string bytesIni(const std::vector<std::string>& planas) {
  std::vector<std::string> cifradas;
  for (const auto& l : planas) cifradas.push_back(codifica(l));
  return unirLineas(cifradas);
}

inline unsigned modoDe(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return 0;
  return static_cast<unsigned>(st.st_mode & 07777);
}

// Runs prueba without the power to ignore file permissions, and gives its result. As
// root (who writes into read-only directories) it runs in a child process that has
// become the unprivileged user 65534; files it must read should belong to that user.
inline bool sinPrivilegios(const std::function<bool()>& prueba) {
  if (::geteuid() != 0) return prueba();
  const pid_t hijo = ::fork();
  if (hijo < 0) return false;
  if (hijo == 0) {
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && prueba();
    ::_exit(ok ? 0 : 1);
  }
  int estado = 0;
  if (::waitpid(hijo, &estado, 0) != hijo) return false;
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace zuk::prueba
