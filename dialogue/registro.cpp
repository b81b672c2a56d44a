// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/registro.h"

#include <sys/stat.h>
#include <unistd.h>

#include "knowledge/ficheros_privados.h"

namespace zuk {

Registro::~Registro() { cierra(); }

void Registro::cierra() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Registro::sigueSiendoElMismo() const {
  struct stat st {};
  return ::stat(ruta_.c_str(), &st) == 0 && st.st_dev == dispositivo_ && st.st_ino == inodo_;
}

bool Registro::asegura(std::string& error) {
  if (fd_ >= 0 && vigia_ && !vigia_->puedeHaberCambiado(ruta_)) return true;
  if (vigia_) vigia_->vigila(ruta_, false);
  if (fd_ >= 0 && sigueSiendoElMismo()) return true;
  cierra();
  fd_ = abrePrivadoParaAnadir(ruta_, error);
  if (fd_ < 0) return false;
  struct stat st {};
  if (::fstat(fd_, &st) == 0) {
    dispositivo_ = st.st_dev;
    inodo_ = st.st_ino;
  }
  // Watched again now that it exists, so the next line need not look.
  if (vigia_) vigia_->vigila(ruta_, false);
  return true;
}

void Registro::alog(std::string_view texto) {
  if (lotes_ > 0) {
    pendiente_ += texto;
    pendiente_ += "\r\n";
    return;
  }
  linea_.assign(texto);
  linea_ += "\r\n";
  escribe(linea_);
}

void Registro::vacia() {
  if (pendiente_.empty()) return;
  escribe(pendiente_);
  pendiente_.clear();
}

void Registro::escribe(const std::string& lineas) {
  std::string error;
  if (asegura(error)) {
    error = anadeEnDescriptor(fd_, ruta_, lineas);
    // Opened afresh at the next line, which may succeed.
    if (!error.empty()) cierra();
  }
  if (error.empty() || avisado_) return;
  avisado_ = true;
  sistema_.error(error);
}

}  // namespace zuk
