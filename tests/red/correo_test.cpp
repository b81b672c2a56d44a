// SPDX-License-Identifier: GPL-3.0-or-later
// The mail check end to end: the services, the libcurl transport and a real Dovecot, plus
// small servers of our own for what Dovecot will not do on demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "tests/red/apoyo_red.h"

namespace zuk::prueba {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kTres = {
    "Subject: uno\nFrom: a@zuk.example\n\nprimer mensaje\n",
    "Subject: dos\nFrom: b@zuk.example\n\nsegundo mensaje,\ncon dos lineas\n",
    "Subject: tres\nFrom: c@zuk.example\n\ntercero\n"};

const std::string kFallaConexion =
    "no logro conectar con tu servidor de correo, revisa la configuracion pop, nombre y "
    "contrase\xF1"
    "a...";
const std::string kFallo =
    "no logro conectar con tu servidor de correo, revisa la configuracion pop...";
const std::string kServidor =
    "no logro conectar con tu servidor de correo, revisa la configuracion pop.";
const std::string kSinCifrado =
    "no he podido cifrar la conexion con tu servidor de correo, asi que no le he enviado tu "
    "contrase\xF1"
    "a. si tu servidor no admite cifrado, elige otro en \xAB"
    "cifrado\xBB de la seccion [correo] "
    "de servicios.conf (starttls, tls o ninguno).";
const std::string kClave =
    "la contrase\xF1"
    "a o el nombre facilitado no es valido...";

std::string anuncio(const std::string& stat) {
  // "+OK n m": the sentence carries both numbers as the server gave them.
  const auto a = stat.find(' ', 4);
  return "tienes " + stat.substr(4, a - 4) + " correos esperando con un tama\xF1o total de " +
         stat.substr(a + 1) + "ks. ";
}

struct Buzon {
  std::unique_ptr<SesionPrueba> s;
  // Plain text unless the test asks for more: most servers here are plain ones.
  explicit Buzon(std::uint16_t puerto, const std::string& ca = "", const char* clave = "secreta",
                 const char* espera = "2", const char* cifrado = "ninguno") {
    auto c = serviciosLocales();
    c.puertoBuzon = std::to_string(puerto);
    c.cifradoBuzon = cifrado;
    c.certificados = ca;
    c.espera = espera;
    s = sesionRed(c);
    auto& e = s->nucleo->ajustes.cuenta;
    e.servidorpop = "127.0.0.1";
    e.usuariopop = "ana";
    e.clavepop = clave;
    s->respuestas();
  }
  // One check to its end; the replies it wrote.
  std::vector<std::string> comprueba(Origen origen, std::chrono::milliseconds limite = 15s) {
    auto& correo = s->nucleo->miracorreo;
    correo.miracorreo(origen);
    EXPECT_TRUE(esperaHasta(
        *s, [&] { return !correo.enCurso(); }, limite));
    return s->respuestas();
  }
};

class ConDovecot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plano = new Dovecot(false);
    seguro = new Dovecot(true);
  }
  static void TearDownTestSuite() {
    delete plano;
    delete seguro;
  }
  static Dovecot* plano;
  static Dovecot* seguro;
};
Dovecot* ConDovecot::plano = nullptr;
Dovecot* ConDovecot::seguro = nullptr;

