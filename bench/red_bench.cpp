// SPDX-License-Identifier: GPL-3.0-or-later
// The network services' speed and the UI thread's responsiveness, against real peers on
// 127.0.0.1, with the console's own platform and transport:
//   - one mail check against Dovecot, from the request to the announced sentence;
//   - the longest gap between two 30 ms typing ticks while servers take 5 s to answer;
//   - the remote input path: one line's round trip, and lines per second with 8 clients
//     taking turns, against the real binary.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/lineas.h"
#include "resources/recursos.h"
#include "services/nucleo.h"
#include "services/sesion.h"
#include "shell/consola/plataforma_consola.h"
#include "shell/red/transporte_red.h"
#include "tests/red/servidores.h"

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;
using zuk::prueba::DirectorioPar;

double ms(Reloj::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A console session, wired as the program wires it, its outside services on 127.0.0.1;
// the benchmark fills in its account, as the configuration panel would.
struct SesionConsola {
  explicit SesionConsola(zuk::ConfiguracionServicios c) {
    zuk::escribeFichero(dir.fichero("bot.qzml"), std::string(zuk::recursos::patrones()));
    nucleo = std::make_unique<zuk::Nucleo>(dir.str(), zuk::Plataforma{sistema, pantalla}, aleatorio,
                                           std::move(c), zuk::PuertasRed{sistema, transporte});
    sesion = std::make_unique<zuk::Sesion>(*nucleo);
    nucleo->salida.escrituras().suscribe([this](const std::string&) { ++escritas; });
    sesion->arranca();
  }
  DirectorioPar dir;
  zuk::PlataformaConsola sistema;
  zuk::SinPantalla pantalla;
  zuk::TransporteRed transporte{sistema};
  zuk::Aleatorio aleatorio{7};
  std::unique_ptr<zuk::Nucleo> nucleo;
  std::unique_ptr<zuk::Sesion> sesion;
  int escritas = 0;
};

zuk::ConfiguracionServicios locales() {
  zuk::ConfiguracionServicios c;
  const std::string cerrado = std::to_string(zuk::prueba::puertoLibre());
  c.buscador = c.servidorActualizacion = c.servidorCorreo = "127.0.0.1";
  c.puertoBusqueda = c.puertoVersion = c.puertoCorreo = c.puertoBuzon = cerrado;
  return c;
}

// Runs the event loop until the condition holds, looked at every millisecond.
void corre(const std::function<bool()>& hecho, std::chrono::milliseconds limite = 20s) {
  const auto fin = Reloj::now() + limite;
  QEventLoop bucle;
  QTimer mira;
  QObject::connect(&mira, &QTimer::timeout, &bucle, [&] {
    if (hecho() || Reloj::now() > fin) bucle.quit();
  });
  mira.start(1);
  if (!hecho()) bucle.exec();
}

void BM_ComprobacionCorreoDovecot(benchmark::State& state) {
  zuk::prueba::Dovecot dovecot(false);
  if (!dovecot.listo()) {
    state.SkipWithError("Dovecot did not start");
    return;
  }
  dovecot.buzon({"Subject: uno\n\nhola\n", "Subject: dos\n\nadios\n"});
  auto c = locales();
  c.puertoBuzon = std::to_string(dovecot.puerto());
  SesionConsola s(c);
  s.nucleo->ajustes.cuenta = {"127.0.0.1", "ana", "secreta", "no"};
  s.nucleo->despachador.txtentradaKeyPress(
      "hola");  // so that the repeat guard never swallows the sentence
  double sincrono = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.nucleo->despachador.txtentradaKeyPress("vexo");
    const int antes = s.escritas;
    state.ResumeTiming();
    // What the UI thread spends on asking, apart from the wait for the outcome.
    const auto t0 = Reloj::now();
    s.nucleo->despachador.txtentradaKeyPress("mira el correo");
    sincrono += ms(Reloj::now() - t0);
    corre([&] { return s.escritas > antes; });
    state.PauseTiming();
    if (s.nucleo->transcripcion.lineas().back().find("correos esperando") == std::string::npos) {
      state.SkipWithError("the check did not announce the count");
      break;
    }
    s.nucleo->despachador.txtentradaKeyPress("hola");
    state.ResumeTiming();
  }
  state.counters["sincrono_ms"] = sincrono / static_cast<double>(state.iterations());
}

// The transport alone: the worker's POP3 check and the delivery of its outcome.
void BM_TransporteDovecot(benchmark::State& state) {
  zuk::prueba::Dovecot dovecot(false);
  if (!dovecot.listo()) {
    state.SkipWithError("Dovecot did not start");
    return;
  }
  dovecot.buzon({"Subject: uno\n\nhola\n"});
  zuk::PlataformaConsola sistema;
  zuk::TransporteRed transporte(sistema);
  zuk::PeticionPop p{"127.0.0.1", dovecot.puerto(), "ana", "secreta", zuk::Cifrado::ninguno, "",
                     30s};
  for (auto _ : state) {
    bool hecho = false;
    transporte.compruebaPop(p, [&](zuk::ResultadoPop) { hecho = true; });
    corre([&] { return hecho; });
  }
}

