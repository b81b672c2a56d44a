// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opciones_linea.h"

#include <charconv>
#include <limits>

namespace zuk {

// Turns the arguments into an OpcionesLinea in one pass from left to right, stopping at the first
// wrong one with a Spanish message in error. Each argument is split into name and value first; the
// options that take a value are handled next and go on to the following argument, so what is left
// must be a plain flag. A repeated option with a value overwrites the earlier one. Conflicts
// between options are looked for once all are read.
const char* const kAyuda =
    "Uso: zuk [opciones]\n"
    "Zuk, tu compañero de conversación.\n"
    "\n"
    "  --consola          conversación en el terminal\n"
    "  --datos DIR        directorio de datos\n"
    "  --semilla N        repite exactamente una sesión: todo el azar sale de N\n"
    "  --traza            con --consola: qué paso del motor respondió, en la salida de errores\n"
    "  --motor            abre también la ventana de pruebas del motor (escritorio)\n"
    "  --escucha[=PUERTO] acepta líneas de otros programas en 127.0.0.1 (puerto 2001)\n"
    "  --estadisticas     muestra las estadísticas y termina\n"
    "  --cod              escribe bot.qzml a partir de botnc.qzml y termina\n"
    "  --decod            escribe botnc.qzml a partir de bot.qzml y termina\n"
    "  --revisa [FICHERO] revisa un fichero de patrones (por omisión, el bot.qzml de los datos)\n"
    "  --version, -v      muestra la versión y termina\n"
    "  --ayuda, --help, -h\n"
    "                     muestra esta ayuda y termina\n"
    "\n"
    "Estado de salida: 0 si todo fue bien; 1 si no se pudo preparar el directorio de\n"
    "datos, no se pudo guardar lo aprendido o ya hay otro Zuk en marcha con los mismos\n"
    "datos; 2 si una opción no es válida.\n";

std::optional<OpcionesLinea> analizaOpciones(const std::vector<std::string>& args,
                                             std::string& error) {
  OpcionesLinea o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "--opcion=valor" or "--opcion valor" for the options that take one.
    std::string nombre = a;
    std::optional<std::string> valor;
    // Only the first '=' splits, so "--datos=a=b" gives the value "a=b", and "--datos=" gives an
    // empty value rather than none. A single dash is not split: "-v=1" ends as an unknown option.
    if (const auto igual = a.find('='); a.rfind("--", 0) == 0 && igual != std::string::npos) {
      nombre = a.substr(0, igual);
      valor = a.substr(igual + 1);
    }
    // Taking the next argument moves i on, so the loop does not read it again as an option. It is
    // taken whatever it looks like: in "--datos --consola" the directory is "--consola".
    const auto tomaValor = [&]() -> std::optional<std::string> {
      if (valor) return valor;
      if (i + 1 < args.size()) return args[++i];
      error = "Falta el valor de la opción " + nombre + ".";
      return std::nullopt;
    };
    if (nombre == "--datos") {
      auto v = tomaValor();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "El directorio de --datos no puede estar vacío.";
        return std::nullopt;
      }
      o.datos = *v;
      continue;
    }
    if (nombre == "--semilla") {
      auto v = tomaValor();
      if (!v) return std::nullopt;
      std::uint64_t n = 0;
      const auto [fin, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // On overflow from_chars still passes over all the digits, so 18446744073709551616, one
      // above the maximum, is called too large, while the same digits followed by a letter fall to
      // the next test.
      if (ec == std::errc::result_out_of_range && fin == v->data() + v->size()) {
        error = "La semilla es demasiado grande: " + *v + " (como mucho " +
                std::to_string(std::numeric_limits<std::uint64_t>::max()) + ").";
        return std::nullopt;
      }
      // The end must be reached as well: "12x" parses as 12 but stops at the x. "-5" fails because
      // an unsigned number takes no sign.
      if (ec != std::errc() || fin != v->data() + v->size() || v->empty()) {
        error = "La semilla debe ser un número entero no negativo: " + *v + ".";
        return std::nullopt;
      }
      o.semilla = n;
      continue;
    }
    if (nombre == "--revisa") {
      // The file is optional: the next argument, unless it is another option.
      if (!valor && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) valor = args[++i];
      // Empty but present, which main tells apart from the option not being given.
      o.revisa = valor.value_or("");
      continue;
    }
    if (nombre == "--escucha") {
      // Only "--escucha=PUERTO": a bare next argument is not taken as the port, and a
      // number there is most likely one meant as the port.
      if (!valor && i + 1 < args.size() && !args[i + 1].empty() &&
          args[i + 1].find_first_not_of("0123456789") == std::string::npos) {
        error = "El puerto va pegado a la opción: --escucha=" + args[i + 1] +
                " (--escucha=PUERTO).";
        return std::nullopt;
      }
      // Wider than the 16 bits stored, so that 70000 parses and the range test can refuse it; the
      // cast below then loses nothing. Without a value the default stays.
      unsigned puerto = 2001;
      if (valor) {
        const auto [fin, ec] =
            std::from_chars(valor->data(), valor->data() + valor->size(), puerto);
        if (ec != std::errc() || fin != valor->data() + valor->size() || valor->empty() ||
            puerto > 65535) {
          error = "El puerto de --escucha debe ser un número de 0 a 65535: " + *valor + ".";
          return std::nullopt;
        }
      }
      o.escucha = static_cast<std::uint16_t>(puerto);
      continue;
    }
    // The options that take a value have all gone on by now. An unknown name with a value, such as
    // "--nada=1", also stops here, with this message.
    if (valor) {
      error = "La opción " + nombre + " no lleva valor.";
      return std::nullopt;
    }
    if (a == "--consola") {
      o.consola = true;
    } else if (a == "--traza") {
      o.traza = true;
    } else if (a == "--motor") {
      o.motor = true;
    } else if (a == "--estadisticas") {
      o.estadisticas = true;
    } else if (a == "--cod") {
      o.cod = true;
    } else if (a == "--decod") {
      o.decod = true;
    } else if (a == "--version" || a == "-v") {
      o.version = true;
    } else if (a == "--ayuda" || a == "--help" || a == "-h") {
      o.ayuda = true;
    } else {
      error = "Opción desconocida: " + a + ". Prueba zuk --ayuda.";
      return std::nullopt;
    }
  }
  // Tested after the loop, so the order of the two does not matter.
  if (o.cod && o.decod) {
    error = "--cod y --decod no pueden ir juntas.";
    return std::nullopt;
  }
  return o;
}

}  // namespace zuk
