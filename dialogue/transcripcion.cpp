// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/transcripcion.h"

#include <algorithm>

namespace zuk {

void Transcripcion::conservaSoloLaCola() { soloCola_ = true; }

void Transcripcion::anadeLinea(std::string_view linea) {
  inicios_.push_back(texto_.size());
  texto_ += linea;
  texto_ += "\r\n";
  if (!soloCola_ || texto_.size() <= 2 * kCola) return;
  // Drops the lines that lie wholly before the last kCola bytes: linear in what is
  // kept, done once every kCola bytes or so.
  const auto primera = std::upper_bound(inicios_.begin(), inicios_.end(), texto_.size() - kCola);
  const auto quitadas = static_cast<std::size_t>(primera - inicios_.begin()) - 1;
  if (quitadas == 0) return;
  const std::size_t corte = inicios_[quitadas];
  texto_.erase(0, corte);
  inicios_.erase(inicios_.begin(), inicios_.begin() + static_cast<std::ptrdiff_t>(quitadas));
  for (auto& i : inicios_) i -= corte;
  olvidadas_ += quitadas;
}

std::size_t Transcripcion::Lineas::size() const { return t_->olvidadas_ + t_->inicios_.size(); }

std::string Transcripcion::Lineas::operator[](std::size_t i) const {
  if (i < t_->olvidadas_ || i >= size()) return {};
  const std::size_t k = i - t_->olvidadas_;
  const std::size_t inicio = t_->inicios_[k];
  const std::size_t fin = k + 1 < t_->inicios_.size() ? t_->inicios_[k + 1] : t_->texto_.size();
  return t_->texto_.substr(inicio, fin - inicio - 2);
}

Transcripcion::Lineas::operator std::vector<std::string>() const { return {begin(), end()}; }

bool Transcripcion::Lineas::operator==(const std::vector<std::string>& otras) const {
  return static_cast<std::vector<std::string>>(*this) == otras;
}

std::string Transcripcion::pantalla() const {
  return texto_.empty() ? " \r\n" : " \r\n" + texto_.substr(1, tecleados_);
}

std::optional<char> Transcripcion::tmrescribeTimer() {
  if (soloCola_ || tecleados_ + 3 >= texto_.size()) return std::nullopt;
  // The display, of length L = tecleados_ + 3, takes the character at 1-based
  // position L - 1 of the transcript.
  return texto_[1 + tecleados_++];
}

}  // namespace zuk
