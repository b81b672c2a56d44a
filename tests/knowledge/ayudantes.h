// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers of the knowledge store: a recording output writer and a platform whose
// voices and keyring the test sets.
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/escritor.h"
#include "knowledge/plataforma_conocimiento.h"
#include "tests/apoyo/directorio_temporal.h"
#include "tests/apoyo/hijo.h"

namespace zuk::prueba {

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
    // The folder name is copied, since the text behind the view may be gone by the time responde()
    // runs this.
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
      // An empty key deletes the entry, so a later read answers noEsta and not an empty key.
      c.empty() ? void(llavero.erase(d)) : void(llavero[d] = c);
      alGuardar(RespuestaLlavero::hecho);
    });
  }
  void avisa(std::string_view mensaje) override { avisos.emplace_back(mensaje); }
  // Answers every request made so far, in order.
  void responde() {
    // The queue is emptied before the callbacks run: a request made by one of them joins the new
    // queue and waits for the next responde().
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

inline unsigned modoDe(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return 0;
  // Drops the file type and keeps the permission bits: 0100600 gives 0600. A failed stat gives 0.
  return static_cast<unsigned>(st.st_mode & 07777);
}

}  // namespace zuk::prueba