TEST_F(ConDovecot, TheCountAndSizeAreWhatTheServersStatSays) {
  ASSERT_TRUE(plano->listo());
  plano->buzon(kTres);
  Buzon b(plano->puerto());
  const auto dicho = b.comprueba(Origen::periodica);
  const std::string stat = plano->stat();
  ASSERT_EQ(stat.rfind("+OK 3 ", 0), 0u) << stat;
  EXPECT_EQ(dicho, std::vector<std::string>{anuncio(stat)});
  EXPECT_EQ(b.s->plataforma.indicadores, std::vector<bool>{true});
  EXPECT_TRUE(b.comprueba(Origen::periodica).empty()) << "unchanged: the periodic check is quiet";
  b.s->di("hola");
  EXPECT_EQ(b.comprueba(Origen::orden), std::vector<std::string>{anuncio(stat)});
  // Emptying the mailbox announces 0 once.
  plano->buzon({});
  EXPECT_EQ(b.comprueba(Origen::periodica), std::vector<std::string>{anuncio("+OK 0 0")});
  EXPECT_TRUE(b.comprueba(Origen::periodica).empty());
  EXPECT_EQ(b.s->plataforma.indicadores, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(ConDovecot, AWrongPasswordIsSaidToTheCommandOnly) {
  ASSERT_TRUE(plano->listo());
  plano->buzon(kTres);
  // Dovecot slows down repeated wrong logins, and the login is part of the connection.
  Buzon b(plano->puerto(), "", "equivocada", "20");
  EXPECT_TRUE(b.comprueba(Origen::periodica, 25s).empty());
  EXPECT_EQ(b.comprueba(Origen::orden, 25s), std::vector<std::string>{kClave});
  EXPECT_EQ(b.s->nucleo->correo.correosesperando, 0);
  EXPECT_TRUE(b.s->plataforma.indicadores.empty());
}

TEST_F(ConDovecot, StlsOrTlsIsUsedAndTheCertificateVerified) {
  ASSERT_TRUE(seguro->listo());
  seguro->buzon(kTres);
  for (const auto& [puerto, cifrado] :
       {std::pair{seguro->puerto(), "starttls"}, std::pair{seguro->puertoTls(), "tls"}}) {
    Buzon conCa(puerto, seguro->ca(), "secreta", "2", cifrado);
    EXPECT_EQ(conCa.comprueba(Origen::orden), std::vector<std::string>{anuncio(seguro->stat())})
        << cifrado;
    // A certificate that cannot be verified is a connection not secured, never plain text.
    Buzon sinCa(puerto, "", "secreta", "2", cifrado);
    EXPECT_EQ(sinCa.comprueba(Origen::orden), std::vector<std::string>{kSinCifrado}) << cifrado;
  }
}

TEST_F(ConDovecot, APlainServerGetsNoPasswordUnlessThePlainTextIsChosen) {
  ASSERT_TRUE(plano->listo());
  plano->buzon(kTres);
  Buzon porDefecto(plano->puerto(), "", "secreta", "2", "starttls");
  EXPECT_EQ(porDefecto.comprueba(Origen::orden), std::vector<std::string>{kSinCifrado});
  EXPECT_EQ(porDefecto.s->nucleo->correo.correosesperando, 0);
  Buzon elegido(plano->puerto());
  EXPECT_EQ(elegido.comprueba(Origen::orden), std::vector<std::string>{anuncio(plano->stat())});
}

// A POP3 server that offers STLS (or not) and refuses it, and records every command.
struct PopSinStls {
  std::shared_ptr<std::vector<std::string>> ordenes = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::mutex> cerrojo = std::make_shared<std::mutex>();
  ServidorPropio servidor;
  explicit PopSinStls(bool ofrece)
      : servidor([o = ordenes, m = cerrojo, ofrece](int fd, const std::atomic<bool>& parada) {
          envia(fd, "+OK listo\r\n");
          for (;;) {
            const std::string orden = leeHasta(fd, "\r\n", 3s, parada);
            if (orden.empty()) return;
            {
              const std::lock_guard<std::mutex> l(*m);
              o->push_back(orden);
            }
            if (orden.rfind("CAPA", 0) == 0) {
              envia(fd, ofrece ? "+OK\r\nUSER\r\nSTLS\r\n.\r\n" : "+OK\r\nUSER\r\n.\r\n");
            } else if (orden.rfind("STLS", 0) == 0) {
              envia(fd, "-ERR no hoy\r\n");
            } else if (orden.rfind("QUIT", 0) == 0) {
              envia(fd, "+OK adios\r\n");
              return;
            } else {
              envia(fd, "+OK 1 10\r\n");
            }
          }
        }) {}
  bool oyoLaClave() const {
    const std::lock_guard<std::mutex> l(*cerrojo);
    return std::any_of(ordenes->begin(), ordenes->end(), [](const std::string& o) {
      return o.rfind("USER", 0) == 0 || o.rfind("PASS", 0) == 0 || o.rfind("AUTH", 0) == 0;
    });
  }
};

TEST(CorreoPeers, AServerThatRefusesOrHidesStlsNeverHearsThePassword) {
  for (const bool ofrece : {true, false}) {
    PopSinStls pop(ofrece);
    Buzon b(pop.servidor.puerto(), "", "secreta", "2", "starttls");
    EXPECT_EQ(b.comprueba(Origen::orden), std::vector<std::string>{kSinCifrado}) << ofrece;
    EXPECT_FALSE(pop.oyoLaClave()) << ofrece;
  }
}

TEST(CorreoPeers, EachWayToFailSaysItsSentence) {
  // Refused: nothing listens on the port.
  Buzon rechazo(puertoLibre());
  EXPECT_EQ(rechazo.comprueba(Origen::orden), std::vector<std::string>{kFallaConexion});
  // Never answers: the greeting does not come within the patience.
  ServidorPropio mudo([](int, const std::atomic<bool>& parada) { duerme(10s, parada); });
  Buzon espera(mudo.puerto());
  const auto antes = std::chrono::steady_clock::now();
  EXPECT_EQ(espera.comprueba(Origen::orden, 10s), std::vector<std::string>{kFallaConexion});
  EXPECT_LT(std::chrono::steady_clock::now() - antes, 8s);
  // An unresolvable name and a name that is not one.
  for (const char* nombre : {"nohay.invalid", "a b/c@d"}) {
    Buzon invalido(puertoLibre());
    invalido.s->nucleo->ajustes.cuenta.servidorpop = nombre;
    EXPECT_EQ(invalido.comprueba(Origen::orden), std::vector<std::string>{kServidor}) << nombre;
  }
  // Silence on all of them when the check was periodic.
  Buzon periodica(puertoLibre());
  EXPECT_TRUE(periodica.comprueba(Origen::periodica).empty());
}

// A POP3 server of our own that logs anyone in and answers STAT with `stat`.
std::function<void(int, const std::atomic<bool>&)> pop3(std::string stat,
                                                        bool cortaEnStat = false) {
  return [stat = std::move(stat), cortaEnStat](int fd, const std::atomic<bool>& parada) {
    envia(fd, "+OK listo\r\n");
    for (;;) {
      const std::string orden = leeHasta(fd, "\r\n", 3s, parada);
      if (orden.empty()) return;
      if (orden.rfind("CAPA", 0) == 0) {
        envia(fd, "+OK\r\nUSER\r\n.\r\n");
      } else if (orden.rfind("STAT", 0) == 0) {
        envia(fd, stat);
        if (cortaEnStat) return;
      } else if (orden.rfind("QUIT", 0) == 0) {
        envia(fd, "+OK adios\r\n");
        return;
      } else {
        envia(fd, "+OK\r\n");
      }
    }
  };
}

TEST(CorreoPeers, GarbageFromTheServerIsAFailureNeverACount) {
  const struct {
    const char* nombre;
    std::string stat;
    bool corta;
  } casos[] = {
      {"sin numeros", "+OK muchos mensajes\r\n", false},
      {"un numero", "+OK 3\r\n", false},
      {"negativo", "+OK -3 100\r\n", false},
      {"enorme", "+OK 3 " + std::string(10 << 20, '9') + "\r\n", false},
      {"cortado", "+OK 3 2", true},
      {"binario", std::string("+OK \x01\x02\xFF\r\n", 8), false},
  };
  for (const auto& c : casos) {
    ServidorPropio servidor(pop3(c.stat, c.corta));
    Buzon b(servidor.puerto());
    b.s->nucleo->correo.correosesperando = 7;
    const auto dicho = b.comprueba(Origen::orden, 10s);
    ASSERT_EQ(dicho.size(), 1u) << c.nombre;
    EXPECT_TRUE(dicho[0] == kFallo || dicho[0] == kFallaConexion) << c.nombre << ": " << dicho[0];
    EXPECT_EQ(b.s->nucleo->correo.correosesperando, 7) << c.nombre;
    EXPECT_TRUE(b.s->plataforma.indicadores.empty()) << c.nombre;
  }
  // The same server with a sound answer gives the count: the garbage was the only fault.
  ServidorPropio bueno(pop3("+OK 2 40\r\n"));
  Buzon b(bueno.puerto());
  EXPECT_EQ(b.comprueba(Origen::orden), std::vector<std::string>{anuncio("+OK 2 40")});
}

TEST(CorreoPeers, TheConversationGoesOnWhileASlowServerIsChecked) {
  // A server that greets only after a while, then counts two messages.
  ServidorPropio lento([](int fd, const std::atomic<bool>& parada) {
    duerme(1500ms, parada);
    pop3("+OK 2 40\r\n")(fd, parada);
  });
  Buzon b(lento.puerto(), "", "secreta", "5");
  auto& s = *b.s;
  s.di("vexo");
  s.di("mira el correo");
  EXPECT_TRUE(s.nucleo->miracorreo.enCurso());
  // Lines typed meanwhile are answered at once and are not orders: "salir" ends nothing.
  EXPECT_FALSE(s.di("que hora es").empty());
  EXPECT_FALSE(s.nucleo->despachador.modoorden());
  s.di("salir");
  EXPECT_EQ(s.plataforma.cierres, 0);
  EXPECT_TRUE(s.nucleo->miracorreo.enCurso());
  ASSERT_TRUE(esperaHasta(
      s, [&] { return !s.nucleo->miracorreo.enCurso(); }, 10s));
  EXPECT_EQ(s.respuestas(), std::vector<std::string>{anuncio("+OK 2 40")});
}

}  // namespace
}  // namespace zuk::prueba