// A server that holds every connection 5 s before it answers.
zuk::prueba::ServidorPropio::Atiende lento(std::string respuesta) {
  return [respuesta = std::move(respuesta)](int fd, const std::atomic<bool>& parada) {
    zuk::prueba::duerme(5s, parada);
    zuk::prueba::envia(fd, respuesta);
  };
}

void BM_TecleoMientrasElServidorTarda(benchmark::State& state) {
  zuk::prueba::ServidorPropio pop(lento("+OK\r\n"));
  zuk::prueba::ServidorPropio web(lento("HTTP/1.1 200 OK\r\n\r\nnada"));
  auto c = locales();
  c.puertoBuzon = std::to_string(pop.puerto());
  c.puertoBusqueda = std::to_string(web.puerto());
  c.espera = "10";
  double peor = 0;
  for (auto _ : state) {
    SesionConsola s(c);
    s.nucleo->ajustes.cuenta = {"127.0.0.1", "ana", "secreta", "no"};
    s.nucleo->despachador.txtentradaKeyPress("vexo");
    s.nucleo->despachador.txtentradaKeyPress("mira el correo");
    s.nucleo->despachador.txtentradaKeyPress("vexo");
    s.nucleo->despachador.txtentradaKeyPress("busca");
    s.nucleo->despachador.txtentradaKeyPress("gatos");
    // The 30 ms typing tick, and a line typed every 300 ms, while both servers wait.
    QTimer tic, linea;
    auto ultimo = Reloj::now();
    const auto inicio = ultimo;
    QObject::connect(&tic, &QTimer::timeout, &tic, [&] {
      const auto ahora = Reloj::now();
      peor = std::max(peor, ms(ahora - ultimo));
      ultimo = ahora;
      s.nucleo->transcripcion.tmrescribeTimer();
    });
    QObject::connect(&linea, &QTimer::timeout, &linea,
                     [&] { s.nucleo->despachador.txtentradaKeyPress("que tal"); });
    tic.start(30);
    linea.start(300);
    corre([&] { return Reloj::now() - inicio > 5500ms; }, 10s);
  }
  state.counters["hueco_max_ms"] = peor;
}

int conecta(std::uint16_t puerto) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(puerto);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// One line there and its reply back, until the program closes the connection.
bool idaYVuelta(std::uint16_t puerto, const std::string& peticion) {
  const int s = conecta(puerto);
  if (s < 0) return false;
  zuk::prueba::envia(s, peticion);
  const std::atomic<bool> nunca{false};
  const std::string r = zuk::prueba::leeHasta(s, "&entradazuk=&", 5s, nunca);
  ::close(s);
  return r.rfind("salida=", 0) == 0;
}

// The real binary listening, its input held open and its output thrown away.
struct Escuchando {
  Escuchando() {
    int tubo[2];
    if (::pipe(tubo) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      const int nulo = ::open("/dev/null", O_WRONLY);
      ::dup2(tubo[0], 0);
      ::dup2(nulo, 1);
      ::dup2(nulo, 2);
      ::close(tubo[1]);
      ::execl(ZUK_BINARIO, ZUK_BINARIO, "--consola", "--datos", dir.str().c_str(), "--semilla", "3",
              ("--escucha=" + std::to_string(puerto)).c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(tubo[0]);
    entrada = tubo[1];
    listo = zuk::prueba::esperaPuerto(puerto, 10s);
  }
  ~Escuchando() {
    ::close(entrada);  // end of input: the program shuts down
    ::waitpid(pid, nullptr, 0);
  }
  DirectorioPar dir;
  std::uint16_t puerto = zuk::prueba::puertoLibre();
  pid_t pid = -1;
  int entrada = -1;
  bool listo = false;
};

void BM_EntradaRemotaIdaYVuelta(benchmark::State& state) {
  Escuchando e;
  if (!e.listo) {
    state.SkipWithError("zuk did not listen");
    return;
  }
  for (auto _ : state) {
    if (!idaYVuelta(e.puerto, "entradazuk=que+hora+es._.")) state.SkipWithError("no reply");
  }
}

void BM_EntradaRemotaOchoClientes(benchmark::State& state) {
  Escuchando e;
  if (!e.listo) {
    state.SkipWithError("zuk did not listen");
    return;
  }
  constexpr int kClientes = 8, kVueltas = 25;
  std::int64_t lineas = 0;
  for (auto _ : state) {
    // Each client in turn sends its line and waits for the reply before the next one's turn.
    std::mutex m;
    std::condition_variable cv;
    int turno = 0;
    std::vector<std::thread> clientes;
    for (int c = 0; c < kClientes; ++c) {
      clientes.emplace_back([&, c] {
        for (int v = 0; v < kVueltas; ++v) {
          std::unique_lock<std::mutex> l(m);
          cv.wait(l, [&] { return turno % kClientes == c; });
          l.unlock();
          idaYVuelta(e.puerto, "entradazuk=hola+soy+" + std::to_string(c) + "._.");
          l.lock();
          ++turno;
          cv.notify_all();
        }
      });
    }
    for (auto& t : clientes) t.join();
    lineas += kClientes * kVueltas;
  }
  state.counters["lineas_por_s"] =
      benchmark::Counter(static_cast<double>(lineas), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TransporteDovecot)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ComprobacionCorreoDovecot)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_TecleoMientrasElServidorTarda)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EntradaRemotaIdaYVuelta)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntradaRemotaOchoClientes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
