// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/comprobacion_correo.h"

#include <string>

#include "resources/frases.h"

namespace zuk {

void ComprobacionCorreo::correoTimer() {
  if (cuenta_.estaratento == "si") miracorreo(Origen::periodica);
}

void ComprobacionCorreo::miracorreo(Origen origen) {
  // Returns before estadocorreo is set, so a command given during a periodic check does not make
  // that check speak.
  if (enCurso_) return;
  if (origen == Origen::orden) estado_.estadocorreo = true;
  PeticionPop cuenta{cuenta_.servidorpop,         servicios_.puertoPop(),
                     cuenta_.usuariopop,          cuenta_.clavepop,
                     servicios_.buzonCifrado(),   servicios_.certificados,
                     servicios_.limite()};
  // Nothing to connect to, or nothing to log in with: the outcome is known already, and
  // still arrives later, as a real check's would.
  const auto fin = vida_.guarda([this, origen](ResultadoPop r) { termina(origen, r); });
  if (cuenta.servidor.find_first_not_of(' ') == std::string::npos) {
    // The outcome has to arrive after this method returns: termina clears enCurso_, and if it ran
    // here at once, the assignment at the end would set it again and block later checks.
    plataforma_.entrega([fin] { fin(ResultadoPop{FinPop::servidorInvalido}); });
  } else if (cuenta.usuario.empty() || cuenta.clave.empty()) {
    plataforma_.entrega([fin] { fin(ResultadoPop{FinPop::autenticacion}); });
  } else {
    transporte_.compruebaPop(std::move(cuenta), fin);
  }
  enCurso_ = true;
}

// The single end of a check, for real and known-in-advance outcomes alike. enCurso_ is cleared
// first, so a new check may start from here on.
void ComprobacionCorreo::termina(Origen origen, const ResultadoPop& r) {
  enCurso_ = false;
  switch (r.fin) {
    case FinPop::conectado:
      ctrpopConnect(r.mensajes, r.octetos);
      break;
    case FinPop::fallaConexion:
      falla(frase(Frase::correoSinConexion));
      break;
    case FinPop::fallo:
      falla(frase(Frase::correoFallo));
      break;
    case FinPop::servidorInvalido:
      falla(frase(Frase::correoServidor));
      break;
    case FinPop::autenticacion:
      falla(frase(Frase::correoClave));
      break;
    case FinPop::sinCifrado:
      falla(frase(Frase::correoSinCifrado));
      break;
  }
  // Cleared only after the switch, because ctrpopConnect and falla read it to decide whether to
  // speak.
  if (origen == Origen::orden) estado_.estadocorreo = false;
}

// With 3 messages known, a periodic answer of 3 says nothing, while a commanded one repeats the
// count. The cast to int loses nothing for counts that leeStat let through.
void ComprobacionCorreo::ctrpopConnect(long long mensajes, long long octetos) {
  if (mensajes != estado_.correosesperando || estado_.estadocorreo) {
    estado_.correosesperando = static_cast<int>(mensajes);
    salida_.escribecad(
        frase(Frase::correosEsperando, {std::to_string(mensajes), std::to_string(octetos)}));
  }
  // Outside the condition, so the indicator is set even when nothing is said.
  plataforma_.indicadorCorreo(mensajes > 0);
}

void ComprobacionCorreo::falla(std::string_view texto) {
  if (estado_.estadocorreo) salida_.escribecad(texto);
}

}  // namespace zuk

namespace zuk {
namespace {

// Takes the leading digits off s. On failure s is left as it was, but n may hold a partial value.
bool leeNumero(std::string_view& s, long long tope, long long& n) {
  std::size_t i = 0;
  n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    const int cifra = s[i] - '0';
    // With tope 2147483647 and n = 214748364, a 7 passes, since (tope - 7) / 10 equals n, and an 8
    // is refused.
    if (n > (tope - cifra) / 10) return false;  // checked before it could overflow
    n = n * 10 + cifra;
    ++i;
  }
  if (i == 0) return false;
  s.remove_prefix(i);
  return true;
}

}  // namespace

// "+OK 3 232" gives mensajes 3 and octetos 232; "+OK 3" is refused for want of the second number.
std::optional<ResultadoPop> leeStat(std::string_view linea) {
  if (linea.substr(0, 4) != "+OK ") return std::nullopt;
  linea.remove_prefix(4);
  ResultadoPop r{FinPop::conectado};
  if (!leeNumero(linea, 2147483647LL, r.mensajes)) return std::nullopt;
  if (linea.empty() || linea.front() != ' ') return std::nullopt;
  linea.remove_prefix(1);
  if (!leeNumero(linea, 999999999999999999LL, r.octetos)) return std::nullopt;
  // Whatever follows the numbers must be a separator or the line end.
  if (!linea.empty() && linea.front() != ' ' && linea.front() != '\r' && linea.front() != '\n')
    return std::nullopt;
  return r;
}

}  // namespace zuk
